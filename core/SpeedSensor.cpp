#include "core/SpeedSensor.h"

std::string_view SpeedSensorKey(SpeedSensor sensor) {
    for (const SpeedSensorName& name : kSpeedSensorNames) {
        if (name.sensor == sensor)
            return name.key;
    }
    return {};
}

std::optional<SpeedSensor> SpeedSensorFromSidecarKey(std::string_view key) {
    for (const SpeedSensorName& name : kSpeedSensorNames) {
        if (name.key == key)
            return name.sensor;
    }
    return std::nullopt;
}

std::optional<SpeedSensor> SpeedSensorFromOption(std::string_view word) {
    for (const SpeedSensorName& name : kSpeedSensorNames) {
        if (name.option == word)
            return name.sensor;
    }
    return std::nullopt;
}
