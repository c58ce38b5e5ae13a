#include "analysis/GearAnalysisWindow.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "analysis/ShiftChartWidget.h"
#include "core/PlausibilityNotes.h"
#include "framework/UserInterface.h"

namespace {

constexpr double kLargestCruise = 1000;
const QSize kDefaultSize(780, 760);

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
      m_cruise(settings.cruise) {
    setObjectName(QStringLiteral("GearAnalysisWindow"));
    CreateControls();
    if (settings.hasGeometry) {
        move(settings.left, settings.top);
        resize(settings.width, settings.height);
    } else {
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
    m_unitBox = new QComboBox(row);
    m_unitBox->addItem(QStringLiteral("km/h"));
    m_unitBox->addItem(QStringLiteral("mph"));
    m_unitBox->setCurrentIndex(m_unit == SpeedUnit::Mph ? 1 : 0);
    m_cruiseBox = new QDoubleSpinBox(row);
    m_cruiseBox->setRange(0, kLargestCruise);
    m_cruiseBox->setDecimals(1);
    m_cruiseBox->setValue(m_cruise);
    m_cruiseBox->setSuffix(QStringLiteral(" ") + m_unitBox->currentText());
    layout->addWidget(BuddyLabel(tr("単位(&U):"), m_unitBox, row));
    layout->addWidget(m_unitBox);
    layout->addWidget(BuddyLabel(tr("巡航速度(&R):"), m_cruiseBox, row));
    layout->addWidget(m_cruiseBox);
    auto* compareFile = new QPushButton(tr("ファイルと比較(&F)..."), row);
    auto* compareSaved = new QPushButton(tr("保存版と比較(&D)"), row);
    m_clearReference = new QPushButton(tr("比較をやめる(&X)"), row);
    layout->addWidget(compareFile);
    layout->addWidget(compareSaved);
    layout->addWidget(m_clearReference);
    m_referenceLabel = new QLabel(row);
    layout->addWidget(m_referenceLabel, 1);

    connect(m_unitBox, &QComboBox::currentIndexChanged, this,
            [this](int index) { SetUnit(index == 1 ? SpeedUnit::Mph : SpeedUnit::Kmh); });
    connect(m_cruiseBox, &QDoubleSpinBox::valueChanged, this, [this](double v) { SetCruise(v); });
    connect(compareFile, &QPushButton::clicked, this, [this] {
        FileDialogRequest request{tr("比較するファイルを開く").toStdString(), "",
                                  tr("Vexmorファイル (*.vxm)").toStdString(), ".vxm"};
        if (const auto path = m_ui.ChooseFileToOpen(request))
            CompareWithFile(*path);
    });
    connect(compareSaved, &QPushButton::clicked, this, [this] { CompareWithSaved(); });
    connect(m_clearReference, &QPushButton::clicked, this, [this] { ClearReference(); });
    return row;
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
    layout->addStretch(1);
    connect(copy, &QPushButton::clicked, this, [this] { CopyTable(); });
    connect(csv, &QPushButton::clicked, this, [this] { SaveCsv(); });
    connect(png, &QPushButton::clicked, this, [this] { SavePng(); });
    return row;
}

void GearAnalysisWindow::Follow(const VehicleSpec& typed, const VehicleSpec& calculated) {
    m_typed = typed;
    m_current = AnalyseGearing(calculated, CruiseKmh());
    Refresh();
    FollowTabs(calculated);
}

double GearAnalysisWindow::CruiseKmh() const {
    return UnitToKmh(m_cruise, m_unit);
}

void GearAnalysisWindow::SetUnit(SpeedUnit unit) {
    m_unit = unit;
    const QSignalBlocker blocker(m_unitBox);
    m_unitBox->setCurrentIndex(unit == SpeedUnit::Mph ? 1 : 0);
    m_cruiseBox->setSuffix(QStringLiteral(" ") + m_unitBox->currentText());
    Refresh();
}

void GearAnalysisWindow::SetCruise(double cruise) {
    m_cruise = cruise;
    const QSignalBlocker blocker(m_cruiseBox);
    m_cruiseBox->setValue(cruise);
    Refresh();
}

GearTable GearAnalysisWindow::Table() const {
    return GearTable(m_current, m_reference ? &*m_reference : nullptr, m_unit, m_cruise);
}

std::vector<std::string> GearAnalysisWindow::Notes() const {
    return PlausibilityNotes(m_typed, m_current, m_unit);
}

// The cruising speed may have changed since the records were analysed, so both are analysed
// again here; that is cheap next to the drawing.
void GearAnalysisWindow::Refresh() {
    m_current = AnalyseGearing(m_current.calculated, CruiseKmh());
    if (m_reference)
        m_reference = AnalyseGearing(m_reference->calculated, CruiseKmh());
    const std::string& name = m_current.calculated.m_vehicleName;
    setWindowTitle(tr("ギア解析") +
                   (name.empty() ? QString() : QStringLiteral(" - ") + Utf8(name)));
    FillTable(Table());
    QStringList lines;
    for (const std::string& note : Notes())
        lines << QStringLiteral("・") + Utf8(note);
    m_notes->setText(lines.isEmpty() ? tr("気になる点はありません。") : lines.join(u'\n'));
    m_referenceLabel->setText(m_reference ? tr("比較対象: ") + Utf8(m_referenceName) : QString());
    m_clearReference->setEnabled(m_reference.has_value());
    m_chart->SetAnalyses(m_current, m_reference, m_unit);
    emit Refreshed();
}

void GearAnalysisWindow::FillTable(const GearTable& table) {
    m_table->clear();
    m_table->clearSpans();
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
            m_table->setItem(r, c, item);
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
    s.open = open;
    return s;
}
