#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace line_raster_detail {

using Wide = __int128; // products of two 33-bit spans need more than 64 bits

// Step i (0-based) along the major axis moves the minor axis by round(i * minor / major),
// a half rounding away from the start: the pixels integer Bresenham picks. Kept as quotient
// and remainder of (2 i minor + major) / (2 major), so each step is an addition.
struct MinorWalk {
    int64_t quotient;
    int64_t remainder;
    int64_t step;    // 2 × minor span
    int64_t divisor; // 2 × major span

    MinorWalk(int64_t i, int64_t minorSpan, int64_t majorSpan)
        : step(2 * minorSpan), divisor(2 * majorSpan) {
        const Wide numerator = Wide(2) * i * minorSpan + majorSpan;
        quotient = static_cast<int64_t>(numerator / divisor);
        remainder = static_cast<int64_t>(numerator % divisor);
    }

    void Advance() {
        remainder += step; // step <= divisor, so at most one carry
        if (remainder >= divisor) {
            remainder -= divisor;
            ++quotient;
        }
    }
};

// The steps i in [0, count) for which start + i * dir lies in [0, limit).
inline bool StepRange(int64_t start, int dir, int64_t limit, int64_t count, int64_t& first,
                      int64_t& last) {
    int64_t lo, hi; // i bounds from the axis limits
    if (dir > 0) {
        lo = -start;
        hi = limit - 1 - start;
    } else {
        lo = start - (limit - 1);
        hi = start;
    }
    first = std::max<int64_t>(lo, 0);
    last = std::min<int64_t>(hi, count - 1);
    return first <= last;
}

} // namespace line_raster_detail

// The pixels of a one-pixel line from a start to an end point, as every line of the window
// is drawn: the start pixel is painted, the end pixel is left out, and only pixels
// inside the clip rectangle (0, 0) to (width, height) are visited, each once, through
// plot(x, y). Coordinates may be anywhere in the 32-bit range; the walk is clipped before it
// starts, so a line that runs two billion pixels off the plot costs no more than one across
// it.

template <typename Plot>
void RasterizeLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int width, int height,
                   Plot&& plot) {
    using namespace line_raster_detail;
    const int64_t dx = int64_t(x1) - x0;
    const int64_t dy = int64_t(y1) - y0;
    if (dx == 0 && dy == 0) {
        return; // a line of length zero paints nothing: its only pixel is the end pixel
    }
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const int64_t majorSpan = xMajor ? std::llabs(dx) : std::llabs(dy);
    const int64_t minorSpan = xMajor ? std::llabs(dy) : std::llabs(dx);
    const int majorDir = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int minorDir = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const int64_t majorStart = xMajor ? x0 : y0;
    const int64_t minorStart = xMajor ? y0 : x0;
    const int64_t majorLimit = xMajor ? width : height;
    const int64_t minorLimit = xMajor ? height : width;

    // Steps 0 .. majorSpan-1: the end pixel (step majorSpan) is left out.
    int64_t first, last;
    if (!StepRange(majorStart, majorDir, majorLimit, majorSpan, first, last)) {
        return;
    }
    MinorWalk walk(first, minorSpan, majorSpan);
    for (int64_t i = first; i <= last; ++i, walk.Advance()) {
        const int64_t minor = minorStart + minorDir * walk.quotient;
        if (minor < 0 || minor >= minorLimit) {
            continue;
        }
        const int major = static_cast<int>(majorStart + majorDir * i);
        if (xMajor) {
            plot(major, static_cast<int>(minor));
        } else {
            plot(static_cast<int>(minor), major);
        }
    }
}
