#include "app/ChartCommand.h"

#include <QImage>
#include <QSaveFile>

#include "chart/ChartPainter.h"
#include "core/TopSpeedCalculator.h"
#include "document/CVexmorDoc.h"
#include "framework/CProfile.h"
#include "framework/SettingsLocation.h"

namespace {

constexpr int kUsageError = 2;

int RunChart(std::span<const std::string> args, std::ostream&, std::ostream& err) {
    if (args.size() != 2) {
        err << "vexmor: --chart needs a gearing file and a PNG file; see vexmor --help\n";
        return kUsageError;
    }
    const CProfile settings(SettingsFilePath(ExecutableFolder()));
    return WriteChartPng(args[0], args[1], ReadChartColors(settings), err);
}

bool SavePng(const QImage& image, const QString& path, std::string& why) {
    QSaveFile file(path); // replaces the target only once the whole image is written
    if (!file.open(QIODevice::WriteOnly)) {
        why = file.errorString().toStdString();
        return false;
    }
    if (!image.save(&file, "PNG")) {
        why = file.errorString().toStdString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        why = file.errorString().toStdString();
        return false;
    }
    return true;
}

} // namespace

const CommandLineSwitch kChartSwitch = {
    "--chart", "FILE OUT.png",
    "write the chart of the gearing file FILE, as the window\n"
    "draws it, to OUT.png (480 x 340 pixels) in the colours of\n"
    "the settings file; the exit status is 1 when it fails",
    RunChart};

int WriteChartPng(const std::string& gearingFile, const std::string& pngFile,
                  const ChartColors& colors, std::ostream& err) {
    CVexmorDoc doc;
    if (const auto error = doc.OnOpenDocument(gearingFile)) {
        err << *error << '\n';
        return 1;
    }
    VehicleSpec& record = doc.m_spec;
    const TopSpeedResult result = CalculateTopSpeed(record);
    const QImage chart = ComposeChart(BuildChartLines(ChartInputsOf(record, result.circumferenceKm)), colors);
    std::string why;
    if (!SavePng(chart, QString::fromStdString(pngFile), why)) {
        err << "vexmor: cannot write " << pngFile << ": " << why << '\n';
        return 1;
    }
    return 0;
}
