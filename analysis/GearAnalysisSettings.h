#pragma once

#include "core/CruiseSpeed.h"
#include "core/ForceUnit.h"
#include "core/SpeedUnit.h"

class CProfile;

// What the gear-analysis window keeps in the settings file, in its own section so that no
// key of the main window changes: where it stood, the unit, the cruising speed (in that
// unit), the thrust unit chosen for km/h and whether it was open when the program ended.
struct GearAnalysisSettings {
    bool hasGeometry = false;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    SpeedUnit unit = SpeedUnit::Kmh;
    double cruise = kDefaultCruiseSpeed;
    ForceUnit metricForce = ForceUnit::Newton; // N or kgf; with mph thrust is in lbf
    bool open = false;

    // Missing or unreadable values give the defaults above.
    static GearAnalysisSettings Read(const CProfile& profile);
    // False when the settings file could not be written.
    bool Write(CProfile& profile) const;
};
