#include "ride/RideEventTable.h"

#include <algorithm>
#include <cmath>

#include "core/GearTableFormats.h"
#include "core/NumberFormat.h"
#include "core/TextTranslation.h"
#include "core/VisibleText.h"

namespace {

// Fixed columns before the setups' own, and the columns each setup has.
constexpr std::size_t kFixedColumns = 5;
constexpr std::size_t kSetupColumns = 3; // gear, rpm, over the limit

std::string Fixed(double value, int decimals) {
    if (!std::isfinite(value))
        return "-";
    return FormatFixed(value, decimals);
}

std::string Padded(const std::string& text, int width, bool right) {
    const std::string pad(static_cast<std::size_t>(std::max(0, width - DisplayWidth(text))), ' ');
    return right ? pad + text : text + pad;
}

} // namespace

std::string RideEventTable::KindText(RideEventKind kind) {
    return kind == RideEventKind::Corner ? Translate("RideEventTable", "コーナー")
                                         : Translate("RideEventTable", "ストレートエンド");
}

std::string GearRuleText(GearRule rule) {
    switch (rule) {
    case GearRule::FromRpm:
        return Translate("RideEventTable",
                         "ギアはログの回転数と速度の比から読み取り、他のセットアップは同じギア");
    case GearRule::ShiftPoints:
        return Translate("RideEventTable", "ギアは加速モデルの最適シフトポイントから");
    case GearRule::LowestUnderLimit:
        break;
    }
    return Translate("RideEventTable", "ギアはレブリミット以下で回る最も低いギア");
}

std::string PullRuleText(const SetupRideStats& stats) {
    if (!stats.pullRpm || stats.pullRule == PullRule::None)
        return Translate("RideEventTable",
                         "コーナーの琥珀色なし: トルクカーブも回転数の下限もありません");
    const std::string rpm = FormatFixed(*stats.pullRpm, 0);
    if (stats.pullRule == PullRule::RiderFloor)
        return FillArguments(
            Translate("RideEventTable",
                      "コーナーの琥珀色: 設定した下限 %1 rpm を下回る (トルクカーブなし)"),
            {rpm});
    return FillArguments(
        Translate("RideEventTable",
                  "コーナーの琥珀色: トルクカーブがピークの 85 % に届く %1 rpm を下回る"),
        {rpm});
}

RideEventTable::RideEventTable(const RideResult& result, const std::vector<std::string>& labels,
                               SpeedUnit unit)
    : m_setups(labels.size()) {
    m_header = {"#", Translate("RideEventTable", "種類"), Translate("RideEventTable", "時間 (s)"),
                Translate("RideEventTable", "距離 (m)"),
                FillArguments(Translate("RideEventTable", "速度 (%1)"), {SpeedUnitText(unit)})};
    for (const std::string& label : labels) {
        m_header.push_back(Translate("RideEventTable", "ギア") + " - " + label);
        m_header.push_back(Translate("RideEventTable", "回転数") + " - " + label);
        m_header.push_back(Translate("RideEventTable", "リミッター超") + " - " + label);
    }
    for (std::size_t e = 0; e < result.events.size(); ++e) {
        const RideEventRow& event = result.events[e];
        std::vector<std::string> row = {std::to_string(e + 1), KindText(event.kind),
                                        Fixed(event.timeS, 2), Fixed(event.distanceM, 0),
                                        Fixed(KmhToUnit(event.speedKmh, unit), 1)};
        for (std::size_t s = 0; s < labels.size() && s < event.setups.size(); ++s) {
            const SetupMoment& m = event.setups[s];
            row.push_back(m.gear > 0 ? std::to_string(m.gear) : "-");
            row.push_back(Fixed(m.rpm, 0));
            row.push_back(m.overRev ? "1" : "0");
        }
        m_rows.push_back(std::move(row));
    }
}

std::string RideEventTable::Csv() const {
    std::string text = CsvLine(m_header);
    for (const auto& row : m_rows)
        text += CsvLine(row);
    return text;
}

std::string RideEventTable::AlignedText() const {
    // The terminal shows gear and rpm; the flag column becomes a mark after the rpm.
    const auto shown = [&](const std::vector<std::string>& fields, bool header) {
        std::vector<std::string> out(fields.begin(), fields.begin() + kFixedColumns);
        for (std::size_t s = 0; s < m_setups; ++s) {
            const std::size_t at = kFixedColumns + s * kSetupColumns;
            out.push_back(VisibleText(fields[at]));
            const bool over = !header && fields[at + 2] == "1";
            out.push_back(VisibleText(fields[at + 1]) + (over ? kAboveRevLimitMark : ""));
        }
        return out;
    };
    std::vector<std::vector<std::string>> lines{shown(m_header, true)};
    bool anyOver = false;
    for (const auto& row : m_rows) {
        lines.push_back(shown(row, false));
        for (std::size_t s = 0; s < m_setups; ++s)
            anyOver = anyOver || row[kFixedColumns + s * kSetupColumns + 2] == "1";
    }
    std::vector<int> widths(lines.front().size(), 0);
    for (const auto& line : lines) {
        for (std::size_t i = 0; i < line.size(); ++i)
            widths[i] = std::max(widths[i], DisplayWidth(line[i]));
    }
    std::string text;
    for (const auto& line : lines) {
        std::string out;
        for (std::size_t i = 0; i < line.size(); ++i)
            out += (i == 0 ? "" : "  ") + Padded(line[i], widths[i], i != 1);
        while (out.ends_with(' '))
            out.pop_back();
        text += out + "\n";
    }
    if (anyOver)
        text += FillArguments(Translate("RideEventTable",
                                        "%1 レブリミットを超えます: リミッターに当たるので、"
                                        "より高いギアリングか、もう1段のギアが必要です"),
                              {kAboveRevLimitMark}) +
                "\n";
    return text;
}
