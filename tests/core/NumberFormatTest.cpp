#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/NumberFormat.h"

namespace {

struct FixedCase {
    double value;
    int decimals;
    const char* expected;
};

class FixedFormat : public testing::TestWithParam<FixedCase> {};

TEST_P(FixedFormat, WritesTheProgramsText) {
    const FixedCase& c = GetParam();
    EXPECT_EQ(FormatFixed(c.value, c.decimals), c.expected) << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FixedFormat,
    testing::Values(
        FixedCase{197.77570967741935, 1, "197.8"}, FixedCase{0.0, 1, "0.0"},
        // Exact ties round away from zero, where glibc would round to even.
        FixedCase{100.25, 1, "100.3"}, FixedCase{-100.25, 1, "-100.3"}, FixedCase{0.25, 1, "0.3"},
        FixedCase{2.5, 0, "3"}, FixedCase{0.125, 2, "0.13"},
        // 17 digits decide: 0.15 is 0.14999999999999999 there, 1.45 is 1.4500000000000000.
        FixedCase{0.15, 1, "0.1"}, FixedCase{1.45, 1, "1.5"},
        // Carries run through every digit.
        FixedCase{9.96, 1, "10.0"}, FixedCase{-99.95, 1, "-100.0"},
        // Below the last shown place.
        FixedCase{0.05, 1, "0.1"}, FixedCase{0.04, 1, "0.0"}, FixedCase{-0.04, 1, "-0.0"},
        FixedCase{1e-300, 1, "0.0"}, FixedCase{-0.0, 1, "-0.0"},
        // Beyond 17 digits come zeros.
        FixedCase{1e20, 1, "100000000000000000000.0"},
        FixedCase{123456789012345678.0, 0, "123456789012345680"},
        // The width texts of the inch conversion.
        FixedCase{177.8, 6, "177.800000"}, FixedCase{12.7, 6, "12.700000"},
        FixedCase{0.0, 6, "0.000000"}, FixedCase{0.0000005, 6, "0.000000"},
        FixedCase{0.0000015, 6, "0.000002"},
        FixedCase{std::numeric_limits<double>::infinity(), 1, "inf"},
        FixedCase{-std::numeric_limits<double>::infinity(), 1, "-inf"},
        FixedCase{std::numeric_limits<double>::quiet_NaN(), 1, "nan"}));

TEST(FixedFormat, RoundsSeventeenDigitTiesUpBeforeTheWantedPlace) {
    // 2^50 + 0.25 has the exact digits 112589990684262425: a tie at 17 digits. It is
    // rounded up to ...624.3 first, and then the 3 stays.
    EXPECT_EQ(FormatFixed(1125899906842624.25, 1), "1125899906842624.3");
}

struct GeneralCase {
    double value;
    const char* expected;
};

class GeneralFormat : public testing::TestWithParam<GeneralCase> {};

TEST_P(GeneralFormat, WritesFifteenSignificantDigits) {
    const GeneralCase& c = GetParam();
    EXPECT_EQ(FormatGeneral(c.value, 15), c.expected) << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GeneralFormat,
    testing::Values(GeneralCase{0.0, "0"}, GeneralCase{-0.0, "-0"}, GeneralCase{2.5, "2.5"},
                    GeneralCase{43.0 / 15.0, "2.86666666666667"}, GeneralCase{629.8, "629.8"},
                    GeneralCase{3.0, "3"}, GeneralCase{-3.0, "-3"}, GeneralCase{12000, "12000"},
                    GeneralCase{0.1 + 0.2, "0.3"}, GeneralCase{0.0001, "0.0001"},
                    GeneralCase{0.00001, "1e-005"}, GeneralCase{0.000012345, "1.2345e-005"},
                    GeneralCase{1e15, "1e+015"}, GeneralCase{999999999999999.0, "999999999999999"},
                    // Rounding to 15 digits carries into a new exponent.
                    GeneralCase{9999999999999999.0, "1e+016"},
                    GeneralCase{0.000099999999999999999, "0.0001"}, GeneralCase{1e300, "1e+300"},
                    GeneralCase{-1.5e-300, "-1.5e-300"},
                    GeneralCase{5e-324, "4.94065645841247e-324"},
                    GeneralCase{1.0000000000000005, "1"},
                    GeneralCase{std::numeric_limits<double>::infinity(), "inf"}));

} // namespace
