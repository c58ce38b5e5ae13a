#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <variant>

#include "analysis/AccelerationTexts.h"
#include "analysis/GearingSheet.h"
#include "core/NumberFormat.h"

// The sheet's acceleration page: the same model, figures and chart as the window's
// acceleration page, for the bike as the sheet's first page shows it.

namespace {

constexpr double kGap = 14;
constexpr double kChartAspect = 0.75;
constexpr int kChartFontPixels = 12;
const QColor kMuted(0x55, 0x55, 0x55);

QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}

// A typed figure as the sheet shows it, six significant digits at most.
QString Number(double value) {
    return Utf8(FormatGeneral(value, 6));
}

std::variant<ThrustSetup, std::string> SetupFor(const GearAnalysis& gearing,
                                                const PerformanceInputs& inputs) {
    auto model = PerformanceModel::Build(gearing, inputs);
    if (const auto* problem = std::get_if<std::string>(&model))
        return *problem;
    const PerformanceModel& built = std::get<PerformanceModel>(model);
    return ThrustSetup{built, built.Evaluate()};
}

// One figure of the run in the shown unit; nothing when the run never gets there.
struct Figure {
    std::optional<double> value;
    int decimals;
    QString unit;
};

QString FigureText(const Figure& figure) {
    if (!figure.value)
        return GearingSheet::tr("到達しない");
    return QStringLiteral("%1 %2").arg(*figure.value, 0, 'f', figure.decimals).arg(figure.unit);
}

// The change from `before` to `now`, signed, "±0" when it rounds to nothing.
QString DifferenceText(const Figure& now, const Figure& before) {
    if (!now.value || !before.value)
        return QStringLiteral("—");
    const double difference = *now.value - *before.value;
    const QString number = QString::number(std::abs(difference), 'f', now.decimals);
    const QString sign = number.toDouble() == 0 ? QStringLiteral("±")
                         : difference < 0       ? QStringLiteral("−")
                                                : QStringLiteral("+");
    return QStringLiteral("%1%2 %3").arg(sign, number, now.unit);
}

std::vector<Figure> FiguresOf(const PerformanceResult& result, SpeedUnit unit) {
    const QString speed = Utf8(SpeedUnitText(unit));
    const QString seconds = QStringLiteral("s");
    const auto shown = [unit](std::optional<double> kmh) {
        return kmh ? std::optional<double>(KmhToUnit(*kmh, unit)) : std::nullopt;
    };
    const std::optional<double> top =
        result.topSpeed.gear > 0 ? std::optional<double>(result.topSpeed.kmh) : std::nullopt;
    // A rider who reads mph knows the launch as 0–60 mph.
    const std::optional<double> launch =
        unit == SpeedUnit::Mph ? result.run.t60mphS : result.run.t100S;
    return {{shown(top), 1, speed},
            {launch, 2, seconds},
            {result.run.t200S, 2, seconds},
            {result.run.t400mS, 2, seconds},
            {shown(result.run.v400mKmh), 1, speed},
            {result.launchRpm, 0, QStringLiteral("rpm")}};
}

} // namespace

bool GearingSheet::HasAccelerationPage() const {
    return m_content.performance && !m_content.performance->torque.Empty();
}

void GearingSheet::BuildAcceleration() {
    if (!HasAccelerationPage())
        return;
    auto current = SetupFor(m_content.current, *m_content.performance);
    if (const auto* problem = std::get_if<std::string>(&current)) {
        m_thrustProblem = Utf8(*problem);
        return;
    }
    m_thrust = std::get<ThrustSetup>(std::move(current));
    BuildMoreAcceleration();
    // The reference runs on its own engine, never on this bike's.
    if (!m_content.reference || !m_content.referencePerformance ||
        m_content.referencePerformance->torque.Empty())
        return;
    auto reference = SetupFor(*m_content.reference, *m_content.referencePerformance);
    if (auto* made = std::get_if<ThrustSetup>(&reference))
        m_referenceThrust = std::move(*made);
}

