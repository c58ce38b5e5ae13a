#include "analysis/SpeedometerTab.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>

#include "analysis/SpeedometerInputs.h"
#include "core/Comparison.h"
#include "core/InputRanges.h"
#include "core/SpeedoCalibration.h"
#include "core/SprocketGrid.h"
#include "core/TyreSize.h"
#include "core/WheelCircumference.h"

namespace {

QString Number(double value, int decimals) {
    return QLocale::c().toString(value, 'f', decimals);
}

QString Signed(double value, int decimals) {
    const QString text = Number(value, decimals);
    return value > 0 && text != Number(0, decimals) ? QStringLiteral("+") + text : text;
}

QLabel* ResultLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

std::vector<SpeedoCalibration::Point> CalibrationPoints(const BikeExtras& extras) {
    std::vector<SpeedoCalibration::Point> points;
    if (extras.speedometer) {
        for (const CalibrationPoint& p : extras.speedometer->calibration)
            points.push_back({p.dash, p.gps});
    }
    return points;
}

} // namespace

SpeedometerTab::SpeedometerTab(QWidget* parent) : AnalysisPage(parent) {
    auto* layout = new QVBoxLayout(this);
    m_inputs = new SpeedometerInputs(this);
    layout->addWidget(m_inputs);
    layout->addWidget(CreateChange());
    auto* calibration = new QGroupBox(tr("GPS による校正"), this);
    auto* calibrationLayout = new QVBoxLayout(calibration);
    m_calibration = ResultLabel(calibration, "CalibrationResult");
    calibrationLayout->addWidget(m_calibration);
    layout->addWidget(calibration);
    layout->addStretch(1);
    connect(m_inputs, &SpeedometerInputs::Edited, this, [this] {
        ShowResults();
        emit Edited();
    });
    ShowResults();
}

QWidget* SpeedometerTab::CreateChange() {
    auto* group = new QGroupBox(tr("交換後のメーター"), this);
    auto* layout = new QFormLayout(group);
    m_pairLine = ResultLabel(group, "SpeedoPair");
    m_tyre = new QLineEdit(group);
    m_tyre->setObjectName(QStringLiteral("RearTyre"));
    m_tyre->setPlaceholderText(tr("例: 180/55ZR17 (空欄: 今のタイヤ)"));
    m_change = ResultLabel(group, "SpeedoChange");
    layout->addRow(tr("スプロケット:"), m_pairLine);
    layout->addRow(tr("新しいリアタイヤ(&T):"), m_tyre);
    layout->addRow(m_change);
    connect(m_tyre, &QLineEdit::textChanged, this, [this] { ShowResults(); });
    return group;
}

void SpeedometerTab::ShowExtras(const BikeExtras& extras) {
    m_inputs->Show(extras);
    ShowResults();
}

BikeExtras SpeedometerTab::Apply(BikeExtras extras) const {
    return m_inputs->Apply(std::move(extras));
}

void SpeedometerTab::Follow(const VehicleSpec& calculated, SpeedUnit unit) {
    m_calculated = calculated;
    m_unit = unit;
    ShowResults();
}

void SpeedometerTab::SetPair(const std::optional<SprocketPair>& pair) {
    m_pair = pair;
    ShowResults();
}

void SpeedometerTab::SetTyre(const QString& printed) {
    m_tyre->setText(printed);
}

std::optional<double> SpeedometerTab::RecordCircumferenceMm() const {
    if (!(m_calculated.m_outerDiameter > 0))
        return std::nullopt;
    return TrueCircumferenceMm(m_calculated.m_outerDiameter);
}

std::optional<SpeedometerError> SpeedometerTab::Error() const {
    const auto sensor = m_inputs->Apply({}).speedometer.value_or(SpeedometerExtras{}).sensor;
    const auto current = SprocketGrid::CurrentPair(m_calculated);
    const auto circumference = RecordCircumferenceMm();
    if (!sensor || !current || !circumference)
        return std::nullopt;
    const SprocketPair after = m_pair.value_or(*current);
    SpeedometerError::Change change{current->Ratio(), after.Ratio(), *circumference,
                                    *circumference};
    const QString printed = m_tyre->text().trimmed();
    if (!printed.isEmpty()) {
        const auto tyre = TyreSize::Parse(printed.toStdString());
        if (!tyre)
            return std::nullopt;
        change.rearCircumferenceAfter = tyre->CircumferenceMm();
    }
    const auto fit = Calibration();
    return SpeedometerError(*sensor, change, fit ? fit->DashOverTrue() : 1.0);
}

std::optional<SpeedoCalibration> SpeedometerTab::Calibration() const {
    return SpeedoCalibration::Fit(CalibrationPoints(m_inputs->Apply({})));
}

