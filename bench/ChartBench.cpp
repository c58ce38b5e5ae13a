// One mouse move over the chart — the form view rebuilds the chart off screen, copies it onto
// its client surface and draws the crosshair — against the least such a move could cost:
// filling a 480 × 340 image and copying it. Both are timed in the same run and printed as a
// ratio. Runs on the offscreen platform, so it needs no display.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <chrono>
#include <cstdio>

#include "chart/ChartPainter.h"
#include "form/CVexmorView.h"
#include "framework/UserInterface.h"

namespace {

ChartInputs SixGears() {
    ChartInputs in;
    const double gears[6] = {2.5, 2.0, 1.6, 1.25, 1.0, 0.8};
    std::copy(std::begin(gears), std::end(gears), std::begin(in.gears));
    in.primaryRatio = 2.0;
    in.secondaryRatio = 2.5;
    in.circumferenceKm = 600 * 3.14e-6;
    in.revLimit = 10000;
    return in;
}

void Blit(QImage& client, const QImage& chart) {
    QPainter painter(&client);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(kPlotClientLeft, kPlotClientTop, chart);
}

// The view asks nothing of the user while the mouse moves.
class SilentUserInterface : public UserInterface {
public:
    void ShowMessage(const std::string&) override {}
    MessageAnswer AskYesNoCancel(const std::string&) override { return MessageAnswer::Cancel; }
    std::optional<std::string> ChooseFileToOpen(const FileDialogRequest&) override { return {}; }
    std::optional<std::string> ChooseFileToSave(const FileDialogRequest&) override { return {}; }
    std::optional<uint32_t> ChooseColor(uint32_t) override { return {}; }
    void OpenWithDesktop(const std::string&) override {}
};

// The form view the moves go to; it lives in main, inside the application's lifetime.
CVexmorView* g_view = nullptr;

// Shows the six-gear example on the view.
void PrepareView(CVexmorView& view) {
    const ChartInputs in = SixGears();
    VehicleSpec& s = view.m_spec;
    s.m_gear1 = in.gears[0];
    s.m_gear2 = in.gears[1];
    s.m_gear3 = in.gears[2];
    s.m_gear4 = in.gears[3];
    s.m_gear5 = in.gears[4];
    s.m_gear6 = in.gears[5];
    s.m_primaryRatio = in.primaryRatio;
    s.m_secondaryRatio = in.secondaryRatio;
    s.m_revLimit = in.revLimit;
    view.m_circumferenceKm = in.circumferenceKm;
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

template <typename F> double MicrosPerCall(F f, int calls) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i) {
        f(i);
    }
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
               .count() /
           calls;
}

void PrintRatio() {
    QImage client = Client();
    const ChartInputs in = SixGears();
    double move = 1e300, bare = 1e300;
    for (int round = 0; round < 7; ++round) {
        bare = std::min(bare, MicrosPerCall([&](int) { FillAndCopy(client); }, 500));
        move = std::min(move, MicrosPerCall([&](int i) { MouseMove(client, in, {400 + i % 400, 200}); }, 500));
    }
    std::printf("mouse move: %.1f us, bare fill and copy: %.1f us, ratio %.2f\n", move, bare,
                move / bare);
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
