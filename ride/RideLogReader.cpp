#include "ride/RideLogReader.h"

#include <cstring>
#include <new>
#include <sys/stat.h>

#include "core/TextTranslation.h"
#include "framework/CDiskFile.h"
#include "framework/CFileException.h"
#include "framework/FileBytes.h"
#include "framework/FileErrorMessages.h"
#include "ride/CsvLogReader.h"
#include "ride/GpxReader.h"
#include "ride/LogFormat.h"
#include "ride/NmeaReader.h"
#include "ride/RideLogCleaner.h"

namespace {

RideLogError Named(const std::string& name, const RideLogError& error) {
    if (error.line == 0)
        return {0, FillArguments(Translate("RideLog", "%1: %2"), {name, error.message})};
    return {error.line, FillArguments(Translate("RideLog", "%1: %2行目: %3"),
                                      {name, std::to_string(error.line), error.message})};
}

RideLogError NotARegularFile(const std::string& path) {
    return Named(path, {0, Translate("RideLog", "通常のファイルではありません")});
}

std::optional<RideLogError> ReadSamples(std::string_view bytes, LogFormat format,
                                        const RideLogOptions& options, RideLog& log) {
    if (format == LogFormat::Gpx)
        return ReadGpx(bytes, log);
    if (format == LogFormat::Nmea)
        return ReadNmea(bytes, log);
    RideLogError error;
    std::optional<CsvLayout> layout;
    if (format == LogFormat::Csv && options.columns) {
        layout = CsvLayout{*options.columns, {}};
        if (options.layoutFromLog) {
            const ColumnMapping guess = GuessColumnMapping(bytes);
            layout->mapping.separator = guess.separator;
            layout->mapping.decimalComma = guess.decimalComma;
        }
    } else
        layout = FindCsvLayout(format, bytes, error);
    if (!layout)
        return error;
    return ReadCsvRows(bytes, *layout, log);
}

} // namespace

std::variant<RideLog, RideLogError> ReadRideLog(std::string_view bytes, const std::string& name,
                                                const RideLogOptions& options) {
    if (std::memchr(bytes.data(), '\0', bytes.size()))
        return Named(name, {0, Translate("RideLog", "走行ログではなくバイナリファイルです")});
    RideLog log;
    log.format = options.format.value_or(DetectLogFormat(bytes));
    if (const auto error = ReadSamples(bytes, log.format, options, log))
        return Named(name, *error);
    CleanRideLog(log);
    if (log.samples.size() < 2)
        return Named(name, {0, Translate("RideLog", "使える時刻と速度のある記録がありません")});
    return log;
}

namespace {

// Opens the log at `path` into `file` and gives its length, or why it is refused. A failure of
// the system is thrown as a CFileException.
std::variant<std::size_t, RideLogError> OpenLog(const std::string& path, CDiskFile& file) {
    // A FIFO or a device is refused before it is opened: reading one could wait for ever.
    struct stat before {};
    if (::stat(path.c_str(), &before) == 0 && !S_ISREG(before.st_mode))
        return NotARegularFile(path);
    file.OpenForReading(path); // without blocking, should it have become a FIFO since
    struct stat status {};
    if (::fstat(file.Descriptor(), &status) != 0 || !S_ISREG(status.st_mode))
        return NotARegularFile(path);
    if (static_cast<std::uint64_t>(status.st_size) > kRideLogMaxBytes)
        return Named(path, {0, Translate("RideLog", "走行ログが大きすぎます (500 MiB まで)")});
    return static_cast<std::size_t>(status.st_size);
}

// The log's bytes, or why they cannot be had.
std::variant<FileBytes, RideLogError> LoadLog(const std::string& path) {
    try {
        CDiskFile file;
        auto length = OpenLog(path, file);
        if (auto* error = std::get_if<RideLogError>(&length))
            return *error;
        return FileBytes(file, std::get<std::size_t>(length), path);
    } catch (const CFileException& e) {
        return RideLogError{0, FileErrorMessage(e.GetCause(), path)};
    }
}

} // namespace

std::variant<std::string, RideLogError> ReadRideLogBytes(const std::string& path) {
    try {
        auto loaded = LoadLog(path);
        if (auto* error = std::get_if<RideLogError>(&loaded))
            return *error;
        return std::string(std::get<FileBytes>(loaded).Bytes());
    } catch (const std::bad_alloc&) {
        return RideLogError{0, OpenFailedMessage()};
    }
}

std::variant<RideLog, RideLogError> ReadRideLogFile(const std::string& path,
                                                    const RideLogOptions& options) {
    auto loaded = LoadLog(path);
    if (auto* error = std::get_if<RideLogError>(&loaded))
        return *error;
    return ReadRideLog(std::get<FileBytes>(loaded).Bytes(), path, options);
}
