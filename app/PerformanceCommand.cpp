#include "app/PerformanceCommand.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <optional>
#include <variant>
#include <vector>

#include "app/CommandLineOutput.h"
#include "app/CommandLineSetups.h"
#include "app/JsonLine.h"
#include "app/PerformanceReport.h"
#include "core/InputRanges.h"
#include "core/NumberFormat.h"
#include "core/PerformanceModel.h"
#include "core/SpeedUnit.h"
#include "core/TextTranslation.h"
#include "core/TorqueFileReader.h"
#include "document/BikeSidecar.h"
#include "document/CVexmorDoc.h"
#include "document/PerformanceSection.h"
#include "framework/CDiskFile.h"
#include "framework/CFileException.h"
#include "framework/FileErrorMessages.h"

std::variant<std::string, std::string> ReadTorqueFileBytes(const std::string& path) {
    try {
        CDiskFile file;
        file.OpenForReading(path);
        std::string bytes(kTorqueFileMaxBytes + 1, '\0');
        std::size_t got = 0;
        while (got < bytes.size()) {
            const std::size_t n = file.Read(bytes.data() + got, bytes.size() - got);
            if (n == 0)
                break;
            got += n;
        }
        bytes.resize(got);
        return std::variant<std::string, std::string>(std::in_place_index<0>, std::move(bytes));
    } catch (const CFileException& e) {
        return std::variant<std::string, std::string>(std::in_place_index<1>,
                                                      FileErrorMessage(e.GetCause(), path));
    }
}

namespace {

constexpr int kUsageError = 2;

struct Options {
    std::string torqueFile;
    std::optional<double> mass, cda, crr, efficiency, airDensity, launchLimit, shiftTime;
    std::optional<double> launchRpm;
    std::optional<double> speedLimit; // in km/h, or mph with --mph
    bool mph = false;
    bool json = false;

    SpeedUnit Unit() const { return mph ? SpeedUnit::Mph : SpeedUnit::Kmh; }
};

struct NumberOption {
    const char* name;
    std::optional<double> Options::*member;
    const char* example;
    InputRange range; // what a real bike and rider can have
    const char* unit;
};

constexpr NumberOption kNumberOptions[] = {
    {"--mass", &Options::mass, "a mass in kg such as 260", InputRanges::kMassKg, " kg"},
    {"--cda", &Options::cda, "a drag area in m2 such as 0.4", InputRanges::kCdaM2, " m2"},
    {"--crr", &Options::crr, "a rolling-resistance coefficient such as 0.015",
     InputRanges::kRollingResistance, ""},
    {"--efficiency", &Options::efficiency, "an efficiency such as 0.9", InputRanges::kEfficiency,
     ""},
    {"--air-density", &Options::airDensity, "an air density in kg/m3 such as 1.204",
     InputRanges::kAirDensityKgM3, " kg/m3"},
    {"--launch-limit", &Options::launchLimit, "an acceleration in g such as 1.0",
     InputRanges::kLaunchLimitG, " g"},
    {"--shift-time", &Options::shiftTime, "a time in seconds such as 0.2", InputRanges::kShiftTimeS,
     " s"},
    {"--launch-rpm", &Options::launchRpm, "an engine speed in rpm such as 7000",
     InputRanges::kLaunchRpm, " rpm"},
    // Its range is checked in the unit it is given in (CheckSpeedLimit).
    {"--speed-limit", &Options::speedLimit, "a speed such as 299", {0, 0}, ""},
};

bool ParseNumber(const std::string& text, double& value) {
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return !text.empty() && *end == '\0' && std::isfinite(value);
}

bool ParseOne(std::span<const std::string> args, std::size_t& i, Options& options,
              std::vector<std::string>& files, std::ostream& err) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    for (const NumberOption& option : kNumberOptions) {
        if (arg != option.name)
            continue;
        double value = 0;
        if (!hasValue || !ParseNumber(args[++i], value)) {
            PrintErrorLine(err, std::string(option.name) + " needs " + option.example +
                                    "; see vexmor --help");
            return false;
        }
        options.*option.member = value;
        return true;
    }
    if (arg == "--torque" && hasValue) {
        options.torqueFile = args[++i];
    } else if (arg == "--mph" || arg == "--json") {
        (arg == "--mph" ? options.mph : options.json) = true;
    } else if (arg.starts_with("-") && arg != "-") {
        PrintErrorLine(err,
                       (arg == "--torque" ? "--torque needs a file" : "unknown option " + arg) +
                           "; see vexmor --help");
        return false;
    } else {
        files.push_back(arg);
    }
    return true;
}

