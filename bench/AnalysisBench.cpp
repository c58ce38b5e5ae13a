// One refresh of the gear-analysis window after a calculation — the table filled and an
// 800 × 500 shift chart drawn — against one mouse move over the main window's chart, both
// timed in the same run and printed as a ratio, with the refresh's share of a 60 Hz frame;
// and the same refresh with six setups compared (the bike and five sprocket pairs).
// Runs on the offscreen platform, so it needs no display.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>

#include <cstdio>

#include "analysis/GearAnalysisWindow.h"
#include "analysis/ShiftChartWidget.h"
#include "bench/SilentUserInterface.h"
#include "bench/TimeByTurns.h"
#include "form/CVexmorView.h"
#include "form/MainFormTemplate.h"
#include "support/ExampleVehicles.h"

namespace {

constexpr double kFrameMicros = 1e6 / 60;
const QSize kChartSize(800, 500);

CVexmorView* g_view = nullptr;
GearAnalysisWindow* g_window = nullptr;
GearAnalysisWindow* g_sixWindow = nullptr;
VehicleSpec g_record;

// The six-gear example typed into the form and calculated, as a rider would.
void PrepareView(CVexmorView& view) {
    SetSixGears(g_record);
    const std::pair<int, double> boxes[] = {{IDC_GEAR1, g_record.m_gear1},
                                            {IDC_GEAR2, g_record.m_gear2},
                                            {IDC_GEAR3, g_record.m_gear3},
                                            {IDC_GEAR4, g_record.m_gear4},
                                            {IDC_GEAR5, g_record.m_gear5},
                                            {IDC_GEAR6, g_record.m_gear6},
                                            {IDC_PRIMARY_RATIO, g_record.m_primaryRatio},
                                            {IDC_SECONDARY_RATIO, g_record.m_secondaryRatio},
                                            {IDC_OUTER_DIAMETER, g_record.m_outerDiameter},
                                            {IDC_REV_LIMIT, g_record.m_revLimit}};
    view.show();
    for (const auto& [id, value] : boxes)
        view.GetEdit(id)->setText(QString::number(value));
    view.OnCalculate();
    QApplication::processEvents();
}

void Refresh() {
    g_window->Follow(g_record, g_record);
    const QImage chart = g_window->Chart()->Render(kChartSize);
    benchmark::DoNotOptimize(chart.constBits());
}

void RefreshSix() {
    g_sixWindow->Follow(g_record, g_record);
    const QImage chart = g_sixWindow->Chart()->Render(kChartSize);
    benchmark::DoNotOptimize(chart.constBits());
}

void MouseMove(int i) {
    g_view->OnMouseMove({400 + i % 400, 200});
}

void BM_AnalysisRefresh(benchmark::State& state) {
    for (auto _ : state)
        Refresh();
}
BENCHMARK(BM_AnalysisRefresh)->Unit(benchmark::kMicrosecond);

void BM_AnalysisRefreshSixSetups(benchmark::State& state) {
    for (auto _ : state)
        RefreshSix();
}
BENCHMARK(BM_AnalysisRefreshSixSetups)->Unit(benchmark::kMicrosecond);

void BM_MainChartMouseMove(benchmark::State& state) {
    int i = 0;
    for (auto _ : state)
        MouseMove(i++);
}
BENCHMARK(BM_MainChartMouseMove)->Unit(benchmark::kMicrosecond);

void PrintRatio() {
    const TimesPerCall t = TimeByTurns([](int) { Refresh(); }, MouseMove, 50);
    const double refresh = t.subject / 1000;
    std::printf("analysis refresh (table + 800x500 shift chart): %.1f us, main chart mouse move: "
                "%.1f us, ratio %.2f; the refresh is %.1f %% of a 60 Hz frame\n",
                refresh, t.baseline / 1000, t.subject / t.baseline, 100 * refresh / kFrameMicros);
    const TimesPerCall six = TimeByTurns([](int) { RefreshSix(); }, MouseMove, 50);
    const double sixRefresh = six.subject / 1000;
    std::printf("analysis refresh with six setups: %.1f us, ratio %.2f to the mouse move; "
                "%.1f %% of a 60 Hz frame\n",
                sixRefresh, six.subject / six.baseline, 100 * sixRefresh / kFrameMicros);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SilentUserInterface ui;
    CVexmorView view(ui);
    PrepareView(view);
    g_view = &view;
    GearAnalysisWindow window(ui, GearAnalysisSources(), GearAnalysisSettings());
    window.show();
    g_window = &window;
    GearAnalysisWindow six(ui, GearAnalysisSources(), GearAnalysisSettings());
    six.show();
    six.Follow(g_record, g_record);
    for (int rear : {40, 42, 44, 46, 48})
        six.CompareWithPair({15, rear});
    g_sixWindow = &six;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintRatio();
    return 0;
}
