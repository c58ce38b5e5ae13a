#include "analysis/AccelerationTexts.h"

QStringList AccelerationTexts::FigureNames(SpeedUnit unit) {
    const QString launch = unit == SpeedUnit::Mph ? tr("0–60 mph") : tr("0–100 km/h");
    return {tr("最高速"), launch, tr("0–200 km/h"), tr("400 m のタイム"), tr("400 m の速度")};
}

QStringList AccelerationTexts::GearTableHeaders(SpeedUnit unit, ForceUnit force) {
    const QString speed = QString::fromStdString(SpeedUnitText(unit));
    return {tr("ギア"),
            tr("最大駆動力 (%1)").arg(QString::fromStdString(ForceUnitText(force))),
            tr("その速度 (%1)").arg(speed),
            tr("シフト速度 (%1)").arg(speed),
            tr("シフト回転数 (rpm)"),
            tr("シフト後の回転数 (rpm)")};
}
