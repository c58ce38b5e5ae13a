#include <gtest/gtest.h>

#include <vector>

#include "ride/RideEvents.h"

namespace {

std::vector<RideSample> Speeds(const std::vector<double>& kmh) {
    std::vector<RideSample> samples;
    for (std::size_t i = 0; i < kmh.size(); ++i) {
        RideSample s;
        s.timeS = static_cast<double>(i);
        s.speedKmh = kmh[i];
        samples.push_back(s);
    }
    return samples;
}

// "C2" is a corner at sample 2, "S1" a straight's end at sample 1.
std::vector<std::string> Events(const std::vector<double>& kmh) {
    std::vector<std::string> names;
    for (const RideEvent& e : FindRideEvents(Speeds(kmh)))
        names.push_back((e.kind == RideEventKind::Corner ? "C" : "S") + std::to_string(e.index));
    return names;
}

struct EventCase {
    const char* what;
    std::vector<double> kmh;
    std::vector<std::string> events;
};

TEST(RideEvents, FindsCornersAndStraightEndsWithTenKmhEitherSide) {
    const EventCase cases[] = {
        {"alternating", {50, 80, 60, 75, 40, 90}, {"S1", "C2", "S3", "C4"}},
        {"a smaller bump inside a braking zone is no corner", {100, 60, 65, 58, 100}, {"C3"}},
        {"exactly ten counts", {100, 90, 100}, {"C1"}},
        {"nine does not", {100, 91, 100}, {}},
        {"a flat bottom is one corner, at its middle", {100, 50, 50, 50, 100}, {"C2"}},
        {"tied bottoms with a bump between are one corner", {100, 50, 50, 55, 50, 100}, {"C2"}},
        {"a flat top is one straight's end", {50, 100, 100, 100, 50}, {"S2"}},
        {"the start and the end are never events", {100, 50}, {}},
        {"nor is the first extreme when the log starts mid-straight",
         {80, 100, 50, 100},
         {"S1", "C2"}},
        {"steady", {100, 100, 100}, {}},
    };
    for (const EventCase& c : cases)
        EXPECT_EQ(Events(c.kmh), c.events) << c.what;
}

} // namespace
