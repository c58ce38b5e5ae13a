#include "analysis/AccelerationInputs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <utility>
#include <vector>

#include "analysis/KeptCell.h"
#include "analysis/KeptSpinBox.h"
#include "core/CellNumber.h"
#include "core/TorqueFileReader.h"

namespace {

bool RowEmpty(const QTableWidget* table, int row) {
    for (int column = 0; column < table->columnCount(); ++column) {
        const QTableWidgetItem* item = table->item(row, column);
        if (item && !item->text().trimmed().isEmpty())
            return false;
    }
    return true;
}

// A cell's number; a decimal comma is read as the point it stands for.
std::optional<double> CellNumber(const QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    if (const auto kept = KeptCellValue(item))
        return kept;
    return item ? ParseCellNumber(item->text().toStdString()) : std::nullopt;
}

std::string RowProblem(int row, const QString& what) {
    return AccelerationInputs::tr("トルクカーブの %1 行目: %2")
        .arg(row + 1)
        .arg(what)
        .toStdString();
}

// A box at zero holds no figure.
std::optional<double> Optional(double value) {
    return value > 0 ? std::optional(value) : std::nullopt;
}

} // namespace

AccelerationInputs::AccelerationInputs(QWidget* parent) : QWidget(parent) {
    auto* layout = new QFormLayout(this);
    layout->addRow(tr("トルクカーブ:"), CreateTorque());
    m_efficiency = AddBox(0.01, 1, 2, QString());
    m_mass = AddBox(1, 5000, 1, QStringLiteral(" kg"));
    m_cda = AddBox(0, 5, 3, QStringLiteral(" m²"));
    m_crr = AddBox(0, 1, 4, QString());
    m_airDensity = AddBox(0.01, 5, 3, QStringLiteral(" kg/m³"));
    m_launch = AddBox(0.05, 5, 2, QStringLiteral(" g"));
    m_shiftTime = AddBox(0, 5, 2, QStringLiteral(" s"));
    m_launchRpm = AddBox(0, 30000, 0, QStringLiteral(" rpm"));
    m_launchRpm->setSingleStep(100);
    m_launchRpm->setSpecialValueText(tr("自動 (最大トルクの回転数)"));
    m_speedLimit = AddBox(0, 500, 0, QStringLiteral(" km/h"));
    m_speedLimit->setSpecialValueText(tr("なし"));
    layout->addRow(tr("駆動系の効率(&E):"), m_efficiency);
    layout->addRow(tr("車体・ライダー・燃料の質量(&M):"), m_mass);
    layout->addRow(tr("CdA (空気抵抗係数×前面投影面積)(&D):"), m_cda);
    auto* hint = new QLabel(tr("伏せたスポーツバイクで約 0.30、アップライトなネイキッドで約 0.55"));
    hint->setWordWrap(true);
    layout->addRow(QString(), hint);
    layout->addRow(tr("転がり抵抗係数(&R):"), m_crr);
    layout->addRow(tr("空気密度(&A):"), m_airDensity);
    layout->addRow(tr("発進時の加速度の上限(&L):"), m_launch);
    layout->addRow(tr("シフト時間(&T):"), m_shiftTime);
    layout->addRow(tr("発進回転数(&N):"), m_launchRpm);
    layout->addRow(tr("スピードリミッター(&S):"), m_speedLimit);
    Show(PerformanceInputs());
}

QWidget* AccelerationInputs::CreateTorque() {
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    m_torque = new QTableWidget(0, 2, box);
    m_torque->setObjectName(QStringLiteral("TorqueTable"));
    m_torque->setHorizontalHeaderLabels({tr("回転数 (rpm)"), tr("トルク (N·m)")});
    m_torque->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_torque->setMinimumHeight(160);
    m_torque->setMaximumHeight(200);
    auto* import = new QPushButton(tr("ファイルから読み込む(&I)..."), box);
    layout->addWidget(m_torque);
    auto* importRow = new QHBoxLayout;
    importRow->addWidget(import);
    importRow->addWidget(CreateImportColumn(box));
    importRow->addStretch(1);
    layout->addLayout(importRow);
    connect(m_torque, &QTableWidget::itemChanged, this, [this] {
        KeepEmptyLastRow();
        OnEdited();
    });
    connect(import, &QPushButton::clicked, this, &AccelerationInputs::ImportRequested);
    return box;
}

// What a file's second column holds: a dyno sheet gives torque or power, and names its unit
// in its header more often than not.
QComboBox* AccelerationInputs::CreateImportColumn(QWidget* parent) {
    m_importColumn = new QComboBox(parent);
    m_importColumn->setObjectName(QStringLiteral("ImportColumn"));
    m_importColumn->setToolTip(tr("ファイルの2列目の単位。出力は N·m のトルクに換算します"));
    const std::pair<QString, TorqueColumn> items[] = {
        {tr("2列目: 見出しの単位"), TorqueColumn::FromHeader},
        {tr("2列目: トルク N·m"), TorqueColumn::TorqueNm},
        {tr("2列目: トルク lb·ft"), TorqueColumn::TorqueLbFt},
        {tr("2列目: トルク kgf·m"), TorqueColumn::TorqueKgfM},
        {tr("2列目: 出力 kW"), TorqueColumn::PowerKw},
        {tr("2列目: 出力 PS"), TorqueColumn::PowerPs},
        {tr("2列目: 出力 hp"), TorqueColumn::PowerHp}};
    for (const auto& [text, column] : items)
        m_importColumn->addItem(text, static_cast<int>(column));
    return m_importColumn;
}

