#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>

#include "framework/CFileException.h"

// Where the command-line switches put the files they make (--chart, --shift-chart): "-" is
// standard output; any other name goes through the program's one safe writer, so a FIFO or a
// device is written into as it is and a regular file is replaced only once the new one is
// whole. Nothing on success, else the message the program shows for that failure.
std::optional<std::string> WriteCommandLineOutput(const std::string& path,
                                                  std::span<const std::uint8_t> bytes);

// The message for a failure `cause` on the output `path`: "-" is named as standard output,
// an empty name says that no output file was named, any other as its full path.
std::string CommandLineOutputError(const std::string& path, CFileException::Cause cause);
// How a message names the output `path`: standard output for "-", else its full path.
std::string ShownOutputName(const std::string& path);

// Writes "vexmor: " and `text` as one line on `err`. The text may quote a file name, a bike's
// name or an argument, so every control character in it is shown as an escape, as --table
// shows names: nothing typed into a file can drive the terminal or forge a line.
void PrintErrorLine(std::ostream& err, const std::string& text);

// True, with the reason on `err`, when the output `out` (a PNG or a PDF) would be written over
// the gearing file `in` it is drawn from or over that file's sidecar.
bool RefuseToWriteOverInput(const std::string& in, const std::string& out, std::ostream& err);
