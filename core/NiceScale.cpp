#include "core/NiceScale.h"

#include <cmath>

NiceScale NiceScale::For(double largest, int targetTicks) {
    NiceScale scale;
    if (!(largest > 0) || !std::isfinite(largest) || targetTicks < 1) {
        scale.ticks = {0.0, 1.0};
        return scale;
    }
    const double rough = largest / targetTicks;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = 10 * power;
    for (double factor : {1.0, 2.0, 2.5, 5.0}) {
        if (factor * power >= rough) {
            step = factor * power;
            break;
        }
    }
    const auto count = static_cast<int>(std::ceil(largest / step - 1e-9));
    scale.step = step;
    scale.top = count * step;
    for (int i = 0; i <= count; ++i)
        scale.ticks.push_back(i * step);
    return scale;
}
