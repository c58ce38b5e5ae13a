#pragma once

#include <optional>

// The switches that work without a window (--info, --help). Returns the exit status when
// the command line asked for one of them, or nothing when the window should start.
std::optional<int> RunCommandLineTool(int argc, char** argv);
