#include <gtest/gtest.h>

#include <vector>

#include "ride/RideLogCleaner.h"

namespace {

RideLog LogOf(const std::vector<std::pair<double, double>>& timeAndKmh) {
    RideLog log;
    for (const auto& [t, v] : timeAndKmh) {
        RideSample s;
        s.timeS = t;
        s.speedKmh = v;
        log.samples.push_back(s);
    }
    return log;
}

std::vector<double> Times(const RideLog& log) {
    std::vector<double> times;
    for (const RideSample& s : log.samples)
        times.push_back(s.timeS);
    return times;
}

TEST(RideLogCleaner, DropsRepeatedAndBackwardTimesAndTimesBeyondAnyClock) {
    RideLog log = LogOf({{0, 50}, {1, 50}, {1, 50}, {0.5, 50}, {2, 50}, {1e300, 50}});
    CleanRideLog(log);
    EXPECT_EQ(Times(log), (std::vector<double>{0, 1, 2}));
    EXPECT_EQ(log.dropped.badTime, 3u);
}

struct SpikeCase {
    const char* what;
    std::vector<std::pair<double, double>> samples;
    std::size_t spikes;
};

TEST(RideLogCleaner, DropsASingleSampleThatJumpsAwayAndStraightBack) {
    const SpikeCase cases[] = {
        {"up and back at 25 Hz", {{0, 100}, {0.04, 130}, {0.08, 101}, {0.12, 102}}, 1},
        {"down and back", {{0, 100}, {0.04, 60}, {0.08, 101}}, 1},
        // 70 km/h a second is the bound: 2.8 km/h in 0.04 s is braking, however hard.
        {"hard braking", {{0, 100}, {0.04, 97}, {0.08, 94}, {0.12, 91}}, 0},
        {"a step that stays", {{0, 100}, {0.04, 130}, {0.08, 131}, {0.12, 131}}, 0},
        // At 1 Hz a 30 km/h swing is within what a bike does.
        {"slow log", {{0, 100}, {1, 130}, {2, 100}}, 0},
        {"small at 100 Hz", {{0, 100}, {0.01, 105}, {0.02, 100}}, 0},
        // No bike reaches it, however slowly it gets there.
        {"impossible speed", {{0, 100}, {60, 1e300}, {120, 100}}, 1},
    };
    for (const SpikeCase& c : cases) {
        RideLog log = LogOf(c.samples);
        CleanRideLog(log);
        EXPECT_EQ(log.dropped.spikes, c.spikes) << c.what;
        EXPECT_EQ(log.samples.size(), c.samples.size() - c.spikes) << c.what;
    }
}

TEST(RideLogCleaner, IntegratesDistanceFromTheSpeedsUnlessTheLogGivesIt) {
    RideLog log = LogOf({{0, 36}, {1, 72}, {3, 72}}); // 10 m/s, 20 m/s, 20 m/s
    CleanRideLog(log);
    EXPECT_FALSE(log.distanceFromLog);
    EXPECT_DOUBLE_EQ(log.samples[1].distanceM, 15.0); // (10 + 20) / 2 × 1 s
    EXPECT_DOUBLE_EQ(log.samples[2].distanceM, 55.0); // + 20 × 2 s

    RideLog given = LogOf({{0, 36}, {1, 72}});
    given.samples[0].distanceM = 100;
    given.samples[1].distanceM = 117;
    CleanRideLog(given);
    EXPECT_TRUE(given.distanceFromLog);
    EXPECT_DOUBLE_EQ(given.samples[1].distanceM, 117.0);
}

} // namespace
