// One mouse move over the chart — the form view rebuilds the chart off screen, copies it onto
// its client surface and draws the crosshair — against the least such a move could cost:
// filling a 480 × 340 image and copying it. Both are timed in the same run and printed as a
// ratio. Runs on the offscreen platform, so it needs no display.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

#include "bench/SilentUserInterface.h"
#include "bench/TimeByTurns.h"
#include "chart/ChartPainter.h"
#include "form/CVexmorView.h"
#include "support/ExampleVehicles.h"
#include "support/SixGearChartInputs.h"

namespace {

ChartInputs SixGears() {
    return SixGearChartInputs();
}

void Blit(QImage& client, const QImage& chart) {
    QPainter painter(&client);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(kPlotClientLeft, kPlotClientTop, chart);
}

// The form view the moves go to; it lives in main, inside the application's lifetime.
CVexmorView* g_view = nullptr;

// Shows the six-gear example on the view.
void PrepareView(CVexmorView& view) {
    VehicleSpec record;
    SetSixGears(record);
    view.SetRecord(record);
    view.SetResult(std::string(), kSixGearCircumferenceKm);
    view.show(); // gives the view its client surface
    QApplication::processEvents();
}

void MouseMove(QImage&, const ChartInputs&, QPoint pointer) {
    g_view->OnMouseMove(pointer);
}

void FillAndCopy(QImage& client) {
    QImage chart(kPlotWidth, kPlotHeight, QImage::Format_RGB32);
    chart.fill(Qt::black);
    Blit(client, chart);
}

QImage Client() {
    QImage client(880, 380, QImage::Format_RGB32);
    client.fill(Qt::lightGray);
    return client;
}

void BM_FillAndCopy(benchmark::State& state) {
    QImage client = Client();
    for (auto _ : state) {
        FillAndCopy(client);
        benchmark::DoNotOptimize(client.constBits());
    }
}
BENCHMARK(BM_FillAndCopy);

void BM_MouseMove(benchmark::State& state) {
    QImage client = Client();
    const ChartInputs in = SixGears();
    int x = 0;
    for (auto _ : state) {
        MouseMove(client, in, {400 + (x++ % 400), 200});
        benchmark::DoNotOptimize(client.constBits());
    }
}
BENCHMARK(BM_MouseMove);

void PrintRatio() {
    QImage client = Client();
    const ChartInputs in = SixGears();
    const TimesPerCall t = TimeByTurns(
        [&](int i) {
            MouseMove(client, in, {400 + i % 400, 200});
        },
        [&](int) { FillAndCopy(client); }, 500);
    std::printf("mouse move: %.1f us, bare fill and copy: %.1f us, ratio %.2f\n", t.subject / 1000,
                t.baseline / 1000, t.subject / t.baseline);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SilentUserInterface ui;
    CVexmorView view(ui);
    PrepareView(view);
    g_view = &view;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintRatio();
    return 0;
}