// Each further setup runs on its own engine too; one without a curve has no figures.
void GearingSheet::BuildMoreAcceleration() {
    for (const GearingSheetContent::Other& other : m_content.moreReferences) {
        std::optional<ThrustSetup> thrust;
        if (other.performance && !other.performance->torque.Empty()) {
            auto made = SetupFor(other.gearing, *other.performance);
            if (auto* setup = std::get_if<ThrustSetup>(&made))
                thrust = std::move(*setup);
        }
        m_moreThrust.push_back(std::move(thrust));
    }
}

void GearingSheet::PaintAccelerationPage(QPainter& painter, QRectF area) const {
    const auto below = [&area](double y) {
        return QRectF(area.left(), y, area.width(), std::max(0.0, area.bottom() - y));
    };
    double y = area.top();
    y += PaintHeading(painter, below(y)) + kGap;
    y += PaintAccelerationTitle(painter, below(y));
    y += PaintInputs(painter, below(y), ModelInputs()) + kGap;
    if (!m_thrust) {
        painter.setFont(Font(12));
        painter.setPen(Qt::black);
        painter.drawText(below(y), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         m_thrustProblem);
        return;
    }
    y += PaintInputs(painter, below(y), Figures()) + kGap;
    y += PaintThrustTable(painter, below(y)) + kGap;
    const double chartHeight = std::min(area.width() * kChartAspect, area.bottom() - y);
    PaintThrustChart(painter, QRectF(area.left(), y, area.width(), chartHeight));
}

double GearingSheet::PaintAccelerationTitle(QPainter& painter, QRectF area) const {
    const QFont font = Font(16, true);
    const double height = QFontMetricsF(font).height() + 6;
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(area.left(), area.top(), area.width(), height),
                     Qt::AlignLeft | Qt::AlignTop, tr("加速"));
    return height;
}

std::vector<GearingSheet::Input> GearingSheet::ModelInputs() const {
    const PerformanceInputs& in = *m_content.performance;
    const std::vector<TorquePoint>& points = in.torque.Points();
    const TorquePoint peak = *std::max_element(
        points.begin(), points.end(),
        [](const TorquePoint& a, const TorquePoint& b) { return a.torqueNm < b.torqueNm; });
    return {
        {tr("トルクカーブ"),
         tr("%1 点、最大 %2 N·m (%3 rpm)")
             .arg(QString::number(points.size()), QString::number(peak.torqueNm, 'f', 1),
                  Number(peak.rpm)),
         true},
        {tr("質量 (車体・ライダー・燃料)"), Number(in.massKg) + QStringLiteral(" kg")},
        {tr("駆動系の効率"), Number(in.efficiency)},
        {tr("CdA"), Number(in.cdaM2) + QStringLiteral(" m²")},
        {tr("転がり抵抗係数"), Number(in.rollingResistance)},
        {tr("空気密度"), Number(in.airDensity) + QStringLiteral(" kg/m³")},
        {tr("発進時の加速度の上限"), Number(in.launchLimitG) + QStringLiteral(" g")},
        {tr("シフト時間"), Number(in.shiftTimeS) + QStringLiteral(" s")},
        {tr("発進回転数"), in.launchRpm ? Number(*in.launchRpm) + QStringLiteral(" rpm")
                                        : tr("自動 (最大トルクの回転数)")},
        {tr("スピードリミッター"),
         in.speedLimitKmh ? Number(*in.speedLimitKmh) + QStringLiteral(" km/h") : tr("なし")},
    };
}

// The run's figures; beside a reference each takes a whole line with the reference's figure
// and the change.
std::vector<GearingSheet::Input> GearingSheet::Figures() const {
    const QStringList names = AccelerationTexts::FigureNames(m_content.unit);
    const std::vector<Figure> now = FiguresOf(m_thrust->result, m_content.unit);
    // Beside several setups, each takes a line of its own under each figure: on one line
    // their names and figures would be cut off.
    const bool several = !m_moreThrust.empty();
    std::vector<Input> figures;
    for (std::size_t i = 0; i < now.size(); ++i) {
        QString value = FigureText(now[i]);
        if (i == 0)
            value += QStringLiteral(" (%1)").arg(
                AccelerationTexts::TopSpeedNote(m_thrust->result.topSpeed));
        if (!several && m_referenceThrust) {
            const Figure theirs = FiguresOf(m_referenceThrust->result, m_content.unit)[i];
            value +=
                QStringLiteral("   ") +
                tr("比較対象 %1、差 %2").arg(FigureText(theirs), DifferenceText(theirs, now[i]));
        } else if (!several && m_content.reference && i == 0) {
            value += QStringLiteral("   ") + tr("比較対象にはトルクカーブがありません");
        }
        figures.push_back({names[qsizetype(i)], value, i == 0 || m_referenceThrust || several});
        if (several)
            AddOtherFigures(figures, i);
    }
    return figures;
}

