// The lap simulation on a 5 km lap meshed every metre: one setup, and the ranking of a 5 × 9
// sprocket grid, each pair a setup of its own (the model built, then the lap). Budgets: 5 ms
// for one lap, 250 ms for the grid.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <variant>

#include "core/GearAnalysis.h"
#include "core/LapSimulation.h"
#include "core/ModelLapVehicle.h"
#include "support/ExamplePerformance.h"
#include "support/ExampleVehicles.h"

namespace {

// Straights of 150 to 750 m between corners of 25 to 200 m radius, 5 km in all.
LapTrack FiveKilometreLap() {
    LapTrack track;
    int corner = 0;
    while (track.Size() < 5000) {
        const double radius = 25 + 175 * ((corner * 37) % 8) / 7.0;
        const int straight = 150 + 100 * ((corner * 5) % 7);
        for (int i = 0; i < straight; ++i)
            track.curvature.push_back(0);
        for (int i = 0; i < int(radius * 1.5); ++i)
            track.curvature.push_back((corner % 2 ? 1 : -1) / radius);
        ++corner;
    }
    track.curvature.resize(5000);
    track.loggedSpeedMs.assign(track.Size(), 30);
    track.loggedTimeS.assign(track.Size(), 0);
    return track;
}

ModelLapVehicle Vehicle(int front, int rear) {
    VehicleSpec record = SixGearBike();
    record.m_secondaryRatio = double(rear) / front;
    auto model = PerformanceModel::Build(AnalyseGearing(record), TwinInputs());
    return ModelLapVehicle(std::get<PerformanceModel>(std::move(model)), TwinInputs());
}

const RiderLimits kRider{11, 9};

void BM_LapOneSetup(benchmark::State& state) {
    const LapTrack track = FiveKilometreLap();
    const ModelLapVehicle vehicle = Vehicle(15, 40);
    for (auto _ : state)
        benchmark::DoNotOptimize(SimulateLap(track, kRider, vehicle, true, {}).lapTimeS);
}
BENCHMARK(BM_LapOneSetup)->Unit(benchmark::kMillisecond);

double RankGrid(const LapTrack& track) {
    double fastest = 1e9;
    for (int front = 13; front <= 17; ++front) {
        for (int rear = 36; rear <= 44; ++rear)
            fastest = std::min(fastest,
                               SimulateLap(track, kRider, Vehicle(front, rear), true, {}).lapTimeS);
    }
    return fastest;
}

void BM_LapRankGrid(benchmark::State& state) {
    const LapTrack track = FiveKilometreLap();
    for (auto _ : state)
        benchmark::DoNotOptimize(RankGrid(track));
}
BENCHMARK(BM_LapRankGrid)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const LapTrack track = FiveKilometreLap();
    const auto start = std::chrono::steady_clock::now();
    const double fastest = RankGrid(track);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("5 x 9 grid ranked in %.0f ms (budget 250 ms), fastest lap %.2f s\n", ms, fastest);
    return 0;
}