// The options' figures against the ranges the model takes, so that one out of range is a
// command line the program does not understand, named in English like every other such
// complaint.
bool CheckSpeedLimit(const Options& o, std::ostream& err) {
    if (!o.speedLimit || InputRanges::kSpeedLimitKmh.Holds(UnitToKmh(*o.speedLimit, o.Unit())))
        return true;
    const InputRange& range = InputRanges::kSpeedLimitKmh;
    PrintErrorLine(err, "--speed-limit must be from " +
                            FormatGeneral(KmhToUnit(range.lowest, o.Unit()), 6) + " to " +
                            FormatGeneral(KmhToUnit(range.highest, o.Unit()), 6) + " " +
                            SpeedUnitText(o.Unit()) + "; see vexmor --help");
    return false;
}

bool CheckOverrides(const Options& o, std::ostream& err) {
    if (!CheckSpeedLimit(o, err))
        return false;
    for (const NumberOption& option : kNumberOptions) {
        if (option.member == &Options::speedLimit)
            continue;
        const std::optional<double>& value = o.*option.member;
        if (value && !option.range.Holds(*value)) {
            PrintErrorLine(err, std::string(option.name) + " must be from " +
                                    FormatGeneral(option.range.lowest, 6) + " to " +
                                    FormatGeneral(option.range.highest, 6) + option.unit +
                                    "; see vexmor --help");
            return false;
        }
    }
    return true;
}

std::variant<TorqueFileRead, std::string> ReadTorque(const std::string& path) {
    auto bytes = ReadTorqueFileBytes(path);
    if (bytes.index() == 1)
        return std::get<1>(bytes);
    auto read = ReadTorqueFileWithFacts(std::get<0>(bytes), TorqueColumn::FromHeader);
    if (auto* error = std::get_if<TorqueFileError>(&read))
        return error->message;
    return std::get<TorqueFileRead>(std::move(read));
}

void ApplyOverrides(const Options& o, const TorqueCurve& torque, PerformanceInputs& in) {
    if (!torque.Empty())
        in.torque = torque;
    in.massKg = o.mass.value_or(in.massKg);
    in.cdaM2 = o.cda.value_or(in.cdaM2);
    in.rollingResistance = o.crr.value_or(in.rollingResistance);
    in.efficiency = o.efficiency.value_or(in.efficiency);
    in.airDensity = o.airDensity.value_or(in.airDensity);
    in.launchLimitG = o.launchLimit.value_or(in.launchLimitG);
    in.shiftTimeS = o.shiftTime.value_or(in.shiftTimeS);
    if (o.launchRpm)
        in.launchRpm = o.launchRpm;
    if (o.speedLimit)
        in.speedLimitKmh = UnitToKmh(*o.speedLimit, o.Unit());
}

// What runs for one file: its report, or the message why there is none. `usage` is set when
// the options cannot work for this file.
struct FileOutcome {
    std::optional<PerformanceReport> report;
    std::string error;
    bool usage = false;
};

// The acceleration figures of the file's sidecar, or the defaults when it has none.
std::variant<PerformanceInputs, std::string> SidecarInputs(const std::string& file) {
    const std::string path = BikeSidecar::PathFor(file);
    const BikeSidecar::ReadResult read = BikeSidecar::Read(path);
    if (read.state == BikeSidecar::ReadState::refused)
        return read.message;
    if (read.state == BikeSidecar::ReadState::missing)
        return PerformanceInputs{};
    auto inputs =
        PerformanceSection::Read(read.sidecar.Section("engine"), read.sidecar.Section("rider"));
    if (auto* problem = std::get_if<std::string>(&inputs))
        return FillArguments(Translate("PerformanceCommand", "%1: %2"), {path, *problem});
    return inputs;
}

