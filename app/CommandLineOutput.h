#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>

// Where the command-line switches put the files they make (--chart, --shift-chart): "-" is
// standard output; any other name goes through the program's one safe writer, so a FIFO or a
// device is written into as it is and a regular file is replaced only once the new one is
// whole. Nothing on success, else the message the program shows for that failure.
std::optional<std::string> WriteCommandLineOutput(const std::string& path,
                                                  std::span<const std::uint8_t> bytes);

// True when `out` names the very regular file `in` names (through a link, a hard link or
// another spelling): writing it would destroy the gearing file just read.
bool NamesTheSameFile(const std::string& in, const std::string& out);

// True, with the reason on `err`, when the output `out` (a `kind` such as "PNG" or "PDF")
// would be written over the gearing file `in` it is drawn from.
bool RefuseToWriteOverInput(const std::string& in, const std::string& out, std::ostream& err,
                            const char* kind = "PNG");
