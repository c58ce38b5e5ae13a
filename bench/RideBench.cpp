// Reading a one-hour ride log at 25 samples a second (90,000 rows of TrackAddict CSV with rpm,
// about 15 MB) and replaying it in six setups, against the plainest pass over the same bytes:
// summing one column, as awk '{s+=$5}' does. Both timed in the same run and printed as a
// ratio, with the read's throughput and the analysis against its 50 ms budget.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <variant>

#include "bench/TimeByTurns.h"
#include "ride/RideAnalysis.h"
#include "ride/RideLogReader.h"
#include "support/ExampleVehicles.h"

namespace {

constexpr int kRows = 3600 * 25;
constexpr double kAnalysisBudgetMs = 50;

// Laps of 90 s: a straight to 220 km/h, corners down to 60, in 3rd to 6th on the six-gear
// example's ratios.
std::string OneHourLog() {
    std::string text = "# RaceRender Data: TrackAddict 5.6.0 on Android 13\n"
                       "Time,UTC Time,Lap,Predicted Lap Time,Predicted vs Best Lap,GPS_Update,"
                       "GPS_Delay,Latitude,Longitude,Altitude (m),Altitude (ft),Speed (MPH),"
                       "Heading,Accuracy (m),Accel X,Accel Y,Accel Z,Engine Speed (RPM) *OBD\n";
    const double ratios[] = {1.6, 1.25, 1.0, 0.8};
    char row[256];
    for (int i = 0; i < kRows; ++i) {
        const double t = i / 25.0;
        const double kmh = 140 + 80 * std::sin(t / 90 * 2 * 3.14159265 * 4);
        const int gear = kmh < 120 ? 0 : kmh < 160 ? 1 : kmh < 200 ? 2 : 3;
        const double rpm = kmh * ratios[gear] * 5 / (600 * 3.14e-6 * 60);
        std::snprintf(row, sizeof row,
                      "%.3f,%.3f,%d,0.000,0.000,1,0.000,%.6f,%.6f,50.0,164.0,%.2f,90.0,3.0,"
                      "0.01,0.02,1.00,%.0f\n",
                      t, 1715940900 + t, 1 + static_cast<int>(t / 90), 52 + t * 1e-5, 13.0,
                      kmh / 1.609344, rpm);
        text += row;
    }
    return text;
}

std::vector<RideSetup> SixSetups() {
    std::vector<RideSetup> setups;
    for (const double secondary : {2.5, 2.4, 2.6, 2.7, 2.3, 2.8})
        setups.push_back({std::to_string(secondary), SixGearBike(secondary), {}, {}});
    return setups;
}

RideLog Read(const std::string& bytes) {
    return std::get<RideLog>(ReadRideLog(bytes, "bench.csv"));
}

double SumFifthColumn(const std::string& bytes) {
    double sum = 0;
    std::size_t field = 0, start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != ',' && c != '\n')
            continue;
        if (field == 4) {
            double value = 0;
            std::from_chars(bytes.data() + start, bytes.data() + i, value);
            sum += value;
        }
        field = c == '\n' ? 0 : field + 1;
        start = i + 1;
    }
    return sum;
}

void BM_ReadOneHourLog(benchmark::State& state) {
    const std::string bytes = OneHourLog();
    for (auto _ : state)
        benchmark::DoNotOptimize(Read(bytes).samples.data());
}
BENCHMARK(BM_ReadOneHourLog)->Unit(benchmark::kMillisecond);

void BM_AnalyseOneHourInSixSetups(benchmark::State& state) {
    const RideLog log = Read(OneHourLog());
    const std::vector<RideSetup> setups = SixSetups();
    for (auto _ : state)
        benchmark::DoNotOptimize(AnalyseRide(log, std::nullopt, setups).events.data());
}
BENCHMARK(BM_AnalyseOneHourInSixSetups)->Unit(benchmark::kMillisecond);

void BM_SumOneColumn(benchmark::State& state) {
    const std::string bytes = OneHourLog();
    for (auto _ : state)
        benchmark::DoNotOptimize(SumFifthColumn(bytes));
}
BENCHMARK(BM_SumOneColumn)->Unit(benchmark::kMillisecond);

void PrintRatios() {
    const std::string bytes = OneHourLog();
    const RideLog log = Read(bytes);
    const std::vector<RideSetup> setups = SixSetups();
    const TimesPerCall read =
        TimeByTurns([&](int) { benchmark::DoNotOptimize(Read(bytes)); },
                    [&](int) { benchmark::DoNotOptimize(SumFifthColumn(bytes)); }, 1);
    const TimesPerCall analyse =
        TimeByTurns([&](int) { benchmark::DoNotOptimize(AnalyseRide(log, std::nullopt, setups)); },
                    [&](int) { benchmark::DoNotOptimize(SumFifthColumn(bytes)); }, 1);
    const double mb = bytes.size() / 1e6;
    std::printf("one-hour 25 Hz log (%.1f MB): read %.1f ms (%.0f MB/s), summing one column "
                "%.1f ms (%.0f MB/s), ratio %.2f; analysis in six setups %.1f ms, %.0f %% of its "
                "%.0f ms budget\n",
                mb, read.subject / 1e6, mb / (read.subject / 1e9), read.baseline / 1e6,
                mb / (read.baseline / 1e9), read.subject / read.baseline, analyse.subject / 1e6,
                100 * analyse.subject / 1e6 / kAnalysisBudgetMs, kAnalysisBudgetMs);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintRatios();
    return 0;
}
