#pragma once

#include <optional>
#include <string>

#include "core/TorqueCurve.h"

// Everything the acceleration model needs beside the gearing, in SI units. The defaults are a
// rider's starting point; the mass has no natural default, so it is a typical middleweight
// with its rider and a full tank.
struct PerformanceInputs {
    TorqueCurve torque;
    double efficiency = 0.90; // drivetrain, crank to road
    double massKg = 260.0;    // bike, rider and fuel
    double cdaM2 = 0.40;      // drag coefficient × frontal area
    double rollingResistance = 0.015;
    double airDensity = 1.204; // kg/m³
    double launchLimitG = 1.0; // the most the tyre and the wheelie allow
    double shiftTimeS = 0.2;   // one upshift without drive
    // The rpm the rider holds while the clutch slips off the line; nothing: the model's default
    // (PerformanceModel::DefaultLaunchRpm).
    std::optional<double> launchRpm;
    // An electronic speed limiter, in km/h; nothing: none.
    std::optional<double> speedLimitKmh;

    bool operator==(const PerformanceInputs&) const = default;
};

// The rider's text for the first figure of `inputs` outside the range a real bike and rider can
// have (core/InputRanges: mass, efficiency, drag, rolling resistance, air density, launch limit,
// shift time, launch rpm, speed limit), or nothing. The torque curve checks its own points.
std::optional<std::string> CheckPerformanceInputs(const PerformanceInputs& inputs);
