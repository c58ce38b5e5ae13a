#include "analysis/AccelerationTab.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <variant>

#include "analysis/AccelerationInputs.h"
#include "analysis/AccelerationTexts.h"
#include "analysis/ThrustChartWidget.h"
#include "core/Comparison.h"
#include "core/TorqueFileReader.h"

namespace {

// One figure of the run: its name, and its value in the shown unit (nothing: not reached).
struct Figure {
    QString name;
    std::optional<double> value;
    int decimals;
    QString unit;
};

QString Signed(double difference, int decimals) {
    const QString number = QString::number(std::abs(difference), 'f', decimals);
    if (number.toDouble() == 0)
        return QStringLiteral("±") + number;
    return (difference < 0 ? QStringLiteral("−") : QStringLiteral("+")) + number;
}

QString FigureText(const Figure& figure) {
    if (!figure.value)
        return AccelerationTab::tr("到達しない");
    return QStringLiteral("%1 %2").arg(*figure.value, 0, 'f', figure.decimals).arg(figure.unit);
}

QString DifferenceText(const Figure& now, const Figure& before) {
    if (!now.value || !before.value)
        return QStringLiteral("—");
    return QStringLiteral("%1 %2").arg(Signed(*now.value - *before.value, now.decimals), now.unit);
}

std::vector<Figure> FiguresOf(const PerformanceResult& result, SpeedUnit unit) {
    const QString speed = QString::fromStdString(SpeedUnitText(unit));
    const QString seconds = QStringLiteral("s");
    auto shown = [unit](std::optional<double> kmh) {
        return kmh ? std::optional<double>(KmhToUnit(*kmh, unit)) : std::nullopt;
    };
    std::optional<double> top;
    if (result.topSpeed.gear > 0)
        top = KmhToUnit(result.topSpeed.kmh, unit);
    const std::optional<double> launch =
        unit == SpeedUnit::Mph ? result.run.t60mphS : result.run.t100S;
    const QStringList names = AccelerationTexts::FigureNames(unit);
    return {{names[0], top, 1, speed},
            {names[1], launch, 2, seconds},
            {names[2], result.run.t200S, 2, seconds},
            {names[3], result.run.t400mS, 2, seconds},
            {names[4], shown(result.run.v400mKmh), 1, speed},
            {names[5], result.launchRpm, 0, QStringLiteral("rpm")}};
}

// The setup `gearing` makes with `inputs`, or why it makes none.
std::variant<ThrustSetup, std::string> SetupFor(const GearAnalysis& gearing,
                                                const PerformanceInputs& inputs) {
    auto model = PerformanceModel::Build(gearing, inputs);
    if (auto* problem = std::get_if<std::string>(&model))
        return *problem;
    const PerformanceModel& built = std::get<PerformanceModel>(model);
    return ThrustSetup{built, built.Evaluate()};
}

QTableWidget* MakeTable(QWidget* parent, const QString& name) {
    auto* table = new QTableWidget(parent);
    table->setObjectName(name);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    return table;
}

void SetRow(QTableWidget* table, int row, const QStringList& cells) {
    for (int column = 0; column < cells.size(); ++column)
        table->setItem(row, column, new QTableWidgetItem(cells[column]));
}

QString CsvField(QString text) {
    if (text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')))
        text = QLatin1Char('"') + text.replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
               QLatin1Char('"');
    return text;
}

void AppendCsv(const QTableWidget* table, QString& csv) {
    QStringList line;
    for (int column = 0; column < table->columnCount(); ++column)
        line << CsvField(table->horizontalHeaderItem(column)->text());
    csv += line.join(QLatin1Char(',')) + QLatin1Char('\n');
    for (int row = 0; row < table->rowCount(); ++row) {
        line.clear();
        for (int column = 0; column < table->columnCount(); ++column)
            line << CsvField(table->item(row, column) ? table->item(row, column)->text()
                                                      : QString());
        csv += line.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
}

} // namespace

AccelerationTab::AccelerationTab(QWidget* parent) : AnalysisPage(parent) {
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    m_inputs = new AccelerationInputs(this);
    top->addWidget(m_inputs, 0, Qt::AlignTop);
    top->addWidget(CreateResults(), 1);
    layout->addLayout(top);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("AccelerationMessage"));
    m_message->setWordWrap(true);
    layout->addWidget(m_message);
    m_notes = new QLabel(this);
    m_notes->setObjectName(QStringLiteral("AccelerationNotes"));
    m_notes->setWordWrap(true);
    layout->addWidget(m_notes);
    m_chart = new ThrustChartWidget(this);
    layout->addWidget(m_chart, 1);
    connect(m_inputs, &AccelerationInputs::Edited, this, [this] { OnInputsEdited(); });
    connect(m_inputs, &AccelerationInputs::ImportRequested, this,
            &AccelerationTab::ImportRequested);
    Evaluate();
}

QWidget* AccelerationTab::CreateResults() {
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    m_figures = MakeTable(box, QStringLiteral("AccelerationFigures"));
    m_gears = MakeTable(box, QStringLiteral("AccelerationGears"));
    layout->addWidget(CreateForceSwitch(box));
    auto* exports = new QHBoxLayout;
    auto* csv = new QPushButton(tr("表をCSVで保存(&V)..."), box);
    auto* png = new QPushButton(tr("グラフをPNGで保存(&G)..."), box);
    exports->addWidget(csv);
    exports->addWidget(png);
    exports->addStretch(1);
    layout->addWidget(m_figures);
    layout->addWidget(m_gears);
    layout->addLayout(exports);
    layout->addStretch(1);
    connect(csv, &QPushButton::clicked, this, &AccelerationTab::SaveCsvRequested);
    connect(png, &QPushButton::clicked, this, &AccelerationTab::SavePngRequested);
    return box;
}

// N or kgf while speeds are in km/h; with mph thrust is in lbf and there is nothing to choose,
// so the switch hides.
QWidget* AccelerationTab::CreateForceSwitch(QWidget* parent) {
    m_forceSwitch = new QWidget(parent);
    auto* layout = new QHBoxLayout(m_forceSwitch);
    layout->setContentsMargins(0, 0, 0, 0);
    m_forceBox = new QComboBox(m_forceSwitch);
    m_forceBox->setObjectName(QStringLiteral("ThrustUnit"));
    m_forceBox->addItem(QStringLiteral("N"));
    m_forceBox->addItem(QStringLiteral("kgf"));
    auto* label = new QLabel(tr("駆動力の単位(&F):"), m_forceSwitch);
    label->setBuddy(m_forceBox);
    layout->addWidget(label);
    layout->addWidget(m_forceBox);
    layout->addStretch(1);
    connect(m_forceBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_metricForce = index == 1 ? ForceUnit::KilogramForce : ForceUnit::Newton;
        Evaluate();
        emit MetricForceChosen(m_metricForce);
    });
    return m_forceSwitch;
}

