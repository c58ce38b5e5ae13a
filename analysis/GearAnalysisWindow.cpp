#include "analysis/GearAnalysisWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "analysis/ShiftChartWidget.h"
#include "core/CruiseSpeed.h"
#include "core/PlausibilityNotes.h"
#include "framework/UserInterface.h"
#include "widgets/ElidedLabel.h"
#include "widgets/WindowPlace.h"

namespace {

// The cruising-speed box takes more than a cruising speed may be, so that a speed out of
// range reaches CruiseSpeedProblem and the rider reads why it is refused.
constexpr double kLargestCruiseBoxValue = 99999;
// Wide enough for a sprocket grid of 9 fronts by 13 rears beside the page's scroll bar, short
// enough for a 1280 × 800 screen with its title bar.
const QSize kDefaultSize(1140, 760);

// The widest a bike's name gets in the title; the whole name is in the window.
constexpr int kTitleNameWidth = 480;

QString ElidedName(const QFontMetrics& metrics, const std::string& name) {
    return metrics.elidedText(QString::fromUtf8(name.data(), qsizetype(name.size())),
                              Qt::ElideRight, kTitleNameWidth);
}

// The chart gives each name at most its share of the width (ShiftChartPainter); the names it
// cuts are offered whole as its tool tip.
QString NamesCutInTheChart(const QFontMetrics& metrics, int chartWidth,
                           const std::vector<std::string>& labels) {
    const int share = chartWidth / int(labels.size() > 2 ? labels.size() : 2);
    QStringList cut;
    for (const std::string& text : labels) {
        const QString whole = QString::fromUtf8(text.data(), qsizetype(text.size()));
        if (metrics.horizontalAdvance(whole) > share)
            cut << whole;
    }
    return cut.join(u'\n');
}

QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}

// A label that gives the focus to `buddy` with its mnemonic.
QLabel* BuddyLabel(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

GearAnalysisWindow::GearAnalysisWindow(UserInterface& ui, GearAnalysisSources sources,
                                       const GearAnalysisSettings& settings, QWidget* parent)
    : QWidget(parent, Qt::Window), m_ui(ui), m_sources(std::move(sources)), m_unit(settings.unit),
      m_cruise(settings.cruise), m_metricForce(settings.metricForce) {
    setObjectName(QStringLiteral("GearAnalysisWindow"));
    CreateControls();
    if (!settings.hasGeometry ||
        !RestoreWindowPlace(*this, settings.left, settings.top, settings.width, settings.height)) {
        resize(kDefaultSize);
    }
    Refresh();
}

void GearAnalysisWindow::CreateControls() {
    auto* gears = new QWidget(this);
    auto* layout = new QVBoxLayout(gears);
    layout->addWidget(CreateToolRow());
    m_table = new QTableWidget(this);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->setWordWrap(false);
    m_notes = new QLabel(this);
    m_notes->setWordWrap(true);
    m_notes->setTextFormat(Qt::PlainText);
    m_notes->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_chart = new ShiftChartWidget(this);
    m_chart->setFocusPolicy(Qt::NoFocus);

    auto* upper = new QWidget(this);
    auto* upperLayout = new QVBoxLayout(upper);
    upperLayout->setContentsMargins(0, 0, 0, 0);
    upperLayout->addWidget(m_table, 1);
    upperLayout->addWidget(m_notes);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(upper);
    splitter->addWidget(m_chart);
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);
    splitter->setChildrenCollapsible(false);
    layout->addWidget(splitter, 1);
    layout->addWidget(CreateExportRow());
    CreateTabs(gears);
}

QWidget* GearAnalysisWindow::CreateToolRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    AddUnitAndCruise(layout);
    AddComparisonButtons(layout);
    return row;
}

