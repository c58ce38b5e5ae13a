#include "app/SprocketsReport.h"

#include <algorithm>
#include <cmath>

#include "core/GearTableFormats.h"
#include "core/NumberFormat.h"
#include "core/TextTranslation.h"
#include "core/TopSpeedCalculator.h"
#include "core/VisibleText.h"

namespace {

constexpr const char* kCsvHeader =
    "front,rear,ratio,ratio_change_percent,top_speed,cruise_rpm,links_exact,links_needed,"
    "axle_move_mm,fits_current_chain,hunting_tooth,speedo_reads,speedo_error_percent,"
    "needed_chain_fits\n";

// The aligned text's headings, in the CSV's column order.
constexpr const char* kHeadings[] = {
    VX_TRANSLATE_NOOP("SprocketsReport", "前"),
    VX_TRANSLATE_NOOP("SprocketsReport", "後"),
    VX_TRANSLATE_NOOP("SprocketsReport", "比"),
    VX_TRANSLATE_NOOP("SprocketsReport", "変化 %"),
    VX_TRANSLATE_NOOP("SprocketsReport", "最高速 (%1)"),
    VX_TRANSLATE_NOOP("SprocketsReport", "巡航 rpm"),
    VX_TRANSLATE_NOOP("SprocketsReport", "リンク数"),
    VX_TRANSLATE_NOOP("SprocketsReport", "必要リンク"),
    VX_TRANSLATE_NOOP("SprocketsReport", "車軸移動 mm"),
    VX_TRANSLATE_NOOP("SprocketsReport", "現チェーン"),
    VX_TRANSLATE_NOOP("SprocketsReport", "ハンチング"),
    VX_TRANSLATE_NOOP("SprocketsReport", "メーター表示"),
    VX_TRANSLATE_NOOP("SprocketsReport", "メーター誤差 %"),
    VX_TRANSLATE_NOOP("SprocketsReport", "必要リンクで収まる"),
};

// FormatFixed, without the sign of a value that rounds to zero ("-0.0"). A figure that is not
// finite reads "---" as the gear table's do, never "inf" or "nan".
std::string Fixed(double value, int decimals) {
    if (!std::isfinite(value))
        return kUnknownSpeedText;
    std::string text = FormatFixed(value, decimals);
    if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return text;
}

std::string Fixed(const std::optional<double>& value, int decimals) {
    return value ? Fixed(*value, decimals) : std::string();
}

std::string Flag(bool value, bool forCsv) {
    return forCsv ? (value ? "1" : "0") : (value ? "o" : "-");
}

std::string Padded(const std::string& text, int width) {
    return std::string(static_cast<std::size_t>(std::max(0, width - DisplayWidth(text))), ' ') +
           text;
}

std::string AlignedLine(const std::vector<std::string>& cells, const std::vector<int>& widths) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i)
        line += (i == 0 ? "" : "  ") + Padded(cells[i], widths[i]);
    while (line.ends_with(' '))
        line.pop_back();
    return line + "\n";
}

} // namespace

std::vector<std::string> SprocketsReport::Cells(const PairFigures& f, bool forCsv) const {
    const auto speed =
        f.topSpeedKmh ? std::optional(KmhToUnit(*f.topSpeedKmh, m_unit)) : std::nullopt;
    const auto& speedo = f.speedoIndicatedOverTrue;
    std::vector<std::string> cells = {std::to_string(f.pair.front),
                                      std::to_string(f.pair.rear),
                                      Fixed(f.ratio, 4),
                                      Fixed(f.ratioChangePercent, 2),
                                      Fixed(speed, 1),
                                      Fixed(f.cruiseRpm, 0)};
    const auto& chain = f.chain;
    if (chain) {
        cells.insert(cells.end(),
                     {Fixed(chain->linksExact, 2),
                      chain->advised ? std::to_string(chain->advised->links) : std::string(),
                      Fixed(chain->axleMoveMm, 1),
                      Flag(chain->verdict == ChainFit::Verdict::FitsCurrentChain, forCsv)});
    } else {
        cells.insert(cells.end(), 4, std::string());
    }
    cells.push_back(Flag(f.huntingTooth, forCsv));
    cells.push_back(speedo ? Fixed(100 * *speedo, 1) : std::string());
    cells.push_back(speedo ? Fixed((*speedo - 1) * 100, 2) : std::string());
    // Last, so that a reader of the older columns finds them where they were.
    cells.push_back(chain ? Flag(chain->AdvisedChainFits(), forCsv) : std::string());
    return cells;
}

std::string SprocketsReport::Csv() const {
    std::string text = kCsvHeader;
    for (const PairFigures& f : m_pairs) {
        const std::vector<std::string> cells = Cells(f, true);
        for (std::size_t i = 0; i < cells.size(); ++i)
            text += (i == 0 ? "" : ",") + cells[i];
        text += '\n';
    }
    return text;
}

std::string SprocketsReport::AlignedText(const std::string& name) const {
    std::vector<std::string> headings;
    for (const char* heading : kHeadings)
        headings.push_back(
            FillArguments(Translate("SprocketsReport", heading), {SpeedUnitText(m_unit)}));
    std::vector<std::vector<std::string>> rows;
    for (const PairFigures& f : m_pairs)
        rows.push_back(Cells(f, false));
    std::vector<int> widths;
    for (const std::string& heading : headings)
        widths.push_back(DisplayWidth(heading));
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], DisplayWidth(row[i]));
    }
    std::string text = VisibleText(name) + "\n" + AlignedLine(headings, widths);
    for (const auto& row : rows)
        text += AlignedLine(row, widths);
    if (rows.empty())
        text += Translate("SprocketsReport", "条件に合う組み合わせはありません") + "\n";
    return text;
}
