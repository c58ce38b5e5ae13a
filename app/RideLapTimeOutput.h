#pragma once

#include <string>

#include "app/JsonLine.h"
#include "ride/RideLapTimes.h"

// The lap times `--ride … --lap-time` adds, in one wording for the text and the JSON.

// Adds setup `k`'s lap_time_s, lap_time_delta_s (0 for the current setup) and straights (each:
// from_m, to_m, delta_s, top_speed_kmh, limiter) to its object; nulls and a "lap_time_reason"
// for a setup without a curve of its own.
void AddSetupLapTime(JsonLine& setup, const RideLapTimes& times, std::size_t k);
// Adds model_vs_log_percent, corner_g and braking_g to the top object.
void AddLapTimeFigures(JsonLine& top, const RideLapTimes& times);
// A line per setup and the lines that say how far to trust them and which is fastest.
std::string LapTimeText(const RideLapTimes& times);
