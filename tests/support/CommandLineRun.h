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

// The lines of a command's output, without their line breaks.
inline std::vector<std::string> OutputLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}
