#pragma once

#include <QDoubleSpinBox>

#include <optional>

// A spin box for a figure from the bike's files. Its range and decimals are made for typing,
// so a figure from a file may be more exact than the box shows, or lie beyond its range: the
// box shows it as near as it can and gives it back exactly as the file had it until the rider
// changes the box. Saving after some other edit then never rewrites it.
class KeptSpinBox : public QDoubleSpinBox {
    Q_OBJECT

public:
    explicit KeptSpinBox(QWidget* parent = nullptr);

    // Shows `value` and keeps it; this is no change by the rider.
    void ShowKept(double value);
    // Keeps `value` without changing what the box shows: a figure the box shows for the
    // rider's sake (a chain size's pitch) that the file itself does not give.
    void Keep(double value) { m_kept = value; }
    // What the box now shows is the figure from here on, as after a change by the rider.
    void Release() { m_kept.reset(); }
    bool Keeping() const { return m_kept.has_value(); }

    // The kept figure while the rider has not changed the box, else what it shows.
    double Number() const { return m_kept.value_or(value()); }

private:
    std::optional<double> m_kept;
    bool m_showing = false;
};
