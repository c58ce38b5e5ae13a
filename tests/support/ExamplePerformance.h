#pragma once

#include "core/PerformanceInputs.h"
#include "core/TorqueCurve.h"

// A middleweight twin's torque: it rises to its peak mid-range and falls off towards the limit.
inline TorqueCurve TwinTorque() {
    return *TorqueCurve::FromPoints({{2000, 40}, {4000, 55}, {6500, 68}, {9000, 58}, {10000, 45}});
}

// The twin with its rider: 250 kg in all, every other figure at its default.
inline PerformanceInputs TwinInputs() {
    PerformanceInputs inputs;
    inputs.torque = TwinTorque();
    inputs.massKg = 250;
    return inputs;
}
