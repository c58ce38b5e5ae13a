#include "analysis/GearAnalysisWindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "analysis/AnalysisCommands.h"
#include "analysis/GearsPage.h"
#include "core/CruiseSpeed.h"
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

// A label that gives the focus to `buddy` with its mnemonic.
QLabel* BuddyLabel(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

const AnalysisCommands::Entry* FindEntry(int id) {
    for (const AnalysisCommands::Entry& entry : AnalysisCommands::kEntries) {
        if (entry.id == id)
            return &entry;
    }
    return nullptr;
}

} // namespace

GearAnalysisWindow::GearAnalysisWindow(UserInterface& ui, GearAnalysisSources sources,
                                       const GearAnalysisSettings& settings, QWidget* parent)
    : QWidget(parent, Qt::Window), m_ui(ui), m_sources(std::move(sources)),
      m_metricForce(settings.metricForce) {
    setObjectName(QStringLiteral("GearAnalysisWindow"));
    m_comparison.Cruise() = CruiseSetting(settings.unit, settings.cruise);
    FillCommandTable<GearAnalysisWindow>(m_commands, *this, AnalysisCommands::kEntries);
    CreateControls();
    BindCommandKeys();
    if (!settings.hasGeometry ||
        !RestoreWindowPlace(*this, settings.left, settings.top, settings.width, settings.height)) {
        resize(kDefaultSize);
    }
    Refresh();
}

void GearAnalysisWindow::CreateControls() {
    m_gears = new GearsPage(CreateExportRow(), this);
    connect(m_gears, &GearsPage::RolloutToggled, this, [this] { Refresh(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateToolRow());
    layout->addWidget(CreateSetupRow());
    CreateTabs();
    layout->addWidget(m_tabs, 1);
}

// A button that sends `id` through the window's command table, with the command's text.
QPushButton* GearAnalysisWindow::CommandButton(int id, QWidget* parent) {
    const AnalysisCommands::Entry* entry = FindEntry(id);
    auto* button = new QPushButton(
        QCoreApplication::translate("GearAnalysisWindow", entry ? entry->menuText : ""), parent);
    connect(button, &QPushButton::clicked, this, [this, id] { RunCommand(id); });
    m_commandButtons.emplace_back(id, button);
    return button;
}

void GearAnalysisWindow::RunCommand(int id) {
    if (const CommandTable::Handler* handler = m_commands.FindHandler(id))
        (*handler)();
}

// Each command's keys work anywhere in the window; a button whose command has one says so.
void GearAnalysisWindow::BindCommandKeys() {
    for (const AnalysisCommands::Entry& entry : AnalysisCommands::kEntries) {
        for (const CommandKey& key : entry.keys) {
            if (key.key == 0)
                continue;
            const QKeySequence keys(key.ctrl
                                        ? QKeyCombination(Qt::ControlModifier, Qt::Key(key.key))
                                        : QKeyCombination(Qt::Key(key.key)));
            auto* shortcut = new QShortcut(keys, this);
            connect(shortcut, &QShortcut::activated, this,
                    [this, id = entry.id] { RunCommand(id); });
            for (const auto& [id, button] : m_commandButtons) {
                if (id == entry.id)
                    button->setToolTip(keys.toString(QKeySequence::NativeText));
            }
        }
    }
}

void GearAnalysisWindow::UpdateCommandButtons() {
    for (const auto& [id, button] : m_commandButtons) {
        CommandState state;
        if (const CommandTable::UpdateHandler* update = m_commands.FindUpdate(id))
            (*update)(state);
        button->setEnabled(state.enabled);
    }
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
    const CruiseSetting& cruise = m_comparison.Cruise();
    m_unitBox = new QComboBox(row);
    m_unitBox->addItem(QStringLiteral("km/h"));
    m_unitBox->addItem(QStringLiteral("mph"));
    m_unitBox->setCurrentIndex(cruise.Unit() == SpeedUnit::Mph ? 1 : 0);
    m_cruiseBox = new QDoubleSpinBox(row);
    m_cruiseBox->setRange(-kLargestCruiseBoxValue, kLargestCruiseBoxValue);
    m_cruiseBox->setDecimals(1);
    // Taken when typed to the end (Enter, or leaving the box), so the numbers on the way to
    // it are neither shown nor refused.
    m_cruiseBox->setKeyboardTracking(false);
    m_cruiseBox->setValue(cruise.Cruise());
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
        m_cruiseBox->setValue(m_comparison.Cruise().Cruise());
    });
}

