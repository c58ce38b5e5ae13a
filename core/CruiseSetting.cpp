#include "core/CruiseSetting.h"

#include <algorithm>
#include <cmath>

void CruiseSetting::SetUnit(SpeedUnit unit) {
    if (unit == m_unit)
        return;
    double converted = std::max(1.0, std::round(KmhToUnit(CruiseKmh(), unit)));
    if (m_beforeSwitch && m_beforeSwitch->unit == unit && m_beforeSwitch->converted == m_cruise)
        converted = m_beforeSwitch->cruise;
    m_beforeSwitch = BeforeSwitch{m_unit, m_cruise, converted};
    m_unit = unit;
    m_cruise = converted;
}

std::optional<std::string> CruiseSetting::SetCruise(double cruise) {
    if (auto problem = CruiseSpeedProblem(cruise, m_unit))
        return problem;
    m_cruise = cruise;
    return std::nullopt;
}
