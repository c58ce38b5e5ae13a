#pragma once

#include <string>

#include "core/CruiseSpeed.h"

// A closed range of values; NaN and the infinities lie outside every one.
struct InputRange {
    double lowest = 0.0;
    double highest = 0.0;

    bool Holds(double value) const { return value >= lowest && value <= highest; }
};

// What a real motorcycle, its rider and its air can have, for every figure the models take.
// Outside these the arithmetic still runs but its results are nothing a rider can act on
// (a torque of 1e308 N·m gives shift points that are not numbers, a pitch of 1e-320 mm links
// by the billion), so a figure outside is refused where it is given: the command line exits
// with status 2, a file is refused, the window says why. The README's table of ranges states
// the same figures. The cruising speed's range is kLargestCruiseKmh's (core/CruiseSpeed.h).
namespace InputRanges {

// The acceleration model (core/PerformanceInputs).
inline constexpr InputRange kMassKg{30, 1500}; // bike, rider and fuel
inline constexpr InputRange kCdaM2{0, 5};      // 0: no air drag at all
inline constexpr InputRange kRollingResistance{0, 0.1};
inline constexpr InputRange kEfficiency{0.5, 1};
inline constexpr InputRange kAirDensityKgM3{0, 2};
inline constexpr InputRange kLaunchLimitG{0.1, 3};
inline constexpr InputRange kShiftTimeS{0, 5};
inline constexpr InputRange kLaunchRpm{1, 30000};
// The slowest limiter fitted is a moped's; none is set beyond what a road bike could reach.
inline constexpr InputRange kSpeedLimitKmh{20, 500};
// A torque curve's points (core/TorqueCurve): crankshaft speed and torque.
inline constexpr InputRange kTorqueRpm{1, 30000};
inline constexpr InputRange kTorqueNm{0, 2000};

// The chain (core/ChainFitter).
inline constexpr InputRange kChainPitchMm{5, 40};
inline constexpr InputRange kChainLinks{10, 500};
inline constexpr InputRange kAdjusterMm{0, 1000};

// The speedometer: a calibration's dash and GPS readings (in one unit), a measured roll-out.
inline constexpr InputRange kCalibrationSpeed{1, 1000};
inline constexpr InputRange kRolloutMm{500, 4000};

// The gearing a gearing file gives the analysis (core/GearingCheck): each listed gear's ratio,
// the primary and secondary ratios, the tyre's outer diameter and a rev limit (0: none given).
inline constexpr InputRange kGearRatio{0.1, 10};
inline constexpr InputRange kPrimaryRatio{0.1, 10};
inline constexpr InputRange kSecondaryRatio{0.05, 20};
inline constexpr InputRange kOuterDiameterMm{100, 2000};
inline constexpr InputRange kRevLimitRpm{100, 50000};

} // namespace InputRanges

// "30〜1500" with `unit` after it when there is one ("30〜1500 kg"), in the number texts the
// program uses everywhere.
std::string RangeText(const InputRange& range, const std::string& unit = {});

// The rider's text for `value` of `what` outside `range`, in the language the program speaks:
// "質量 2000 kg は 30〜1500 kg の範囲の外です".
std::string OutOfRangeText(const std::string& what, double value, const InputRange& range,
                           const std::string& unit = {});