void AccelerationTab::SetMetricForce(ForceUnit metric) {
    m_metricForce = metric == ForceUnit::KilogramForce ? metric : ForceUnit::Newton;
    const QSignalBlocker blocker(m_forceBox);
    m_forceBox->setCurrentIndex(m_metricForce == ForceUnit::KilogramForce ? 1 : 0);
    Evaluate();
}

void AccelerationTab::ShowExtras(const BikeExtras& extras) {
    m_held = extras.performance;
    m_inputs->Show(extras.performance.value_or(PerformanceInputs()));
    Evaluate();
}

BikeExtras AccelerationTab::Apply(BikeExtras extras) const {
    extras.performance = m_held;
    return extras;
}

void AccelerationTab::Follow(const GearAnalysis& current, std::vector<Other> others,
                             SpeedUnit unit) {
    m_current = current;
    m_others = std::move(others);
    m_unit = unit;
    m_forceSwitch->setHidden(unit == SpeedUnit::Mph);
    Evaluate();
}

std::optional<std::string> AccelerationTab::ImportTorque(std::string_view bytes) {
    return m_inputs->Import(bytes);
}

// Only inputs that make a whole set are kept and told; a half-typed row waits.
void AccelerationTab::OnInputsEdited() {
    const auto inputs = m_inputs->Inputs();
    if (const auto* held = std::get_if<PerformanceInputs>(&inputs)) {
        m_held = *held;
        Evaluate();
        emit Edited();
        return;
    }
    Evaluate();
}

QString AccelerationTab::MessageText() const {
    return m_message->isHidden() ? QString() : m_message->text();
}

void AccelerationTab::ShowMessage(const QString& text) {
    m_message->setText(text);
    m_message->setHidden(text.isEmpty());
}

std::optional<PerformanceResult> AccelerationTab::ReferenceResult() const {
    if (m_otherResults.empty())
        return std::nullopt;
    if (const auto* result = std::get_if<PerformanceResult>(&m_otherResults.front()))
        return *result;
    return std::nullopt;
}

void AccelerationTab::Evaluate() {
    m_result.reset();
    m_otherResults.clear();
    const auto inputs = m_inputs->Inputs();
    std::variant<ThrustSetup, std::string> current = std::string();
    if (const auto* problem = std::get_if<std::string>(&inputs))
        current = *problem;
    else if (std::get<PerformanceInputs>(inputs).torque.Empty())
        current = tr("加速を計算するには、エンジンのトルクカーブ (回転数と N·m の組を2点以上) "
                     "を表に入力するか、ファイルから読み込んでください。")
                      .toStdString();
    else
        current = SetupFor(m_current, std::get<PerformanceInputs>(inputs));
    // Each other setup runs on its own engine; the chart draws every one that has one.
    std::vector<ThrustSetup> others;
    for (const Other& other : m_others) {
        if (!other.inputs || other.inputs->torque.Empty()) {
            m_otherResults.emplace_back(
                tr("トルクカーブがありません。加速を比較するには、その車両に追加してください。")
                    .toStdString());
            continue;
        }
        auto made = SetupFor(other.gearing, *other.inputs);
        if (auto* problem = std::get_if<std::string>(&made)) {
            m_otherResults.emplace_back(*problem);
            continue;
        }
        m_otherResults.emplace_back(std::get<ThrustSetup>(made).result);
        others.push_back(std::move(std::get<ThrustSetup>(made)));
    }
    if (const auto* problem = std::get_if<std::string>(&current)) {
        ShowMessage(QString::fromStdString(*problem));
        m_chart->Show(std::nullopt, std::nullopt, m_unit, m_metricForce);
    } else {
        ShowMessage(QString());
        m_result = std::get<ThrustSetup>(current).result;
        m_chart->Show(std::get<ThrustSetup>(current), std::move(others), m_unit, m_metricForce);
    }
    FillGears();
    FillFigures();
    ShowNotes();
}

