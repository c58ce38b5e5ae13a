#include "app/PerformanceReport.h"

#include <cmath>
#include <optional>
#include <vector>

#include "app/JsonLine.h"
#include "core/NumberFormat.h"
#include "core/SpeedUnit.h"
#include "core/TextTranslation.h"
#include "core/TopSpeedCalculator.h"
#include "core/VisibleText.h"

namespace {

// The model's inputs are held to real bikes, so every figure should be finite; one that is not
// still never prints as a number, but reads "---" as the main window's speed does.
std::string Figure(double value, int decimals) {
    return std::isfinite(value) ? FormatFixed(value, decimals) : kUnknownSpeedText;
}

std::string Speed(double kmh, SpeedUnit unit) {
    return Figure(KmhToUnit(kmh, unit), 1) + " " + SpeedUnitText(unit);
}

std::string Seconds(const std::optional<double>& s) {
    return s ? Figure(*s, 2) + " s" : Translate("PerformanceReport", "到達せず");
}

std::string ShiftLine(const GearShiftPoint& shift, SpeedUnit unit) {
    return FillArguments(
        Translate("PerformanceReport", "  %1 → %2: %3, %4 rpm → %5 rpm%6\n"),
        {GearName(shift.gear), GearName(shift.gear + 1), Speed(shift.speedKmh, unit),
         Figure(shift.rpm, 0), Figure(shift.rpmAfter, 0),
         shift.atRevLimit ? Translate("PerformanceReport", " (レブリミット)") : ""});
}

// A figure the run never reached, or one that is not finite, is null: never a number.
void AddFigure(JsonLine& line, const char* key, const std::optional<double>& value, int decimals) {
    if (value && std::isfinite(*value))
        line.AddFixed(key, *value, decimals);
    else
        line.AddNull(key);
}

std::string LimitText(TopSpeedLimit limit) {
    switch (limit) {
    case TopSpeedLimit::RevLimit:
        return Translate("PerformanceReport", "レブリミット");
    case TopSpeedLimit::Limiter:
        return Translate("PerformanceReport", "スピードリミッター");
    case TopSpeedLimit::Drag:
        break;
    }
    return Translate("PerformanceReport", "空気抵抗");
}

const char* LimitKey(TopSpeedLimit limit) {
    switch (limit) {
    case TopSpeedLimit::RevLimit:
        return "rev_limit";
    case TopSpeedLimit::Limiter:
        return "limiter";
    case TopSpeedLimit::Drag:
        break;
    }
    return "drag";
}

std::string TopSpeedLine(const RealTopSpeed& top, SpeedUnit unit) {
    if (top.gear == 0)
        return Translate("PerformanceReport", "  最高速度: 走り出せません\n");
    return FillArguments(Translate("PerformanceReport", "  最高速度: %1 (%2, %3)\n"),
                         {Speed(top.kmh, unit), GearName(top.gear), LimitText(top.limitedBy)});
}

} // namespace

std::string PerformanceText(const std::string& file, const PerformanceReport& report, bool mph) {
    const SpeedUnit unit = mph ? SpeedUnit::Mph : SpeedUnit::Kmh;
    const PerformanceResult& r = report.result;
    std::string text = VisibleText(report.setup          ? *report.setup
                                   : report.name.empty() ? file
                                                         : report.name) +
                       "\n";
    for (const std::string& note : report.notes)
        text += "  " + VisibleText(note) + "\n";
    text += FillArguments(Translate("PerformanceReport", "  発進回転数: %1 rpm\n"),
                          {Figure(r.launchRpm, 0)});
    for (const GearShiftPoint& shift : r.shifts)
        text += ShiftLine(shift, unit);
    text += TopSpeedLine(r.topSpeed, unit);
    // Riders who read mph know the launch as 0–60 mph; 0–200 km/h has no such counterpart.
    text += mph ? "  0–60 mph: " + Seconds(r.run.t60mphS) + "\n"
                : "  0–100 km/h: " + Seconds(r.run.t100S) + "\n";
    text += "  0–200 km/h: " + Seconds(r.run.t200S) + "\n";
    text += "  400 m: " + Seconds(r.run.t400mS);
    if (r.run.v400mKmh)
        text += ", " + Speed(*r.run.v400mKmh, unit);
    return text + "\n";
}

std::string PerformanceJsonLine(const std::string& file, const PerformanceReport& report) {
    const PerformanceResult& r = report.result;
    std::vector<JsonLine> shifts;
    for (const GearShiftPoint& shift : r.shifts) {
        JsonLine item;
        item.AddFixed("gear", shift.gear, 0);
        AddFigure(item, "speed_kmh", shift.speedKmh, 1);
        AddFigure(item, "rpm", shift.rpm, 0);
        shifts.push_back(item);
    }
    JsonLine line;
    if (report.setup)
        line.Add("setup", *report.setup);
    line.Add("file", file).AddArray("shifts", shifts);
    AddFigure(line, "top_speed_kmh", r.topSpeed.kmh, 1);
    line.AddFixed("top_speed_gear", r.topSpeed.gear, 0);
    line.Add("top_speed_limited_by", LimitKey(r.topSpeed.limitedBy));
    AddFigure(line, "launch_rpm", r.launchRpm, 0);
    AddFigure(line, "t_0_60mph_s", r.run.t60mphS, 2);
    AddFigure(line, "t_0_100_s", r.run.t100S, 2);
    AddFigure(line, "t_0_200_s", r.run.t200S, 2);
    AddFigure(line, "t_400m_s", r.run.t400mS, 2);
    AddFigure(line, "v_400m_kmh", r.run.v400mKmh, 1);
    return line.Text() + "\n";
}

std::string PerformanceMissingText(const std::string& setup, const std::string& reason) {
    return setup + "\n  " + reason + "\n";
}

std::string PerformanceMissingJsonLine(const std::string& file, const std::string& setup,
                                       const std::string& reason) {
    JsonLine line;
    line.Add("setup", setup).Add("file", file);
    for (const char* key :
         {"shifts", "top_speed_kmh", "top_speed_gear", "top_speed_limited_by", "launch_rpm",
          "t_0_60mph_s", "t_0_100_s", "t_0_200_s", "t_400m_s", "v_400m_kmh"})
        line.AddNull(key);
    return line.Add("reason", reason).Text() + "\n";
}