KeptSpinBox* AccelerationInputs::AddBox(double low, double high, int decimals,
                                        const QString& suffix) {
    auto* box = new KeptSpinBox(this);
    box->setRange(low, high);
    box->setDecimals(decimals);
    box->setSingleStep(decimals >= 3 ? 0.01 : decimals == 0 ? 1 : 0.05);
    box->setSuffix(suffix);
    connect(box, &KeptSpinBox::valueChanged, this, [this] { OnEdited(); });
    return box;
}

void AccelerationInputs::Show(const PerformanceInputs& inputs) {
    m_importNotes.clear();
    m_filling = true;
    FillTorque(inputs.torque);
    m_efficiency->ShowKept(inputs.efficiency);
    m_mass->ShowKept(inputs.massKg);
    m_cda->ShowKept(inputs.cdaM2);
    m_crr->ShowKept(inputs.rollingResistance);
    m_airDensity->ShowKept(inputs.airDensity);
    m_launch->ShowKept(inputs.launchLimitG);
    m_shiftTime->ShowKept(inputs.shiftTimeS);
    m_launchRpm->ShowKept(inputs.launchRpm.value_or(0));
    m_speedLimit->ShowKept(inputs.speedLimitKmh.value_or(0));
    m_filling = false;
}

void AccelerationInputs::FillTorque(const TorqueCurve& curve) {
    const QSignalBlocker blocker(m_torque);
    m_torque->setRowCount(0);
    for (const TorquePoint& point : curve.Points()) {
        const int row = m_torque->rowCount();
        m_torque->insertRow(row);
        // A rider reads whole rpm and torque to a tenth (a curve turned from power has digits
        // no dyno measures); the cell keeps the file's number itself, so that an edit of
        // another row leaves this one as it was.
        m_torque->setItem(row, 0, KeptCellItem(QString::number(point.rpm, 'g', 10), point.rpm));
        m_torque->setItem(row, 1,
                          KeptCellItem(QString::number(point.torqueNm, 'f', 1), point.torqueNm));
    }
    m_torque->insertRow(m_torque->rowCount());
}

void AccelerationInputs::KeepEmptyLastRow() {
    const int rows = m_torque->rowCount();
    if (rows == 0 || !RowEmpty(m_torque, rows - 1))
        m_torque->insertRow(rows);
}

std::variant<PerformanceInputs, std::string> AccelerationInputs::Inputs() const {
    PerformanceInputs inputs{{},
                             m_efficiency->Number(),
                             m_mass->Number(),
                             m_cda->Number(),
                             m_crr->Number(),
                             m_airDensity->Number(),
                             m_launch->Number(),
                             m_shiftTime->Number(),
                             Optional(m_launchRpm->Number()),
                             Optional(m_speedLimit->Number())};
    std::vector<TorquePoint> points;
    std::vector<int> rows;
    for (int row = 0; row < m_torque->rowCount(); ++row) {
        if (RowEmpty(m_torque, row))
            continue;
        const auto rpm = CellNumber(m_torque, row, 0);
        const auto torque = CellNumber(m_torque, row, 1);
        if (!rpm || !torque)
            return RowProblem(row, tr("数を入力してください"));
        points.push_back({*rpm, *torque});
        rows.push_back(row);
    }
    if (points.empty())
        return inputs;
    if (const auto fault = CheckTorquePoints(points)) {
        const QString what = QString::fromStdString(TorqueCurveFaultText(fault->kind));
        if (fault->kind == TorqueCurveFault::TooFewPoints)
            return what.toStdString();
        return RowProblem(rows[fault->index], what);
    }
    inputs.torque = *TorqueCurve::FromPoints(std::move(points));
    return inputs;
}

std::optional<std::string> AccelerationInputs::Import(std::string_view bytes) {
    const auto column = static_cast<TorqueColumn>(m_importColumn->currentData().toInt());
    auto read = ReadTorqueFileWithFacts(bytes, column);
    if (auto* error = std::get_if<TorqueFileError>(&read))
        return error->message;
    const TorqueFileRead& facts = std::get<TorqueFileRead>(read);
    m_filling = true;
    FillTorque(facts.curve);
    // A rear-wheel curve already has the drivetrain's losses behind it.
    if (facts.measuredAt == TorqueMeasuredAt::RearWheel)
        m_efficiency->setValue(1.0);
    m_filling = false;
    m_importNotes.clear();
    for (const std::string& note : TorqueFileNotes(facts))
        m_importNotes << QString::fromStdString(note);
    OnEdited();
    return std::nullopt;
}

void AccelerationInputs::OnEdited() {
    if (!m_filling)
        emit Edited();
}
