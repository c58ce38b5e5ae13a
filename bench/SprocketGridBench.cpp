// One refresh of the sprocket page's grid as the rider sees it: the 5 × 9 grid of a six-gear
// bike with a 520 chain rebuilt and drawn into an image of its size. It must stay well under
// one 60 Hz frame (16.7 ms). Runs on the offscreen platform, so it needs no display.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "analysis/SprocketGridView.h"
#include "analysis/SprocketsTab.h"
#include "support/ExampleVehicles.h"

namespace {

VehicleSpec Bike() {
    VehicleSpec record;
    SetSixGears(record);
    record.m_driveTeeth = 16;
    record.m_drivenTeeth = 43;
    return record;
}

// Rebuilding follows a change of the form; the grid is then drawn whole.
void BM_SprocketGridRefresh(benchmark::State& state) {
    SprocketsTab tab;
    BikeExtras extras;
    extras.chain = ChainExtras{"520", 15.875, 112, 20.0, 10.0};
    tab.ShowExtras(extras);
    SprocketGridView* grid = tab.Grid();
    const VehicleSpec bike = Bike();
    tab.Follow(bike, SpeedUnit::Kmh, 100);
    grid->resize(grid->sizeHint());
    QImage image(grid->size(), QImage::Format_ARGB32_Premultiplied);
    double cruise = 100;
    for (auto _ : state) {
        cruise = cruise == 100 ? 101 : 100; // a real change each turn
        tab.Follow(bike, SpeedUnit::Kmh, cruise);
        grid->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_SprocketGridRefresh)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
