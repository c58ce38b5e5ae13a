#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "framework/NumberExchange.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct PullCase {
    const char* name;
    std::string text;
    std::optional<double> expected; // nullopt: the box is refused
};

void PrintTo(const PullCase& c, std::ostream* os) {
    *os << c.name;
}

class BoxTextPulls : public testing::TestWithParam<PullCase> {};

TEST_P(BoxTextPulls, AsTheDecimalConversionReadsIt) {
    const PullCase& c = GetParam();
    const std::optional<double> value = ParseBoxNumber(c.text);
    ASSERT_EQ(value.has_value(), c.expected.has_value()) << '"' << c.text << '"';
    if (c.expected) {
        EXPECT_EQ(*value, *c.expected) << '"' << c.text << '"';
        EXPECT_EQ(std::signbit(*value), std::signbit(*c.expected)) << '"' << c.text << '"';
    }
}

const std::string k27Blanks(27, ' ');

INSTANTIATE_TEST_SUITE_P(
    NumberRules, BoxTextPulls,
    testing::Values(
        PullCase{"plain", "2.5", 2.5}, PullCase{"zero", "0", 0.0},
        PullCase{"zero_fraction", "0.5", 0.5}, PullCase{"double_zero", "00", 0.0},
        PullCase{"blanks_around", " 12.5 ", 12.5}, PullCase{"tabs_around", "\t12.5\t", 12.5},
        PullCase{"comma_decimal", "12,5", std::nullopt}, PullCase{"e_exponent", "1e3", 1000.0},
        PullCase{"capital_e", "1E3", 1000.0}, PullCase{"d_exponent", "1d3", 1000.0},
        PullCase{"capital_d", "1D+3", 1000.0}, PullCase{"negative_exponent", "25e-1", 2.5},
        PullCase{"letter_without_digits", "1e", std::nullopt},
        PullCase{"hexadecimal", "0x10", std::nullopt},
        PullCase{"infinity_word", "inf", std::nullopt}, PullCase{"nan_word", "nan", std::nullopt},
        PullCase{"underflow", "1e-400", std::nullopt},
        PullCase{"underflow_written_from_zero", "0.1e-400", 0.0},
        PullCase{"zero_with_exponent", "0e5", 0.0}, PullCase{"overflow", "1e400", kInf},
        PullCase{"negative_overflow", "-2d999", -kInf}, PullCase{"point_zero", ".0", std::nullopt},
        PullCase{"point_five", ".5", 0.5}, PullCase{"trailing_point", "15.", 15.0},
        PullCase{"minus_zero", "-0", std::nullopt}, PullCase{"plus_zero", "+0", std::nullopt},
        PullCase{"negative", "-3.25", -3.25}, PullCase{"plus_sign", "+7", 7.0},
        PullCase{"empty", "", std::nullopt}, PullCase{"blanks_only", "   ", std::nullopt},
        PullCase{"sign_only", "-", std::nullopt}, PullCase{"point_only", ".", std::nullopt},
        PullCase{"inner_blank", "1 2", std::nullopt},
        PullCase{"trailing_letter", "12a", std::nullopt},
        PullCase{"full_width_digit", "１２", std::nullopt},
        // Only the first 31 characters are read: a bad 33rd character goes unnoticed, a bad
        // 31st does not.
        PullCase{"bad_33rd_character", "12.5" + k27Blanks + "  x  ", 12.5},
        PullCase{"bad_31st_character", "12.5" + std::string(26, ' ') + "x", std::nullopt},
        PullCase{"digits_past_31st_ignored", "1234567890123456789012345678901999",
                 1234567890123456789012345678901.0},
        PullCase{"japanese_counted_as_characters", "1" + std::string(30, ' ') + "あ", 1.0}),
    [](const auto& info) { return std::string(info.param.name); });

struct PushCase {
    const char* name;
    double value;
    std::string expected;
};

void PrintTo(const PushCase& c, std::ostream* os) {
    *os << c.name;
}

class MemberPushes : public testing::TestWithParam<PushCase> {};

TEST_P(MemberPushes, WithFifteenSignificantDigits) {
    EXPECT_EQ(FormatBoxNumber(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    NumberRules, MemberPushes,
    testing::Values(PushCase{"zero", 0.0, "0"}, PushCase{"half", 2.5, "2.5"},
                    PushCase{"repeating", 43.0 / 15.0, "2.86666666666667"},
                    PushCase{"seventeen_digits", 2.86666666666666667, "2.86666666666667"},
                    PushCase{"small_exponent", 0.00001, "1e-005"},
                    PushCase{"large_exponent", 1e15, "1e+015"}, PushCase{"whole", 10000.0, "10000"},
                    PushCase{"infinity", kInf, "1e+999"},
                    PushCase{"negative_infinity", -kInf, "-1e+999"},
                    PushCase{"nan", std::nan(""), "---"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NumberRoundTrip, PushedInfinityReadsBackAsTheSameInfinity) {
    EXPECT_EQ(ParseBoxNumber(FormatBoxNumber(kInf)), kInf);
    EXPECT_EQ(ParseBoxNumber(FormatBoxNumber(-kInf)), -kInf);
}

TEST(NumberRoundTrip, PushedNanIsRefusedWhenReadBack) {
    EXPECT_FALSE(ParseBoxNumber(FormatBoxNumber(std::nan(""))).has_value());
}

TEST(NumberRoundTrip, PullAfterPushKeepsTheShorterValue) {
    const double shown = *ParseBoxNumber(FormatBoxNumber(43.0 / 15.0));
    EXPECT_EQ(shown, 2.86666666666667);
    EXPECT_NE(shown, 43.0 / 15.0);
}

} // namespace