// What the rider should know about the curve: what its import decided, and where it stops
// short of the rev limit.
void AccelerationTab::ShowNotes() {
    QStringList notes = m_inputs->ImportNotes();
    const auto inputs = m_inputs->Inputs();
    if (const auto* held = std::get_if<PerformanceInputs>(&inputs)) {
        if (const auto end = CurveEndNote(held->torque, m_current.calculated.m_revLimit))
            notes << QString::fromStdString(*end);
    }
    m_notes->setText(notes.join(QLatin1Char('\n')));
    m_notes->setHidden(notes.isEmpty());
}

QString AccelerationTab::NotesText() const {
    return m_notes->isHidden() ? QString() : m_notes->text();
}

void AccelerationTab::FillGears() {
    const ForceUnit forceUnit = ShownForceUnit(m_unit, m_metricForce);
    m_gears->setColumnCount(6);
    m_gears->setHorizontalHeaderLabels(AccelerationTexts::GearTableHeaders(m_unit, forceUnit));
    const std::size_t gears = m_result ? m_result->peaks.size() : 0;
    m_gears->setRowCount(static_cast<int>(gears));
    for (std::size_t i = 0; i < gears; ++i) {
        const GearThrustPeak& peak = m_result->peaks[i];
        QStringList cells{QString::fromStdString(GearName(peak.gear)),
                          QString::number(NewtonsToUnit(peak.thrustN, forceUnit), 'f',
                                          ForceUnitDecimals(forceUnit)),
                          QString::number(KmhToUnit(peak.speedKmh, m_unit), 'f', 1)};
        if (i < m_result->shifts.size()) {
            const GearShiftPoint& shift = m_result->shifts[i];
            cells << QString::number(KmhToUnit(shift.speedKmh, m_unit), 'f', 1)
                  << QString::number(shift.rpm, 'f', 0) << QString::number(shift.rpmAfter, 'f', 0);
        } else {
            cells << QStringLiteral("—") << QStringLiteral("—") << QStringLiteral("—");
        }
        SetRow(m_gears, static_cast<int>(i), cells);
    }
}

// A column for this bike, then for each other setup its figure and the difference against
// this bike (what the change would do); a setup without a result says why in every row.
void AccelerationTab::FillFigures() {
    QStringList headers{tr("項目"), tr("この設定")};
    for (const Other& other : m_others)
        headers << QString::fromStdString(other.label) << tr("差");
    m_figures->setColumnCount(static_cast<int>(headers.size()));
    m_figures->setHorizontalHeaderLabels(headers);
    if (!m_result) {
        m_figures->setRowCount(0);
        return;
    }
    const std::vector<Figure> now = FiguresOf(*m_result, m_unit);
    m_figures->setRowCount(static_cast<int>(now.size()));
    for (std::size_t row = 0; row < now.size(); ++row) {
        QStringList cells{now[row].name, FigureText(now[row])};
        if (row == 0)
            cells[1] +=
                QStringLiteral(" (%1)").arg(AccelerationTexts::TopSpeedNote(m_result->topSpeed));
        for (const auto& other : m_otherResults) {
            if (const auto* result = std::get_if<PerformanceResult>(&other)) {
                const Figure theirs = FiguresOf(*result, m_unit)[row];
                cells << FigureText(theirs) << DifferenceText(theirs, now[row]);
            } else {
                cells << QString::fromStdString(std::get<std::string>(other))
                      << QStringLiteral("—");
            }
        }
        SetRow(m_figures, static_cast<int>(row), cells);
    }
    m_figures->resizeColumnsToContents();
}

std::string AccelerationTab::Csv() const {
    QString csv;
    AppendCsv(m_gears, csv);
    csv += QLatin1Char('\n');
    AppendCsv(m_figures, csv);
    return csv.toStdString();
}

// Every shown setup runs on its own engine: a file on its sidecar's, the saved version and the
// pairs on this bike's.
void AccelerationTab::FollowSetups(const Comparison& comparison) {
    std::vector<Other> others;
    for (std::size_t k = 1; k < comparison.ShownCount(); ++k) {
        others.push_back({comparison.Analyses()[k], comparison.Shown(k).extras.performance,
                          comparison.Labels()[k]});
    }
    Follow(comparison.Current(), std::move(others), comparison.Cruise().Unit());
}
