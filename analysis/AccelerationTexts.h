#pragma once

#include <QCoreApplication>
#include <QStringList>

#include "core/ForceUnit.h"
#include "core/PerformanceModel.h"
#include "core/SpeedUnit.h"

// The names the acceleration tab and the printed acceleration page both give their figures and
// their per-gear table's columns, so that the screen and the paper say the same.
class AccelerationTexts {
    Q_DECLARE_TR_FUNCTIONS(AccelerationTexts)

public:
    // Top speed, the launch (0–60 mph for a rider who reads mph, else 0–100 km/h), 0–200 km/h,
    // the 400 m time, the 400 m speed and the launch rpm, in that order.
    static QStringList FigureNames(SpeedUnit unit);
    // The gear of the top speed and what caps it there.
    static QString TopSpeedNote(const RealTopSpeed& top);
    // Gear, largest thrust and its speed, shift speed and rpm, rpm after the shift.
    static QStringList GearTableHeaders(SpeedUnit unit, ForceUnit force);
};
