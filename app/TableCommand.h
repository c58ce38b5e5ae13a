#pragma once

#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "core/CruiseSpeed.h"

// vexmor --table FILE... [--mph] [--cruise V] [--csv]: the gear table of each gearing file,
// as aligned text (the bike's name, then the rows) or, with --csv, as one CSV with a file
// column. A file that cannot be read gets its message on `err` and the others still print;
// the result is 1 then, 2 for a command line it does not understand, else 0.
int RunTable(std::span<const std::string> args, std::ostream& out, std::ostream& err);

// The options --table and --shift-chart share, read from `args`; the rest is left in
// `files`. False, with the complaint on `err`, for an option it does not know or a value
// that is no number.
struct AnalysisOptions {
    bool mph = false;
    bool csv = false;
    double cruise = kDefaultCruiseSpeed; // in the chosen unit
    int width = 800;
    int height = 500;
};
bool ParseAnalysisOptions(std::span<const std::string> args, bool allowTableOptions, bool allowSize,
                          AnalysisOptions& options, std::vector<std::string>& files,
                          std::ostream& err);
