// Feeds arbitrary bytes to the torque-file reader, as each kind of second column and as the
// header names it. Beyond not crashing: whatever it accepts is a curve the model can use (at
// least two points, rpm rising, no negative torque), and whatever it refuses comes with a
// message free of control characters. An input that ever fails here goes into the reader's unit
// tests.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "core/TorqueFileReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    // Every column kind, FromHeader (the last) included.
    const auto column = static_cast<TorqueColumn>(data[0] % 5);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto read = ReadTorqueFile(text, column);
    if (const auto* curve = std::get_if<TorqueCurve>(&read)) {
        if (CheckTorquePoints(curve->Points()))
            std::abort();
        return 0;
    }
    for (const char c : std::get<TorqueFileError>(read).message) {
        if (static_cast<unsigned char>(c) < 0x20)
            std::abort();
    }
    return 0;
}