QString SpeedometerTab::ChangeText() const {
    const auto sensor = m_inputs->Apply({}).speedometer.value_or(SpeedometerExtras{}).sensor;
    if (!sensor)
        return tr("速度センサーの位置を選ぶと、交換後のメーターの誤差を出します。");
    if (!SprocketGrid::CurrentPair(m_calculated) || !RecordCircumferenceMm())
        return tr("フォームにドライブとドリブンの歯数、タイヤの大きさを入れてください。");
    QStringList lines;
    const QString printed = m_tyre->text().trimmed();
    if (!printed.isEmpty()) {
        const auto tyre = TyreSize::Parse(printed.toStdString());
        if (!tyre)
            return QString::fromStdString(TyreSize::RefusalMessage(printed.toStdString()));
        lines << tr("新しいタイヤの外周: %1 mm (今のタイヤ %2 mm)")
                     .arg(Number(tyre->CircumferenceMm(), 0), Number(*RecordCircumferenceMm(), 0));
        if (tyre->aspectAssumed)
            lines << tr("インチ幅の表記には扁平率がないので、100 % としました。");
    }
    const SpeedometerError error = *Error();
    const QString unit = QString::fromStdString(SpeedUnitText(m_unit));
    lines << tr("交換による表示の変化: %1 %").arg(Signed(error.ChangePercent(), 1));
    // The corrector has to undo the error the dash has today as well as the change's.
    if (const auto fit = Calibration())
        lines << tr("今のメーターの誤差 (GPS で測定): %1 %").arg(Signed(fit->ErrorPercent(), 1));
    else
        lines << tr("GPS との比較がないので、今のメーターは正確として計算しています。");
    lines << tr("交換後、真の 100 %1 のときのメーター表示: %2 %1")
                 .arg(unit, Number(error.ReadingAtTrue100(), 1));
    lines << tr("交換後のメーターの誤差: %1 %").arg(Signed(error.ErrorPercent(), 1));
    lines << tr("メーターを正しくするスピードコレクターの設定: %1 %")
                 .arg(Signed(error.CorrectorPercent(), 1));
    return lines.join(u'\n');
}

QString SpeedometerTab::CalibrationText() const {
    const BikeExtras extras = m_inputs->Apply({});
    QStringList lines;
    const std::vector<SpeedoCalibration::Point> points = CalibrationPoints(extras);
    const bool rolloutInRange =
        extras.tyreRolloutMm && InputRanges::kRolloutMm.Holds(*extras.tyreRolloutMm);
    bool rolloutShown = false;
    if (const auto problem = SpeedoCalibration::Check(points)) {
        lines << QString::fromStdString(*problem);
    } else if (const auto fit = SpeedoCalibration::Fit(points)) {
        lines << tr("GPS で測ったメーターの誤差: %1 %").arg(Signed(fit->ErrorPercent(), 1));
        lines << tr("メーターはわざと高めに表示するよう作られていることが多く、"
                    "この誤差がすべてタイヤによるものとは限りません。");
        const QString implied = ImpliedRolloutText(*fit);
        if (!implied.isEmpty()) {
            lines << implied;
            rolloutShown = rolloutInRange;
        }
    } else {
        lines << tr("メーター表示と GPS 速度の組を入れると、メーターの実際の誤差を出します。");
    }
    if (extras.tyreRolloutMm && !rolloutInRange)
        // The Gears tab does not roll on it either (GearAnalysisWindow::UsesRollout).
        lines << QString::fromStdString(OutOfRangeText(tr("実測のロールアウト").toStdString(),
                                                       *extras.tyreRolloutMm,
                                                       InputRanges::kRolloutMm, "mm"));
    else if (!rolloutShown)
        lines << (extras.tyreRolloutMm
                      ? tr("実測のロールアウト: %1 mm").arg(Number(*extras.tyreRolloutMm, 0))
                      : tr("実測のロールアウトはまだありません。"));
    return lines.join(u'\n');
}

// Only a dash that counts the rear tyre's turns says anything of its circumference, and then
// only as a bound: it is set beside the measured roll-out, which is the figure to trust.
QString SpeedometerTab::ImpliedRolloutText(const SpeedoCalibration& fit) const {
    const BikeExtras extras = m_inputs->Apply({});
    const auto sensor = extras.speedometer.value_or(SpeedometerExtras{}).sensor;
    const auto circumference = RecordCircumferenceMm();
    if (!sensor || !circumference)
        return {};
    const auto implied = fit.ImpliedRearCircumference(*sensor, *circumference);
    if (!implied)
        return {};
    const QString text =
        tr("誤差がすべてタイヤによるとした場合の外周: %1 mm").arg(Number(*implied, 0));
    if (extras.tyreRolloutMm && InputRanges::kRolloutMm.Holds(*extras.tyreRolloutMm))
        return text + tr(" (実測のロールアウト %1 mm、サイズから計算 %2 mm)")
                          .arg(Number(*extras.tyreRolloutMm, 0), Number(*circumference, 0));
    return text + tr(" (サイズから計算 %1 mm)").arg(Number(*circumference, 0));
}

void SpeedometerTab::ShowResults() {
    const auto current = SprocketGrid::CurrentPair(m_calculated);
    const auto shown = m_pair ? m_pair : current;
    m_pairLine->setText(shown ? tr("フロント %1 / リア %2").arg(shown->front).arg(shown->rear) +
                                    (m_pair ? QString() : tr(" (今の組み合わせ)"))
                              : QStringLiteral("—"));
    m_change->setText(ChangeText());
    m_calibration->setText(CalibrationText());
}

// The pair chosen on the Sprockets page is worked out only while it is compared: once the
// comparison stops, the page goes back to the current pair instead of a pair no page shows.
void SpeedometerTab::FollowSetups(const Comparison& comparison) {
    if (m_pair && !comparison.Setups().FindPair(*m_pair))
        m_pair.reset();
    Follow(comparison.Calculated(), comparison.Cruise().Unit());
}
