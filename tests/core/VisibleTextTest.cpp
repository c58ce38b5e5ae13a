#include <gtest/gtest.h>

#include "core/GearTableFormats.h"
#include "core/VisibleText.h"

namespace {

struct VisibleCase {
    const char* what;
    std::string text;
    std::string shown;
};

const VisibleCase kVisibleCases[] = {
    {"plain", "CB400 SF", "CB400 SF"},
    {"Japanese passes through", "ホンダ 車", "ホンダ 車"},
    {"title and clear screen", "a\x1b]0;x\x07\x1b[2Jb", "a\\x1b]0;x\\x07\\x1b[2Jb"},
    {"line breaks and tab", "a\r\nb\tc", "a\\r\\nb\\tc"},
    {"delete", "a\x7f", "a\\x7f"},
    {"C1 control sequence introducer",
     "a\xc2\x9b"
     "2J",
     "a\\u009b2J"},
    {"a character after the C1 block", "\xc2\xa0", "\xc2\xa0"},
};

class VisibleTextCase : public testing::TestWithParam<VisibleCase> {};

TEST_P(VisibleTextCase, ShowsControlsAsEscapesAndLeavesTheRest) {
    EXPECT_EQ(VisibleText(GetParam().text), GetParam().shown);
    EXPECT_EQ(HoldsControlCharacters(GetParam().text), GetParam().text != GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, VisibleTextCase, testing::ValuesIn(kVisibleCases),
                         [](const auto& info) {
                             std::string name;
                             for (const char c : std::string(info.param.what))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// A bike's name or a file name can neither drive the terminal nor forge a row of the table.
TEST(VisibleTextInTables, NamesInTheAlignedTextAndTheCsvShowTheirControls) {
    const GearTable table(AnalyseGearing({}, 100), nullptr, SpeedUnit::Kmh, 100);
    const std::string name = "\x1b[2JX\r\n1速,fake";
    EXPECT_TRUE(GearTableAlignedText(name, table).starts_with("\\x1b[2JX\\r\\n1速,fake\n"));
    const std::string file = "a\"\nb";
    VehicleSpec record;
    record.m_gear1 = 3;
    record.m_primaryRatio = 2;
    record.m_secondaryRatio = 2;
    record.m_outerDiameter = 600;
    record.m_revLimit = 10000;
    const GearTable oneGear(AnalyseGearing(record, 100), nullptr, SpeedUnit::Kmh, 100);
    EXPECT_TRUE(GearTableCsvRows(oneGear, &file).starts_with("\"a\"\"\\nb\","))
        << GearTableCsvRows(oneGear, &file);
}

} // namespace
