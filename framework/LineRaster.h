#pragma once

#include <cstdint>
#include <functional>

// The pixels of a one-pixel line as the platform draws it with a move to the start and a
// line to the end: the start pixel is painted, the end pixel is left out, and only pixels
// inside the clip rectangle (0, 0) to (width, height) are visited. Coordinates may be
// anywhere in the 32-bit range; the walk is clipped before it starts, so a line that runs
// two billion pixels off the plot costs no more than one across it.
void RasterizeLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int width, int height,
                   const std::function<void(int x, int y)>& plot);
