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
// each shift, in its own colour and labelled at its end. One other gearing is drawn dashed in
// the gears' colours; with more, each is dashed in a colour of its own (SetupColor), so that
// the setups, not the gears, are told apart. The axes start at zero and end on a round value
// above the largest speed and rpm of all gearings. Everything is antialiased, on white.
class ShiftChartPainter {
public:
    ShiftChartPainter(const GearAnalysis& current, const std::vector<const GearAnalysis*>& others,
                      SpeedUnit unit, QSize size, const QFont& font);
    ShiftChartPainter(const GearAnalysis& current, const GearAnalysis* reference, SpeedUnit unit,
                      QSize size, const QFont& font);

    // The texts that name the gearings above the plot, the current one's first; without them,
    // the bikes' names.
    void SetLabels(std::vector<std::string> labels);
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
    // The colour of the compared setup at `index` (1 to 5) when several are drawn: a palette
    // that readers with colour-blindness tell apart (Okabe and Ito).
    static QColor SetupColor(std::size_t index);

    // The whole chart as an image of `size`.
    QImage Render() const;

private:
    QPointF PointOf(double kmh, double rpm) const;
    void PaintGrid(QPainter& painter) const;
    void PaintAxisTitles(QPainter& painter) const;
    void PaintLines(QPainter& painter, const std::vector<ShiftChartLine>& lines,
                    std::size_t setup) const;
    void PaintLabels(QPainter& painter) const;
    void PaintLegend(QPainter& painter) const;
    QPen OtherPen(std::size_t setup, int gear) const;

    const GearAnalysis& m_current;
    std::vector<const GearAnalysis*> m_others;
    SpeedUnit m_unit;
    QSize m_size;
    QFont m_font;
    std::vector<ShiftChartLine> m_lines;
    std::vector<std::vector<ShiftChartLine>> m_otherLines;
    NiceScale m_speedScale;
    NiceScale m_rpmScale;
    QRect m_plot;
    std::vector<std::string> m_labels; // the current one's first
};
