#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "core/SpeedSensor.h"

namespace {

struct SensorWordCase {
    std::string_view word;
    std::optional<SpeedSensor> inSidecar;
    std::optional<SpeedSensor> onCommandLine;
};

// The sidecar takes only its long keys and the command line only its short words; both refuse
// any other case or spelling.
TEST(SpeedSensor, SidecarAndCommandLineTakeTheirOwnWords) {
    const SensorWordCase cases[] = {
        {"gearbox", SpeedSensor::Gearbox, SpeedSensor::Gearbox},
        {"rear_wheel", SpeedSensor::RearWheel, std::nullopt},
        {"rear", std::nullopt, SpeedSensor::RearWheel},
        {"front_wheel", SpeedSensor::FrontWheel, std::nullopt},
        {"front", std::nullopt, SpeedSensor::FrontWheel},
        {"Gearbox", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const SensorWordCase& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(SpeedSensorFromSidecarKey(c.word), c.inSidecar);
        EXPECT_EQ(SpeedSensorFromOption(c.word), c.onCommandLine);
    }
}

TEST(SpeedSensor, EverySensorWritesTheKeyItIsReadBack) {
    EXPECT_EQ(SpeedSensorKey(SpeedSensor::Gearbox), "gearbox");
    EXPECT_EQ(SpeedSensorKey(SpeedSensor::RearWheel), "rear_wheel");
    EXPECT_EQ(SpeedSensorKey(SpeedSensor::FrontWheel), "front_wheel");
    for (const SpeedSensorName& name : kSpeedSensorNames)
        EXPECT_EQ(SpeedSensorFromSidecarKey(SpeedSensorKey(name.sensor)), name.sensor);
}

} // namespace
