#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ride/ColumnMapping.h"
#include "ride/LogNumber.h"
#include "ride/NmeaReader.h"

namespace {

struct NumberCase {
    const char* text;
    bool decimalComma;
    std::optional<double> value;
};

TEST(LogNumber, ReadsNumbersTheSameWhateverTheLocale) {
    const NumberCase cases[] = {
        {"12.5", false, 12.5},   {" \"12.5\" ", false, 12.5}, {"+3", false, 3.0},
        {"-0.25", false, -0.25}, {"1e3", false, 1000.0},      {"12,5", true, 12.5},
        {"12,5", false, {}},     {"12.5", true, {}},          {"", false, {}},
        {"12.5x", false, {}},    {"nan", false, {}},          {"inf", false, {}},
        {"++1", false, {}},      {"1 2", false, {}},
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(ParseLogNumber(c.text, c.decimalComma), c.value) << c.text;
}

// Plain decimals take a quicker road than other numbers; both must give the very double the
// standard parser gives, its sign and last bit included.
TEST(LogNumber, PlainDecimalsReadBitForBitAsTheStandardParserReadsThem) {
    const auto standard = [](std::string_view text) {
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    };
    const auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    const char* const texts[] = {
        "0.1",
        "0.3",
        "-0",
        "-0.0",
        "007",
        "1715940900.040",
        "52.0000072",
        "13.0138697",
        "999999999999999",
        "1234567890123456",
        "0.000000000000001",
        "0.0000000000000001",
        "9007199254740993",
        "5.",
        ".5",
        "-.5",
        "2.2250738585072014e-308",
        "1e22",
    };
    for (const char* text : texts) {
        const auto read = ParseLogNumber(text);
        ASSERT_TRUE(read.has_value()) << text;
        EXPECT_TRUE(same(*read, standard(text))) << text;
    }
    // Figures as loggers write them, 1 to 7 decimals, from below 1 to beyond a Unix time.
    std::mt19937_64 random(27);
    char text[64];
    for (int i = 0; i < 20000; ++i) {
        const double x = std::ldexp(static_cast<double>(random() >> 11), -53) *
                         std::pow(10.0, i % 11) * (i % 2 ? -1 : 1);
        std::snprintf(text, sizeof text, "%.*f", 1 + i % 7, x);
        const auto read = ParseLogNumber(text);
        ASSERT_TRUE(read.has_value()) << text;
        ASSERT_TRUE(same(*read, standard(text))) << text;
    }
    for (const char* bad : {"-", ".", "1.2.3", "1..2", "-+1", "1-"})
        EXPECT_FALSE(ParseLogNumber(bad).has_value()) << bad;
}

TEST(LogNumber, ReadsTimesAsSecondsOrClockTimes) {
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"83.25", 83.25},
        {"01:23.25", 83.25},
        {"1:00:00.5", 3600.5},
        {"00:20:34.56", 1234.56},
        {"1:60.0", {}},
        {"1:2:3:4", {}},
        {":12", {}},
        {"1234567890123:00", {}}, // found by fuzzing: more digits than a field of a clock holds
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ParseLogTime(text), value) << text;
}

TEST(LogNumber, ReadsIsoTimesAsSecondsSince1970) {
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"1970-01-02T00:00:00Z", 86400.0},
        {"2000-03-01T00:00:00Z", 951868800.0}, // the day after a leap day of a century year
        {"2024-05-17T10:15:00.5Z", 1715940900.5},
        {"2024-05-17T12:15:00+02:00", 1715940900.0},
        {"2024-05-17T10:15:00", 1715940900.0},
        {"2024-13-17T10:15:00Z", {}},
        {"2024-05-17", {}},
        {"2024-05-17T10:15:00 PST", {}},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ParseIsoTime(text), value) << text;
}

TEST(LogNumber, SplitsCsvFieldsKeepingASeparatorInsideQuotes) {
    std::vector<std::string_view> fields;
    SplitCsvFields("\"a,b\",c,,\"\"", ',', fields);
    EXPECT_EQ(fields, (std::vector<std::string_view>{"a,b", "c", "", ""}));
    SplitCsvFields("", ';', fields);
    EXPECT_EQ(fields, (std::vector<std::string_view>{""}));
    // Lines longer than the sixteen bytes looked at together, a quote past the first sixteen.
    SplitCsvFields("a,bb,ccc,,dddd,eeeee,ffffff,ggggggg,hhhhhhhh,", ',', fields);
    EXPECT_EQ(fields, (std::vector<std::string_view>{"a", "bb", "ccc", "", "dddd", "eeeee",
                                                     "ffffff", "ggggggg", "hhhhhhhh", ""}));
    SplitCsvFields("1715940900.040;0;1;\"Sunday; B\";9100", ';', fields);
    EXPECT_EQ(fields,
              (std::vector<std::string_view>{"1715940900.040", "0", "1", "Sunday; B", "9100"}));
}