// Compare with another file or the saved version, stop comparing, and what is compared.
void GearAnalysisWindow::AddComparisonButtons(QHBoxLayout* layout) {
    QWidget* row = layout->parentWidget();
    for (int id : {ID_ANALYSIS_COMPARE_FILE, ID_ANALYSIS_COMPARE_SAVED, ID_ANALYSIS_STOP_COMPARING})
        layout->addWidget(CommandButton(id, row));
    m_referenceLabel = new ElidedLabel(row);
    layout->addWidget(m_referenceLabel, 1);
}

QWidget* GearAnalysisWindow::CreateExportRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int id : {ID_ANALYSIS_COPY_TABLE, ID_ANALYSIS_SAVE_CSV, ID_ANALYSIS_SAVE_PNG,
                   ID_ANALYSIS_PRINT, ID_ANALYSIS_SAVE_PDF}) {
        layout->addWidget(CommandButton(id, row));
    }
    layout->addStretch(1);
    return row;
}

void GearAnalysisWindow::ChooseFileToCompare() {
    FileDialogRequest request{tr("比較するファイルを開く").toStdString(), DocumentFolder(),
                              tr("Vexmorファイル (*.vxm)").toStdString(), ".vxm"};
    if (const auto path = m_ui.ChooseFileToOpen(request))
        CompareWithFile(*path);
}

void GearAnalysisWindow::Follow(const VehicleSpec& typed, const VehicleSpec& calculated) {
    m_comparison.FollowCurrent(typed, calculated, m_extras, SavedPath());
    Refresh();
}

void GearAnalysisWindow::SetUnit(SpeedUnit unit) {
    m_comparison.Cruise().SetUnit(unit);
    const QSignalBlocker unitBlocker(m_unitBox);
    m_unitBox->setCurrentIndex(unit == SpeedUnit::Mph ? 1 : 0);
    const QSignalBlocker cruiseBlocker(m_cruiseBox);
    m_cruiseBox->setSuffix(QStringLiteral(" ") + m_unitBox->currentText());
    m_cruiseBox->setValue(m_comparison.Cruise().Cruise());
    m_cruiseProblem->hide();
    Refresh();
}

bool GearAnalysisWindow::SetCruise(double cruise) {
    if (const auto problem = m_comparison.Cruise().SetCruise(cruise)) {
        m_cruiseProblem->setText(QString::fromStdString(*problem));
        m_cruiseProblem->show();
        return false;
    }
    m_cruiseProblem->hide();
    const QSignalBlocker blocker(m_cruiseBox);
    if (m_cruiseBox->value() != cruise)
        m_cruiseBox->setValue(cruise);
    Refresh();
    return true;
}

QString GearAnalysisWindow::CruiseProblemText() const {
    return m_cruiseProblem->isHidden() ? QString() : m_cruiseProblem->text();
}

ShiftChartWidget* GearAnalysisWindow::Chart() const {
    return m_gears->Chart();
}

// Every shown setup is analysed afresh, and every page made so far follows: the cruising
// speed, the roll-out switch or the open bike (which pairs and the saved version follow) may
// have changed; that is cheap next to the drawing.
void GearAnalysisWindow::Refresh() {
    m_comparison.FollowCurrent(m_comparison.Typed(), m_comparison.Calculated(), m_extras,
                               SavedPath());
    m_comparison.Analyse(UsesRollout());
    const std::string& name = Current().calculated.m_vehicleName;
    setWindowTitle(
        tr("ギア解析") +
        (name.empty() ? QString() : QStringLiteral(" - ") + ElidedName(fontMetrics(), name)));
    m_referenceLabel->SetFullText(ReferenceText());
    UpdateCommandButtons();
    ShowSetupList();
    for (AnalysisPage* page : Pages())
        page->FollowSetups(m_comparison);
    emit Refreshed();
}

GearAnalysisSettings GearAnalysisWindow::Settings(bool open) const {
    GearAnalysisSettings s;
    s.hasGeometry = true;
    s.left = pos().x();
    s.top = pos().y();
    s.width = width();
    s.height = height();
    s.unit = m_comparison.Cruise().Unit();
    s.cruise = m_comparison.Cruise().Cruise();
    s.metricForce = m_metricForce;
    s.open = open;
    return s;
}
