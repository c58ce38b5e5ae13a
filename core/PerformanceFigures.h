#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/PerformanceModel.h"
#include "core/SpeedUnit.h"

// One figure of the acceleration model's run as a rider reads it: its name, its value in the
// unit shown (nothing: the run never gets there), its decimals and its unit.
struct PerformanceFigure {
    std::string name;
    std::optional<double> value;
    int decimals = 0;
    std::string unit;
};

// The run's figures in one order and one wording, for the tab, the printed sheet, the CSV and
// the command line: top speed, the launch (0–60 mph for a rider who reads mph, else
// 0–100 km/h), 0–200 km/h, the 400 m time and speed, and the launch rpm.
std::vector<PerformanceFigure> PerformanceFigures(const PerformanceResult& result, SpeedUnit unit);
std::vector<std::string> PerformanceFigureNames(SpeedUnit unit);

// "4.09 s", or the one text for a figure never reached.
std::string PerformanceFigureText(const PerformanceFigure& figure);
std::string NotReachedText();
// The change from `before` to `now` with its unit: "+0.42 s", "−3.1 km/h", "±0.00 s" when it
// rounds to nothing, "—" when either is missing.
std::string PerformanceDifferenceText(const PerformanceFigure& now,
                                      const PerformanceFigure& before);
// A difference with its sign always written, the minus as a minus sign: "+0.31", "−0.31",
// "±0.00".
std::string SignedDifference(double value, int decimals);
// The gear of the top speed and what caps it there.
std::string TopSpeedNoteText(const RealTopSpeed& top);