// The unit box, the cruising speed's box and the line beside it that says why a speed was
// refused.
void GearAnalysisWindow::AddUnitAndCruise(QHBoxLayout* layout) {
    QWidget* row = layout->parentWidget();
    m_unitBox = new QComboBox(row);
    m_unitBox->addItem(QStringLiteral("km/h"));
    m_unitBox->addItem(QStringLiteral("mph"));
    m_unitBox->setCurrentIndex(m_unit == SpeedUnit::Mph ? 1 : 0);
    m_cruiseBox = new QDoubleSpinBox(row);
    m_cruiseBox->setRange(-kLargestCruiseBoxValue, kLargestCruiseBoxValue);
    m_cruiseBox->setDecimals(1);
    // Taken when typed to the end (Enter, or leaving the box), so the numbers on the way to
    // it are neither shown nor refused.
    m_cruiseBox->setKeyboardTracking(false);
    m_cruiseBox->setValue(m_cruise);
    m_cruiseBox->setSuffix(QStringLiteral(" ") + m_unitBox->currentText());
    layout->addWidget(BuddyLabel(tr("単位(&U):"), m_unitBox, row));
    layout->addWidget(m_unitBox);
    layout->addWidget(BuddyLabel(tr("巡航速度(&R):"), m_cruiseBox, row));
    layout->addWidget(m_cruiseBox);
    m_cruiseProblem = new QLabel(row);
    m_cruiseProblem->setObjectName(QStringLiteral("cruiseProblem"));
    m_cruiseProblem->setWordWrap(true);
    m_cruiseProblem->hide();
    layout->addWidget(m_cruiseProblem);

    connect(m_unitBox, &QComboBox::currentIndexChanged, this,
            [this](int index) { SetUnit(index == 1 ? SpeedUnit::Mph : SpeedUnit::Kmh); });
    connect(m_cruiseBox, &QDoubleSpinBox::valueChanged, this, [this](double v) { SetCruise(v); });
    // A refused speed stays in the box while the rider types; leaving it shows the good one.
    connect(m_cruiseBox, &QDoubleSpinBox::editingFinished, this, [this] {
        const QSignalBlocker blocker(m_cruiseBox);
        m_cruiseBox->setValue(m_cruise);
    });
}

// Compare with another file or the saved version, stop comparing, and what is compared.
void GearAnalysisWindow::AddComparisonButtons(QHBoxLayout* layout) {
    QWidget* row = layout->parentWidget();
    auto* compareFile = new QPushButton(tr("ファイルと比較(&F)..."), row);
    auto* compareSaved = new QPushButton(tr("保存版と比較(&D)"), row);
    m_clearReference = new QPushButton(tr("比較をやめる(&X)"), row);
    layout->addWidget(compareFile);
    layout->addWidget(compareSaved);
    layout->addWidget(m_clearReference);
    m_referenceLabel = new ElidedLabel(row);
    layout->addWidget(m_referenceLabel, 1);

    connect(compareFile, &QPushButton::clicked, this, [this] {
        FileDialogRequest request{tr("比較するファイルを開く").toStdString(), DocumentFolder(),
                                  tr("Vexmorファイル (*.vxm)").toStdString(), ".vxm"};
        if (const auto path = m_ui.ChooseFileToOpen(request))
            CompareWithFile(*path);
    });
    connect(compareSaved, &QPushButton::clicked, this, [this] { CompareWithSaved(); });
    connect(m_clearReference, &QPushButton::clicked, this, [this] { ClearReference(); });
}

QWidget* GearAnalysisWindow::CreateExportRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* copy = new QPushButton(tr("表をコピー(&C)"), row);
    auto* csv = new QPushButton(tr("表をCSVで保存(&V)..."), row);
    auto* png = new QPushButton(tr("グラフをPNGで保存(&P)..."), row);
    layout->addWidget(copy);
    layout->addWidget(csv);
    layout->addWidget(png);
    AddPrintButtons(layout);
    layout->addStretch(1);
    connect(copy, &QPushButton::clicked, this, [this] { CopyTable(); });
    connect(csv, &QPushButton::clicked, this, [this] { SaveCsv(); });
    connect(png, &QPushButton::clicked, this, [this] { SavePng(); });
    return row;
}

void GearAnalysisWindow::Follow(const VehicleSpec& typed, const VehicleSpec& calculated) {
    m_typed = typed;
    m_calculated = calculated;
    Refresh();
}

double GearAnalysisWindow::CruiseKmh() const {
    return UnitToKmh(m_cruise, m_unit);
}

