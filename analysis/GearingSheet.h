#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

#include "analysis/ThrustChartPainter.h"
#include "core/ForceUnit.h"
#include "core/GearAnalysis.h"
#include "core/GearTable.h"
#include "core/PerformanceInputs.h"
#include "core/SpeedUnit.h"
#include "ride/RideAnalysis.h"
#include "ride/RideLapTimes.h"

class QIODevice;
class QPagedPaintDevice;
class QPainter;

// What a gearing sheet shows, all of it from the analysis, never from a window's widgets.
struct GearingSheetContent {
    GearAnalysis current;
    std::optional<GearAnalysis> reference;
    std::string referenceName; // how the reference is named beside the table
    // The reference's own acceleration inputs: a gearing never runs on another bike's engine.
    std::optional<PerformanceInputs> referencePerformance;
    // The setups compared after the reference, in their order: each with its name and its own
    // acceleration inputs, as the reference.
    struct Other {
        GearAnalysis gearing;
        std::string name;
        std::optional<PerformanceInputs> performance;
    };
    std::vector<Other> moreReferences;
    // The chart's names for the setups, the current one's first (SetupLabels); empty: the
    // bikes' names.
    std::vector<std::string> labels;
    SpeedUnit unit = SpeedUnit::Kmh;
    double cruise = kDefaultCruiseSpeed; // in `unit`, as the rider typed it
    std::vector<std::string> notes;
    // The bike's acceleration inputs; with a torque curve the sheet gets an acceleration page.
    std::optional<PerformanceInputs> performance;
    ForceUnit metricForce = ForceUnit::Newton; // thrust's unit with km/h; mph gives lbf
    std::optional<ForceUnit> force; // when given, thrust's unit whatever the speeds are in
    std::string file;               // the gearing file's path; empty when it was never saved
    QDate date;
    // The ride the Ride tab replays, when a log is imported: it gets a page of its own.
    struct Ride {
        RideResult result;
        std::vector<std::string> labels; // the setups', in the result's order
        std::string log;                 // the log as the sidecar names it
        RideLapTimes lapTimes;           // the lap ridden by every setup; none without a curve
    };
    std::optional<Ride> ride;
};

// A printed page for the garage wall or a tuner: the bike's name and file, the date, the
// inputs after the calculation, the gear table (with the comparison when there is one), the
// notes and the shift chart. When the bike has a torque curve a second page shows what the
// acceleration page of the window shows: the model's inputs, its figures (beside the
// reference's), the thrust table per gear and the thrust chart. With a ride log imported, a
// further page shows the Ride tab's speed trace and its corners-and-straights table, red and
// amber as on the tab, with what the colours mean. Everything is drawn as vectors
// and text, so the pages stay sharp at any printer's resolution and their text can be
// searched. The layout works in units of 1/96 inch, the size the charts are drawn at on
// screen, and adapts to the page it is given, so A4 and Letter both hold it.
class GearingSheet {
    Q_DECLARE_TR_FUNCTIONS(GearingSheet)

public:
    explicit GearingSheet(GearingSheetContent content);

    // Draws the sheet on `device`, whose painter must not be active yet, only the pages in
    // its page ranges when it has any: false when the device cannot be painted on (a printer
    // that refused the job).
    bool Print(QPagedPaintDevice& device) const;

    // The sheet as a PDF of `page`, with its title set to the bike's name; nothing when a step
    // of making it failed, so that no PDF with pages missing is ever saved.
    std::optional<QByteArray> Pdf(const QPageSize& page) const;
    // The same into `device`, which must be open for writing: false when the device takes no
    // writing, the page is refused or the painting failed; what it then holds is no PDF.
    bool WritePdf(QIODevice& device, const QPageSize& page) const;
    // What the rider is told when Pdf gave nothing.
    static QString PdfFailedText();

