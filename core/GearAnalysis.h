#pragma once

#include <string>
#include <vector>

#include "core/CruiseSpeed.h"
#include "core/VehicleSpec.h"

// The figures of one gear. Speeds are in km/h; the unit a rider reads is applied to texts.
struct GearRow {
    int gear = 0;              // 1 to 6
    double ratio = 0.0;        // the gear's own ratio
    double overallRatio = 0.0; // engine turns per wheel turn
    double kmhPer1000Rpm = 0.0;
    double speedAtLimitKmh = 0.0;
    double cruiseRpm = 0.0;           // at the cruising speed
    bool cruiseAboveRevLimit = false; // cruiseRpm lies above a positive rev limit
    bool hasNextGear = false;     // false for the last listed gear: the two below are then unused
    double rpmAfterUpshift = 0.0; // in the next listed gear, shifting at the rev limit
    double rpmDrop = 0.0;
};

// Speed in every gear, rpm at a cruising speed and rpm after each upshift, for one record.
// The record is calculated first as the main window calculates it (secondary ratio from the
// sprockets, outer diameter from the tyre size), so the last listed gear's speed at the rev
// limit is always the main window's top speed. Gears are those whose ratio passes the zero
// test, in gear order; gaps are skipped, so "the next gear" is the next listed one.
struct GearAnalysis {
    VehicleSpec calculated; // the record after the calculation
    double circumferenceKm = 0.0;
    double cruiseKmh = 0.0;
    std::string topSpeedText; // the main window's result text, e.g. "197.8Km/h"
    std::vector<GearRow> rows;

    // Engine speed in `row`'s gear at road speed `kmh`, by the cruising-speed formula.
    double RpmAt(const GearRow& row, double kmh) const;
    // The row of gear `gear`, or nullptr when that gear is not listed.
    const GearRow* Row(int gear) const;
};

// A gear's name as the table, the notes and the shift chart show it ("3速"), in the language
// the program speaks.
std::string GearName(int gear);

// Works on a copy: `record` may be as typed or as already calculated (the derivation gives
// the same values again).
GearAnalysis AnalyseGearing(const VehicleSpec& record, double cruiseKmh = kDefaultCruiseSpeed);
