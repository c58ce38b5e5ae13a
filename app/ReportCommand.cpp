#include "app/ReportCommand.h"

#include <filesystem>
#include <new>
#include <optional>
#include <sstream>
#include <vector>

#include "analysis/ExportFile.h"
#include "analysis/GearingSheet.h"
#include "app/CommandLineOutput.h"
#include "app/HeadlessGuiApplication.h"
#include "app/TableCommand.h"
#include "core/GearingCheck.h"
#include "core/PlausibilityNotes.h"
#include "core/SetupLabels.h"
#include "core/TextTranslation.h"
#include "document/BikeSidecar.h"
#include "document/CVexmorDoc.h"
#include "document/PerformanceSection.h"
#include "framework/FileErrorMessages.h"

namespace {

constexpr int kUsageError = 2;

// Takes --compare and its file out of `args`; the rest goes to `rest`.
bool TakeCompare(std::span<const std::string> args, std::string& compare,
                 std::vector<std::string>& rest, std::ostream& err) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--compare") {
            rest.push_back(args[i]);
        } else if (i + 1 < args.size() && compare.empty()) {
            compare = args[++i];
        } else {
            err << "vexmor: --compare needs one gearing file; see vexmor --help\n";
            return false;
        }
    }
    return true;
}

int RunReport(std::span<const std::string> args, std::ostream&, std::ostream& err) {
    ReportRequest request;
    std::vector<std::string> rest;
    if (!TakeCompare(args, request.compareFile, rest, err))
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

// The gearing file's record, or nothing with its message on `err`. Gearing no bike can have
// would fill the sheet with infinite, negative or 300-digit figures: it is refused too.
std::optional<VehicleSpec> ReadRecord(const std::string& file, std::ostream& err) {
    CVexmorDoc doc;
    if (const auto error = doc.OnOpenDocument(file)) {
        PrintErrorLine(err, file + ": " + *error);
        return std::nullopt;
    }
    if (const auto problem = CheckGearing(AnalyseGearing(doc.Record()))) {
        PrintErrorLine(err, file + ": " + *problem);
        return std::nullopt;
    }
    return doc.Record();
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

// What the window would show for the same files: the reference is named as the window
// names a compared file, by its bike's name and its file's name.
std::optional<GearingSheetContent> SheetContent(const ReportRequest& request, std::ostream& err) {
    const auto record = ReadRecord(request.gearingFile, err);
    if (!record)
        return std::nullopt;
    const double cruiseKmh = UnitToKmh(request.cruise, request.unit);
    GearingSheetContent content;
    content.current = AnalyseGearing(*record, cruiseKmh);
    content.unit = request.unit;
    content.cruise = request.cruise;
    content.notes = PlausibilityNotes(*record, content.current, request.unit);
    content.file = AbsolutePath(request.gearingFile);
    content.date = QDate::currentDate();
    content.performance = SidecarPerformance(request.gearingFile, err);
    if (!request.compareFile.empty()) {
        const auto other = ReadRecord(request.compareFile, err);
        if (!other)
            return std::nullopt;
        content.reference = AnalyseGearing(*other, cruiseKmh);
        const std::string& name = other->m_vehicleName;
        content.referenceName = name + (name.empty() ? "" : " ") + "(" +
                                std::filesystem::path(request.compareFile).filename().string() +
                                ")";
        // The compared bike runs on its own engine; its sidecar's problems are not this
        // sheet's, so they are not reported.
        std::ostringstream ignored;
        content.referencePerformance = SidecarPerformance(request.compareFile, ignored);
        const auto fileName = [](const std::string& path) {
            return std::filesystem::path(path).filename().string();
        };
        const SetupLabelPair labels = SetupLabels(
            {record->m_vehicleName, fileName(request.gearingFile),
             content.current.calculated.m_driveTeeth, content.current.calculated.m_drivenTeeth},
            {name, fileName(request.compareFile), content.reference->calculated.m_driveTeeth,
             content.reference->calculated.m_drivenTeeth});
        content.labels = {labels.current, labels.reference};
        content.referenceName = labels.reference;
    }
    return content;
}

} // namespace

const CommandLineSwitch kReportSwitch = {"--report",
                                         "FILE OUT.pdf [--mph] [--cruise V] [--compare OTHER.vxm]",
                                         "write the gearing sheet the gear-analysis window prints\n"
                                         "(inputs, gear table, notes and shift chart of FILE on\n"
                                         "one A4 or Letter page; a second page of acceleration\n"
                                         "when FILE's sidecar has a torque curve) to OUT.pdf;\n"
                                         "speeds in mph with --mph, rpm at the cruising speed V\n"
                                         "(default 100), the table compared with the gearing file\n"
                                         "OTHER.vxm with --compare; the exit status is 1 when it\n"
                                         "fails",
                                         RunReport};

int WriteReportPdf(const ReportRequest& request, std::ostream& err) {
    if (RefuseToWriteOverInput(request.gearingFile, request.pdfFile, err) ||
        (!request.compareFile.empty() &&
         RefuseToWriteOverInput(request.compareFile, request.pdfFile, err))) {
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
