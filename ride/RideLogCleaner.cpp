#include "ride/RideLogCleaner.h"

#include <cmath>

#include "core/Units.h"

namespace {

void DropBadTimes(RideLog& log) {
    std::vector<RideSample>& s = log.samples;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (!(std::abs(s[i].timeS) < kLatestTimeS) ||
            (kept > 0 && !(s[i].timeS > s[kept - 1].timeS))) {
            ++log.dropped.badTime;
            continue;
        }
        if (!(s[i].speedKmh <= kFastestKmh)) {
            ++log.dropped.spikes;
            continue;
        }
        s[kept++] = s[i];
    }
    s.resize(kept);
}

// The change from `a` to `b` is one a bike cannot make.
bool Jump(const RideSample& a, const RideSample& b) {
    const double change = b.speedKmh - a.speedKmh;
    return std::abs(change) >= kSpikeLeastKmh &&
           std::abs(change) > kSpikeKmhPerSecond * (b.timeS - a.timeS);
}

void DropSpikes(RideLog& log) {
    std::vector<RideSample>& s = log.samples;
    if (s.size() < 3)
        return;
    // Kept in place: s[0, kept) are the samples kept so far; s[i] and after are as read.
    std::size_t kept = 1;
    for (std::size_t i = 1; i + 1 < s.size(); ++i) {
        const RideSample& before = s[kept - 1];
        const bool spike =
            Jump(before, s[i]) && Jump(s[i], s[i + 1]) &&
            (s[i].speedKmh - before.speedKmh) * (s[i + 1].speedKmh - s[i].speedKmh) < 0;
        if (spike)
            ++log.dropped.spikes;
        else
            s[kept++] = s[i];
    }
    s[kept++] = s.back();
    s.resize(kept);
}

void FillDistance(RideLog& log) {
    std::vector<RideSample>& s = log.samples;
    log.distanceFromLog = !s.empty();
    for (const RideSample& sample : s) {
        if (std::isnan(sample.distanceM))
            log.distanceFromLog = false;
    }
    if (log.distanceFromLog)
        return;
    double metres = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (i > 0)
            metres +=
                (s[i].speedKmh + s[i - 1].speedKmh) / 2 / kKmhPerMs * (s[i].timeS - s[i - 1].timeS);
        s[i].distanceM = metres;
    }
}

} // namespace

void CleanRideLog(RideLog& log) {
    DropBadTimes(log);
    DropSpikes(log);
    FillDistance(log);
    log.hasRpm = false;
    for (const RideSample& sample : log.samples) {
        if (!std::isnan(sample.rpm))
            log.hasRpm = true;
    }
}