// Figure `i` of every compared setup, each on a line headed by its name, with the change
// against this bike's; a setup without a torque curve says so once.
void GearingSheet::AddOtherFigures(std::vector<Input>& figures, std::size_t i) const {
    const Figure now = FiguresOf(m_thrust->result, m_content.unit)[i];
    std::vector<std::pair<std::string, const std::optional<ThrustSetup>*>> others;
    if (m_content.reference)
        others.emplace_back(m_content.referenceName, &m_referenceThrust);
    for (std::size_t k = 0; k < m_moreThrust.size(); ++k)
        others.emplace_back(m_content.moreReferences[k].name, &m_moreThrust[k]);
    for (const auto& [name, thrust] : others) {
        const QString label = QStringLiteral("  ") + Utf8(name);
        if (!*thrust) {
            if (i == 0)
                figures.push_back({label, tr("トルクカーブがありません"), true});
            continue;
        }
        const Figure theirs = FiguresOf((*thrust)->result, m_content.unit)[i];
        figures.push_back(
            {label, tr("%1、差 %2").arg(FigureText(theirs), DifferenceText(theirs, now)), true});
    }
}

// One row per gear: its largest thrust and where, and its shift; the top gear has no shift.
double GearingSheet::PaintThrustTable(QPainter& painter, QRectF area) const {
    const SpeedUnit unit = m_content.unit;
    const ForceUnit force = ThrustUnit();
    const QStringList headers = AccelerationTexts::GearTableHeaders(unit, force);
    const PerformanceResult& result = m_thrust->result;
    std::vector<QStringList> rows;
    for (std::size_t i = 0; i < result.peaks.size(); ++i) {
        const GearThrustPeak& peak = result.peaks[i];
        QStringList row{
            Utf8(GearName(peak.gear)),
            QString::number(NewtonsToUnit(peak.thrustN, force), 'f', ForceUnitDecimals(force)),
            QString::number(KmhToUnit(peak.speedKmh, unit), 'f', 1)};
        if (i < result.shifts.size()) {
            const GearShiftPoint& shift = result.shifts[i];
            row << QString::number(KmhToUnit(shift.speedKmh, unit), 'f', 1)
                << QString::number(shift.rpm, 'f', 0) << QString::number(shift.rpmAfter, 'f', 0);
        } else {
            row << QStringLiteral("—") << QStringLiteral("—") << QStringLiteral("—");
        }
        rows.push_back(row);
    }
    return PaintTextTable(painter, area, headers, rows);
}

// The acceleration page's chart, drawn at the sheet's scale in the sheet's font, with every
// compared setup that has a torque curve of its own, as the window's page draws them.
void GearingSheet::PaintThrustChart(QPainter& painter, QRectF area) const {
    if (area.height() < 1)
        return;
    std::vector<const ThrustSetup*> others;
    if (m_referenceThrust)
        others.push_back(&*m_referenceThrust);
    for (const std::optional<ThrustSetup>& more : m_moreThrust) {
        if (more)
            others.push_back(&*more);
    }
    const ThrustChartPainter chart(*m_thrust, std::move(others), m_content.unit, ThrustUnit(),
                                   QSize(int(area.width()), int(area.height())));
    painter.save();
    painter.translate(area.topLeft());
    painter.setFont(Font(kChartFontPixels));
    chart.Paint(painter);
    painter.restore();
}

ForceUnit GearingSheet::ThrustUnit() const {
    return m_content.force.value_or(ShownForceUnit(m_content.unit, m_content.metricForce));
}
