#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLineTool.h"

// One run of the command-line tool in the test's process: its exit status (none when the
// arguments ask for the window) and what it wrote to standard output and standard error.
struct ToolRun {
    std::optional<int> status;
    std::string out;
    std::string err;
};

inline ToolRun RunTool(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const auto status = RunCommandLineTool(args, out, err);
    return {status, out.str(), err.str()};
}
