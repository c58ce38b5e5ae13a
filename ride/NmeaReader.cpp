#include "ride/NmeaReader.h"

#include <cmath>
#include <vector>

#include "ride/ColumnMapping.h"
#include "ride/LogLines.h"
#include "ride/LogNumber.h"

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// "ddmm.mmmm" with its hemisphere as signed degrees; NaN when it is not one.
double Degrees(std::string_view value, std::string_view hemisphere) {
    const auto number = ParseLogNumber(value);
    if (!number || *number < 0)
        return kNoValue;
    const double whole = std::floor(*number / 100);
    const double degrees = whole + (*number - whole * 100) / 60;
    return (hemisphere == "S" || hemisphere == "W") ? -degrees : degrees;
}

// "hhmmss.ss" as seconds of the day.
std::optional<double> TimeOfDay(std::string_view text) {
    const auto number = ParseLogNumber(text);
    if (!number || *number < 0 || *number >= 240000)
        return std::nullopt;
    const double hours = std::floor(*number / 10000);
    const double minutes = std::floor((*number - hours * 10000) / 100);
    const double seconds = *number - hours * 10000 - minutes * 100;
    if (minutes >= 60 || seconds >= 61)
        return std::nullopt;
    return hours * 3600 + minutes * 60 + seconds;
}

// "ddmmyy" as seconds since 1970 at that day's midnight; years 80-99 are 1980-1999.
std::optional<double> Date(std::string_view text) {
    if (text.size() != 6)
        return std::nullopt;
    int digits[6];
    for (int i = 0; i < 6; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        digits[i] = text[i] - '0';
    }
    const int day = digits[0] * 10 + digits[1], month = digits[2] * 10 + digits[3];
    const int year = digits[4] * 10 + digits[5];
    if (day < 1 || day > 31 || month < 1 || month > 12)
        return std::nullopt;
    return DaysToEpochSeconds(year < 80 ? 2000 + year : 1900 + year, month, day);
}

std::string_view At(const std::vector<std::string_view>& fields, std::size_t i) {
    return i < fields.size() ? fields[i] : std::string_view();
}

} // namespace

bool NmeaChecksumMatches(std::string_view sentence) {
    const std::size_t star = sentence.rfind('*');
    if (sentence.empty() || sentence.front() != '$' || star == std::string_view::npos ||
        star + 3 != sentence.size())
        return false;
    unsigned sum = 0;
    for (std::size_t i = 1; i < star; ++i)
        sum ^= static_cast<unsigned char>(sentence[i]);
    const int high = HexDigit(sentence[star + 1]), low = HexDigit(sentence[star + 2]);
    return high >= 0 && low >= 0 && sum == static_cast<unsigned>(high * 16 + low);
}

std::optional<RideLogError> ReadNmea(std::string_view bytes, RideLog& log) {
    LogLines lines(bytes);
    std::string_view line;
    std::vector<std::string_view> fields;
    std::string_view lastNoFixTime;
    while (lines.Next(line)) {
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
            line.remove_suffix(1);
        if (const std::size_t dollar = line.find('$'); dollar != std::string_view::npos)
            line.remove_prefix(dollar); // some loggers put a time stamp first
        else
            continue;
        if (!NmeaChecksumMatches(line)) {
            ++log.dropped.badChecksum;
            continue;
        }
        SplitCsvFields(line.substr(0, line.rfind('*')), ',', fields);
        const std::string_view type = fields.front().size() == 6 ? fields.front().substr(3) : "";
        const std::string_view time = At(fields, 1);
        if (type == "GGA" && At(fields, 6) == "0" && time != lastNoFixTime) {
            ++log.dropped.noFix;
            lastNoFixTime = time;
        }
        if (type != "RMC")
            continue;
        if (At(fields, 2) != "A") {
            if (time != lastNoFixTime)
                ++log.dropped.noFix;
            lastNoFixTime = time;
            continue;
        }
        const auto seconds = TimeOfDay(time);
        const auto knots = ParseLogNumber(At(fields, 7));
        if (!seconds || !knots || *knots < 0) {
            ++log.dropped.noFix;
            continue;
        }
        RideSample sample;
        sample.timeS = *seconds + Date(At(fields, 9)).value_or(0.0);
        sample.speedKmh = LogSpeedToKmh(*knots, LogSpeedUnit::Knots);
        sample.latitude = Degrees(At(fields, 3), At(fields, 4));
        sample.longitude = Degrees(At(fields, 5), At(fields, 6));
        log.samples.push_back(sample);
    }
    return std::nullopt;
}
