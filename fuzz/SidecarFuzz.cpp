// Reads arbitrary bytes as a bike's sidecar file, then sets extras the input picks (the engine
// and rider figures among them). Beyond not crashing or leaking: a file that parses reads back
// equal from its own text, extras written read back equal, and every key the program does not
// know, at the top or inside a section of ours, is still there and written as the input's text
// had it (a number no double holds included).
// An input that ever fails here goes into the sidecar unit tests as a case of its own.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "document/BikeSidecar.h"
#include "document/SidecarJson.h"

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

// A figure the rider can type: the pages take only positive ones.
double Positive(FuzzedDataProvider& input) {
    return input.ConsumeFloatingPointInRange<double>(0.001, 1e9);
}

std::optional<double> Length(FuzzedDataProvider& input) {
    if (input.ConsumeBool())
        return std::nullopt;
    return Positive(input);
}

// Figures a rider can type on the acceleration page, and a curve that rises in rpm.
std::optional<PerformanceInputs> PickPerformance(FuzzedDataProvider& input) {
    if (input.ConsumeBool())
        return std::nullopt;
    PerformanceInputs inputs;
    inputs.efficiency = input.ConsumeFloatingPointInRange<double>(0.5, 1.0);
    inputs.massKg = input.ConsumeFloatingPointInRange<double>(50, 1000);
    inputs.cdaM2 = input.ConsumeFloatingPointInRange<double>(0.1, 1.5);
    inputs.rollingResistance = input.ConsumeFloatingPointInRange<double>(0.005, 0.05);
    inputs.airDensity = input.ConsumeFloatingPointInRange<double>(0.5, 1.5);
    inputs.launchLimitG = input.ConsumeFloatingPointInRange<double>(0.3, 2.0);
    inputs.shiftTimeS = input.ConsumeFloatingPointInRange<double>(0, 1);
    std::vector<TorquePoint> points;
    double rpm = 0;
    for (int n = input.ConsumeIntegralInRange(0, 5); n > 0; --n) {
        rpm += input.ConsumeFloatingPointInRange<double>(100, 3000);
        points.push_back({rpm, input.ConsumeFloatingPointInRange<double>(0, 300)});
    }
    if (auto curve = TorqueCurve::FromPoints(points))
        inputs.torque = std::move(*curve);
    return inputs;
}

BikeExtras PickExtras(FuzzedDataProvider& input) {
    BikeExtras extras;
    if (input.ConsumeBool()) {
        ChainExtras chain;
        if (input.ConsumeBool())
            chain.size = input.PickValueInArray({"415", "520", "ＤＩＤ 520VX3", ""});
        chain.pitchMm = Length(input);
        if (input.ConsumeBool())
            chain.links = input.ConsumeIntegralInRange<int>(1, 100000);
        chain.adjusterBackMm = Length(input);
        chain.adjusterForwardMm = Length(input);
        extras.chain = chain;
    }
    if (input.ConsumeBool()) {
        SpeedometerExtras speedometer;
        if (input.ConsumeBool())
            speedometer.sensor = static_cast<SpeedSensor>(input.ConsumeIntegralInRange(0, 2));
        for (int n = input.ConsumeIntegralInRange(0, 3); n > 0; --n)
            speedometer.calibration.push_back({Positive(input), Positive(input)});
        extras.speedometer = speedometer;
    }
    extras.tyreRolloutMm = Length(input);
    extras.performance = PickPerformance(input);
    return extras;
}

// The keys of ours in each section; every other key is the rider's or another tool's.
const std::map<std::string, std::set<std::string>> kSections = {
    {"chain", {"size", "pitch_mm", "links", "adjuster_back_mm", "adjuster_forward_mm"}},
    {"speedometer", {"sensor", "calibration"}},
    {"tyre", {"rollout_mm"}},
    {"engine", {"torque_curve", "efficiency", "shift_time_s"}},
    {"rider", {"mass_kg", "cda_m2", "rolling_resistance", "air_density_kg_m3", "launch_limit_g"}},
};

// Every key of `before` the program does not know is in `after`, written as it was.
void CheckUnknownKeysKept(const nlohmann::json& before, const nlohmann::json& after) {
    for (const auto& [key, value] : before.items()) {
        const auto section = kSections.find(key);
        if (key == "vexmor")
            continue;
        if (section == kSections.end()) {
            Check(after.contains(key) &&
                  SidecarJson::Dump(after.at(key)) == SidecarJson::Dump(value));
            continue;
        }
        for (const auto& [inner, innerValue] : value.items())
            if (!section->second.contains(inner))
                Check(after.contains(key) && after.at(key).contains(inner) &&
                      SidecarJson::Dump(after.at(key).at(inner)) == SidecarJson::Dump(innerValue));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const bool edit = input.ConsumeBool();
    BikeExtras extras = PickExtras(input);
    const std::string text = input.ConsumeRemainingBytesAsString();

    auto parsed = BikeSidecar::Parse(text, "fuzz.vxm.json");
    if (!std::holds_alternative<BikeSidecar>(parsed))
        return 0;
    BikeSidecar sidecar = std::get<BikeSidecar>(parsed);
    const nlohmann::json before = sidecar.Root();
    if (edit)
        sidecar.SetExtras(extras);

    auto again = BikeSidecar::Parse(sidecar.Text(), "fuzz.vxm.json");
    Check(std::holds_alternative<BikeSidecar>(again));
    const BikeSidecar& reread = std::get<BikeSidecar>(again);
    Check(reread.Extras() == sidecar.Extras());
    Check(reread.Root() == sidecar.Root());
    Check(reread.Text() == sidecar.Text());
    if (edit && extras.performance)
        Check(reread.Extras().performance == extras.performance);
    CheckUnknownKeysKept(before, reread.Root());
    return 0;
}
