#include "app/ReportCommand.h"

#include <filesystem>
#include <new>
#include <optional>
#include <sstream>
#include <vector>

#include "analysis/ExportFile.h"
#include "analysis/GearingSheet.h"
#include "app/CommandLineOutput.h"
#include "app/CommandLineSetups.h"
#include "app/HeadlessGuiApplication.h"
#include "app/TableCommand.h"
#include "core/GearingCheck.h"
#include "core/PlausibilityNotes.h"
#include "core/TextTranslation.h"
#include "document/BikeSidecar.h"
#include "document/CVexmorDoc.h"
#include "document/PerformanceSection.h"
#include "framework/FileErrorMessages.h"

namespace {

constexpr int kUsageError = 2;

// Takes every --force-unit and its value out of `args` into `force`; false for a value that is
// no unit.
bool TakeForceUnit(std::vector<std::string>& args, std::optional<ForceUnit>& force,
                   std::ostream& err) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--force-unit")
            continue;
        const std::string value = i + 1 < args.size() ? args[i + 1] : std::string();
        if (value == "n")
            force = ForceUnit::Newton;
        else if (value == "kgf")
            force = ForceUnit::KilogramForce;
        else if (value == "lbf")
            force = ForceUnit::PoundForce;
        else {
            err << "vexmor: --force-unit needs n, kgf or lbf; see vexmor --help\n";
            return false;
        }
        args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                   args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
        --i;
    }
    return true;
}

int RunReport(std::span<const std::string> args, std::ostream&, std::ostream& err) {
    ReportRequest request;
    std::vector<std::string> rest;
    if (!request.compare.Take(args, rest, err))
        return kUsageError;
    if (!TakeForceUnit(rest, request.force, err))
        return kUsageError;
    AnalysisOptions options;
    std::vector<std::string> files;
    if (!ParseAnalysisOptions(rest, true, false, options, files, err))
        return kUsageError;
    if (options.csv) {
        err << "vexmor: unknown option --csv; see vexmor --help\n";
        return kUsageError;
    }
    if (files.size() != 2) {
        err << "vexmor: --report needs a gearing file and a PDF file; see vexmor --help\n";
        return kUsageError;
    }
    request.gearingFile = files[0];
    request.pdfFile = files[1];
    request.unit = options.mph ? SpeedUnit::Mph : SpeedUnit::Kmh;
    request.cruise = options.cruise;
    const auto app = StartHeadlessGuiApplication();
    return WriteReportPdf(request, err);
}

std::string AbsolutePath(const std::string& file) {
    std::error_code error;
    const auto absolute = std::filesystem::absolute(file, error);
    return error ? file : absolute.lexically_normal().string();
}

// The acceleration inputs of the gearing file's sidecar, which give the sheet its acceleration
// page when they hold a torque curve. A sidecar that cannot be read is named on `err` and the
// sheet is made without the page, as it was before sidecars held these inputs.
std::optional<PerformanceInputs> SidecarPerformance(const std::string& file, std::ostream& err) {
    const std::string path = BikeSidecar::PathFor(file);
    const BikeSidecar::ReadResult read = BikeSidecar::Read(path);
    if (read.state == BikeSidecar::ReadState::missing)
        return std::nullopt;
    // The message's first line says what is wrong; the rest is about the window's pages.
    std::string problem = read.message.substr(0, read.message.find('\n'));
    if (read.state == BikeSidecar::ReadState::loaded) {
        auto inputs =
            PerformanceSection::Read(read.sidecar.Section("engine"), read.sidecar.Section("rider"));
        if (auto* held = std::get_if<PerformanceInputs>(&inputs))
            return std::move(*held);
        problem = path + ": " + std::get<std::string>(inputs);
    }
    PrintErrorLine(
        err, FillArguments(Translate("ReportCommand", "%1 (加速のページは付きません)"), {problem}));
    return std::nullopt;
}

// The compared setups after the first: the reference the sheet has always had, then the more,
// each named by its label and running on its own engine. A compared file's sidecar problems
// are not this sheet's, so they are not reported: that setup simply has no figures.
void AddComparison(const CommandLineSetups& setups, double cruiseKmh,
                   GearingSheetContent& content) {
    std::vector<GearAnalysis> analyses = setups.Analyses(cruiseKmh);
    content.labels = setups.Labels();
    for (std::size_t i = 1; i < analyses.size(); ++i) {
        const std::optional<PerformanceInputs>& performance =
            setups.List().At(i).extras.performance;
        if (i == 1) {
            content.reference = std::move(analyses[i]);
            content.referenceName = content.labels[i];
            content.referencePerformance = performance;
        } else {
            content.moreReferences.push_back(
                {std::move(analyses[i]), content.labels[i], performance});
        }
    }
}

