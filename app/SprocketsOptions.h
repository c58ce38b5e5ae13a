#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>

#include "core/BikeExtras.h"
#include "core/CruiseSpeed.h"
#include "core/SpeedometerError.h"
#include "core/SprocketGrid.h"
#include "core/SprocketSearch.h"

// What `vexmor --sprockets FILE ...` was asked for. Every option that is not given stays
// empty, so the bike's sidecar can fill it; defaults apply only after that.
struct SprocketsOptions {
    std::string file;
    std::optional<TeethRange> fronts;
    std::optional<TeethRange> rears;
    std::optional<double> pitchMm;
    std::optional<int> links;
    std::optional<double> adjusterBackMm;
    std::optional<double> adjusterForwardMm;
    std::optional<SpeedSensor> sensor;
    std::optional<SprocketTarget::Kind> targetKind;
    double targetValue = 0.0;        // in the chosen unit for a speed
    std::optional<double> tolerance; // in the target's unit
    bool mph = false;
    bool csv = false;
    double cruise = kDefaultCruiseSpeed; // in the chosen unit
};

// Reads the arguments after --sprockets. False, with the complaint on `err`, for anything it
// does not understand: an unknown option, a value that is no number, a range backwards, a
// tooth count outside 8 to 100, a cruising speed, pitch, link count or adjuster room outside
// its range (core/CruiseSpeed, core/InputRanges), two targets, no file or two files.
bool ParseSprocketsOptions(std::span<const std::string> args, SprocketsOptions& options,
                           std::ostream& err);

// Fills every option the command line left empty from the bike's sidecar: the chain's pitch
// (or its size), links and adjusters, and the speedometer's sensor.
void FillFromSidecar(const BikeExtras& extras, SprocketsOptions& options);