// The file as it runs: its record and extras, its sidecar's figures overridden by the options.
struct Prepared {
    VehicleSpec record;
    BikeExtras extras;
};

std::variant<Prepared, FileOutcome> Prepare(const std::string& file, const Options& o,
                                            const TorqueCurve& torque) {
    CVexmorDoc doc;
    if (const auto error = doc.OnOpenDocument(file))
        return FileOutcome{std::nullopt, *error};
    auto sidecar = SidecarInputs(file);
    if (auto* error = std::get_if<std::string>(&sidecar))
        return FileOutcome{std::nullopt, *error};
    PerformanceInputs inputs = std::get<PerformanceInputs>(sidecar);
    ApplyOverrides(o, torque, inputs);
    if (o.cda && *o.cda == 0 && !(doc.Record().m_revLimit > 0))
        return FileOutcome{std::nullopt, "--cda 0 needs a rev limit in the file to stop the bike",
                           true};
    const double revLimit = doc.Record().m_revLimit;
    if (o.launchRpm && revLimit > 0 && *o.launchRpm > revLimit)
        return FileOutcome{std::nullopt,
                           "--launch-rpm " + FormatGeneral(*o.launchRpm, 6) +
                               " is above the file's rev limit of " + FormatGeneral(revLimit, 6) +
                               " rpm",
                           true};
    Prepared prepared{doc.Record(), doc.Extras()};
    prepared.extras.performance = inputs;
    return prepared;
}

// The model's figures for `record` on `inputs`, or why there are none; `noTorque` says what
// to do when the inputs hold no torque curve.
FileOutcome Run(const VehicleSpec& record, const PerformanceInputs& inputs,
                const std::string& noTorque) {
    if (inputs.torque.Empty())
        return {std::nullopt, noTorque};
    auto model = PerformanceModel::Build(AnalyseGearing(record), inputs);
    if (auto* error = std::get_if<std::string>(&model))
        return {std::nullopt, *error};
    PerformanceReport report;
    report.name = record.m_vehicleName;
    report.result = std::get<PerformanceModel>(model).Evaluate();
    if (const auto end = CurveEndNote(inputs.torque, AnalyseGearing(record).calculated.m_revLimit))
        report.notes.push_back(*end);
    return {report, {}};
}

std::string NoTorqueForFile() {
    return Translate(
        "PerformanceCommand",
        "トルクカーブがありません (--torque で指定するか、サイドカーファイルに入れてくだ"
        "さい)");
}

FileOutcome Evaluate(const std::string& file, const Options& o, const TorqueCurve& torque) {
    auto prepared = Prepare(file, o, torque);
    if (auto* failed = std::get_if<FileOutcome>(&prepared))
        return *failed;
    const Prepared& bike = std::get<Prepared>(prepared);
    return Run(bike.record, *bike.extras.performance, NoTorqueForFile());
}

FileOutcome GuardedEvaluate(const std::string& file, const Options& o, const TorqueCurve& torque) {
    try {
        return Evaluate(file, o, torque);
    } catch (const std::bad_alloc&) {
        return {std::nullopt, OpenFailedMessage()};
    }
}

// Prints one file's outcome and gives the status it earns.
int Print(const std::string& file, const FileOutcome& outcome, const Options& options,
          std::ostream& out, std::ostream& err) {
    int status = 0;
    if (outcome.usage) {
        PrintErrorLine(err, file + ": " + outcome.error + "; see vexmor --help");
        status = kUsageError;
    } else if (!outcome.report) {
        if (options.json)
            out << JsonLine().Add("file", file).Add("error", outcome.error).Text() << '\n';
        else
            PrintErrorLine(err, file + ": " + outcome.error);
        status = 1;
    } else {
        out << (options.json ? PerformanceJsonLine(file, *outcome.report)
                             : PerformanceText(file, *outcome.report, options.mph));
    }
    out << std::flush;
    return status;
}

