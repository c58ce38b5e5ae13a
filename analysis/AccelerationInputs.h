#pragma once

#include <QStringList>
#include <QWidget>

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/PerformanceInputs.h"

class KeptSpinBox;
class QComboBox;
class QTableWidget;

// The acceleration inputs as the rider types them: the torque curve as (rpm, N·m) rows, with
// an empty row at the end for the next point, and the rider's figures; the launch rpm and the
// speed limiter show "auto" and "none" at zero, where the sidecar has no figure. Filling it never
// counts as an edit; every edit is told, and changes only the figure edited. The window reads the
// file an import names; this widget only reads its bytes, as torque or as power in the unit chosen
// beside the import button (by default the unit the file's header names).
class AccelerationInputs : public QWidget {
    Q_OBJECT

public:
    explicit AccelerationInputs(QWidget* parent = nullptr);

    void Show(const PerformanceInputs& inputs);
    // The inputs as the boxes hold them, or why the typed curve is no curve (naming the row).
    // An empty table is an empty curve, not a fault.
    std::variant<PerformanceInputs, std::string> Inputs() const;
    // Replaces the curve with a torque file's; the message (naming the line) when it is
    // refused, and the table is left as it was. A curve measured at the rear wheel sets the
    // efficiency to 1.
    std::optional<std::string> Import(std::string_view bytes);
    // What the last import decided that the rider should know (the column taken, a unit
    // assumed, the efficiency set); cleared when other inputs are shown.
    const QStringList& ImportNotes() const { return m_importNotes; }
    QTableWidget* TorqueTable() const { return m_torque; }
    QComboBox* ImportColumn() const { return m_importColumn; }
    KeptSpinBox* LaunchRpmBox() const { return m_launchRpm; }
    KeptSpinBox* SpeedLimitBox() const { return m_speedLimit; }

signals:
    void Edited();
    void ImportRequested();

private:
    QWidget* CreateTorque();
    QComboBox* CreateImportColumn(QWidget* parent);
    KeptSpinBox* AddBox(double low, double high, int decimals, const QString& suffix);
    void FillTorque(const TorqueCurve& curve);
    void KeepEmptyLastRow();
    void OnEdited();

    QTableWidget* m_torque = nullptr;
    QComboBox* m_importColumn = nullptr;
    KeptSpinBox* m_efficiency = nullptr;
    KeptSpinBox* m_mass = nullptr;
    KeptSpinBox* m_cda = nullptr;
    KeptSpinBox* m_crr = nullptr;
    KeptSpinBox* m_airDensity = nullptr;
    KeptSpinBox* m_launch = nullptr;
    KeptSpinBox* m_shiftTime = nullptr;
    KeptSpinBox* m_launchRpm = nullptr;  // 0: the model's default
    KeptSpinBox* m_speedLimit = nullptr; // 0: no limiter
    QStringList m_importNotes;
    bool m_filling = false;
};
