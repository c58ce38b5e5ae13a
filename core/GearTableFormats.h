#pragma once

#include <string>
#include <vector>

#include "core/GearTable.h"

// The gear table written out: tab-separated for the clipboard, CSV for files, and aligned
// plain text for a terminal. All UTF-8 with '\n' line ends and '.' as the decimal point.

// The CSV's column, last in every row, that holds 1 where the cruise rpm lies above the rev
// limit and 0 elsewhere.
inline constexpr const char* kOverRevLimitColumn = "over_rev_limit";
// What follows a cruise rpm above the rev limit in the aligned text.
inline constexpr const char* kAboveRevLimitMark = "*";

// A header line, then one line per gear, with the CSV's columns (below) between tabs. A
// table without gears is the one line that says so.
std::string GearTableTsv(const GearTable& table);

// The CSV header row. With a reference, each numeric column is followed by the reference's
// value and the change in percent; the last column is kOverRevLimitColumn. `withFileColumn`
// puts a first column for the file name.
std::string GearTableCsvHeader(const GearTable& table, bool withFileColumn);
// One row per gear, without a header; `file` fills the first column when it is given.
std::string GearTableCsvRows(const GearTable& table, const std::string* file = nullptr);
// Header and rows.
std::string GearTableCsv(const GearTable& table);

// The bike's name on the first line, then the table with its columns aligned for a terminal
// (wide characters count as two columns), numbers to the right. With other setups and their
// labels, a line under the name says which setup each parenthesis holds. A cruise rpm above the rev
// limit is marked with kAboveRevLimitMark and a line under the table says what it means.
std::string GearTableAlignedText(const std::string& name, const GearTable& table);

// Columns a UTF-8 text takes on a terminal: two for East Asian wide and full-width characters.
int DisplayWidth(const std::string& utf8);

// One CSV line of `fields` with its line end: a field holding a comma or a quote is quoted, and
// one with a control character is quoted and shows it as an escape (VisibleText).
std::string CsvLine(const std::vector<std::string>& fields);