// A compared setup's line: its figures, or null figures and why there are none. A compared
// bike runs on its own engine and never borrows this one's, so lacking one is no failure.
void PrintOther(const CommandLineSetups& setups, std::size_t index, const Options& options,
                std::ostream& out) {
    const Setup& setup = setups.List().At(index);
    const std::string& label = setups.Labels()[index];
    FileOutcome outcome;
    if (!setup.extrasProblem.empty()) {
        outcome.error = setup.extrasProblem.substr(0, setup.extrasProblem.find('\n'));
    } else {
        outcome =
            Run(setups.List().RecordToAnalyse(index, false),
                setup.extras.performance.value_or(PerformanceInputs{}),
                Translate("PerformanceCommand", "トルクカーブがありません。加速を比較するには、"
                                                "その車両に追加してください。"));
    }
    const std::string& file = setups.FileOf(index);
    if (!outcome.report) {
        out << (options.json ? PerformanceMissingJsonLine(file, label, outcome.error)
                             : PerformanceMissingText(label, outcome.error));
    } else {
        outcome.report->setup = label;
        out << (options.json ? PerformanceJsonLine(file, *outcome.report)
                             : PerformanceText(file, *outcome.report, options.mph));
    }
    out << std::flush;
}

// The file first, then each compared setup, one line (or block) each. The status is the
// file's own: the comparison adds lines, not failures.
int Compare(const std::string& file, const Options& options, const TorqueCurve& torque,
            const CompareOptions& compare, std::ostream& out, std::ostream& err) {
    auto prepared = Prepare(file, options, torque);
    if (auto* failed = std::get_if<FileOutcome>(&prepared))
        return Print(file, *failed, options, out, err);
    const Prepared& bike = std::get<Prepared>(prepared);
    const auto setups = CommandLineSetups::Read(file, bike.record, bike.extras, compare, err);
    if (!setups)
        return 1;
    FileOutcome own = Run(bike.record, *bike.extras.performance, NoTorqueForFile());
    if (own.report)
        own.report->setup = setups->Labels().front();
    const int status = Print(file, own, options, out, err);
    for (std::size_t i = 1; i < setups->Count(); ++i)
        PrintOther(*setups, i, options, out);
    return status;
}

int GuardedCompare(const std::string& file, const Options& options, const TorqueCurve& torque,
                   const CompareOptions& compare, std::ostream& out, std::ostream& err) {
    try {
        return Compare(file, options, torque, compare, out, err);
    } catch (const std::bad_alloc&) {
        err << "vexmor: " << file << ": " << OpenFailedMessage() << '\n';
        return 1;
    }
}

} // namespace

int RunPerformance(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    CompareOptions compare;
    std::vector<std::string> rest;
    if (!compare.Take(args, rest, err))
        return kUsageError;
    Options options;
    std::vector<std::string> files;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (!ParseOne(rest, i, options, files, err))
            return kUsageError;
    }
    if (!CheckOverrides(options, err))
        return kUsageError;
    if (files.empty()) {
        err << "vexmor: --performance needs at least one file; see vexmor --help\n";
        return kUsageError;
    }
    if (!compare.CheckOneFile("--performance", files.size(), err))
        return kUsageError;
    TorqueCurve torque;
    if (!options.torqueFile.empty()) {
        auto read = ReadTorque(options.torqueFile);
        if (auto* error = std::get_if<std::string>(&read)) {
            PrintErrorLine(err, options.torqueFile + ": " + *error);
            return 1;
        }
        const TorqueFileRead& facts = std::get<TorqueFileRead>(read);
        torque = facts.curve;
        // The rider hears what the reader decided, on the error stream, so that the figures on
        // the output stream stay as they are.
        for (const std::string& note : TorqueFileNotes(facts))
            PrintErrorLine(err, options.torqueFile + ": " + note);
        if (facts.measuredAt == TorqueMeasuredAt::RearWheel && !options.efficiency)
            options.efficiency = 1.0;
    }
    if (!compare.Empty())
        return GuardedCompare(files.front(), options, torque, compare, out, err);
    int status = 0;
    for (const std::string& file : files)
        status = std::max(status,
                          Print(file, GuardedEvaluate(file, options, torque), options, out, err));
    return status;
}
