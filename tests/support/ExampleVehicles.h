#pragma once

#include "core/VehicleSpec.h"

// The bike the top-speed figures are worked out from: 6th gear 1.0, primary 2.0, sprockets
// 15 and 45 (secondary 3.0), a 180/55-17 tyre (629.8 mm) and 10000 rpm: 197.8Km/h.
inline VehicleSpec ExampleBike() {
    VehicleSpec record;
    record.m_gear6 = 1.0;
    record.m_primaryRatio = 2.0;
    record.m_driveTeeth = 15;
    record.m_drivenTeeth = 45;
    record.m_tireWidth = 180;
    record.m_aspectRatio = 55;
    record.m_rimDiameter = 17;
    record.m_revLimit = 10000;
    return record;
}

// The six-gear example the chart's figures are worked out from: ratios 2.5, 2.0, 1.6, 1.25,
// 1.0 and 0.8, primary 2.0, secondary 2.5, a 600 mm tyre (0.001884 km per turn) and
// 10000 rpm. Its lines end on row 140; 6th gear runs from (127, 280) to (423, 140).
inline void SetSixGears(VehicleSpec& s) {
    s.m_gear1 = 2.5;
    s.m_gear2 = 2.0;
    s.m_gear3 = 1.6;
    s.m_gear4 = 1.25;
    s.m_gear5 = 1.0;
    s.m_gear6 = 0.8;
    s.m_primaryRatio = 2.0;
    s.m_secondaryRatio = 2.5;
    s.m_outerDiameter = 600;
    s.m_revLimit = 10000;
}

// The six-gear example as a bike a window shows: named, with the secondary ratio given.
inline VehicleSpec SixGearBike(double secondary = 2.5, const char* name = "SIX") {
    VehicleSpec record;
    SetSixGears(record);
    record.m_secondaryRatio = secondary;
    record.m_vehicleName = name;
    return record;
}

inline constexpr double kSixGearCircumferenceKm = 600 * 3.14e-6;