// What the window would show for the same files: every compared setup is named as the window
// names it (SetupList::Labels), by what tells it from the others.
std::optional<GearingSheetContent> SheetContent(const ReportRequest& request, std::ostream& err) {
    CVexmorDoc doc;
    if (const auto error = doc.OnOpenDocument(request.gearingFile)) {
        PrintErrorLine(err, request.gearingFile + ": " + *error);
        return std::nullopt;
    }
    const VehicleSpec& record = doc.Record();
    // Gearing no bike can have would fill the sheet with infinite, negative or 300-digit
    // figures: it is refused, in the file and in every compared one.
    if (const auto problem = CheckGearing(AnalyseGearing(record))) {
        PrintErrorLine(err, request.gearingFile + ": " + *problem);
        return std::nullopt;
    }
    const double cruiseKmh = UnitToKmh(request.cruise, request.unit);
    GearingSheetContent content;
    content.current = AnalyseGearing(record, cruiseKmh);
    content.unit = request.unit;
    content.cruise = request.cruise;
    content.force = request.force;
    content.notes = GearingNotes(record, content.current, request.unit);
    content.file = AbsolutePath(request.gearingFile);
    content.date = QDate::currentDate();
    content.performance = SidecarPerformance(request.gearingFile, err);
    if (!request.compare.Empty()) {
        // A pair is this bike on other teeth: it runs on the inputs this sheet runs on.
        BikeExtras extras = doc.Extras();
        extras.performance = content.performance;
        const auto setups =
            CommandLineSetups::Read(request.gearingFile, record, extras, request.compare, err);
        if (!setups)
            return std::nullopt;
        for (std::size_t i = 1; i < setups->List().Count(); ++i) {
            const Setup& setup = setups->List().At(i);
            if (const auto problem = CheckGearing(AnalyseGearing(setup.record))) {
                PrintErrorLine(err, (setup.path.empty() ? request.gearingFile : setup.path) + ": " +
                                        *problem);
                return std::nullopt;
            }
        }
        AddComparison(*setups, cruiseKmh, content);
    }
    return content;
}

} // namespace

const CommandLineSwitch kReportSwitch = {"--report", "FILE OUT.pdf [OPTION...]",
                                         "write the gearing sheet the gear-analysis window prints\n"
                                         "(inputs, gear table, notes and shift chart of FILE on\n"
                                         "one A4 or Letter page; a second page of acceleration\n"
                                         "when FILE's sidecar has a torque curve) to OUT.pdf;\n"
                                         "speeds in mph with --mph, rpm at the cruising speed V\n"
                                         "with --cruise V (default 100); each --compare OTHER.vxm\n"
                                         "and --pair F/R, five at most, puts that setup beside\n"
                                         "FILE in the table, the chart and the acceleration\n"
                                         "figures; --force-unit n|kgf|lbf gives thrust in that\n"
                                         "unit (default N, or lbf with --mph); the exit status\n"
                                         "is 1 when it fails",
                                         RunReport};

int WriteReportPdf(const ReportRequest& request, std::ostream& err) {
    if (RefuseToWriteOverInput(request.gearingFile, request.pdfFile, err))
        return 1;
    for (const std::string& other : request.compare.Files()) {
        if (RefuseToWriteOverInput(other, request.pdfFile, err))
            return 1;
    }
    try {
        const auto content = SheetContent(request, err);
        if (!content)
            return 1;
        const std::optional<QByteArray> pdf =
            GearingSheet(*content).Pdf(GearingSheet::DefaultPage());
        if (!pdf) {
            PrintErrorLine(err, "cannot write " + request.pdfFile + ": " +
                                    GearingSheet::PdfFailedText().toStdString());
            return 1;
        }
        if (const auto error = WriteCommandLineOutput(request.pdfFile, BytesOf(*pdf))) {
            PrintErrorLine(err, "cannot write " + request.pdfFile + ": " + *error);
            return 1;
        }
        return 0;
    } catch (const std::bad_alloc&) {
        PrintErrorLine(err, request.gearingFile + ": " + OpenFailedMessage());
        return 1;
    }
}
