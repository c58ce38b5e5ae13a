#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "core/TorqueCurve.h"

// What the second column of a torque file holds. FromHeader: the unit its header names (N·m,
// kW, PS or hp; see UnitsNamedIn), N·m when the header names none.
enum class TorqueColumn { TorqueNm, PowerKw, PowerPs, PowerHp, FromHeader };

// Why a torque file was refused: the rider's message, which names the line (1-based) when one
// line is at fault; `line` is 0 when the file as a whole is.
struct TorqueFileError {
    std::size_t line = 0;
    std::string message;
};

// The largest torque file read, in bytes and in lines. A dyno sheet has a few thousand rows;
// anything far beyond is not one, and is refused before it is parsed.
inline constexpr std::size_t kTorqueFileMaxBytes = 1 << 20;
inline constexpr std::size_t kTorqueFileMaxLines = 100000;

// Reads a torque curve as dyno software exports it: two columns (rpm, then torque or power),
// one point a line, separated by a comma, a semicolon, a tab or spaces, with a decimal point
// or a decimal comma; lines of text before the first point are a header and are skipped, as
// are blank lines and a UTF-8 byte-order mark. A line before the first point that holds a
// number in either of the points' columns is no header but a point typed wrong, and is refused
// at its line. Power is turned into torque. With FromHeader, a
// header that names two different units is refused at the line that names the second. The
// message never quotes the file, so nothing from it reaches a terminal.
std::variant<TorqueCurve, TorqueFileError>
ReadTorqueFile(std::string_view bytes, TorqueColumn column = TorqueColumn::TorqueNm);
