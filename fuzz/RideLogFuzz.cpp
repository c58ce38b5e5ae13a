// Feeds arbitrary bytes to the ride-log readers, the first byte picking the format (or the
// detection), and replays what they accept in two setups, the lap simulation included. Beyond not
// crashing: an accepted log has at least two samples, times strictly rising, every speed and
// distance finite and no speed negative; a refusal comes with a message free of control characters.
// An input that ever fails here goes into the readers' unit tests.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "ride/RideAnalysis.h"
#include "ride/RideLapTimes.h"
#include "ride/RideLogReader.h"

namespace {

constexpr int kFormats = 7; // LogFormat's values; one more means "detect"

VehicleSpec Bike(double secondary) {
    VehicleSpec s;
    s.m_gear1 = 2.5;
    s.m_gear2 = 2.0;
    s.m_gear3 = 1.6;
    s.m_gear4 = 1.25;
    s.m_primaryRatio = 2.0;
    s.m_secondaryRatio = secondary;
    s.m_outerDiameter = 600;
    s.m_revLimit = 10000;
    return s;
}

void Check(const RideLog& log) {
    if (log.samples.size() < 2)
        std::abort();
    for (std::size_t i = 0; i < log.samples.size(); ++i) {
        const RideSample& s = log.samples[i];
        if (!std::isfinite(s.speedKmh) || s.speedKmh < 0 || !std::isfinite(s.distanceM) ||
            (i > 0 && !(s.timeS > log.samples[i - 1].timeS)))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    RideLogOptions options;
    if (data[0] % (kFormats + 1) < kFormats)
        options.format = static_cast<LogFormat>(data[0] % (kFormats + 1));
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto read = ReadRideLog(bytes, "fuzz.log", options);
    if (const auto* log = std::get_if<RideLog>(&read)) {
        Check(*log);
        const std::vector<RideSetup> setups = {{"a", Bike(2.5), {}, {}}, {"b", Bike(3.0), {}, {}}};
        const auto laps = log->Laps();
        const RideResult ride = AnalyseRide(
            *log, laps.empty() ? std::nullopt : std::optional<int>(laps.front()), setups);
        // The lap's track and the simulation on it, on an engine of its own.
        std::vector<RideSetup> riders = setups;
        riders[0].extras.performance = PerformanceInputs{};
        riders[0].extras.performance->torque = *TorqueCurve::FromPoints({{2000, 40}, {9000, 60}});
        SimulateRideLaps(ride, riders);
        return 0;
    }
    for (const char c : std::get<RideLogError>(read).message) {
        if (static_cast<unsigned char>(c) < 0x20)
            std::abort();
    }
    return 0;
}
