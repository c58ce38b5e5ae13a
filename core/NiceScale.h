#pragma once

#include <vector>

// An axis from zero to a round top, with round tick values: steps of 1, 2, 2.5 or 5 times a
// power of ten, about `targetTicks` of them. A top that is not positive or not finite gives
// the axis 0 to 1.
struct NiceScale {
    double top = 1.0;
    double step = 1.0;
    std::vector<double> ticks; // 0, step, 2 step, ... top

    static NiceScale For(double largest, int targetTicks = 6);
};
