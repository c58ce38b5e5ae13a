#include "app/SprocketsCommand.h"

#include <new>

#include "app/CommandLineOutput.h"
#include "app/SprocketsOptions.h"
#include "app/SprocketsReport.h"
#include "core/ChainFitter.h"
#include "core/GearingCheck.h"
#include "core/NumberFormat.h"
#include "core/SpeedUnit.h"
#include "core/SprocketSearch.h"
#include "core/TextTranslation.h"
#include "document/BikeSidecar.h"
#include "document/CVexmorDoc.h"
#include "framework/FileErrorMessages.h"

namespace {

constexpr int kFileFailed = 1;
constexpr int kUsageError = 2;

SprocketGrid::Inputs GridInputs(const SprocketsOptions& o, const VehicleSpec& record,
                                const SprocketPair& current) {
    SprocketGrid::Inputs in = SprocketGrid::DefaultInputs(record, current);
    in.cruiseKmh = UnitToKmh(o.cruise, o.mph ? SpeedUnit::Mph : SpeedUnit::Kmh);
    // A target is looked for among every pair a rider can buy, as the window's search does;
    // a range the rider typed is kept as typed.
    in.fronts = o.fronts.value_or(o.targetKind ? SearchedFronts(current) : in.fronts);
    in.rears = o.rears.value_or(o.targetKind ? SearchedRears(current) : in.rears);
    if (o.pitchMm && o.links)
        in.chain = ChainSetup{*o.pitchMm, *o.links, o.adjusterBackMm.value_or(0),
                              o.adjusterForwardMm.value_or(0)};
    in.sensor = o.sensor;
    return in;
}

std::vector<PairFigures> Selected(const SprocketGrid& grid, const SprocketsOptions& o) {
    if (!o.targetKind)
        return grid.Pairs();
    SprocketTarget target{*o.targetKind, o.targetValue,
                          o.tolerance.value_or(DefaultTolerance(*o.targetKind))};
    if (target.kind == SprocketTarget::Kind::TopSpeedKmh) {
        const SpeedUnit unit = o.mph ? SpeedUnit::Mph : SpeedUnit::Kmh;
        target.value = UnitToKmh(target.value, unit);
        target.tolerance = UnitToKmh(target.tolerance, unit);
    }
    return SprocketSearch::Find(grid.Pairs(), target);
}

std::string NoSprocketsMessage() {
    return Translate("SprocketsCommand", "ドライブとドリブンのスプロケット歯数 (8〜100 の整数) "
                                         "が必要です");
}

// The whole output for an opened file, or the exit status and complaint that stop it.
int Report(const SprocketsOptions& o, bool linksFromSidecar, const CVexmorDoc& doc,
           std::string& text, std::ostream& err) {
    const auto current = SprocketGrid::CurrentPair(doc.Record());
    if (!current) {
        PrintErrorLine(err, o.file + ": " + NoSprocketsMessage());
        return kFileFailed;
    }
    // Figures worked from gearing no bike can have would be infinite, negative or 300 digits
    // long; the file is refused instead, with the figure at fault.
    if (const auto problem = CheckGearing(AnalyseGearing(doc.Record()))) {
        PrintErrorLine(err, o.file + ": " + *problem);
        return kFileFailed;
    }
    const SprocketGrid grid(GridInputs(o, doc.Record(), *current));
    if (!grid.ChainWrapsCurrentPair()) {
        // Links the rider typed are a command line it does not understand; links from the
        // sidecar are a file that failed.
        const bool typed = !linksFromSidecar;
        PrintErrorLine(
            err, (typed ? "" : BikeSidecar::PathFor(o.file) + ": ") + std::to_string(*o.links) +
                     " links cannot wrap the sprockets " + std::to_string(current->front) + "/" +
                     std::to_string(current->rear) + (typed ? "; see vexmor --help" : ""));
        return typed ? kUsageError : kFileFailed;
    }
    const std::vector<PairFigures> pairs = Selected(grid, o);
    const SprocketsReport report(pairs, o.mph ? SpeedUnit::Mph : SpeedUnit::Kmh);
    const std::string& name = doc.Record().m_vehicleName;
    text = o.csv ? report.Csv() : report.AlignedText(name.empty() ? o.file : name);
    return 0;
}

// The options' chain figures were held to a real chain as they were read, so a chain outside
// that came from the sidecar: it is reported and left out, and the pairs print without it.
bool KeepChainIfReal(SprocketsOptions& o, const std::string& sidecarPath, std::ostream& err) {
    if (!o.pitchMm || !o.links)
        return true;
    const auto problem = CheckChainSetup(
        {*o.pitchMm, *o.links, o.adjusterBackMm.value_or(0), o.adjusterForwardMm.value_or(0)});
    if (!problem)
        return true;
    PrintErrorLine(err, sidecarPath + ": " + *problem);
    o.pitchMm.reset();
    o.links.reset();
    return false;
}

// The sidecar's extras fill what the options leave. A sidecar that is refused, or whose chain
// is none a bike can have, is reported, and the pairs still print from the options alone; the
// run then ends with kFileFailed.
bool FillFromSidecarOf(SprocketsOptions& options, std::ostream& err) {
    const std::string path = BikeSidecar::PathFor(options.file);
    const BikeSidecar::ReadResult read = BikeSidecar::Read(path);
    if (read.state == BikeSidecar::ReadState::refused) {
        PrintErrorLine(err, read.line);
        return false;
    }
    FillFromSidecar(read.sidecar.Extras(), options);
    return KeepChainIfReal(options, path, err);
}

} // namespace

int RunSprockets(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    SprocketsOptions options;
    if (!ParseSprocketsOptions(args, options, err))
        return kUsageError;
    std::string text;
    bool sidecarRead = true;
    try {
        CVexmorDoc doc;
        if (const auto error = doc.OnOpenDocument(options.file)) {
            PrintErrorLine(err, options.file + ": " + *error);
            return kFileFailed;
        }
        const bool linksTyped = options.links.has_value();
        sidecarRead = FillFromSidecarOf(options, err);
        if (const int status = Report(options, !linksTyped, doc, text, err))
            return status;
    } catch (const std::bad_alloc&) {
        PrintErrorLine(err, options.file + ": " + OpenFailedMessage());
        return kFileFailed;
    }
    if (!(out << text << std::flush)) {
        PrintErrorLine(err, Translate("SprocketsCommand", "標準出力に書き込めませんでした"));
        return kFileFailed;
    }
    return sidecarRead ? 0 : kFileFailed;
}
