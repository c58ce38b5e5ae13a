#include "analysis/AccelerationTexts.h"

QStringList AccelerationTexts::FigureNames(SpeedUnit unit) {
    const QString launch = unit == SpeedUnit::Mph ? tr("0–60 mph") : tr("0–100 km/h");
    return {tr("最高速"),       launch,          tr("0–200 km/h"), tr("400 m のタイム"),
            tr("400 m の速度"), tr("発進回転数")};
}

QString AccelerationTexts::TopSpeedNote(const RealTopSpeed& top) {
    if (top.gear == 0)
        return tr("どのギアでも走り出せません");
    const QString gear = QString::fromStdString(GearName(top.gear));
    switch (top.limitedBy) {
    case TopSpeedLimit::RevLimit:
        return tr("%1、回転数の上限で頭打ち").arg(gear);
    case TopSpeedLimit::Limiter:
        return tr("%1、スピードリミッターで頭打ち").arg(gear);
    case TopSpeedLimit::Drag:
        break;
    }
    return tr("%1、空気抵抗で頭打ち").arg(gear);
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
