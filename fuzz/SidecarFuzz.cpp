// Reads arbitrary bytes as a bike's sidecar file, then sets extras the input picks. Beyond not
// crashing or leaking: a file that parses reads back equal from its own text, extras written
// read back equal, and every key the program does not know is still there, unchanged.
// An input that ever fails here goes into the sidecar unit tests as a case of its own.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "document/BikeSidecar.h"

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
    return extras;
}

bool Known(const std::string& key) {
    return key == "vexmor" || key == "chain" || key == "speedometer" || key == "tyre" ||
           key == "engine" || key == "rider";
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
    for (const auto& [key, value] : before.items())
        if (!Known(key))
            Check(reread.Root().at(key) == value);
    return 0;
}
