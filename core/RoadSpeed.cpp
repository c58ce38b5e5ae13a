#include "core/RoadSpeed.h"

#include "core/Units.h"

double RoadSpeed::KmPerMinute(double rpm, double gear) const {
    return (((rpm / gear) / m_primaryRatio) / m_secondaryRatio) * m_circumferenceKm;
}

double RoadSpeed::Kmh(double rpm, double gear) const {
    return KmPerMinute(rpm, gear) * kMinutesPerHour;
}

double RoadSpeed::Rpm(double kmh, double gear) const {
    return ((((kmh / kMinutesPerHour) / m_circumferenceKm) * m_primaryRatio) * m_secondaryRatio) *
           gear;
}
