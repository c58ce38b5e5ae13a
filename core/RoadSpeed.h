#pragma once

// The relation between engine speed and road speed in one gear, as the main window works it
// out: the engine turns `gear` times per gearbox output turn, the primary and secondary ratios
// bring that down to the rear wheel, and each wheel turn covers the circumference. The order
// of the operations is part of it (three divisions left to right, then the circumference, then
// the time), so that the top speed, the chart's pixels and the gear table agree to the bit.
class RoadSpeed {
public:
    RoadSpeed(double primaryRatio, double secondaryRatio, double circumferenceKm)
        : m_primaryRatio(primaryRatio), m_secondaryRatio(secondaryRatio),
          m_circumferenceKm(circumferenceKm) {}

    // The road covered per minute, in km, at `rpm` in gear `gear`: the main window's chart
    // scales this straight into pixels.
    double KmPerMinute(double rpm, double gear) const;
    // The road speed in km/h at `rpm` in gear `gear`.
    double Kmh(double rpm, double gear) const;
    // The engine speed at road speed `kmh` in gear `gear`.
    double Rpm(double kmh, double gear) const;

private:
    double m_primaryRatio;
    double m_secondaryRatio;
    double m_circumferenceKm;
};
