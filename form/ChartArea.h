#pragma once

#include <QPoint>
#include <functional>

#include "chart/ChartColors.h"
#include "chart/ChartGeometry.h"

class ClientSurface;
class CProfile;
class QFont;
class UserInterface;

// The speed chart to the right of the main form, drawn on the view's surface: the chart
// composed off screen from the record the view holds at that moment, its axis labels, the
// crosshair that follows the pointer, and the chart's three colours. The colours are read
// from the settings file when the area is made and written back by StoreColors; without a
// settings file they start at their defaults and are not stored.
class ChartArea {
public:
    // `inputs` gives the record and circumference to draw, read anew at every drawing.
    ChartArea(ClientSurface& surface, UserInterface& ui, CProfile* profile,
              std::function<ChartInputs()> inputs);

    const ChartColors& Colors() const { return m_colors; }
    // Writes the three colours into the settings file, when there is one.
    void StoreColors() const;

    // The chart, composed off screen and copied onto the surface in one piece.
    void Draw();
    // The axis labels in plain black glyphs of `font`, with the form showing between them.
    void DrawLabels(const QFont& font);
    // A crosshair at the pointer when it is over the chart; elsewhere nothing happens.
    void OnMouseMove(QPoint point);

    // The colour dialog for one colour; chosen or cancelled, the chart is drawn again.
    void ChooseBackColor() { ChooseColor(m_colors.back); }
    void ChooseLineColor() { ChooseColor(m_colors.line); }
    void ChooseDataColor() { ChooseColor(m_colors.data); }

private:
    void ChooseColor(COLORREF& color);

    ClientSurface& m_surface;
    UserInterface& m_ui;
    CProfile* m_profile;
    std::function<ChartInputs()> m_inputs;
    ChartColors m_colors;
};
