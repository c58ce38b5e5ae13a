#include "ride/RideEvents.h"

#include <cstdlib>

namespace {

// The extreme of the swing under way: the samples that share its speed.
struct Candidate {
    std::vector<std::size_t> ties;
    double speed = 0.0;

    void Start(std::size_t index, double v) {
        ties.assign(1, index);
        speed = v;
    }
    // The tied sample nearest the middle of the first and last.
    std::size_t Middle() const {
        const double middle = (static_cast<double>(ties.front()) + ties.back()) / 2;
        std::size_t best = ties.front();
        for (const std::size_t i : ties) {
            if (std::abs(static_cast<double>(i) - middle) <
                std::abs(static_cast<double>(best) - middle))
                best = i;
        }
        return best;
    }
};

enum class Swing { Unknown, Rising, Falling };

} // namespace

std::vector<RideEvent> FindRideEvents(std::span<const RideSample> samples, double swingKmh) {
    std::vector<RideEvent> events;
    if (samples.empty())
        return events;
    Swing swing = Swing::Unknown;
    double low = samples[0].speedKmh, high = low; // before the first swing
    Candidate candidate;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double v = samples[i].speedKmh;
        if (swing == Swing::Unknown) {
            low = std::min(low, v);
            high = std::max(high, v);
            // The first swing of the full size decides the direction; the extreme it starts
            // from has no swing before it, so it is no event.
            if (v - low >= swingKmh)
                swing = Swing::Rising;
            else if (high - v >= swingKmh)
                swing = Swing::Falling;
            if (swing != Swing::Unknown)
                candidate.Start(i, v);
            continue;
        }
        const bool rising = swing == Swing::Rising;
        if (v == candidate.speed) {
            candidate.ties.push_back(i);
        } else if (rising ? v > candidate.speed : v < candidate.speed) {
            candidate.Start(i, v);
        } else if (rising ? candidate.speed - v >= swingKmh : v - candidate.speed >= swingKmh) {
            events.push_back(
                {rising ? RideEventKind::StraightEnd : RideEventKind::Corner, candidate.Middle()});
            swing = rising ? Swing::Falling : Swing::Rising;
            candidate.Start(i, v);
        }
    }
    return events;
}
