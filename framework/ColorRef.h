#pragma once

#include <cstdint>

// A colour as the settings file and the chart members keep it: 0x00BBGGRR, red in the low
// byte. Turned into a toolkit colour only when something is drawn.
using COLORREF = uint32_t;

constexpr COLORREF MakeColorRef(uint8_t red, uint8_t green, uint8_t blue) {
    return COLORREF(red) | COLORREF(green) << 8 | COLORREF(blue) << 16;
}
constexpr uint8_t RedOf(COLORREF c) {
    return c & 0xFF;
}
constexpr uint8_t GreenOf(COLORREF c) {
    return (c >> 8) & 0xFF;
}
constexpr uint8_t BlueOf(COLORREF c) {
    return (c >> 16) & 0xFF;
}

// 0xAARRGGBB as Qt's QRgb holds it, fully opaque; the high byte of the COLORREF is dropped.
constexpr uint32_t ToArgb(COLORREF c) {
    return 0xFF000000u | uint32_t(RedOf(c)) << 16 | uint32_t(GreenOf(c)) << 8 | BlueOf(c);
}
constexpr COLORREF FromArgb(uint32_t argb) {
    return MakeColorRef((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
}
