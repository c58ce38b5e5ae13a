#pragma once

#include <vector>

#include "core/LapVehicle.h"
#include "core/PerformanceInputs.h"
#include "core/PerformanceModel.h"

// A setup with its torque curve as the lap simulation rides it: the acceleration model's
// thrust, resistance and best shift points.
class ModelLapVehicle : public LapVehicle {
public:
    ModelLapVehicle(PerformanceModel model, const PerformanceInputs& inputs);

    int GearAt(double speedMs) const override;
    double DriveAccelerationMs2(int gear, double speedMs) const override;
    double CoastAccelerationMs2(double speedMs) const override;
    double ShiftTimeS() const override { return m_inputs.shiftTimeS; }
    bool AtEngineEnd(int gear, double speedMs) const override;

private:
    PerformanceModel m_model;
    PerformanceInputs m_inputs;
    std::vector<double> m_shiftAtMs; // out of gear i+1 into i+2 at this speed
};
