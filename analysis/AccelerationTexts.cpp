#include "analysis/AccelerationTexts.h"

QStringList AccelerationTexts::FigureNames(SpeedUnit unit) {
    QStringList names;
    for (const std::string& name : PerformanceFigureNames(unit))
        names << QString::fromStdString(name);
    return names;
}

QString AccelerationTexts::TopSpeedNote(const RealTopSpeed& top) {
    return QString::fromStdString(TopSpeedNoteText(top));
}

QString AccelerationTexts::FigureText(const PerformanceFigure& figure) {
    return QString::fromStdString(PerformanceFigureText(figure));
}

QString AccelerationTexts::DifferenceText(const PerformanceFigure& now,
                                          const PerformanceFigure& before) {
    return QString::fromStdString(PerformanceDifferenceText(now, before));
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
