#include "core/GearTableFormats.h"

#include <algorithm>
#include <cstdint>

#include "core/TextTranslation.h"
#include "core/VisibleText.h"

namespace {

std::string TsvLine(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i)
        line += (i == 0 ? "" : "\t") + fields[i];
    return line + "\n";
}

// The columns of the clipboard and the CSV: with other setups, each number is followed by each
// other setup's value and its change against the current one, each in a column of its own so
// a spreadsheet reads them as numbers; the flag of a cruise rpm above the rev limit comes
// last, so the columns before it keep their places. With the setups' labels, every header
// names its setup; without them, the other setup is "the reference".
std::vector<std::string> HeaderFields(const GearTable& table, bool withFileColumn) {
    std::vector<std::string> fields;
    if (withFileColumn)
        fields.push_back(Translate("GearTable", "ファイル"));
    const std::vector<std::string>& labels = table.Labels();
    const bool named = labels.size() == table.OtherCount() + 1;
    for (std::size_t i = 0; i < table.Headers().size(); ++i) {
        const std::string& header = table.Headers()[i];
        if (i == GearTable::Gear || !table.HasReference()) {
            fields.push_back(header);
            continue;
        }
        if (!named) {
            fields.push_back(header);
            fields.push_back(FillArguments(Translate("GearTable", "%1 基準"), {header}));
            fields.push_back(FillArguments(Translate("GearTable", "%1 変化 (%)"), {header}));
            continue;
        }
        fields.push_back(header + " - " + labels[0]);
        for (std::size_t k = 1; k < labels.size(); ++k) {
            fields.push_back(header + " - " + labels[k]);
            fields.push_back(FillArguments(Translate("GearTable", "%1 変化 (%)"), {header}) +
                             " - " + labels[k]);
        }
    }
    fields.push_back(kOverRevLimitColumn);
    return fields;
}

std::vector<std::string> RowFields(const GearTable& table, std::size_t r, const std::string* file) {
    const auto& row = table.Rows()[r];
    std::vector<std::string> fields;
    if (file != nullptr)
        fields.push_back(*file);
    for (std::size_t i = 0; i < row.size(); ++i) {
        fields.push_back(row[i].value);
        if (i == GearTable::Gear)
            continue;
        for (const GearTable::Other& other : row[i].others) {
            fields.push_back(other.value);
            fields.push_back(other.change);
        }
    }
    fields.push_back(table.AboveRevLimit(r) ? "1" : "0");
    return fields;
}

// A cruise rpm above the rev limit carries a mark that the line under the table explains.
std::string MarkedText(const GearTable::Cell& cell) {
    const std::string text = GearTable::CombinedText(cell);
    return cell.aboveRevLimit ? text + kAboveRevLimitMark : text;
}

bool IsWide(std::uint32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || c >= 0x20000;
}

std::string Padded(const std::string& text, int width, bool right) {
    const std::string pad(static_cast<std::size_t>(std::max(0, width - DisplayWidth(text))), ' ');
    return right ? pad + text : text + pad;
}

// A field with a control character is quoted and shows it as an escape, as the terminal
// text does, so a CSV printed on a terminal cannot drive it or forge a row.
std::string CsvField(const std::string& rawText) {
    const bool controls = HoldsControlCharacters(rawText);
    if (!controls && rawText.find_first_of(",\"") == std::string::npos)
        return rawText;
    const std::string text = controls ? VisibleText(rawText) : rawText;
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + "\"";
}

} // namespace

std::string CsvLine(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i)
        line += (i == 0 ? "" : ",") + CsvField(fields[i]);
    return line + "\n";
}

int DisplayWidth(const std::string& utf8) {
    int width = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        std::uint32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + k < utf8.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        width += IsWide(c) ? 2 : 1;
        i += static_cast<std::size_t>(length);
    }
    return width;
}

std::string GearTableTsv(const GearTable& table) {
    if (table.Rows().empty())
        return GearTable::NoGearText() + "\n";
    std::string text = TsvLine(HeaderFields(table, false));
    for (std::size_t r = 0; r < table.Rows().size(); ++r)
        text += TsvLine(RowFields(table, r, nullptr));
    return text;
}

std::string GearTableCsvHeader(const GearTable& table, bool withFileColumn) {
    return CsvLine(HeaderFields(table, withFileColumn));
}

std::string GearTableCsvRows(const GearTable& table, const std::string* file) {
    std::string text;
    for (std::size_t r = 0; r < table.Rows().size(); ++r)
        text += CsvLine(RowFields(table, r, file));
    return text;
}

std::string GearTableCsv(const GearTable& table) {
    return GearTableCsvHeader(table, false) + GearTableCsvRows(table);
}

namespace {

// Which parenthesis belongs to which setup: the aligned text's cells carry the others' figures
// in their order without naming them.
std::string Legend(const GearTable& table) {
    const std::vector<std::string>& labels = table.Labels();
    if (!table.HasReference() || labels.size() != table.OtherCount() + 1)
        return {};
    std::string others;
    for (std::size_t k = 1; k < labels.size(); ++k)
        others += (k == 1 ? "" : "; ") + labels[k];
    return VisibleText(
               FillArguments(Translate("GearTable", "括弧内は順に %1 の値と、%2 に対する変化です"),
                             {others, labels[0]})) +
           "\n";
}

} // namespace

std::string GearTableAlignedText(const std::string& name, const GearTable& table) {
    std::string text = VisibleText(name) + "\n" + Legend(table);
    if (table.Rows().empty())
        return text + GearTable::NoGearText() + "\n";
    // A column with a mark keeps its place in every row, so the digits stay right-aligned
    // with the mark hanging past them.
    std::vector<bool> marked(table.Headers().size(), false);
    for (const auto& row : table.Rows()) {
        for (std::size_t i = 0; i < row.size(); ++i)
            marked[i] = marked[i] || row[i].aboveRevLimit;
    }
    auto cellText = [&](const GearTable::Cell& cell, std::size_t column) {
        const std::string text = MarkedText(cell);
        return marked[column] && !cell.aboveRevLimit && !text.empty() ? text + " " : text;
    };
    std::vector<int> widths;
    for (const std::string& header : table.Headers())
        widths.push_back(DisplayWidth(header));
    for (const auto& row : table.Rows()) {
        for (std::size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], DisplayWidth(cellText(row[i], i)));
    }
    auto line = [&](auto cellText) {
        std::string out;
        for (std::size_t i = 0; i < widths.size(); ++i)
            out += (i == 0 ? "" : "  ") + Padded(cellText(i), widths[i], i != GearTable::Gear);
        while (out.ends_with(' '))
            out.pop_back();
        return out + "\n";
    };
    text += line([&](std::size_t i) { return table.Headers()[i]; });
    for (const auto& row : table.Rows())
        text += line([&](std::size_t i) { return cellText(row[i], i); });
    if (table.AnyAboveRevLimit()) {
        text += FillArguments(Translate("GearTable", "%1 レブリミットを超える回転数です"),
                              {kAboveRevLimitMark}) +
                "\n";
    }
    return text;
}
