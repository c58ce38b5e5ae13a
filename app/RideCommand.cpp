#include "app/RideCommand.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <new>
#include <optional>
#include <variant>
#include <vector>

#include "app/CommandLineOutput.h"
#include "app/CommandLineSetups.h"
#include "app/JsonLine.h"
#include "app/RideLapTimeOutput.h"
#include "core/GearAnalysis.h"
#include "core/NumberFormat.h"
#include "core/SpeedUnit.h"
#include "core/TextTranslation.h"
#include "core/VisibleText.h"
#include "document/CVexmorDoc.h"
#include "framework/FileErrorMessages.h"
#include "ride/LogFormat.h"
#include "ride/RideAnalysis.h"
#include "ride/RideEventTable.h"
#include "ride/RideLogReader.h"

namespace {

constexpr int kUsageError = 2;

struct Options {
    std::string log;
    std::string file;
    std::optional<int> lap;
    RideLogOptions read;
    bool mph = false;
    bool json = false;
    bool csv = false;
    bool lapTime = false;
};

bool Usage(std::ostream& err, const std::string& complaint) {
    PrintErrorLine(err, complaint + "; see vexmor --help");
    return false;
}

bool ParseLap(const std::string& text, std::optional<int>& lap) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
        return false;
    lap = value;
    return true;
}

bool ParseOne(std::span<const std::string> args, std::size_t& i, Options& o,
              std::optional<std::string>& columns, std::ostream& err) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--lap") {
        if (!hasValue || !ParseLap(args[++i], o.lap))
            return Usage(err, "--lap needs a lap number such as 3");
    } else if (arg == "--format") {
        if (!hasValue || !(o.read.format = LogFormatFromKey(args[++i])))
            return Usage(err,
                         "--format needs racechrono, trackaddict, harrys, aim, gpx, nmea or csv");
    } else if (arg == "--columns") {
        if (!hasValue)
            return Usage(err, "--columns needs time=N,speed=N:kmh|mph|ms|knots,…");
        columns = args[++i];
    } else if (arg == "--lap-time") {
        o.lapTime = true;
    } else if (arg == "--mph" || arg == "--json" || arg == "--csv") {
        (arg == "--mph" ? o.mph : arg == "--json" ? o.json : o.csv) = true;
    } else if (arg.starts_with("-") && arg != "-") {
        return Usage(err, "unknown option " + arg);
    } else if (o.log.empty()) {
        o.log = arg;
    } else if (o.file.empty()) {
        o.file = arg;
    } else {
        return Usage(err, "--ride takes one log and one gearing file");
    }
    return true;
}

bool Parse(std::span<const std::string> args, Options& o, std::ostream& err) {
    std::optional<std::string> columns;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (!ParseOne(args, i, o, columns, err))
            return false;
    }
    if (o.file.empty())
        return Usage(err, "--ride needs a log and a gearing file");
    if (o.json && o.csv)
        return Usage(err, "--json and --csv cannot go together");
    if (o.lapTime && o.csv)
        return Usage(err, "--lap-time goes with the text or --json, not --csv");
    if (columns) {
        if (o.read.format && *o.read.format != LogFormat::Csv)
            return Usage(err, "--columns goes with --format csv");
        auto mapping = ParseColumnsText(*columns);
        if (auto* complaint = std::get_if<std::string>(&mapping))
            return Usage(err, *complaint);
        o.read.format = LogFormat::Csv;
        o.read.columns = std::get<ColumnMapping>(mapping);
        o.read.layoutFromLog = !ColumnsTextNamesLayout(*columns);
    }
    return true;
}

// What the output says of the log as read, kept before its samples go to the analysis.
struct LogSummary {
    LogFormat format = LogFormat::Csv;
    std::size_t samples = 0;
    RideDrops dropped;
    std::vector<int> laps;

    explicit LogSummary(const RideLog& log)
        : format(log.format), samples(log.samples.size()), dropped(log.dropped), laps(log.Laps()) {}
};

