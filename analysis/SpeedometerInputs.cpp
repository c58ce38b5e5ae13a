#include "analysis/SpeedometerInputs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "analysis/KeptCell.h"
#include "analysis/KeptSpinBox.h"
#include "core/CellNumber.h"

namespace {

// A reading as a cell shows it, six digits; the cell keeps the file's number itself.
QTableWidgetItem* CellItem(double value) {
    return value > 0 ? KeptCellItem(QString::number(value), value) : new QTableWidgetItem;
}

// A cell's number, or 0 when it holds none.
double CellNumber(const QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    if (const auto kept = KeptCellValue(item))
        return *kept;
    return item ? ParseCellNumber(item->text().toStdString()).value_or(0) : 0;
}

} // namespace

SpeedometerInputs::SpeedometerInputs(QWidget* parent) : QWidget(parent) {
    auto* layout = new QFormLayout(this);
    m_sensor = new QComboBox(this);
    m_sensor->setObjectName(QStringLiteral("SpeedometerSensor"));
    m_sensor->addItem(QStringLiteral("—"));
    m_sensor->addItem(tr("ギアボックス出力 (フロントスプロケット)"));
    m_sensor->addItem(tr("後輪"));
    m_sensor->addItem(tr("前輪"));
    m_rollout = new KeptSpinBox(this);
    m_rollout->setRange(0, 5000);
    m_rollout->setDecimals(0);
    m_rollout->setSpecialValueText(QStringLiteral("—"));
    m_rollout->setSuffix(QStringLiteral(" mm"));
    layout->addRow(tr("速度センサーの位置(&N):"), m_sensor);
    layout->addRow(tr("GPS との比較:"), CreateCalibration());
    layout->addRow(tr("実測の外周 (ロールアウト)(&O):"), m_rollout);
    connect(m_sensor, &QComboBox::currentIndexChanged, this, [this] { OnEdited(); });
    connect(m_rollout, &KeptSpinBox::valueChanged, this, [this] { OnEdited(); });
}

QWidget* SpeedometerInputs::CreateCalibration() {
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    m_points = new QTableWidget(0, 2, box);
    m_points->setObjectName(QStringLiteral("CalibrationTable"));
    m_points->setHorizontalHeaderLabels({tr("メーター表示"), tr("GPS 速度")});
    m_points->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_points->verticalHeader()->hide();
    m_points->setMaximumHeight(140);
    auto* buttons = new QHBoxLayout;
    auto* add = new QPushButton(tr("行を追加(&A)"), box);
    auto* remove = new QPushButton(tr("行を削除(&E)"), box);
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    layout->addWidget(m_points);
    layout->addLayout(buttons);
    connect(m_points, &QTableWidget::itemChanged, this, [this] { OnEdited(); });
    connect(add, &QPushButton::clicked, this, [this] {
        AddRow(0, 0);
        m_points->setCurrentCell(m_points->rowCount() - 1, 0);
        m_points->editItem(m_points->currentItem());
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        if (m_points->currentRow() >= 0) {
            m_points->removeRow(m_points->currentRow());
            OnEdited();
        }
    });
    return box;
}

void SpeedometerInputs::AddRow(double dash, double gps) {
    const bool filling = std::exchange(m_filling, true);
    const int row = m_points->rowCount();
    m_points->insertRow(row);
    m_points->setItem(row, 0, CellItem(dash));
    m_points->setItem(row, 1, CellItem(gps));
    m_filling = filling;
}

void SpeedometerInputs::OnEdited() {
    if (!m_filling)
        emit Edited();
}

void SpeedometerInputs::Show(const BikeExtras& extras) {
    m_filling = true;
    const SpeedometerExtras s = extras.speedometer.value_or(SpeedometerExtras{});
    int index = 0;
    for (int i = 0; i < int(kSpeedSensorNames.size()); ++i)
        if (s.sensor == kSpeedSensorNames[i].sensor)
            index = i + 1;
    m_sensor->setCurrentIndex(index);
    m_points->setRowCount(0);
    for (const CalibrationPoint& p : s.calibration)
        AddRow(p.dash, p.gps);
    m_rollout->ShowKept(extras.tyreRolloutMm.value_or(0));
    m_filling = false;
}

// Rows whose two cells both hold a positive number; the others are still being typed.
std::vector<CalibrationPoint> SpeedometerInputs::Points() const {
    std::vector<CalibrationPoint> points;
    for (int r = 0; r < m_points->rowCount(); ++r) {
        const CalibrationPoint p{CellNumber(m_points, r, 0), CellNumber(m_points, r, 1)};
        if (p.dash > 0 && p.gps > 0)
            points.push_back(p);
    }
    return points;
}

BikeExtras SpeedometerInputs::Apply(BikeExtras extras) const {
    SpeedometerExtras s;
    if (m_sensor->currentIndex() > 0)
        s.sensor = kSpeedSensorNames[m_sensor->currentIndex() - 1].sensor;
    s.calibration = Points();
    extras.speedometer = s == SpeedometerExtras{} ? std::nullopt : std::optional(s);
    extras.tyreRolloutMm =
        m_rollout->Number() > 0 ? std::optional(m_rollout->Number()) : std::nullopt;
    return extras;
}
