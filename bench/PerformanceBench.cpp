// One full acceleration analysis (shift points, top speed and the run to 400 m and 200 km/h)
// for a six-speed bike with a 40-point torque curve, against a baseline measured in the same
// run: the gear analysis the Gears tab makes on every keystroke. The tab follows every
// keystroke too, so the run must stay well under a millisecond.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <variant>

#include "bench/TimeByTurns.h"
#include "core/PerformanceModel.h"
#include "support/ExampleVehicles.h"

namespace {

VehicleSpec SixGearBike() {
    VehicleSpec s;
    SetSixGears(s);
    return s;
}

// 40 points from 1000 to 10750 rpm: a broad hump peaking at 75 N·m near 8000 rpm.
TorqueCurve FortyPointCurve() {
    std::vector<TorquePoint> points;
    for (int i = 0; i < 40; ++i) {
        const double rpm = 1000 + 250.0 * i;
        points.push_back({rpm, 40 + 35 * std::sin(rpm / 8000 * 1.5707963)});
    }
    return *TorqueCurve::FromPoints(points);
}

PerformanceResult FullRun(const VehicleSpec& record, const PerformanceInputs& in) {
    const auto model = PerformanceModel::Build(AnalyseGearing(record), in);
    return std::get<PerformanceModel>(model).Evaluate();
}

void BM_GearAnalysis(benchmark::State& state) {
    const VehicleSpec record = SixGearBike();
    for (auto _ : state)
        benchmark::DoNotOptimize(AnalyseGearing(record));
}
BENCHMARK(BM_GearAnalysis);

void BM_FullRun(benchmark::State& state) {
    const VehicleSpec record = SixGearBike();
    PerformanceInputs in;
    in.torque = FortyPointCurve();
    for (auto _ : state)
        benchmark::DoNotOptimize(FullRun(record, in));
}
BENCHMARK(BM_FullRun);

void PrintRatio() {
    const VehicleSpec record = SixGearBike();
    PerformanceInputs in;
    in.torque = FortyPointCurve();
    const TimesPerCall t =
        TimeByTurns([&](int) { benchmark::DoNotOptimize(FullRun(record, in)); },
                    [&](int) { benchmark::DoNotOptimize(AnalyseGearing(record)); }, 200);
    std::printf("acceleration run: %.0f us (budget 1000 us), gear analysis: %.0f ns, ratio %.0f\n",
                t.subject / 1000, t.baseline, t.subject / t.baseline);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintRatio();
    return 0;
}
