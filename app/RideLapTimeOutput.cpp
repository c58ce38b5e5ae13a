#include "app/RideLapTimeOutput.h"

#include <cmath>
#include <vector>

#include "core/NumberFormat.h"
#include "core/PerformanceFigures.h"
#include "core/TextTranslation.h"
#include "core/Units.h"
#include "core/VisibleText.h"

namespace {

// A lap time as a stopwatch shows it: 1:06.57.
std::string Stopwatch(double seconds) {
    const int minutes = int(seconds / 60);
    const double rest = seconds - 60.0 * minutes;
    return std::to_string(minutes) + ":" + (rest < 10 ? "0" : "") + FormatFixed(rest, 2);
}

} // namespace

void AddSetupLapTime(JsonLine& setup, const RideLapTimes& times, std::size_t k) {
    const SetupLapTime& s = times.setups[k];
    if (!s.lap) {
        setup.AddNull("lap_time_s").AddNull("lap_time_delta_s").AddNull("straights");
        setup.Add("lap_time_reason", s.reason);
        return;
    }
    setup.AddFixed("lap_time_s", s.lap->lapTimeS, 3).AddFixed("lap_time_delta_s", s.deltaS, 3);
    std::vector<JsonLine> straights;
    for (std::size_t i = 0; i < s.lap->straights.size(); ++i) {
        const LapStraight& straight = s.lap->straights[i];
        straights.push_back(JsonLine()
                                .AddFixed("from_m", straight.fromM, 0)
                                .AddFixed("to_m", straight.toM, 0)
                                .AddFixed("delta_s", s.straightDeltaS[i], 3)
                                .AddFixed("top_speed_kmh", straight.topSpeedMs * kKmhPerMs, 1)
                                .AddBool("limiter", straight.limiter));
    }
    setup.AddArray("straights", straights);
}

void AddLapTimeFigures(JsonLine& top, const RideLapTimes& times) {
    top.AddFixed("model_vs_log_percent", times.modelVsLogPercent, 1)
        .AddFixed("corner_g", times.rider.lateralMs2 / kStandardGravity, 2)
        .AddFixed("braking_g", times.rider.brakingMs2 / kStandardGravity, 2);
}

std::string LapTimeText(const RideLapTimes& times) {
    std::string text;
    for (const SetupLapTime& s : times.setups) {
        text += s.lap ? FillArguments(Translate("RideLapTimeOutput", "%1: 周回タイム %2 (%3 s)"),
                                      {VisibleText(s.label), Stopwatch(s.lap->lapTimeS),
                                       SignedDifference(s.deltaS, 2)})
                      : VisibleText(s.label) + ": " + s.reason;
        text += "\n";
    }
    const SetupLapTime& fastest = times.setups[times.Fastest()];
    text += FillArguments(Translate("RideLapTimeOutput", "ここで最速: %1、%2 s"),
                          {VisibleText(fastest.label), SignedDifference(fastest.deltaS, 2)}) +
            "\n";
    text += FillArguments(Translate("RideLapTimeOutput",
                                    "ログの周回に対するモデル: %1 %。コーナーで %2 g、"
                                    "ブレーキで %3 g を使っています"),
                          {SignedDifference(times.modelVsLogPercent, 1),
                           FormatFixed(times.rider.lateralMs2 / kStandardGravity, 2),
                           FormatFixed(times.rider.brakingMs2 / kStandardGravity, 2)}) +
            "\n";
    return text;
}
