#include "app/ChartCommand.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <filesystem>
#include <new>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "chart/ChartPainter.h"
#include "core/TopSpeedCalculator.h"
#include "document/CVexmorDoc.h"
#include "framework/CFileException.h"
#include "framework/CProfile.h"
#include "framework/FileErrorMessages.h"
#include "framework/SafeFileWriter.h"
#include "framework/SettingsLocation.h"

namespace {

constexpr int kUsageError = 2;

// The executable's folder, read from the kernel: the switch runs before any toolkit object
// exists that could tell it.
std::string ExecutableFolder() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(".") : exe.parent_path().string();
}

int RunChart(std::span<const std::string> args, std::ostream&, std::ostream& err) {
    if (args.size() != 2) {
        err << "vexmor: --chart needs a gearing file and a PNG file; see vexmor --help\n";
        return kUsageError;
    }
    const CProfile settings(SettingsFilePath(ExecutableFolder()));
    return WriteChartPng(args[0], args[1], ReadChartColors(settings), err);
}

// True when `out` names the very file `in` names (through a link, a hard link or another
// spelling): writing it would destroy the gearing file just read.
bool SameFile(const std::string& in, const std::string& out) {
    struct stat a {};
    struct stat b {};
    return ::stat(in.c_str(), &a) == 0 && ::stat(out.c_str(), &b) == 0 && S_ISREG(b.st_mode) &&
           a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The PNG goes through the writer every saved file uses; "-" is standard output.
std::optional<std::string> SavePng(const QImage& image, const std::string& path) {
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return "cannot encode the chart as PNG";
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(png.constData()),
                          static_cast<std::size_t>(png.size()));
    try {
        if (path == "-")
            SafeFileWriter::WriteTo(STDOUT_FILENO, bytes);
        else
            SafeFileWriter::Replace(path, bytes);
        return std::nullopt;
    } catch (const CFileException& e) {
        std::error_code error;
        const auto absolute = std::filesystem::absolute(path, error);
        return FileErrorMessage(e.GetCause(), error ? path : absolute.lexically_normal().string());
    }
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
    if (SameFile(gearingFile, pngFile)) {
        err << "vexmor: " << pngFile << " is the gearing file itself; give the PNG another name\n";
        return 1;
    }
    try {
        CVexmorDoc doc;
        if (const auto error = doc.OnOpenDocument(gearingFile)) {
            err << *error << '\n';
            return 1;
        }
        VehicleSpec& record = doc.m_spec;
        const TopSpeedResult result = CalculateTopSpeed(record);
        const QImage chart =
            ComposeChart(BuildChartLines(ChartInputsOf(record, result.circumferenceKm)), colors);
        if (const auto why = SavePng(chart, pngFile)) {
            err << "vexmor: cannot write " << pngFile << ": " << *why << '\n';
            return 1;
        }
        return 0;
    } catch (const std::bad_alloc&) {
        err << OpenFailedMessage() << '\n';
        return 1;
    }
}
