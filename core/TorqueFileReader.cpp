#include "core/TorqueFileReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "core/NumberFormat.h"
#include "core/TextTranslation.h"
#include "core/TorqueFileHeader.h"
#include "core/Units.h"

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
    std::vector<double> values;
    Separator separator = Separator::Comma;
};

// Two fields or more, all numbers.
std::optional<ParsedLine> SplitBy(std::string_view line, Separator separator) {
    const std::vector<std::string_view> fields = Fields(Trimmed(line), separator);
    if (fields.size() < 2)
        return std::nullopt;
    ParsedLine parsed{{}, separator};
    for (const std::string_view field : fields) {
        const auto value = Number(field, DecimalCommaWith(separator));
        if (!value)
            return std::nullopt;
        parsed.values.push_back(*value);
    }
    return parsed;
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
    std::vector<std::vector<double>> rows;
    std::vector<std::size_t> lines; // the line of each point
    Separator separator = Separator::Comma;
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
        if (!parsedLine && parsed.rows.empty()) {
            parsed.header.push_back({number, line});
            continue;
        }
        // Every point has as many columns as the first.
        if (!parsedLine ||
            (!parsed.rows.empty() && parsedLine->values.size() != parsed.rows[0].size()))
            return UnreadableLine(number);
        if (!pointsSeparator)
            pointsSeparator = parsedLine->separator;
        parsed.rows.push_back(parsedLine->values);
        parsed.lines.push_back(number);
    }
    if (auto error = CheckHeader(parsed, pointsSeparator))
        return *error;
    parsed.separator = pointsSeparator.value_or(Separator::Comma);
    return parsed;
}

TorqueFileError TwoUnitsError(std::size_t line, std::size_t column) {
    return LineError(line, FillArguments(Translate("TorqueFile",
                                                   "見出しが%1列目の単位を2つ挙げています "
                                                   "(N·m・lb·ft・kgf·m・kW・PS・hp のどれか1つ"
                                                   "にするか、読み込むときに単位を選んでください)"),
                                         {std::to_string(column + 1)}));
}

// The unit a two-column file's header names for its values, N·m when it names none (assumed
// when it calls them torque), or the error at the line that names a second one.
std::variant<TorqueFileRead, TorqueFileError> TwoColumnUnit(const std::vector<HeaderLine>& header) {
    std::optional<TorqueColumn> named;
    bool torque = false;
    for (const HeaderLine& line : header) {
        torque = torque || NamesTorque(line.text);
        for (const TorqueColumn unit : UnitsNamedIn(line.text)) {
            if (named && *named != unit)
                return TwoUnitsError(line.number, 1);
            named = unit;
        }
    }
    TorqueFileRead read;
    read.unit = named.value_or(TorqueColumn::TorqueNm);
    read.unitAssumed = !named && torque;
    return read;
}

// What one column's header says its values are.
struct ColumnKind {
    std::optional<TorqueColumn> unit;
    bool torque = false; // torque, with or without a unit
    bool power = false;
};

// The line that names the columns: the last header line with a field for each.
const HeaderLine* ColumnHeader(const ParsedLines& parsed, std::size_t columns) {
    for (auto it = parsed.header.rbegin(); it != parsed.header.rend(); ++it) {
        if (Fields(it->text, parsed.separator).size() == columns)
            return &*it;
    }
    return nullptr;
}

// The column a file of several columns is read from, and as what: the first torque column, or
// the first power column when there is none; with a unit chosen, the first of its kind.
std::variant<TorqueFileRead, TorqueFileError>
ManyColumnUnit(const ParsedLines& parsed, std::size_t columns, TorqueColumn chosen) {
    const HeaderLine* header = ColumnHeader(parsed, columns);
    if (!header)
        return FileError(VX_TRANSLATE_NOOP(
            "TorqueFile",
            "3列以上のファイルには、どの列がトルクか出力かを示す見出しの行が必要です"));
    const std::vector<std::string_view> fields = Fields(header->text, parsed.separator);
    std::vector<ColumnKind> kinds;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::vector<TorqueColumn> units = UnitsNamedIn(fields[i]);
        if (units.size() > 1)
            return TwoUnitsError(header->number, i);
        ColumnKind kind;
        if (!units.empty())
            kind.unit = units[0];
        kind.torque =
            (kind.unit && IsTorqueUnit(*kind.unit)) || (!kind.unit && NamesTorque(fields[i]));
        // With the unit from the header, a power column must name its unit; with a unit chosen,
        // saying it is power is enough.
        kind.power = (kind.unit && !IsTorqueUnit(*kind.unit)) ||
                     (chosen != TorqueColumn::FromHeader && NamesPower(fields[i]));
        kinds.push_back(kind);
    }
    const bool wantPower = chosen != TorqueColumn::FromHeader && !IsTorqueUnit(chosen);
    TorqueFileRead read;
    // Engine speed comes first unless the header puts it elsewhere ("Time, RPM, Torque…").
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (NamesEngineSpeed(fields[i])) {
            read.rpmColumn = i;
            break;
        }
    }
    auto first = [&](bool power) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            if (i == read.rpmColumn)
                continue;
            if (power ? kinds[i].power : kinds[i].torque)
                return i;
        }
        return std::nullopt;
    };
    std::optional<std::size_t> column = first(wantPower);
    if (!column && chosen == TorqueColumn::FromHeader)
        column = first(true);
    if (!column)
        return LineError(header->number,
                         Translate("TorqueFile", "見出しにトルクの列も出力の列も見つかりません"));
    read.column = *column;
    if (chosen != TorqueColumn::FromHeader) {
        read.unit = chosen;
    } else {
        read.unit = kinds[*column].unit.value_or(TorqueColumn::TorqueNm);
        read.unitAssumed = !kinds[*column].unit;
    }
    return read;
}