void GearAnalysisWindow::SetUnit(SpeedUnit unit) {
    if (unit != m_unit) {
        double converted = std::max(1.0, std::round(KmhToUnit(CruiseKmh(), unit)));
        if (m_beforeSwitch && m_beforeSwitch->unit == unit && m_beforeSwitch->converted == m_cruise)
            converted = m_beforeSwitch->cruise;
        m_beforeSwitch = BeforeSwitch{m_unit, m_cruise, converted};
        m_unit = unit;
        m_cruise = converted;
    }
    const QSignalBlocker unitBlocker(m_unitBox);
    m_unitBox->setCurrentIndex(unit == SpeedUnit::Mph ? 1 : 0);
    const QSignalBlocker cruiseBlocker(m_cruiseBox);
    m_cruiseBox->setSuffix(QStringLiteral(" ") + m_unitBox->currentText());
    m_cruiseBox->setValue(m_cruise);
    m_cruiseProblem->hide();
    Refresh();
}

bool GearAnalysisWindow::SetCruise(double cruise) {
    if (const auto problem = CruiseSpeedProblem(cruise, m_unit)) {
        m_cruiseProblem->setText(Utf8(*problem));
        m_cruiseProblem->show();
        return false;
    }
    m_cruiseProblem->hide();
    m_cruise = cruise;
    const QSignalBlocker blocker(m_cruiseBox);
    if (m_cruiseBox->value() != cruise)
        m_cruiseBox->setValue(cruise);
    Refresh();
    return true;
}

QString GearAnalysisWindow::CruiseProblemText() const {
    return m_cruiseProblem->isHidden() ? QString() : m_cruiseProblem->text();
}

GearTable GearAnalysisWindow::Table() const {
    std::vector<const GearAnalysis*> others;
    for (std::size_t k = 1; k < m_analyses.size(); ++k)
        others.push_back(&m_analyses[k]);
    GearTable table(m_current, others, m_unit, m_cruise);
    table.SetLabels(m_labels);
    return table;
}

std::vector<std::string> GearAnalysisWindow::Notes() const {
    // The note on the table's cruise column comes first, next to the table.
    std::vector<std::string> notes;
    if (const auto cruise = CruiseAboveRevLimitNote(m_current, m_unit))
        notes.push_back(*cruise);
    const std::vector<std::string> more = PlausibilityNotes(m_typed, m_current, m_unit);
    notes.insert(notes.end(), more.begin(), more.end());
    return notes;
}

// Every shown setup is analysed afresh from its record: the cruising speed, the roll-out
// switch or the open bike (which pairs and the saved version follow) may have changed; that is
// cheap next to the drawing.
void GearAnalysisWindow::AnalyseSetups() {
    m_setups.FollowCurrent(m_calculated, m_extras, SavedPath());
    const bool rollout = m_useRollout != nullptr && m_useRollout->isChecked();
    const std::vector<std::size_t> shown = m_setups.ShownIndexes();
    m_analyses.clear();
    for (std::size_t index : shown)
        m_analyses.push_back(AnalyseGearing(m_setups.RecordToAnalyse(index, rollout), CruiseKmh()));
    m_labels = m_setups.Labels(shown);
    m_current = m_analyses.front();
}

void GearAnalysisWindow::Refresh() {
    AnalyseSetups();
    const std::string& name = m_current.calculated.m_vehicleName;
    setWindowTitle(
        tr("ギア解析") +
        (name.empty() ? QString() : QStringLiteral(" - ") + ElidedName(fontMetrics(), name)));
    m_chart->setToolTip(NamesCutInTheChart(m_chart->fontMetrics(), m_chart->width(), m_labels));
    FillTable(Table());
    QStringList lines;
    for (const std::string& note : Notes())
        lines << QStringLiteral("・") + Utf8(note);
    m_notes->setText(lines.isEmpty() ? tr("気になる点はありません。") : lines.join(u'\n'));
    m_referenceLabel->SetFullText(ReferenceText());
    m_clearReference->setEnabled(m_setups.Count() > 1);
    m_chart->SetSetups(m_analyses, m_labels, m_unit);
    ShowSetupList();
    FollowTabs();
    emit Refreshed();
}

