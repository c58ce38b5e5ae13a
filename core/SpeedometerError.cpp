#include "core/SpeedometerError.h"

namespace {

double DashFactor(SpeedSensor sensor, const SpeedometerError::Change& c) {
    const double tyre = c.rearCircumferenceBefore / c.rearCircumferenceAfter;
    switch (sensor) {
    case SpeedSensor::Gearbox:
        return (c.ratioAfter / c.ratioBefore) * tyre;
    case SpeedSensor::RearWheel:
        return tyre;
    case SpeedSensor::FrontWheel:
        break;
    }
    return 1.0;
}

} // namespace

SpeedometerError::SpeedometerError(SpeedSensor sensor, const Change& change, double dashOverTrueNow)
    : m_changeFactor(DashFactor(sensor, change)), m_dashOverTrueNow(dashOverTrueNow) {}