std::string LapList(const std::vector<int>& laps) {
    std::string text;
    for (const int lap : laps)
        text += (text.empty() ? "" : ", ") + std::to_string(lap);
    return text.empty() ? "-" : text;
}

JsonLine DroppedJson(const RideDrops& d) {
    return JsonLine()
        .Add("no_fix", static_cast<double>(d.noFix))
        .Add("bad_checksum", static_cast<double>(d.badChecksum))
        .Add("bad_time", static_cast<double>(d.badTime))
        .Add("spikes", static_cast<double>(d.spikes));
}

JsonLine SetupJson(const std::string& label, const SetupRideStats& stats) {
    JsonLine gears;
    for (const auto& [gear, seconds] : stats.timeInGearS)
        gears.AddFixed(std::to_string(gear), seconds, 2);
    return JsonLine()
        .Add("label", label)
        .AddObject("time_in_gear_s", gears)
        .AddFixed("max_rpm", stats.maxRpm, 0)
        .AddFixed("over_rev_s", stats.overRevS, 2);
}

JsonLine MomentJson(const SetupMoment& m) {
    JsonLine line;
    if (m.gear > 0)
        line.Add("gear", static_cast<double>(m.gear));
    else
        line.AddNull("gear");
    if (std::isfinite(m.rpm))
        line.AddFixed("rpm", m.rpm, 0);
    else
        line.AddNull("rpm");
    return line.AddBool("over_rev", m.overRev);
}

std::string Json(const LogSummary& log, const RideResult& result,
                 const std::vector<std::string>& labels, const RideLapTimes* times) {
    JsonLine line;
    line.Add("format", LogFormatKey(log.format))
        .Add("samples", static_cast<double>(log.samples))
        .AddObject("dropped", DroppedJson(log.dropped));
    line.AddIntegers("laps", std::vector<long long>(log.laps.begin(), log.laps.end()));
    if (result.lap)
        line.Add("lap", static_cast<double>(*result.lap));
    else
        line.AddNull("lap");
    std::vector<JsonLine> setups;
    for (std::size_t s = 0; s < labels.size(); ++s) {
        setups.push_back(SetupJson(labels[s], result.stats[s]));
        if (times)
            AddSetupLapTime(setups.back(), *times, s);
    }
    line.AddArray("setups", setups);
    if (times)
        AddLapTimeFigures(line, *times);
    std::vector<JsonLine> events;
    for (const RideEventRow& event : result.events) {
        std::vector<JsonLine> moments;
        for (const SetupMoment& m : event.setups)
            moments.push_back(MomentJson(m));
        events.push_back(
            JsonLine()
                .Add("kind", event.kind == RideEventKind::Corner ? "corner" : "straight_end")
                .AddFixed("time_s", event.timeS, 3)
                .AddFixed("distance_m", event.distanceM, 1)
                .AddFixed("speed_kmh", event.speedKmh, 1)
                .AddArray("setups", moments));
    }
    line.AddArray("events", events);
    return line.Text() + "\n";
}

std::string DroppedText(const RideDrops& d) {
    return FillArguments(Translate("RideCommand", "除外 %1 (GPS の測位なし %2、チェックサム不一致 "
                                                  "%3、重複・逆行した時刻 %4、突発値 %5)"),
                         {std::to_string(d.Total()), std::to_string(d.noFix),
                          std::to_string(d.badChecksum), std::to_string(d.badTime),
                          std::to_string(d.spikes)});
}

std::string SetupText(const std::string& label, const SetupRideStats& stats) {
    std::string gears;
    for (const auto& [gear, seconds] : stats.timeInGearS)
        gears +=
            (gears.empty() ? "" : ", ") + GearName(gear) + " " + FormatFixed(seconds, 1) + " s";
    return FillArguments(Translate("RideCommand", "%1: %2。ギアごとの時間 %3。最高回転数 %4 rpm、"
                                                  "レブリミット超 %5 s"),
                         {VisibleText(label), GearRuleText(stats.rule), gears.empty() ? "-" : gears,
                          FormatFixed(stats.maxRpm, 0), FormatFixed(stats.overRevS, 2)}) +
           "\n";
}

