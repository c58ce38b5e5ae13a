#pragma once

#include "core/SpeedSensor.h"

// How a change of final ratio (R = rear ÷ front) or of rear tyre moves the dash reading. The
// change alone multiplies the reading by (R/R₀)·(circ₀/circ) from the gearbox, circ₀/circ from
// the rear wheel, and 1 from the front wheel, which neither change touches. A dash is seldom
// right to begin with: the factor it reads today (from a GPS calibration; 1 without one) and
// the change's factor multiply, dash after = (1 + e_now)·(1 + e_change) − 1, and the corrector
// has to undo both.
class SpeedometerError {
public:
    struct Change {
        double ratioBefore = 1.0;
        double ratioAfter = 1.0;
        double rearCircumferenceBefore = 1.0; // any one length unit
        double rearCircumferenceAfter = 1.0;
    };

    SpeedometerError(SpeedSensor sensor, const Change& change, double dashOverTrueNow = 1.0);

    // What the change alone does to the reading: indicated after ÷ indicated before.
    double ChangeFactor() const { return m_changeFactor; }
    double ChangePercent() const { return (m_changeFactor - 1) * 100; }
    // The dash after the change against the true speed, today's error included.
    double IndicatedOverTrue() const { return m_dashOverTrueNow * m_changeFactor; }
    // How far the dash will read high (negative: low), in percent.
    double ErrorPercent() const { return (IndicatedOverTrue() - 1) * 100; }
    // The setting of a speedo corrector that makes the dash right: true ÷ indicated − 1, in
    // percent.
    double CorrectorPercent() const { return (1 / IndicatedOverTrue() - 1) * 100; }
    // The dash reading at a true 100 in whatever unit the dash shows.
    double ReadingAtTrue100() const { return 100 * IndicatedOverTrue(); }

private:
    double m_changeFactor;
    double m_dashOverTrueNow;
};
