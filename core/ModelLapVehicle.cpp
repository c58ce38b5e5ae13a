#include "core/ModelLapVehicle.h"

#include <algorithm>

#include "core/Units.h"

ModelLapVehicle::ModelLapVehicle(PerformanceModel model, const PerformanceInputs& inputs)
    : m_model(std::move(model)), m_inputs(inputs) {
    for (const GearShiftPoint& shift : m_model.ShiftPoints())
        m_shiftAtMs.push_back(shift.speedKmh / kKmhPerMs);
}

int ModelLapVehicle::GearAt(double speedMs) const {
    if (m_model.GearCount() == 0)
        return 0;
    std::size_t index = 0;
    while (index < m_shiftAtMs.size() && speedMs >= m_shiftAtMs[index])
        ++index;
    return int(index) + 1;
}

double ModelLapVehicle::DriveAccelerationMs2(int gear, double speedMs) const {
    if (gear < 1 || std::size_t(gear) > m_model.GearCount())
        return CoastAccelerationMs2(speedMs);
    const std::size_t index = std::size_t(gear - 1);
    const double drive =
        (m_model.ThrustN(index, speedMs) - m_model.ResistanceN(speedMs)) / m_inputs.massKg;
    return std::min(drive, m_inputs.launchLimitG * kStandardGravity);
}

double ModelLapVehicle::CoastAccelerationMs2(double speedMs) const {
    return -m_model.ResistanceN(speedMs) / m_inputs.massKg;
}

// The engine gives nothing past its end, so a gear's thrust falls to nothing there.
bool ModelLapVehicle::AtEngineEnd(int gear, double speedMs) const {
    if (gear < 1 || std::size_t(gear) > m_model.GearCount())
        return false;
    return m_model.ThrustN(std::size_t(gear - 1), speedMs * 1.001) <= 0.0;
}
