#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <string>
#include <vector>

#include "core/GearAnalysis.h"
#include "core/NiceScale.h"
#include "core/ShiftChartSeries.h"
#include "core/SpeedUnit.h"

class QPainter;

// The shift chart of a gearing: road speed across (in the rider's unit), engine speed up.
// Each listed gear runs from the speed where it is entered to the rev limit, with the drop at
// each shift, in its own colour and labelled at its end; a reference gearing is drawn dashed
// in the same colours. The axes start at zero and end on a round value above the largest
// speed and rpm of both gearings. Everything is antialiased, on white.
class ShiftChartPainter {
public:
    ShiftChartPainter(const GearAnalysis& current, const GearAnalysis* reference, SpeedUnit unit,
                      QSize size, const QFont& font);

    // The texts that name the two gearings above the plot; without them, the bikes' names.
    void SetLabels(std::string current, std::string reference);

    void Paint(QPainter& painter) const;

    // The speed (km/h) and every listed gear's rpm at the pointer's column, drawn over the
    // chart; nothing when the point is outside the plot.
    void PaintPointer(QPainter& painter, QPoint pointer) const;

    // The plot's rectangle inside the image (the axes' corner is its bottom left).
    QRect PlotRect() const { return m_plot; }
    // The road speed in km/h at a pointer's column, or nothing outside the plot.
    std::optional<double> KmhAt(QPoint point) const;
    // The texts the pointer shows at `kmh`: the speed first, then one line per listed gear,
    // marked when that gear would turn past the rev limit.
    std::vector<QString> PointerTexts(double kmh) const;

    const NiceScale& SpeedScale() const { return m_speedScale; }
    const NiceScale& RpmScale() const { return m_rpmScale; }

    // One colour per gear, 1 to 6, far enough apart to tell on white and in print.
    static QColor GearColor(int gear);

    // The whole chart as an image of `size`.
    QImage Render() const;

private:
    QPointF PointOf(double kmh, double rpm) const;
    void PaintGrid(QPainter& painter) const;
    void PaintAxisTitles(QPainter& painter) const;
    void PaintLines(QPainter& painter, const std::vector<ShiftChartLine>& lines, bool dashed) const;
    void PaintLabels(QPainter& painter) const;

    const GearAnalysis& m_current;
    const GearAnalysis* m_reference;
    SpeedUnit m_unit;
    QSize m_size;
    QFont m_font;
    std::vector<ShiftChartLine> m_lines;
    std::vector<ShiftChartLine> m_referenceLines;
    NiceScale m_speedScale;
    NiceScale m_rpmScale;
    QRect m_plot;
    std::string m_currentLabel;
    std::string m_referenceLabel;
};
