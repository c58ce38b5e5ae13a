#include "ride/RideRollout.h"

#include <algorithm>
#include <vector>

#include "core/Units.h"
#include "ride/RideAnalysis.h"

namespace {

double Median(std::vector<double>& values) {
    const std::size_t middle = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + middle, values.end());
    const double upper = values[middle];
    if (values.size() % 2 == 1)
        return upper;
    return (upper + *std::max_element(values.begin(), values.begin() + middle)) / 2;
}

// The circumference in mm one sample shows in gear `row`: the road per minute over the wheel
// turns per minute.
double Circumference(const RideSample& sample, const GearRow& row) {
    const double metresPerMinute = sample.speedKmh * kMetresPerKm / kMinutesPerHour;
    return metresPerMinute / (sample.rpm / row.overallRatio) * 1000.0;
}

} // namespace

std::optional<double> RolloutFromRide(std::span<const RideSample> samples,
                                      std::span<const SetupMoment> gears,
                                      const GearAnalysis& gearing) {
    std::vector<double> stretches;
    std::vector<double> stretch;
    double start = 0;
    int gear = 0;
    const auto close = [&] {
        if (!stretch.empty() && samples.size() > 0)
            stretches.push_back(Median(stretch));
        stretch.clear();
    };
    for (std::size_t i = 0; i <= samples.size(); ++i) {
        const bool steady = i < samples.size() && gears[i].gear > 0 &&
                            samples[i].speedKmh >= kSteadyLeastKmh && samples[i].rpm > 0;
        if (!steady || gears[i].gear != gear) {
            if (gear > 0 && i > 0 && samples[i - 1].timeS - start >= kSteadyStretchS)
                close();
            stretch.clear();
            gear = steady ? gears[i].gear : 0;
            if (steady)
                start = samples[i].timeS;
        }
        if (steady)
            stretch.push_back(Circumference(samples[i], *gearing.Row(gear)));
    }
    if (stretches.empty())
        return std::nullopt;
    return Median(stretches);
}