TEST(NmeaChecksum, MatchesOnlyTheXorOfTheSentencesBody) {
    EXPECT_TRUE(
        NmeaChecksumMatches("$GPRMC,101500.00,A,5200.0000,N,01300.0000,E,20.0,90.0,170524,,,A*50"));
    EXPECT_TRUE(
        NmeaChecksumMatches("$GPRMC,101500.00,A,5200.0000,N,01300.0000,E,20.0,90.0,170524,,,A*50"));
    EXPECT_FALSE(
        NmeaChecksumMatches("$GPRMC,101500.00,A,5200.0000,N,01300.0000,E,21.0,90.0,170524,,,A*50"));
    EXPECT_FALSE(NmeaChecksumMatches("$GPRMC,101500.00,A*")); // no digits
    EXPECT_FALSE(NmeaChecksumMatches("$GPRMC,101500.00,A"));  // none at all
    EXPECT_FALSE(NmeaChecksumMatches("$GPRMC*ZZ"));
}

TEST(ColumnMapping, ReadsTheRidersColumnsCountedFromOne) {
    const auto parsed = ParseColumnsText("time=1,speed=3:mph,rpm=4,lap=2,distance=5");
    ASSERT_TRUE(std::holds_alternative<ColumnMapping>(parsed));
    const ColumnMapping& m = std::get<ColumnMapping>(parsed);
    EXPECT_EQ(m.time, 0u);
    EXPECT_EQ(m.speed, 2u);
    EXPECT_EQ(m.speedUnit, LogSpeedUnit::Mph);
    EXPECT_EQ(m.rpm, 3u);
    EXPECT_EQ(m.lap, 1u);
    EXPECT_EQ(m.distance, 4u);
    for (const char* bad : {"time=1", "speed=2", "time=0,speed=2", "time=1,speed=2:furlongs",
                            "time=1,speed=2,gear=3", "time=x,speed=2", "time=1,rpm=2:kmh"})
        EXPECT_TRUE(std::holds_alternative<std::string>(ParseColumnsText(bad))) << bad;
}

// The sidecar keeps a rider's mapping as text: whatever the dialog can hold reads back the same,
// the log's layout with it; a text naming no layout leaves it to the log.
TEST(ColumnMapping, ItsTextReadsBackAsTheSameMapping) {
    ColumnMapping semicolons;
    semicolons.separator = ';';
    semicolons.decimalComma = true;
    semicolons.skipLines = 3;
    semicolons.time = 0;
    semicolons.speed = 1;
    semicolons.speedUnit = LogSpeedUnit::Knots;
    semicolons.rpm = 2;
    semicolons.lap = 3;
    ColumnMapping tabs;
    tabs.separator = '\t';
    tabs.skipLines = 0;
    tabs.time = 4;
    tabs.speed = 0;
    tabs.speedUnit = LogSpeedUnit::Ms;
    tabs.distance = 9;
    const struct {
        ColumnMapping mapping;
        const char* text;
    } cases[] = {
        {semicolons, "time=1,speed=2:knots,rpm=3,lap=4,separator=semicolon,decimal=comma,skip=3"},
        {tabs, "time=5,speed=1:ms,distance=10,separator=tab,decimal=point,skip=0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColumnsText(c.mapping), c.text);
        const auto parsed = ParseColumnsText(c.text);
        ASSERT_TRUE(std::holds_alternative<ColumnMapping>(parsed)) << std::get<std::string>(parsed);
        EXPECT_EQ(ColumnsText(std::get<ColumnMapping>(parsed)), c.text);
        EXPECT_TRUE(ColumnsTextNamesLayout(c.text));
    }
    EXPECT_FALSE(ColumnsTextNamesLayout("time=1,speed=2,skip=2"));
    for (const char* bad : {"time=1,speed=2,separator=pipe", "time=1,speed=2,decimal=dot",
                            "time=1,speed=2,skip=-1", "time=1,speed=2,skip=", "skip=1"})
        EXPECT_TRUE(std::holds_alternative<std::string>(ParseColumnsText(bad))) << bad;
}

} // namespace
