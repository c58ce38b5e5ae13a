#include "ride/CsvLogReader.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/TextTranslation.h"
#include "ride/LogLines.h"
#include "ride/LogNumber.h"

namespace {

std::string_view Field(const std::vector<std::string_view>& fields, std::optional<std::size_t> at) {
    return at && *at < fields.size() ? fields[*at] : std::string_view();
}

bool Blank(std::string_view text) {
    return text.find_first_not_of(" \t\"") == std::string_view::npos;
}

// An optional figure: its number, or NaN when it is empty or not a number.
double Optional(const std::vector<std::string_view>& fields, std::optional<std::size_t> at,
                bool decimalComma) {
    return LogNumberOrNaN(Field(fields, at), decimalComma);
}

bool HasFix(double latitude, double longitude) {
    if (std::isnan(latitude) || std::isnan(longitude))
        return true; // the log gives no position: nothing says the speed is not a GPS one
    return std::abs(latitude) <= 90 && std::abs(longitude) <= 180 &&
           !(latitude == 0 && longitude == 0);
}

// The lap of time `t` from the times laps ended: lap 1 until the first.
int LapAt(const std::vector<double>& lapEndTimes, double t) {
    return 1 + static_cast<int>(std::upper_bound(lapEndTimes.begin(), lapEndTimes.end(), t) -
                                lapEndTimes.begin());
}

RideLogError RowError(std::size_t line) {
    return {line, Translate("RideLog", "時刻と速度を数として読めません")};
}

} // namespace

std::optional<RideLogError> ReadCsvRows(std::string_view bytes, const CsvLayout& layout,
                                        RideLog& log) {
    const ColumnMapping& m = layout.mapping;
    LogLines lines(bytes);
    std::string_view line;
    std::vector<std::string_view> fields;
    bool inData = false;
    double lastRpm = kNoValue;
    while (lines.Next(line)) {
        if (lines.Number() <= m.skipLines || Blank(line) || line.front() == '#')
            continue;
        SplitCsvFields(line, m.separator, fields);
        const std::string_view speedText = Field(fields, m.speed);
        const auto time = ParseLogTime(Field(fields, m.time), m.decimalComma);
        const auto speed = ParseLogNumber(speedText, m.decimalComma);
        if (!inData && !(time && speed))
            continue; // still the preamble
        if (!inData)  // room for as many rows as the first one's length suggests, grown once
            log.samples.reserve(log.samples.size() + bytes.size() / (line.size() + 1) + 1);
        inData = true;
        const double rpm = Optional(fields, m.rpm, m.decimalComma);
        if (!std::isnan(rpm))
            lastRpm = rpm;
        if (Blank(speedText) && time)
            continue;
        if (!time || !speed || *speed < 0)
            return RowError(lines.Number());
        RideSample sample;
        sample.timeS = *time;
        sample.speedKmh = LogSpeedToKmh(*speed, m.speedUnit);
        sample.distanceM = Optional(fields, m.distance, m.decimalComma);
        sample.rpm = lastRpm;
        sample.latitude = Optional(fields, m.latitude, m.decimalComma);
        sample.longitude = Optional(fields, m.longitude, m.decimalComma);
        if (!layout.lapEndTimes.empty()) {
            sample.lap = LapAt(layout.lapEndTimes, sample.timeS);
        } else {
            const double lap = Optional(fields, m.lap, m.decimalComma);
            if (lap >= 0 && lap <= 1e6)
                sample.lap = static_cast<int>(lap);
        }
        if (!HasFix(sample.latitude, sample.longitude)) {
            ++log.dropped.noFix;
            continue;
        }
        log.samples.push_back(sample);
    }
    return std::nullopt;
}
