#include "framework/LineRaster.h"

#include <algorithm>
#include <cstdlib>

namespace {

using Wide = __int128; // products of two 33-bit spans need more than 64 bits

// Step i (0-based) along the major axis moves the minor axis by round(i * minor / major),
// a half rounding away from the start: the pixels integer Bresenham picks.
int64_t MinorOffset(int64_t i, int64_t minorSpan, int64_t majorSpan) {
    return static_cast<int64_t>((Wide(2) * i * minorSpan + majorSpan) / (Wide(2) * majorSpan));
}

// The steps i in [0, count) for which start + i * dir lies in [0, limit).
bool StepRange(int64_t start, int dir, int64_t limit, int64_t count, int64_t& first,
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

} // namespace

void RasterizeLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int width, int height,
                   const std::function<void(int x, int y)>& plot) {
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
    for (int64_t i = first; i <= last; ++i) {
        const int64_t minor = minorStart + minorDir * MinorOffset(i, minorSpan, majorSpan);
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
