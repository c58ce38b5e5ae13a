#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The switches that work without a window (--info, --help). Returns the exit status when
// the command line asked for one of them, or nothing when the window should start: no
// argument (a new document) or a file name (that file opened in the window).
std::optional<int> RunCommandLineTool(int argc, char** argv);

// The same over the arguments after the program's name, writing results to `out` and
// complaints about the command line to `err`.
std::optional<int> RunCommandLineTool(const std::vector<std::string>& args, std::ostream& out,
                                      std::ostream& err);