double NmPer(TorqueColumn unit) {
    switch (unit) {
    case TorqueColumn::TorqueLbFt:
        return kNmPerPoundFoot;
    case TorqueColumn::TorqueKgfM:
        return kNmPerKilogramMetre;
    default:
        break;
    }
    return 1.0;
}

// The column's values in N·m: torque in another unit scaled, power turned into torque.
std::vector<TorquePoint> PointsOf(const ParsedLines& parsed, const TorqueFileRead& read) {
    const TorqueColumn unit = read.unit;
    std::vector<TorquePoint> points;
    for (const std::vector<double>& row : parsed.rows)
        points.push_back({row[read.rpmColumn], row[read.column]});
    if (IsTorqueUnit(unit) || unit == TorqueColumn::FromHeader) {
        const double scale = NmPer(unit);
        for (TorquePoint& p : points)
            p.torqueNm *= scale;
        return points;
    }
    const PowerUnit power = unit == TorqueColumn::PowerKw   ? PowerUnit::Kilowatt
                            : unit == TorqueColumn::PowerPs ? PowerUnit::MetricHorsepower
                                                            : PowerUnit::Horsepower;
    for (TorquePoint& p : points) {
        if (p.rpm > 0)
            p.torqueNm = TorqueFromPower(p.rpm, p.torqueNm, power);
    }
    return points;
}

TorqueMeasuredAt MeasuredAt(const std::vector<HeaderLine>& header) {
    for (const HeaderLine& line : header) {
        if (const TorqueMeasuredAt at = MeasuredAtNamedIn(line.text);
            at != TorqueMeasuredAt::Unknown)
            return at;
    }
    return TorqueMeasuredAt::Unknown;
}

std::string UnitText(TorqueColumn unit) {
    switch (unit) {
    case TorqueColumn::TorqueLbFt:
        return "lb·ft";
    case TorqueColumn::TorqueKgfM:
        return "kgf·m";
    case TorqueColumn::PowerKw:
        return "kW";
    case TorqueColumn::PowerPs:
        return "PS";
    case TorqueColumn::PowerHp:
        return "hp";
    default:
        break;
    }
    return "N·m";
}

} // namespace

std::variant<TorqueFileRead, TorqueFileError> ReadTorqueFileWithFacts(std::string_view bytes,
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
    const ParsedLines& lines = std::get<ParsedLines>(parsed);
    const std::size_t columns = lines.rows.empty() ? 2 : lines.rows[0].size();
    std::variant<TorqueFileRead, TorqueFileError> decided = TorqueFileRead{};
    if (columns > 2)
        decided = ManyColumnUnit(lines, columns, column);
    else if (column == TorqueColumn::FromHeader)
        decided = TwoColumnUnit(lines.header);
    else
        std::get<TorqueFileRead>(decided).unit = column;
    if (auto* error = std::get_if<TorqueFileError>(&decided))
        return *error;
    TorqueFileRead read = std::get<TorqueFileRead>(decided);
    read.columns = columns;
    read.measuredAt = MeasuredAt(lines.header);
    std::vector<TorquePoint> points = PointsOf(lines, read);
    if (const auto fault = CheckTorquePoints(points)) {
        if (fault->kind == TorqueCurveFault::TooFewPoints)
            return TorqueFileError{0, TorqueCurveFaultText(fault->kind)};
        return LineError(lines.lines[fault->index], TorqueCurveFaultText(fault->kind));
    }
    read.curve = *TorqueCurve::FromPoints(std::move(points));
    return read;
}

std::variant<TorqueCurve, TorqueFileError> ReadTorqueFile(std::string_view bytes,
                                                          TorqueColumn column) {
    auto read = ReadTorqueFileWithFacts(bytes, column);
    if (auto* error = std::get_if<TorqueFileError>(&read))
        return *error;
    return std::get<TorqueFileRead>(std::move(read)).curve;
}

std::vector<std::string> TorqueFileNotes(const TorqueFileRead& read) {
    std::vector<std::string> notes;
    if (read.columns > 2) {
        const char* kind = IsTorqueUnit(read.unit) ? VX_TRANSLATE_NOOP("TorqueFile", "トルク")
                                                   : VX_TRANSLATE_NOOP("TorqueFile", "出力");
        notes.push_back(
            FillArguments(Translate("TorqueFile", "%1列のうち %2列目の%3 (%4) を読み込みました"),
                          {std::to_string(read.columns), std::to_string(read.column + 1),
                           Translate("TorqueFile", kind), UnitText(read.unit)}));
    }
    if (read.unitAssumed)
        notes.push_back(
            Translate("TorqueFile", "見出しの「トルク」に単位がないため N·m として読みました"));
    if (read.measuredAt == TorqueMeasuredAt::RearWheel)
        notes.push_back(
            Translate("TorqueFile", "後輪で測ったカーブなので、駆動系の効率を 1 にしました"));
    return notes;
}

std::optional<std::string> CurveEndNote(const TorqueCurve& curve, double revLimit) {
    if (curve.Empty() || !(revLimit > 0) || curve.HighestRpm() >= revLimit)
        return std::nullopt;
    return FillArguments(
        Translate("TorqueFile", "カーブは %1 rpm で終わっています。それより上のシフトは推測です"),
        {FormatGeneral(curve.HighestRpm(), 6)});
}