std::string Text(const Options& o, const LogSummary& log, const RideResult& result,
                 const std::vector<std::string>& labels, const RideEventTable& table,
                 const RideLapTimes* times) {
    std::string text = VisibleText(o.log) + "\n";
    text += FillArguments(
                Translate("RideCommand", "%1、記録 %2、%3、ラップ %4、解析: %5"),
                {LogFormatName(log.format), std::to_string(log.samples), DroppedText(log.dropped),
                 LapList(log.laps),
                 result.lap ? std::to_string(*result.lap) : Translate("RideCommand", "ログ全体")}) +
            "\n";
    for (std::size_t s = 0; s < labels.size(); ++s)
        text += SetupText(labels[s], result.stats[s]);
    if (times)
        text += LapTimeText(*times);
    return text + table.AlignedText();
}

// The log, or its message on `err`.
std::optional<RideLog> ReadLog(const Options& o, std::ostream& err) {
    auto read = ReadRideLogFile(o.log, o.read);
    if (auto* error = std::get_if<RideLogError>(&read)) {
        PrintErrorLine(err, error->message);
        return std::nullopt;
    }
    return std::get<RideLog>(std::move(read));
}

std::optional<CommandLineSetups> ReadSetups(const Options& o, const CompareOptions& compare,
                                            std::ostream& err) {
    CVexmorDoc doc;
    if (const auto error = doc.OnOpenDocument(o.file)) {
        PrintErrorLine(err, o.file + ": " + *error);
        return std::nullopt;
    }
    return CommandLineSetups::Read(o.file, doc.Record(), doc.Extras(), compare, err);
}

int Ride(const Options& o, const CompareOptions& compare, std::ostream& out, std::ostream& err) {
    auto log = ReadLog(o, err);
    if (!log)
        return 1;
    const auto setups = ReadSetups(o, compare, err);
    if (!setups)
        return 1;
    const LogSummary summary(*log);
    const std::vector<int>& laps = summary.laps;
    if (o.lap && std::find(laps.begin(), laps.end(), *o.lap) == laps.end()) {
        PrintErrorLine(
            err, FillArguments(Translate("RideCommand", "%1: ラップ %2 はありません (ラップ: %3)"),
                               {o.log, std::to_string(*o.lap), LapList(laps)}));
        return 1;
    }
    std::vector<RideSetup> rideSetups;
    for (std::size_t i = 0; i < setups->Count(); ++i)
        rideSetups.push_back({setups->Labels()[i], setups->List().RecordToAnalyse(i, false),
                              setups->List().At(i).extras,
                              setups->List().At(i).extras.pullFloorRpm});
    const RideResult result = AnalyseRide(std::move(*log), o.lap, rideSetups);
    std::optional<RideLapTimes> times;
    if (o.lapTime) {
        times = SimulateRideLaps(result, rideSetups);
        if (!times->problem.empty()) {
            PrintErrorLine(err, o.log + ": " + times->problem);
            return 1;
        }
    }
    const RideLapTimes* lapTimes = times ? &*times : nullptr;
    const RideEventTable table(result, setups->Labels(), o.mph ? SpeedUnit::Mph : SpeedUnit::Kmh);
    if (o.json)
        out << Json(summary, result, setups->Labels(), lapTimes);
    else if (o.csv)
        out << table.Csv();
    else
        out << Text(o, summary, result, setups->Labels(), table, lapTimes);
    out << std::flush;
    return 0;
}

} // namespace

int RunRide(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    CompareOptions compare;
    std::vector<std::string> rest;
    if (!compare.Take(args, rest, err))
        return kUsageError;
    Options options;
    if (!Parse(rest, options, err))
        return kUsageError;
    try {
        return Ride(options, compare, out, err);
    } catch (const std::bad_alloc&) {
        PrintErrorLine(err, options.log + ": " + OpenFailedMessage());
        return 1;
    }
}
