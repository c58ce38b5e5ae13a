#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <variant>

#include "core/PerformanceInputs.h"

// The acceleration figures in the bike's sidecar: the "engine" object (torque curve as
// [rpm, N·m] pairs, drivetrain efficiency, shift time, speed limiter in km/h) and the "rider"
// object (mass, CdA, rolling resistance, air density, launch limit, launch rpm). A missing key
// takes its default (no limiter; the launch rpm the model picks); a key of the wrong kind or
// out of range makes the sections unreadable, with a message naming the key.
//
//   "engine": {"torque_curve": [[3000, 45.5], [6000, 60.2]], "efficiency": 0.9,
//              "shift_time_s": 0.2, "speed_limit_kmh": 299}
//   "rider": {"mass_kg": 260, "cda_m2": 0.4, "rolling_resistance": 0.015,
//             "air_density_kg_m3": 1.204, "launch_limit_g": 1.0, "launch_rpm": 7000}
class PerformanceSection {
public:
    // The inputs the two sections hold; either may be nullptr (the file has none).
    static std::variant<PerformanceInputs, std::string> Read(const nlohmann::json* engine,
                                                             const nlohmann::json* rider);

    // Sets every key of ours in `engine` and `rider` (made objects when they are not) from
    // `inputs`; other keys in them stay. An empty curve removes "torque_curve".
    static void Write(const PerformanceInputs& inputs, nlohmann::json& engine,
                      nlohmann::json& rider);
};
