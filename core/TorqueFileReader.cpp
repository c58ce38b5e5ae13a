#include "core/TorqueFileReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "core/TextTranslation.h"
#include "core/TorqueFileHeader.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A text file holds no control characters but tab, line feed and carriage return.
bool LooksLikeText(std::string_view bytes) {
    return std::none_of(bytes.begin(), bytes.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && c != '\t' && c != '\n' && c != '\r') || u == 0x7F;
    });
}

// One number, whole: a decimal comma is read as a point when `decimalComma` allows it.
std::optional<double> Number(std::string_view field, bool decimalComma) {
    std::string text(Trimmed(field));
    if (decimalComma)
        std::replace(text.begin(), text.end(), ',', '.');
    if (text.starts_with('+'))
        text.erase(0, 1);
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<TorquePoint> Pair(std::string_view a, std::string_view b, bool decimalComma) {
    const auto rpm = Number(a, decimalComma);
    const auto value = Number(b, decimalComma);
    if (!rpm || !value)
        return std::nullopt;
    return TorquePoint{*rpm, *value};
}

// What stands between the two columns of a line.
enum class Separator { Semicolon, Tab, Comma, Spaces };

// A comma separates only where no other separator does; elsewhere it is a decimal comma.
bool DecimalCommaWith(Separator separator) {
    return separator != Separator::Comma;
}

char SeparatorChar(Separator separator) {
    switch (separator) {
    case Separator::Semicolon:
        return ';';
    case Separator::Tab:
        return '\t';
    case Separator::Comma:
        break;
    case Separator::Spaces:
        return ' ';
    }
    return ',';
}

// The fields of `line` as `separator` divides it; runs of spaces and tabs count as one.
std::vector<std::string_view> Fields(std::string_view line, Separator separator) {
    std::vector<std::string_view> fields;
    if (separator != Separator::Spaces) {
        const char c = SeparatorChar(separator);
        for (auto at = line.find(c); at != std::string_view::npos; at = line.find(c)) {
            fields.push_back(line.substr(0, at));
            line.remove_prefix(at + 1);
        }
        fields.push_back(line);
        return fields;
    }
    while (!line.empty()) {
        const auto gap = line.find_first_of(" \t");
        fields.push_back(line.substr(0, gap));
        const auto next = line.find_first_not_of(" \t", gap);
        line.remove_prefix(next == std::string_view::npos ? line.size() : next);
    }
    return fields;
}

struct ParsedLine {
    TorquePoint point;
    Separator separator = Separator::Comma;
};

// Exactly two fields, both numbers.
std::optional<ParsedLine> SplitBy(std::string_view line, Separator separator) {
    const std::vector<std::string_view> fields = Fields(Trimmed(line), separator);
    if (fields.size() != 2)
        return std::nullopt;
    const auto point = Pair(fields[0], fields[1], DecimalCommaWith(separator));
    if (!point)
        return std::nullopt;
    return ParsedLine{*point, separator};
}

// A semicolon or a tab separates for sure, so a comma beside it is a decimal comma. Otherwise
// one comma between two plain numbers separates; failing that, spaces do, and commas in the
// numbers are decimal commas ("5000 45,5").
std::optional<ParsedLine> ParseLine(std::string_view line) {
    if (line.find(';') != std::string_view::npos)
        return SplitBy(line, Separator::Semicolon);
    if (line.find('\t') != std::string_view::npos) {
        if (auto parsed = SplitBy(line, Separator::Tab))
            return parsed;
    }
    if (auto parsed = SplitBy(line, Separator::Comma))
        return parsed;
    return SplitBy(line, Separator::Spaces);
}

// A header holds no number in the two places where the points hold theirs: a line such as
// "1000,4O.5" (a letter O) is a point typed wrong, and skipping it would change the curve
// without a word.
bool HasNumberWherePointsDo(std::string_view line, Separator separator) {
    const std::vector<std::string_view> fields = Fields(line, separator);
    for (std::size_t i = 0; i < std::min<std::size_t>(fields.size(), 2); ++i) {
        if (Number(fields[i], DecimalCommaWith(separator)))
            return true;
    }
    return false;
}

TorqueFileError FileError(const char* text) {
    return {0, Translate("TorqueFile", text)};
}

TorqueFileError LineError(std::size_t line, const std::string& what) {
    return {line,
            FillArguments(Translate("TorqueFile", "%1行目: %2"), {std::to_string(line), what})};
}

struct HeaderLine {
    std::size_t number = 0;
    std::string_view text;
};

struct ParsedLines {
    std::vector<HeaderLine> header; // the lines of text before the first point
    std::vector<TorquePoint> points;
    std::vector<std::size_t> lines; // the line of each point
};

TorqueFileError UnreadableLine(std::size_t line) {
    return LineError(line, Translate("TorqueFile", "回転数と値の2つの数として読めません"));
}

// The header must read as text in the points' own columns. A file without a point is refused
// for that already.
std::optional<TorqueFileError> CheckHeader(const ParsedLines& parsed,
                                           std::optional<Separator> pointsSeparator) {
    if (!pointsSeparator)
        return std::nullopt;
    for (const HeaderLine& line : parsed.header) {
        if (HasNumberWherePointsDo(line.text, *pointsSeparator))
            return UnreadableLine(line.number);
    }
    return std::nullopt;
}

std::variant<ParsedLines, TorqueFileError> ParseLines(std::string_view text) {
    ParsedLines parsed;
    std::optional<Separator> pointsSeparator;
    std::size_t number = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = Trimmed(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (++number > kTorqueFileMaxLines) {
            return TorqueFileError{
                0,
                FillArguments(Translate("TorqueFile", "トルクファイルの行が多すぎます (%1行まで)"),
                              {std::to_string(kTorqueFileMaxLines)})};
        }
        if (line.empty())
            continue;
        const auto parsedLine = ParseLine(line);
        if (!parsedLine && parsed.points.empty()) {
            parsed.header.push_back({number, line});
            continue;
        }
        if (!parsedLine)
            return UnreadableLine(number);
        if (!pointsSeparator)
            pointsSeparator = parsedLine->separator;
        parsed.points.push_back(parsedLine->point);
        parsed.lines.push_back(number);
    }
    if (auto error = CheckHeader(parsed, pointsSeparator))
        return *error;
    return parsed;
}

// The unit the header names, N·m when it names none, or the error at the line that names a
// second one.
std::variant<TorqueColumn, TorqueFileError> HeaderColumn(const std::vector<HeaderLine>& header) {
    std::optional<TorqueColumn> named;
    for (const HeaderLine& line : header) {
        for (const TorqueColumn unit : UnitsNamedIn(line.text)) {
            if (named && *named != unit) {
                return LineError(line.number,
                                 Translate("TorqueFile", "見出しが2列目の単位を2つ挙げています "
                                                         "(N·m・kW・PS・hp のどれか1つにするか、"
                                                         "読み込むときに単位を選んでください)"));
            }
            named = unit;
        }
    }
    return named.value_or(TorqueColumn::TorqueNm);
}

void ConvertPower(std::vector<TorquePoint>& points, TorqueColumn column) {
    if (column == TorqueColumn::TorqueNm)
        return;
    const PowerUnit unit = column == TorqueColumn::PowerKw   ? PowerUnit::Kilowatt
                           : column == TorqueColumn::PowerPs ? PowerUnit::MetricHorsepower
                                                             : PowerUnit::Horsepower;
    for (TorquePoint& p : points) {
        if (p.rpm > 0)
            p.torqueNm = TorqueFromPower(p.rpm, p.torqueNm, unit);
    }
}

} // namespace

