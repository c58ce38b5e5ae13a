#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "ride/ColumnMapping.h"
#include "ride/RideLog.h"

// Where a CSV log of a known format keeps its figures: its column mapping, and for a logger
// that writes its laps as the times they ended (AiM's beacon markers), those times.
struct CsvLayout {
    ColumnMapping mapping;
    std::vector<double> lapEndTimes;
};

// The layout of a log in `format` (one of the CSV formats), or why it has none: the line
// (1-based) that should have been its header, with what is missing from it.
std::optional<CsvLayout> FindCsvLayout(LogFormat format, std::string_view bytes,
                                       RideLogError& error);

// Reads the data rows of a CSV log through `layout` into `log.samples`, in file order and
// unchecked (RideLogCleaner puts them in order). Lines before the first row whose time and
// speed read as numbers are a preamble (units, data sources, blank lines) and are skipped;
// after it, blank lines and '#' comments are skipped, a row with an empty speed is no sample
// (another channel's moment) and one whose time or speed is not a number is refused at its
// line. An empty rpm takes the last one read, as loggers write each channel at its own rate.
// A position outside the globe, or exactly 0,0, is a sample without a fix.
std::optional<RideLogError> ReadCsvRows(std::string_view bytes, const CsvLayout& layout,
                                        RideLog& log);
