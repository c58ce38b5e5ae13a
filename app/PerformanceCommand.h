#pragma once

#include <ostream>
#include <span>
#include <string>
#include <variant>

// vexmor --performance FILE... [--torque CSV] [--mass KG] [--cda M2] [--crr X]
// [--efficiency E] [--air-density R] [--launch-limit G] [--shift-time S] [--mph] [--json]:
// each gearing file's shift points, real top speed, 0–100 and 0–200 km/h times and 400 m time
// and speed, from the torque curve and figures in its sidecar (FILE.vxm.json), which the
// options override. As text, or with --json one object per file on one line. A file that
// cannot be worked out (no torque curve among them) gets an error line and the others still
// print; the result is 1 then, 2 for a command line it does not understand, else 0.
int RunPerformance(std::span<const std::string> args, std::ostream& out, std::ostream& err);

// A torque file's bytes, at most one more than the reader accepts (so that it refuses a
// larger file), or the message naming the file: index 0 the bytes, 1 the message.
std::variant<std::string, std::string> ReadTorqueFileBytes(const std::string& path);
