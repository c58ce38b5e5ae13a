#pragma once

#include "core/SpeedSensor.h"

// How a change of final ratio (R = rear ÷ front) or of rear tyre moves the dash reading. The
// dash was right before the change; after it, it shows `IndicatedOverTrue()` times the true
// speed: (R/R₀)·(circ₀/circ) from the gearbox, circ₀/circ from the rear wheel, and 1 from the
// front wheel, which neither change touches.
class SpeedometerError {
public:
    struct Change {
        double ratioBefore = 1.0;
        double ratioAfter = 1.0;
        double rearCircumferenceBefore = 1.0; // any one length unit
        double rearCircumferenceAfter = 1.0;
    };

    SpeedometerError(SpeedSensor sensor, const Change& change);

    double IndicatedOverTrue() const { return m_indicatedOverTrue; }
    // How far the dash reads high (negative: low), in percent.
    double ErrorPercent() const { return (m_indicatedOverTrue - 1) * 100; }
    // The setting of a speedo corrector that makes the dash right again: true ÷ indicated − 1,
    // in percent.
    double CorrectorPercent() const { return (1 / m_indicatedOverTrue - 1) * 100; }
    // The dash reading at a true 100 in whatever unit the dash shows.
    double ReadingAtTrue100() const { return 100 * m_indicatedOverTrue; }

private:
    double m_indicatedOverTrue;
};
