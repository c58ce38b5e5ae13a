#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/SpeedUnit.h"
#include "core/SprocketGrid.h"

// The pairs of `vexmor --sprockets` written out: as CSV (a fixed header, then one row per
// pair) or as aligned text for a terminal under the bike's name. Speeds are in `unit`; the
// dash reading is at a true 100 in that unit. A figure the pair does not have is left empty.
class SprocketsReport {
public:
    SprocketsReport(std::vector<PairFigures> pairs, SpeedUnit unit)
        : m_pairs(std::move(pairs)), m_unit(unit) {}

    std::string Csv() const;
    // `name` may come from a file: no control character of it reaches the terminal.
    std::string AlignedText(const std::string& name) const;

private:
    std::vector<std::string> Cells(const PairFigures& f, bool forCsv) const;

    std::vector<PairFigures> m_pairs;
    SpeedUnit m_unit;
};
