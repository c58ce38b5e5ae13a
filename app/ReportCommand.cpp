#include "app/ReportCommand.h"

#include <filesystem>
#include <new>
#include <optional>
#include <vector>

#include "analysis/ExportFile.h"
#include "analysis/GearingSheet.h"
#include "app/CommandLineOutput.h"
#include "app/HeadlessGuiApplication.h"
#include "app/TableCommand.h"
#include "core/PlausibilityNotes.h"
#include "document/CVexmorDoc.h"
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

// The gearing file's record, or nothing with its message on `err`.
std::optional<VehicleSpec> ReadRecord(const std::string& file, std::ostream& err) {
    CVexmorDoc doc;
    if (const auto error = doc.OnOpenDocument(file)) {
        err << "vexmor: " << file << ": " << *error << '\n';
        return std::nullopt;
    }
    return doc.Record();
}

std::string AbsolutePath(const std::string& file) {
    std::error_code error;
    const auto absolute = std::filesystem::absolute(file, error);
    return error ? file : absolute.lexically_normal().string();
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
    if (!request.compareFile.empty()) {
        const auto other = ReadRecord(request.compareFile, err);
        if (!other)
            return std::nullopt;
        content.reference = AnalyseGearing(*other, cruiseKmh);
        const std::string& name = other->m_vehicleName;
        content.referenceName = name + (name.empty() ? "" : " ") + "(" +
                                std::filesystem::path(request.compareFile).filename().string() +
                                ")";
    }
    return content;
}

} // namespace

const CommandLineSwitch kReportSwitch = {"--report",
                                         "FILE OUT.pdf [--mph] [--cruise V] [--compare OTHER.vxm]",
                                         "write the gearing sheet the gear-analysis window prints\n"
                                         "(inputs, gear table, notes and shift chart of FILE on\n"
                                         "one A4 or Letter page) to OUT.pdf; speeds in mph with\n"
                                         "--mph, rpm at the cruising speed V (default 100), the\n"
                                         "table compared with the gearing file OTHER.vxm with\n"
                                         "--compare; the exit status is 1 when it fails",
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
        const QByteArray pdf = GearingSheet(*content).Pdf(GearingSheet::DefaultPage());
        if (const auto error = WriteCommandLineOutput(request.pdfFile, BytesOf(pdf))) {
            err << "vexmor: cannot write " << request.pdfFile << ": " << *error << '\n';
            return 1;
        }
        return 0;
    } catch (const std::bad_alloc&) {
        err << "vexmor: " << request.gearingFile << ": " << OpenFailedMessage() << '\n';
        return 1;
    }
}
