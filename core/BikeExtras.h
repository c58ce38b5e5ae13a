#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/PerformanceInputs.h"
#include "core/SpeedSensor.h"

// What a rider knows about a bike beyond its gearing file: the chain, where the speedometer
// takes its speed and how it reads against GPS, and the rear tyre's measured roll-out. Every
// figure is optional; a bike without a sidecar has none. Lengths are in millimetres, speeds
// in whatever unit the rider read them in (a calibration pair shares one unit). The
// acceleration inputs are there when the sidecar has an engine or a rider section.

struct ChainExtras {
    std::optional<std::string> size;         // as sold: "520", "428", …
    std::optional<double> pitchMm;           // > 0
    std::optional<int> links;                // > 0
    std::optional<double> adjusterBackMm;    // how far the axle may still move back, >= 0
    std::optional<double> adjusterForwardMm; // how far it may still move forward, >= 0

    bool operator==(const ChainExtras&) const = default;
};

// One reading of the dash against a GPS at the same moment, both > 0.
struct CalibrationPoint {
    double dash = 0;
    double gps = 0;

    bool operator==(const CalibrationPoint&) const = default;
};

struct SpeedometerExtras {
    std::optional<SpeedSensor> sensor;
    std::vector<CalibrationPoint> calibration;

    bool operator==(const SpeedometerExtras&) const = default;
};

struct BikeExtras {
    std::optional<ChainExtras> chain;
    std::optional<SpeedometerExtras> speedometer;
    std::optional<double> tyreRolloutMm; // one wheel turn on the ground, rider seated; > 0
    std::optional<PerformanceInputs> performance;
    // The ride log the Ride tab shows, as the sidecar keeps it: relative to the bike file's
    // folder when the log is in it or below, so the two can move together.
    std::optional<std::string> rideLog;
    // The columns the rider chose for that log when it is a CSV of no known logger, in the
    // text form of --ride's --columns (ride/ColumnMapping's ColumnsText), so it reopens as read.
    std::optional<std::string> rideColumns;
    // The rpm below which a corner is taken out of the pull, for a bike without a torque curve
    // to give it; > 0.
    std::optional<double> pullFloorRpm;

    bool Empty() const {
        return !chain && !speedometer && !tyreRolloutMm && !performance && !rideLog &&
               !rideColumns && !pullFloorRpm;
    }
    bool operator==(const BikeExtras&) const = default;
};
