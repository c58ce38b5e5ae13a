#pragma once

#include <optional>

#include "analysis/AnalysisPage.h"
#include "core/BikeExtras.h"
#include "core/SpeedUnit.h"
#include "core/SpeedometerError.h"
#include "core/SprocketPair.h"
#include "core/VehicleSpec.h"

class QLabel;
class QLineEdit;
class SpeedometerInputs;

// The analysis window's "Speedometer" page: where the dash takes its speed, how it reads
// against GPS, and what it will read after a change of sprockets (the pair chosen on the
// Sprockets page) or of rear tyre (typed as printed on its sidewall).
class SpeedometerTab : public AnalysisPage {
    Q_OBJECT

public:
    explicit SpeedometerTab(QWidget* parent = nullptr);

    void ShowExtras(const BikeExtras& extras) override;
    // `extras` with the speedometer and the roll-out as this page holds them.
    BikeExtras Apply(BikeExtras extras) const override;
    void FollowSetups(const Comparison& comparison) override;
    void Follow(const VehicleSpec& calculated, SpeedUnit unit);
    // The pair the change is worked out for; nothing: the form's pair.
    void SetPair(const std::optional<SprocketPair>& pair);
    void SetTyre(const QString& printed);

    // The dash after the change; nothing without a sensor, the form's pair or its tyre.
    std::optional<SpeedometerError> Error() const;
    QString ChangeText() const;
    QString CalibrationText() const;

private:
    QWidget* CreateChange();
    void ShowResults();
    // The rolling circumference the record's tyre gives, mm; nothing without one.
    std::optional<double> RecordCircumferenceMm() const;

    SpeedometerInputs* m_inputs = nullptr;
    QLineEdit* m_tyre = nullptr;
    QLabel* m_pairLine = nullptr;
    QLabel* m_change = nullptr;
    QLabel* m_calibration = nullptr;
    VehicleSpec m_calculated;
    SpeedUnit m_unit = SpeedUnit::Kmh;
    std::optional<SprocketPair> m_pair;
};
