#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "core/GearAnalysis.h"
#include "core/GearTable.h"
#include "core/SpeedUnit.h"

class QPagedPaintDevice;
class QPainter;

// What a gearing sheet shows, all of it from the analysis, never from a window's widgets.
struct GearingSheetContent {
    GearAnalysis current;
    std::optional<GearAnalysis> reference;
    std::string referenceName; // how the reference is named beside the table
    SpeedUnit unit = SpeedUnit::Kmh;
    double cruise = kDefaultCruiseKmh; // in `unit`, as the rider typed it
    std::vector<std::string> notes;
    std::string file; // the gearing file's path; empty when it was never saved
    QDate date;
};

// One printed page for the garage wall or a tuner: the bike's name and file, the date, the
// inputs after the calculation, the gear table (with the comparison when there is one), the
// notes and the shift chart. Everything is drawn as vectors and text, so the page stays sharp
// at any printer's resolution and its text can be searched. The layout works in units of
// 1/96 inch, the size the shift chart is drawn at on screen, and adapts to the page it is
// given, so A4 and Letter both hold it.
class GearingSheet {
    Q_DECLARE_TR_FUNCTIONS(GearingSheet)

public:
    explicit GearingSheet(GearingSheetContent content);

    // Draws the sheet on `device`, whose painter must not be active yet: false when the
    // device cannot be painted on (a printer that refused the job).
    bool Print(QPagedPaintDevice& device) const;

    // The sheet as a one-page PDF of `page`, with its title set to the bike's name.
    QByteArray Pdf(const QPageSize& page) const;

    // The paper the sheet is laid out for: Letter where the printer's own default is Letter,
    // else A4.
    static QPageSize PageFor(const QPageSize& printerDefault);
    // The same for the default printer, or A4 when there is none.
    static QPageSize DefaultPage();
    // `page` upright with the sheet's margins.
    static QPageLayout Layout(const QPageSize& page);

    // The sheet's title: the bike's name, else the file's name, else a word for "untitled".
    QString Title() const;

private:
    void Paint(QPainter& painter, QRectF area) const;
    double PaintHeading(QPainter& painter, QRectF area) const;
    double PaintInputs(QPainter& painter, QRectF area) const;
    double PaintTable(QPainter& painter, QRectF area) const;
    std::vector<QRectF> TableColumns(QRectF area) const;
    double PaintTableHeader(QPainter& painter, QRectF area,
                            const std::vector<QRectF>& columns) const;
    void PaintTableRows(QPainter& painter, QRectF body, const std::vector<QRectF>& columns,
                        double rowHeight) const;
    double PaintNotes(QPainter& painter, QRectF area) const;
    void PaintChart(QPainter& painter, QRectF area) const;
    struct Input {
        QString name;
        QString value;
        bool wide = false; // takes a whole line
    };
    std::vector<Input> Inputs() const;
    QFont Font(int pixels, bool bold = false) const;

    GearingSheetContent m_content;
    GearTable m_table;
    QFont m_font;
};
