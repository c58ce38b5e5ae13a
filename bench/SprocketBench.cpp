// One refresh of the sprocket grid's arithmetic — 5 fronts × 9 rears, each with its top speed
// and cruising rpm, chain fit and speedometer factor — against one top-speed calculation of
// the main window, both timed in the same run and printed as a ratio, with the refresh's time
// against its budget of 100 µs.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/TimeByTurns.h"
#include "core/SprocketGrid.h"
#include "core/TopSpeedCalculator.h"
#include "support/ExampleVehicles.h"

namespace {

constexpr double kBudgetMicros = 100;

// The example bike with six gears on 16/43, a 520 chain of 112 links and a gearbox sensor.
SprocketGrid::Inputs GridInputs() {
    VehicleSpec record = ExampleBike();
    SetSixGears(record);
    record.m_driveTeeth = 16;
    record.m_drivenTeeth = 43;
    SprocketGrid::Inputs inputs = SprocketGrid::DefaultInputs(record, {16, 43});
    inputs.chain = ChainSetup{15.875, 112, 20, 10};
    inputs.sensor = SpeedSensor::Gearbox;
    return inputs;
}

void Refresh(const SprocketGrid::Inputs& inputs) {
    const SprocketGrid grid(inputs);
    benchmark::DoNotOptimize(grid.Pairs().data());
}

void Calculate(VehicleSpec record) {
    const TopSpeedResult r = CalculateTopSpeed(record);
    benchmark::DoNotOptimize(r.speedText.data());
}

void BM_SprocketGridRefresh(benchmark::State& state) {
    const SprocketGrid::Inputs inputs = GridInputs();
    for (auto _ : state)
        Refresh(inputs);
}
BENCHMARK(BM_SprocketGridRefresh)->Unit(benchmark::kMicrosecond);

void BM_TopSpeedCalculation(benchmark::State& state) {
    const VehicleSpec record = GridInputs().record;
    for (auto _ : state)
        Calculate(record);
}
BENCHMARK(BM_TopSpeedCalculation);

void PrintRatio() {
    const SprocketGrid::Inputs inputs = GridInputs();
    const TimesPerCall t =
        TimeByTurns([&](int) { Refresh(inputs); }, [&](int) { Calculate(inputs.record); }, 2000);
    const double refresh = t.subject / 1000;
    std::printf("sprocket grid refresh (5 x 9 pairs): %.1f us, one top-speed calculation: %.0f "
                "ns, ratio %.1f; the refresh is %.0f %% of its %.0f us budget\n",
                refresh, t.baseline, t.subject / t.baseline, 100 * refresh / kBudgetMicros,
                kBudgetMicros);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintRatio();
    return 0;
}
