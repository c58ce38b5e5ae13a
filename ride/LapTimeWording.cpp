#include "ride/LapTimeWording.h"

#include <algorithm>
#include <cmath>

#include "core/NumberFormat.h"
#include "core/PerformanceFigures.h"
#include "core/TextTranslation.h"
#include "core/Units.h"
#include "core/VisibleText.h"

std::string StopwatchTime(double seconds) {
    // Rounded once, to the hundredths shown, so that 59.996 s reads 1:00.00 and never 0:60.00.
    const long long hundredths = std::llround(std::max(0.0, seconds) * 100.0);
    const long long minutes = hundredths / 6000;
    const double rest = double(hundredths % 6000) / 100.0;
    return std::to_string(minutes) + ":" + (rest < 10 ? "0" : "") + FormatFixed(rest, 2);
}

std::string SetupLapTimeLine(const SetupLapTime& setup) {
    if (!setup.lap)
        return VisibleText(setup.label) + ": " + setup.reason;
    return FillArguments(Translate("LapTimeWording", "%1: 周回タイム %2 (%3 s)"),
                         {VisibleText(setup.label), StopwatchTime(setup.lap->lapTimeS),
                          SignedDifference(setup.deltaS, 2)});
}

std::string FastestHereText(const RideLapTimes& times) {
    const SetupLapTime& fastest = times.setups[times.Fastest()];
    return FillArguments(Translate("LapTimeWording", "ここで最速: %1、%2 s"),
                         {VisibleText(fastest.label), SignedDifference(fastest.deltaS, 2)});
}

std::string ModelTrustText(const RideLapTimes& times) {
    return FillArguments(Translate("LapTimeWording", "ログの周回に対するモデル: %1 %。コーナーで "
                                                     "%2 g、ブレーキで %3 g を使っています"),
                         {SignedDifference(times.modelVsLogPercent, 1),
                          FormatFixed(times.rider.lateralMs2 / kStandardGravity, 2),
                          FormatFixed(times.rider.brakingMs2 / kStandardGravity, 2)});
}
