#pragma once

#include <optional>
#include <vector>

#include "core/GearAnalysis.h"
#include "core/PerformanceInputs.h"

// How a setup's gear is worked out at each moment of a ride.
enum class GearRule {
    FromRpm,          // the logged rpm ÷ speed against the current setup's ratios
    ShiftPoints,      // no rpm logged: where the acceleration model shifts, from a torque curve
    LowestUnderLimit, // no rpm logged, no curve: the lowest gear at or below the rev limit
};

// Below this speed a GPS speed says too little (and the clutch is likely in): no gear.
inline constexpr double kSlowestGearKmh = 5.0;
// How far rpm ÷ speed may lie from a gear's own for the bike to be in that gear: tyre growth,
// GPS and rpm sensor errors fit within it, a slipping clutch does not.
inline constexpr double kGearTolerance = 0.05;

// The gear (1 to 6) whose rpm at `kmh` is within kGearTolerance of `rpm`, the closest when two
// are; 0 when none is (the clutch is in) or the speed is below kSlowestGearKmh.
int GearFromRpm(const GearAnalysis& gearing, double kmh, double rpm);

// The gear a setup is in at a speed when no rpm is logged.
class ModelGears {
public:
    // The rule for `gearing`: ShiftPoints when `inputs` hold a torque curve the model accepts,
    // else LowestUnderLimit.
    ModelGears(const GearAnalysis& gearing, const std::optional<PerformanceInputs>& inputs);

    GearRule Rule() const { return m_rule; }
    // The gear at `kmh`: below the first shift speed above it (ShiftPoints), or the lowest gear
    // whose rpm stays at or below the rev limit, the top gear when none does or there is no
    // limit (LowestUnderLimit); 0 below kSlowestGearKmh or for a gearing with no gears.
    int GearAt(double kmh) const;

private:
    const GearAnalysis& m_gearing;
    GearRule m_rule = GearRule::LowestUnderLimit;
    std::vector<double> m_shiftKmh; // out of each listed gear but the last
};

// The engine speed at which `inputs`' torque curve first reaches 85 % of its peak: below it a
// corner's exit pulls weakly. Nothing without a curve.
std::optional<double> PullRpm(const std::optional<PerformanceInputs>& inputs);
