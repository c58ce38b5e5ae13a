// One redraw of the Ride tab's speed trace with every point of a one-hour log at 25 samples a
// second (90,000 samples, the whole log chosen) at 1280 pixels wide, painted into an image on
// the offscreen platform, against the same redraw with no log (the frame, the axes' texts and
// the fill alone). Printed as a ratio and as a share of one 60 Hz frame (16.7 ms), which the
// redraw is meant to stay under by thinning the samples to the columns drawn.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include <cmath>
#include <cstdio>

#include "analysis/RideTraceWidget.h"
#include "bench/TimeByTurns.h"
#include "ride/RideAnalysis.h"
#include "support/ExampleVehicles.h"

namespace {

constexpr int kSamples = 3600 * 25;
constexpr double kFrameMs = 1000.0 / 60;
const QSize kSize(1280, 360);

// Laps of 90 s between 60 and 220 km/h, with the rpm of 3rd to 6th on the six-gear example,
// replayed in three setups as a rider comparing sprockets would.
RideResult OneHourRide() {
    RideLog log;
    log.hasRpm = true;
    const double ratios[] = {1.6, 1.25, 1.0, 0.8};
    for (int i = 0; i < kSamples; ++i) {
        RideSample s;
        s.timeS = i / 25.0;
        s.speedKmh = 140 + 80 * std::sin(s.timeS / 90 * 2 * 3.14159265 * 4);
        s.distanceM = i == 0 ? 0.0 : log.samples.back().distanceM + s.speedKmh / 3.6 / 25;
        const int gear = s.speedKmh < 120 ? 0 : s.speedKmh < 160 ? 1 : s.speedKmh < 200 ? 2 : 3;
        s.rpm = s.speedKmh * ratios[gear] * 5 / (600 * 3.14e-6 * 60);
        s.lap = 1 + static_cast<int>(s.timeS / 90);
        log.samples.push_back(s);
    }
    std::vector<RideSetup> setups;
    for (const double secondary : {2.5, 2.4, 2.6})
        setups.push_back({std::to_string(secondary), SixGearBike(secondary), {}, {}});
    return AnalyseRide(log, std::nullopt, setups);
}

void BM_RedrawOneHourTrace(benchmark::State& state) {
    const RideResult ride = OneHourRide();
    RideTraceWidget trace;
    trace.Show(&ride, SpeedUnit::Kmh);
    for (auto _ : state) {
        const QImage image = trace.Render(kSize);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_RedrawOneHourTrace)->Unit(benchmark::kMillisecond);

void PrintRatio() {
    const RideResult ride = OneHourRide();
    const RideResult none;
    RideTraceWidget full;
    full.Show(&ride, SpeedUnit::Kmh);
    RideTraceWidget empty;
    empty.Show(&none, SpeedUnit::Kmh);
    const TimesPerCall times =
        TimeByTurns([&](int) { benchmark::DoNotOptimize(full.Render(kSize).constBits()); },
                    [&](int) { benchmark::DoNotOptimize(empty.Render(kSize).constBits()); }, 3);
    std::printf("trace redraw of %d samples at %d px: %.2f ms, %.1f times the empty trace's "
                "%.2f ms; %.0f %% of one 60 Hz frame (%.1f ms)\n",
                kSamples, kSize.width(), times.subject / 1e6, times.subject / times.baseline,
                times.baseline / 1e6, 100 * times.subject / 1e6 / kFrameMs, kFrameMs);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintRatio();
    return 0;
}
