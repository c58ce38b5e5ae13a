// What one calculation with its chart costs, against a baseline measured in the same run:
// copying a record and formatting one number, the least any calculation does.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/TimeByTurns.h"
#include "chart/ChartGeometry.h"
#include "core/NumberFormat.h"
#include "core/TopSpeedCalculator.h"
#include "support/ExampleVehicles.h"

namespace {

// Six gears, with the secondary ratio and the outer diameter to derive as well.
VehicleSpec SixGearBike() {
    VehicleSpec s = ExampleBike();
    SetSixGears(s);
    s.m_driveTeeth = 15;
    s.m_drivenTeeth = 45;
    return s;
}

void CalculateAndBuildChart(VehicleSpec record) {
    const TopSpeedResult r = CalculateTopSpeed(record);
    ChartInputs in{{record.m_gear1, record.m_gear2, record.m_gear3, record.m_gear4, record.m_gear5,
                    record.m_gear6},
                   record.m_primaryRatio,
                   record.m_secondaryRatio,
                   record.m_revLimit,
                   r.circumferenceKm};
    auto lines = BuildChartLines(in);
    benchmark::DoNotOptimize(lines.data());
    benchmark::DoNotOptimize(r.speedText.data());
}

void Baseline(VehicleSpec record) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", record.m_revLimit / 3.0);
    benchmark::DoNotOptimize(buffer);
    benchmark::DoNotOptimize(record);
}

void BM_Baseline(benchmark::State& state) {
    const VehicleSpec record = SixGearBike();
    for (auto _ : state) {
        Baseline(record);
    }
}
BENCHMARK(BM_Baseline);

void BM_CalculateAndBuildChart(benchmark::State& state) {
    const VehicleSpec record = SixGearBike();
    for (auto _ : state) {
        CalculateAndBuildChart(record);
    }
}
BENCHMARK(BM_CalculateAndBuildChart);

void PrintRatio() {
    const VehicleSpec record = SixGearBike();
    const TimesPerCall t = TimeByTurns([&](int) { CalculateAndBuildChart(record); },
                                       [&](int) { Baseline(record); }, 20000);
    std::printf("calculate+chart: %.0f ns, baseline (copy+printf): %.0f ns, ratio %.2f\n",
                t.subject, t.baseline, t.subject / t.baseline);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintRatio();
    return 0;
}
