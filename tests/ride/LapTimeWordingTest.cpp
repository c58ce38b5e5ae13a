#include <gtest/gtest.h>

#include <string>

#include "ride/LapTimeWording.h"

namespace {

// A stopwatch shows hundredths and carries into the minutes; a time that rounds up to the next
// minute must not read 0:60.00.
TEST(LapTimeWording, StopwatchTimeCarriesRoundedHundredthsIntoMinutes) {
    const struct {
        double seconds;
        const char* shown;
    } cases[] = {
        {66.574, "1:06.57"}, {59.996, "1:00.00"}, {59.994, "0:59.99"},
        {125.0, "2:05.00"},  {9.5, "0:09.50"},    {0.0, "0:00.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StopwatchTime(c.seconds), c.shown) << c.seconds;
}

// The fastest setup is named with its lead over the current one, even when it is not the last
// or the current one is slowest; a setup without a lap is passed over.
TEST(LapTimeWording, FastestHereNamesTheQuickestSetupWithItsLead) {
    RideLapTimes times;
    const auto setup = [](const char* label, std::optional<double> lapS, double deltaS) {
        SetupLapTime s{label, std::nullopt, {}, deltaS, {}};
        if (lapS)
            s.lap = LapResult{{}, *lapS, {}};
        return s;
    };
    times.setups = {setup("16/43", 66.60, 0.0), setup("no curve", std::nullopt, 0.0),
                    setup("15/45", 66.29, -0.31), setup("17/43", 66.90, 0.30)};
    const std::string text = FastestHereText(times);
    EXPECT_NE(text.find("15/45"), std::string::npos) << text;
    EXPECT_NE(text.find("−0.31"), std::string::npos) << text;
}

} // namespace
