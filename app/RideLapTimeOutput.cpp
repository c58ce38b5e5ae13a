#include "app/RideLapTimeOutput.h"

#include <vector>

#include "core/Units.h"
#include "ride/LapTimeWording.h"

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
    for (const SetupLapTime& s : times.setups)
        text += SetupLapTimeLine(s) + "\n";
    return text + FastestHereText(times) + "\n" + ModelTrustText(times) + "\n";
}
