#pragma once

#include <array>
#include <string>

// The gearing of one vehicle. The field order is the record order that the gearing file
// follows, which is not the order of the boxes on the form. Nothing here checks a range:
// zero, negative and fractional values are kept as they come.
struct VehicleSpec {
    double m_gear1 = 0.0;
    double m_gear2 = 0.0;
    double m_gear3 = 0.0;
    double m_gear4 = 0.0;
    double m_gear5 = 0.0;
    double m_gear6 = 0.0;
    double m_primaryRatio = 0.0;
    double m_secondaryRatio = 0.0; // typed, or derived from the sprockets
    double m_drivenTeeth = 0.0;
    double m_outerDiameter = 0.0; // mm; typed, or derived from the tyre size
    double m_aspectRatio = 0.0;   // percent
    double m_revLimit = 0.0;      // rpm
    double m_rimDiameter = 0.0;   // inch
    double m_tireWidth = 0.0;     // mm
    double m_driveTeeth = 0.0;
    std::string m_vehicleName; // UTF-8 in memory; the file holds CP932
};

// One of the fifteen numbers, for code that walks them as a list in record order
// (the file reader and writer, the JSON output).
struct VehicleSpecNumberField {
    const char* name; // the field name without its m_ prefix
    double VehicleSpec::*member;
};

inline constexpr std::array<VehicleSpecNumberField, 15> kVehicleSpecNumberFields{{
    {"gear1", &VehicleSpec::m_gear1},
    {"gear2", &VehicleSpec::m_gear2},
    {"gear3", &VehicleSpec::m_gear3},
    {"gear4", &VehicleSpec::m_gear4},
    {"gear5", &VehicleSpec::m_gear5},
    {"gear6", &VehicleSpec::m_gear6},
    {"primaryRatio", &VehicleSpec::m_primaryRatio},
    {"secondaryRatio", &VehicleSpec::m_secondaryRatio},
    {"drivenTeeth", &VehicleSpec::m_drivenTeeth},
    {"outerDiameter", &VehicleSpec::m_outerDiameter},
    {"aspectRatio", &VehicleSpec::m_aspectRatio},
    {"revLimit", &VehicleSpec::m_revLimit},
    {"rimDiameter", &VehicleSpec::m_rimDiameter},
    {"tireWidth", &VehicleSpec::m_tireWidth},
    {"driveTeeth", &VehicleSpec::m_driveTeeth},
}};
