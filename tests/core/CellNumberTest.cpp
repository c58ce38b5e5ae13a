#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "core/CellNumber.h"

namespace {

struct CellCase {
    std::string_view typed;
    std::optional<double> number;
};

TEST(CellNumber, TakesAPointOrACommaAndNothingAroundTheNumber) {
    const CellCase cases[] = {
        {"56.5", 56.5},
        {"56,5", 56.5},             // a decimal comma
        {" 56,5\t", 56.5},          // blanks around it
        {"\u300056,5\u00A0", 56.5}, // an ideographic and a no-break space
        {"+7000", 7000},
        {"-3,25", -3.25},
        {"1,5e3", 1500},
        {",5", 0.5},
        {"0", 0},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"56,5 km/h", std::nullopt}, // text after the number
        {"1,000.5", std::nullopt},   // a thousands separator
        {"5 6", std::nullopt},
        {"+-5", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e999", std::nullopt}, // out of range
        {"0x10", std::nullopt},
    };
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(ParseCellNumber(c.typed), c.number);
    }
}

} // namespace
