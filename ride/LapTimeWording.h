#pragma once

#include <string>

#include "ride/RideLapTimes.h"

// The words and figures of the simulated lap times, one wording for the Ride page, the printed
// sheet and the command line.

// A lap time as a stopwatch shows it, to the hundredth: 1:06.57.
std::string StopwatchTime(double seconds);
// "label: lap time 1:06.57 (-0.31 s)", or the label and why it has no lap time.
std::string SetupLapTimeLine(const SetupLapTime& setup);
// "fastest here: 15/45, -0.31 s".
std::string FastestHereText(const RideLapTimes& times);
// How far to trust the figures: the current setup's lap against the logged one, and the grip
// and braking the rider used, from which every setup's lap is ridden.
std::string ModelTrustText(const RideLapTimes& times);
