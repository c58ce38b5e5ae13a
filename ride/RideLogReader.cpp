#include "ride/RideLogReader.h"

#include <cstring>
#include <new>
#include <sys/stat.h>

#include "core/TextTranslation.h"
#include "framework/CDiskFile.h"
#include "framework/CFileException.h"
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

std::variant<std::string, RideLogError> ReadRideLogBytes(const std::string& path) {
    // A FIFO or a device is refused before it is opened: reading one could wait for ever.
    struct stat before {};
    if (::stat(path.c_str(), &before) == 0 && !S_ISREG(before.st_mode))
        return NotARegularFile(path);
    std::string bytes;
    try {
        CDiskFile file;
        file.OpenForReading(path); // without blocking, should it have become a FIFO since
        struct stat status {};
        if (::fstat(file.Descriptor(), &status) != 0 || !S_ISREG(status.st_mode))
            return NotARegularFile(path);
        if (static_cast<std::uint64_t>(status.st_size) > kRideLogMaxBytes)
            return Named(path, {0, Translate("RideLog", "走行ログが大きすぎます (500 MiB まで)")});
        bytes.resize(static_cast<std::size_t>(status.st_size));
        // Read loops to the count asked for, stopping short only at the end of the file.
        bytes.resize(file.Read(bytes.data(), bytes.size()));
    } catch (const CFileException& e) {
        return RideLogError{0, FileErrorMessage(e.GetCause(), path)};
    } catch (const std::bad_alloc&) {
        return RideLogError{0, OpenFailedMessage()};
    }
    return bytes;
}

std::variant<RideLog, RideLogError> ReadRideLogFile(const std::string& path,
                                                    const RideLogOptions& options) {
    auto bytes = ReadRideLogBytes(path);
    if (auto* error = std::get_if<RideLogError>(&bytes))
        return *error;
    return ReadRideLog(std::get<std::string>(bytes), path, options);
}
