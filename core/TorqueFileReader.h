#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/TorqueCurve.h"

// What the values of a torque file are. FromHeader: the unit its header names (N·m, lb·ft,
// kgf·m, kW, PS or hp; see UnitsNamedIn), N·m when the header names none.
enum class TorqueColumn { TorqueNm, PowerKw, PowerPs, PowerHp, FromHeader, TorqueLbFt, TorqueKgfM };

// Where a dyno measured: at the crankshaft (the drivetrain's losses still to come) or at the
// rear wheel (already behind them).
enum class TorqueMeasuredAt { Unknown, Crankshaft, RearWheel };

// A curve read from a file and what the reader decided on the way, for the rider to be told.
struct TorqueFileRead {
    TorqueCurve curve;
    std::size_t columns = 2;   // how many columns the points have
    std::size_t rpmColumn = 0; // the engine speed's column (0-based)
    std::size_t column = 1;    // the values' column (0-based)
    TorqueColumn unit = TorqueColumn::TorqueNm;
    bool unitAssumed = false; // the header said torque and named no unit: read as N·m
    TorqueMeasuredAt measuredAt = TorqueMeasuredAt::Unknown;
};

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

// Reads a torque curve as dyno software exports it: rpm, then torque or power, one point a
// line, separated by a comma, a semicolon, a tab or spaces, with a decimal point
// or a decimal comma; lines of text before the first point are a header and are skipped, as
// are blank lines and a UTF-8 byte-order mark. A line before the first point that holds a
// number in either of the points' columns is no header but a point typed wrong, and is refused
// at its line. Power is turned into torque. With FromHeader, a two-column file's header that
// names two different units is refused at the line that names the second. A file with more
// columns (rpm, torque, power, AFR…) needs a header line naming each: the torque column is
// read, or the power column when there is none; a column header naming two units is refused
// naming the column. A chosen unit reads the column of its kind. The message never quotes the
// file, so nothing from it reaches a terminal.
std::variant<TorqueFileRead, TorqueFileError>
ReadTorqueFileWithFacts(std::string_view bytes, TorqueColumn column = TorqueColumn::TorqueNm);

// The same, the curve alone.
std::variant<TorqueCurve, TorqueFileError>
ReadTorqueFile(std::string_view bytes, TorqueColumn column = TorqueColumn::TorqueNm);

// What the rider is told about a read, in the program's language: the column taken from a file
// of several, a torque column read as N·m for want of a unit, a curve measured at the rear
// wheel (its efficiency is then 1). Empty when there is nothing to tell.
std::vector<std::string> TorqueFileNotes(const TorqueFileRead& read);

// "the curve stops at 6000 rpm; shifts above it are guesses" when `curve` ends below a rev
// limit (`revLimit` > 0), else nothing.
std::optional<std::string> CurveEndNote(const TorqueCurve& curve, double revLimit);
