#include "ride/RideLog.h"

#include <algorithm>

std::vector<int> RideLog::Laps() const {
    std::vector<int> laps;
    for (const RideSample& sample : samples) {
        if (sample.lap != kNoLap && (laps.empty() || laps.back() != sample.lap))
            laps.push_back(sample.lap);
    }
    std::sort(laps.begin(), laps.end());
    laps.erase(std::unique(laps.begin(), laps.end()), laps.end());
    return laps;
}
