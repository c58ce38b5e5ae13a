#pragma once

#include <string>
#include <vector>

#include "core/GearTable.h"

// The gear table written out: tab-separated for the clipboard, CSV for files, and aligned
// plain text for a terminal. All UTF-8 with '\n' line ends and '.' as the decimal point.

// A header line, then one line per gear; each cell as GearTable::CombinedText. A table
// without gears is the one line that says so.
std::string GearTableTsv(const GearTable& table);

// The CSV header row. With a reference, each numeric column is followed by the reference's
// value and the change in percent. `withFileColumn` puts a first column for the file name.
std::string GearTableCsvHeader(const GearTable& table, bool withFileColumn);
// One row per gear, without a header; `file` fills the first column when it is given.
std::string GearTableCsvRows(const GearTable& table, const std::string* file = nullptr);
// Header and rows.
std::string GearTableCsv(const GearTable& table);

// The bike's name on the first line, then the table with its columns aligned for a terminal
// (wide characters count as two columns), numbers to the right.
std::string GearTableAlignedText(const std::string& name, const GearTable& table);

// Columns a UTF-8 text takes on a terminal: two for East Asian wide and full-width characters.
int DisplayWidth(const std::string& utf8);
