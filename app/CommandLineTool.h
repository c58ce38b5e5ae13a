#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

// A switch that does its work without a window: its name, the arguments the help shows, its
// description (lines separated by '\n') and what runs it with the arguments after its name.
struct CommandLineSwitch {
    const char* name;
    const char* arguments;
    const char* description;
    int (*run)(std::span<const std::string> args, std::ostream& out, std::ostream& err);
};

// The switches that work without a window (--info, --version, --help). Returns the exit status when
// the command line asked for one of them, or nothing when the window should start: no
// argument (a new document) or a file name (that file opened in the window).
// `extra` adds switches that live outside this library (those that need the toolkit).
std::optional<int> RunCommandLineTool(int argc, char** argv,
                                      std::span<const CommandLineSwitch> extra = {});

// The same over the arguments after the program's name, writing results to `out` and
// complaints about the command line to `err`.
std::optional<int> RunCommandLineTool(const std::vector<std::string>& args, std::ostream& out,
                                      std::ostream& err,
                                      std::span<const CommandLineSwitch> extra = {});

// Flushes and closes standard output and checks that everything written reached the file; on
// failure says so on `err` ("write error" and the cause) and returns false. Called once, after
// the last write of a switch.
bool CloseStandardOutput(std::ostream& err);
