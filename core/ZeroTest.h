#pragma once

// A value "has a ratio" (or a size, or a tooth count) when it compares unequal to zero:
// negatives pass, zero and NaN fail. Written as two comparisons because v != 0.0 is true
// for NaN.
inline bool PassesZeroTest(double v) {
    return v < 0.0 || v > 0.0;
}