void GearAnalysisWindow::FillTable(const GearTable& table) {
    m_table->clear();
    m_table->clearSpans();
    if (table.HasReference() && !table.Rows().empty()) {
        FillComparedTable(table);
        return;
    }
    // Titles break before their unit and cells before the reference, so the table stays narrow.
    QStringList headers;
    for (const std::string& header : table.Headers())
        headers << Utf8(header).replace(QStringLiteral(" ("), QStringLiteral("\n("));
    m_table->setColumnCount(int(headers.size()));
    m_table->setHorizontalHeaderLabels(headers);
    if (table.Rows().empty()) {
        m_table->setRowCount(1);
        m_table->setSpan(0, 0, 1, int(headers.size()));
        m_table->setItem(0, 0, new QTableWidgetItem(Utf8(GearTable::NoGearText())));
        FitTableHeight();
        return;
    }
    m_table->setRowCount(int(table.Rows().size()));
    for (int r = 0; r < int(table.Rows().size()); ++r) {
        const auto& cells = table.Rows()[r];
        for (int c = 0; c < int(cells.size()); ++c) {
            auto* item = new QTableWidgetItem(Utf8(GearTable::CombinedText(cells[c], "\n")));
            item->setTextAlignment(c == GearTable::Gear ? Qt::AlignCenter
                                                        : Qt::AlignRight | Qt::AlignVCenter);
            if (cells[c].aboveRevLimit) {
                item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
                item->setToolTip(tr("この速度ではレブリミットを超えます"));
            }
            m_table->setItem(r, c, item);
        }
    }
    m_table->resizeRowsToContents();
    FitTableHeight();
}

// With other setups each gear is a group of rows, one per setup, the open bike's first; the
// others' figures carry their change against it. The table keeps its width however many
// setups are compared.
void GearAnalysisWindow::FillComparedTable(const GearTable& table) {
    QStringList headers;
    for (const std::string& header : table.Headers())
        headers << Utf8(header).replace(QStringLiteral(" ("), QStringLiteral("\n("));
    headers.insert(1, tr("設定"));
    m_table->setColumnCount(int(headers.size()));
    m_table->setHorizontalHeaderLabels(headers);
    const int group = int(table.OtherCount()) + 1;
    m_table->setRowCount(int(table.Rows().size()) * group);
    const QColor muted = palette().color(QPalette::Disabled, QPalette::Text);
    for (int r = 0; r < int(table.Rows().size()); ++r) {
        const auto& cells = table.Rows()[r];
        const int top = r * group;
        auto* gear = new QTableWidgetItem(Utf8(cells[GearTable::Gear].value));
        gear->setTextAlignment(Qt::AlignCenter);
        // Named on the group's first row only: a spanning cell would be left out of the
        // column's width.
        m_table->setItem(top, 0, gear);
        for (int k = 0; k < group; ++k) {
            const std::string label = k < int(m_labels.size()) ? m_labels[std::size_t(k)] : "";
            auto* name = new QTableWidgetItem(Utf8(label));
            name->setToolTip(Utf8(label));
            m_table->setItem(top + k, 1, name);
            for (int c = 1; c < int(cells.size()); ++c) {
                const GearTable::Cell& cell = cells[c];
                const QString text =
                    k == 0 ? Utf8(cell.value)
                           : Utf8(GearTable::OtherText(cell.others[std::size_t(k - 1)]));
                auto* item = new QTableWidgetItem(text);
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                if (k == 0 && cell.aboveRevLimit) {
                    item->setForeground(muted);
                    item->setToolTip(tr("この速度ではレブリミットを超えます"));
                }
                m_table->setItem(top + k, c + 1, item);
            }
        }
    }
    m_table->resizeRowsToContents();
    FitTableHeight();
}

// Tall enough for every row, so the gears never scroll out of sight.
void GearAnalysisWindow::FitTableHeight() {
    int height = m_table->horizontalHeader()->sizeHint().height() + 2 * m_table->frameWidth();
    for (int r = 0; r < m_table->rowCount(); ++r)
        height += m_table->rowHeight(r);
    if (m_table->horizontalScrollBar()->isVisible())
        height += m_table->horizontalScrollBar()->sizeHint().height();
    // Six setups of six gears would push the chart off the window: past a dozen rows the
    // table scrolls.
    constexpr int kMostRowsInSight = 12;
    if (m_table->rowCount() > kMostRowsInSight)
        height = m_table->horizontalHeader()->sizeHint().height() + 2 * m_table->frameWidth() +
                 kMostRowsInSight * m_table->rowHeight(0);
    m_table->setMinimumHeight(height);
}

GearAnalysisSettings GearAnalysisWindow::Settings(bool open) const {
    GearAnalysisSettings s;
    s.hasGeometry = true;
    s.left = pos().x();
    s.top = pos().y();
    s.width = width();
    s.height = height();
    s.unit = m_unit;
    s.cruise = m_cruise;
    s.metricForce = m_metricForce;
    s.open = open;
    return s;
}