std::variant<TorqueCurve, TorqueFileError> ReadTorqueFile(std::string_view bytes,
                                                          TorqueColumn column) {
    if (bytes.size() > kTorqueFileMaxBytes) {
        return TorqueFileError{
            0, FillArguments(Translate("TorqueFile", "トルクファイルが大きすぎます (%1バイトまで)"),
                             {std::to_string(kTorqueFileMaxBytes)})};
    }
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    if (Trimmed(bytes).find_first_not_of("\n\r\t ") == std::string_view::npos)
        return FileError(VX_TRANSLATE_NOOP("TorqueFile", "トルクファイルが空です"));
    if (!LooksLikeText(bytes))
        return FileError(VX_TRANSLATE_NOOP("TorqueFile", "トルクファイルがテキストではありません"));
    auto parsed = ParseLines(bytes);
    if (auto* error = std::get_if<TorqueFileError>(&parsed))
        return *error;
    ParsedLines& lines = std::get<ParsedLines>(parsed);
    if (column == TorqueColumn::FromHeader) {
        auto named = HeaderColumn(lines.header);
        if (auto* error = std::get_if<TorqueFileError>(&named))
            return *error;
        column = std::get<TorqueColumn>(named);
    }
    ConvertPower(lines.points, column);
    if (const auto fault = CheckTorquePoints(lines.points)) {
        if (fault->kind == TorqueCurveFault::TooFewPoints)
            return TorqueFileError{0, TorqueCurveFaultText(fault->kind)};
        return LineError(lines.lines[fault->index], TorqueCurveFaultText(fault->kind));
    }
    return *TorqueCurve::FromPoints(std::move(lines.points));
}
