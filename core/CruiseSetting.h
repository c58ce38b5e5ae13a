#pragma once

#include <optional>
#include <string>

#include "core/CruiseSpeed.h"
#include "core/SpeedUnit.h"

// The unit the analysis shows speeds in and the cruising speed its rpm column is worked out
// at, as the rider sets them. Switching the unit converts the cruising speed to a whole number
// of the new unit (a speed typed as 100 km/h reads 62 mph, not 62.137); switching back before
// that speed is changed restores the speed as it was, so a look at mph loses nothing.
class CruiseSetting {
public:
    CruiseSetting() = default;
    CruiseSetting(SpeedUnit unit, double cruise) : m_unit(unit), m_cruise(cruise) {}

    SpeedUnit Unit() const { return m_unit; }
    // In the current unit.
    double Cruise() const { return m_cruise; }
    double CruiseKmh() const { return UnitToKmh(m_cruise, m_unit); }

    void SetUnit(SpeedUnit unit);
    // Takes `cruise` (current unit), or keeps the last good speed and gives the reason when
    // it cannot be one (CruiseSpeedProblem).
    std::optional<std::string> SetCruise(double cruise);

private:
    struct BeforeSwitch {
        SpeedUnit unit;
        double cruise;
        double converted;
    };
    SpeedUnit m_unit = SpeedUnit::Kmh;
    double m_cruise = kDefaultCruiseSpeed;
    std::optional<BeforeSwitch> m_beforeSwitch;
};
