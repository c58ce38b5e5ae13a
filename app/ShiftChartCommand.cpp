#include "app/ShiftChartCommand.h"

#include <new>
#include <vector>

#include "analysis/ExportFile.h"
#include "analysis/ShiftChartPainter.h"
#include "app/ChartCommand.h"
#include "app/CommandLineOutput.h"
#include "app/CommandLineSetups.h"
#include "app/HeadlessGuiApplication.h"
#include "app/TableCommand.h"
#include "core/GearingCheck.h"
#include "core/VisibleText.h"
#include "document/CVexmorDoc.h"
#include "framework/FileErrorMessages.h"
#include "widgets/DialogFont.h"

namespace {

constexpr int kUsageError = 2;

int RunShiftChart(std::span<const std::string> args, std::ostream&, std::ostream& err) {
    CompareOptions compare;
    std::vector<std::string> rest;
    if (!compare.Take(args, rest, err))
        return kUsageError;
    AnalysisOptions options;
    std::vector<std::string> files;
    if (!ParseAnalysisOptions(rest, false, true, options, files, err))
        return kUsageError;
    if (files.size() != 2) {
        err << "vexmor: --shift-chart needs a gearing file and a PNG file; see vexmor --help\n";
        return kUsageError;
    }
    // Text needs fonts, and fonts need a toolkit application; no display is wanted.
    const auto app = StartHeadlessGuiApplication();
    return WriteShiftChartPng(files[0], files[1], options.mph ? SpeedUnit::Mph : SpeedUnit::Kmh,
                              options.width, options.height, err, compare);
}

} // namespace

const CommandLineSwitch kShiftChartSwitch = {
    "--shift-chart", "FILE OUT.png [OPTION...]",
    "write the shift chart of the gearing file FILE, as the\n"
    "gear-analysis window draws it, to OUT.png (800 x 500\n"
    "pixels unless --size WxH says otherwise; speeds in mph\n"
    "with --mph); each --compare OTHER.vxm (another gearing\n"
    "file) and --pair F/R (FILE's bike on F front and R rear\n"
    "teeth), five at most, is drawn dashed beside it; the\n"
    "exit status is 1 when it fails",
    RunShiftChart};

int WriteShiftChartPng(const std::string& gearingFile, const std::string& pngFile, SpeedUnit unit,
                       int width, int height, std::ostream& err, const CompareOptions& compare) {
    if (RefuseToWriteOverInput(gearingFile, pngFile, err))
        return 1;
    for (const std::string& other : compare.Files()) {
        if (RefuseToWriteOverInput(other, pngFile, err))
            return 1;
    }
    try {
        CVexmorDoc doc;
        if (const auto error = doc.OnOpenDocument(gearingFile)) {
            err << "vexmor: " << VisibleText(gearingFile + ": " + *error) << '\n';
            return 1;
        }
        // Its scale and labels would be worked from infinite or 300-digit speeds.
        if (const auto problem = CheckGearing(AnalyseGearing(doc.Record()))) {
            PrintErrorLine(err, gearingFile + ": " + *problem);
            return 1;
        }
        const auto setups =
            CommandLineSetups::Read(gearingFile, doc.Record(), doc.Extras(), compare, err);
        if (!setups)
            return 1;
        const std::vector<GearAnalysis> analyses = setups->Analyses(kDefaultCruiseSpeed);
        ShiftChartPainter painter(analyses.front(), OtherAnalyses(analyses), unit,
                                  QSize(width, height), DialogFont());
        // Alone, the chart names the bike as it always has; beside others, every setup by
        // what tells it apart.
        if (!compare.Empty())
            painter.SetLabels(setups->Labels());
        if (const auto error = WriteCommandLinePng(pngFile, painter.Render())) {
            err << VisibleText("vexmor: cannot write " + pngFile + ": " + *error) << '\n';
            return 1;
        }
        return 0;
    } catch (const std::bad_alloc&) {
        err << "vexmor: " << VisibleText(gearingFile) << ": " << OpenFailedMessage() << '\n';
        return 1;
    }
}