    // The paper the sheet is laid out for: Letter where the printer's own default is Letter,
    // else A4.
    static QPageSize PageFor(const QPageSize& printerDefault);
    // The same for the default printer, or A4 when there is none.
    static QPageSize DefaultPage();
    // `page` upright with the sheet's margins.
    static QPageLayout Layout(const QPageSize& page);

    // The sheet's title: the bike's name, else the file's name, else a word for "untitled";
    // control characters show as escapes.
    QString Title() const;
    // Whether the sheet has its acceleration page: the content has a torque curve.
    bool HasAccelerationPage() const;
    // Whether the sheet has its ride page: the content has a ride with samples.
    bool HasRidePage() const;
    int PageCount() const { return 1 + int(HasAccelerationPage()) + int(HasRidePage()); }
    // The acceleration page's setup, or nothing when there is no page or the model cannot run
    // the bike (AccelerationProblem says why).
    const std::optional<ThrustSetup>& Acceleration() const { return m_thrust; }
    const QString& AccelerationProblem() const { return m_thrustProblem; }

    // The ride page's table as printed: its header (a setup's gear and rpm each a column), then
    // a row an event, each cell with the colour it is printed on.
    enum class CellMark { None, OverRev, BelowPull };
    struct RideCell {
        QString text;
        CellMark mark = CellMark::None;
    };
    QStringList RideHeader() const;
    std::vector<std::vector<RideCell>> RideRows() const;

private:
    struct Input {
        QString name;
        QString value;
        bool wide = false; // takes a whole line
    };

    void Paint(QPainter& painter, QRectF area) const;
    double PaintHeading(QPainter& painter, QRectF area) const;
    double PaintInputs(QPainter& painter, QRectF area, const std::vector<Input>& inputs) const;
    double PaintTable(QPainter& painter, QRectF area) const;
    static std::vector<QRectF> TableColumns(QRectF area, int count);
    double PaintTableHeader(QPainter& painter, QRectF area, const std::vector<QRectF>& columns,
                            const QStringList& headers) const;
    double PaintTextTable(QPainter& painter, QRectF area, const QStringList& headers,
                          const std::vector<QStringList>& rows) const;
    static void PaintTableGrid(QPainter& painter, QRectF whole, double bodyTop, int rows,
                               double rowHeight, const std::vector<QRectF>& columns);
    void PaintTableRows(QPainter& painter, QRectF body, const std::vector<QRectF>& columns,
                        double rowHeight) const;
    double PaintNotes(QPainter& painter, QRectF area) const;
    void PaintChart(QPainter& painter, QRectF area) const;
    std::vector<Input> Inputs() const;
    QFont Font(int pixels, bool bold = false) const;

    void BuildAcceleration();
    void BuildMoreAcceleration();
    void AddOtherFigures(std::vector<Input>& figures, std::size_t i) const;
    void PaintAccelerationPage(QPainter& painter, QRectF area) const;
    double PaintAccelerationTitle(QPainter& painter, QRectF area) const;
    std::vector<Input> ModelInputs() const;
    std::vector<Input> Figures() const;
    double PaintThrustTable(QPainter& painter, QRectF area) const;
    void PaintThrustChart(QPainter& painter, QRectF area) const;
    ForceUnit ThrustUnit() const;

    void PaintPage(QPainter& painter, QRectF area, int page) const;
    void PaintRidePage(QPainter& painter, QRectF area) const;
    double PaintRideTitle(QPainter& painter, QRectF area) const;
    double PaintRideLegend(QPainter& painter, QRectF area) const;
    void PaintRideTable(QPainter& painter, QRectF area) const;
    std::vector<QRectF> RideColumns(QRectF area, int count) const;

    GearingSheetContent m_content;
    GearTable m_table;
    QFont m_font;
    std::optional<ThrustSetup> m_thrust;
    std::optional<ThrustSetup> m_referenceThrust; // the reference gearing with the same inputs
    // Each of moreReferences on its own inputs; nothing where it has no torque curve.
    std::vector<std::optional<ThrustSetup>> m_moreThrust;
    QString m_thrustProblem;
};
