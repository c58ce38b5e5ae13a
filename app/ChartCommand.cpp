/*
 * Implements the --chart switch. It loads a gearing file into a document, computes its top speed,
 * draws the chart the way the window does and writes it as PNG bytes. Every failure is written to
 * err and returns 1, while a wrong argument count returns the usage status 2.
 */
#include "app/ChartCommand.h"

#include <QByteArray>
#include <QImage>

#include <filesystem>
#include <new>

#include "analysis/ExportFile.h"
#include "app/CommandLineOutput.h"
#include "chart/ChartPainter.h"
#include "core/TopSpeedCalculator.h"
#include "core/VisibleText.h"
#include "document/CVexmorDoc.h"
#include "framework/CProfile.h"
#include "framework/FileErrorMessages.h"
#include "framework/SettingsLocation.h"

namespace {

constexpr int kUsageError = 2;

int RunChart(std::span<const std::string> args, std::ostream&, std::ostream& err) {
    if (args.size() != 2) {
        err << "vexmor: --chart needs a gearing file and a PNG file; see vexmor --help\n";
        return kUsageError;
    }
    // Chart colours come from the settings file beside the executable.
    const CProfile settings(SettingsFilePath(ExecutableFolder()));
    return WriteChartPng(args[0], args[1], ReadChartColors(settings), err);
}

} // namespace

const CommandLineSwitch kChartSwitch = {
    "--chart", "FILE OUT.png",
    "write the chart of the gearing file FILE, as the window\n"
    "draws it, to OUT.png (480 x 340 pixels) in the colours of\n"
    "the settings file; - is standard output, and a FIFO or\n"
    "device is written into as it is; the exit status is 1\n"
    "when it fails",
    RunChart};

int WriteChartPng(const std::string& gearingFile, const std::string& pngFile,
                  const ChartColors& colors, std::ostream& err) {
    // Stops with status 1 when RefuseToWriteOverInput reports that writing pngFile would overwrite
    // the gearing file.
    if (RefuseToWriteOverInput(gearingFile, pngFile, err))
        return 1;
    try {
        CVexmorDoc doc;
        // OnOpenDocument returns an error message on failure and nothing on success.
        if (const auto error = doc.OnOpenDocument(gearingFile)) {
            err << VisibleText(*error) << '\n';
            return 1;
        }
        VehicleSpec record = doc.Record();
        const TopSpeedResult result = CalculateTopSpeed(record);
        const QImage chart =
            ComposeChart(BuildChartLines(ChartInputsOf(record, result.circumferenceKm)), colors);
        if (const auto why = WriteCommandLinePng(pngFile, chart)) {
            err << VisibleText("vexmor: cannot write " + pngFile + ": " + *why) << '\n';
            return 1;
        }
        return 0;
    } catch (const std::bad_alloc&) {
        err << OpenFailedMessage() << '\n';
        return 1;
    }
}

std::optional<std::string> WriteCommandLinePng(const std::string& path, const QImage& image) {
    const std::optional<QByteArray> png = PngBytes(image);
    // An empty result means encoding failed, which is reported as a generic file error for the
    // path.
    if (!png)
        return CommandLineOutputError(path, CFileException::genericException);
    return WriteCommandLineOutput(path, BytesOf(*png));
}
