#pragma once

#include <array>
#include <optional>
#include <string_view>

// Where the speedometer takes its speed from: the gearbox output (the front sprocket), the rear
// wheel or the front wheel.
enum class SpeedSensor { Gearbox, RearWheel, FrontWheel };

// Each sensor with its words: the sidecar's key ("rear_wheel") and the command line's shorter
// one ("rear"). Listed in the order a rider picks a sensor from.
struct SpeedSensorName {
    SpeedSensor sensor;
    std::string_view key;
    std::string_view option;
};
inline constexpr std::array<SpeedSensorName, 3> kSpeedSensorNames{{
    {SpeedSensor::Gearbox, "gearbox", "gearbox"},
    {SpeedSensor::RearWheel, "rear_wheel", "rear"},
    {SpeedSensor::FrontWheel, "front_wheel", "front"},
}};

// The sidecar's word for `sensor`.
std::string_view SpeedSensorKey(SpeedSensor sensor);

// The sensor a sidecar key names; nothing for any other word.
std::optional<SpeedSensor> SpeedSensorFromSidecarKey(std::string_view key);

// The sensor the command line's --sensor names ("gearbox", "rear", "front"); nothing otherwise.
std::optional<SpeedSensor> SpeedSensorFromOption(std::string_view word);
