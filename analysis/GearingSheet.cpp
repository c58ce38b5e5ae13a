#include "analysis/GearingSheet.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageRanges>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>

#include "analysis/ShiftChartPainter.h"
#include "core/NumberFormat.h"
#include "core/TopSpeedCalculator.h"
#include "core/VisibleText.h"
#include "widgets/DialogFont.h"

namespace {

constexpr double kUnitsPerInch = 96;   // the layout's unit: what a screen pixel is to Qt
constexpr double kMarginMm = 15;       // on every side, inside any printer's hardware margin
constexpr double kGap = 14;            // between the sheet's sections
constexpr double kSmallestChart = 260; // the notes give way before the chart gets smaller
constexpr double kChartAspect = 0.75;  // height to width, near the window's own chart
constexpr int kChartFontPixels = 12;   // as the window's chart text, about 9 points
const QColor kMuted(0x55, 0x55, 0x55);

QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}

// Text from the gearing file (a name, a path) as the sheet shows it: a line break or another
// control character would break its line or vanish, so it shows as the escape the window uses.
QString Visible(const std::string& text) {
    return Utf8(VisibleText(text));
}

// A typed number as the sheet shows it: six significant digits, "-" for an unused zero.
QString Number(double value, bool zeroIsUnused = false) {
    if (!std::isfinite(value))
        return QString::fromLatin1(kUnknownSpeedText);
    if (zeroIsUnused && value == 0)
        return QStringLiteral("-");
    return Utf8(FormatGeneral(value, 6));
}

// Every compared setup's gearing: the reference, then the more.
std::vector<const GearAnalysis*> OthersOf(const GearingSheetContent& content) {
    std::vector<const GearAnalysis*> others;
    if (content.reference)
        others.push_back(&*content.reference);
    for (const GearingSheetContent::Other& other : content.moreReferences)
        others.push_back(&other.gearing);
    return others;
}

} // namespace

GearingSheet::GearingSheet(GearingSheetContent content)
    : m_content(std::move(content)),
      m_table(m_content.current, OthersOf(m_content), m_content.unit, m_content.cruise),
      m_font(DialogFont()) {
    if (m_content.labels.size() == m_content.moreReferences.size() + 2)
        m_table.SetLabels(m_content.labels);
    BuildAcceleration();
}

QPageSize GearingSheet::PageFor(const QPageSize& printerDefault) {
    return QPageSize(printerDefault.id() == QPageSize::Letter ? QPageSize::Letter : QPageSize::A4);
}

QPageSize GearingSheet::DefaultPage() {
    return PageFor(QPrinterInfo::defaultPrinter().defaultPageSize());
}

QPageLayout GearingSheet::Layout(const QPageSize& page) {
    return QPageLayout(page, QPageLayout::Portrait,
                       QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                       QPageLayout::Millimeter);
}

QString GearingSheet::Title() const {
    const std::string& name = m_content.current.calculated.m_vehicleName;
    if (!name.empty())
        return Visible(name);
    if (!m_content.file.empty())
        return QFileInfo(Visible(m_content.file)).fileName();
    return tr("無題");
}

std::optional<QByteArray> GearingSheet::Pdf(const QPageSize& page) const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !WritePdf(buffer, page))
        return std::nullopt;
    buffer.close();
    return bytes;
}

QString GearingSheet::PdfFailedText() {
    return tr("シートを描けなかったので、PDF を作れませんでした。");
}

bool GearingSheet::WritePdf(QIODevice& device, const QPageSize& page) const {
    if (!device.isWritable())
        return false;
    // A page that is no page would leave the writer on its own default paper.
    const QPageLayout layout = Layout(page);
    QPdfWriter writer(&device);
    if (!layout.isValid() || !writer.setPageLayout(layout))
        return false;
    writer.setTitle(Title());
    writer.setCreator(QStringLiteral("Vexmor"));
    return Print(writer);
}

bool GearingSheet::Print(QPagedPaintDevice& device) const {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double scale = device.logicalDpiX() / kUnitsPerInch;
    painter.scale(scale, scale);
    const QRectF area(0, 0, device.width() / scale, device.height() / scale);
    // The pages the print dialog chose; none chosen means all of them.
    const QPageRanges chosen = device.pageRanges();
    bool first = true;
    for (int page = 1; page <= PageCount(); ++page) {
        if (!chosen.isEmpty() && !chosen.contains(page))
            continue;
        if (!first && !device.newPage()) {
            painter.end();
            return false;
        }
        first = false;
        PaintPage(painter, area, page);
    }
    return painter.end();
}

// The first page, then the acceleration page when there is one, then the ride's.
void GearingSheet::PaintPage(QPainter& painter, QRectF area, int page) const {
    if (page == 1)
        Paint(painter, area);
    else if (page == 2 && HasAccelerationPage())
        PaintAccelerationPage(painter, area);
    else
        PaintRidePage(painter, area);
}

QFont GearingSheet::Font(int pixels, bool bold) const {
    // Pixel sizes follow the painter's scale, so text and the layout's metrics agree on any
    // device resolution.
    QFont font = m_font;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void GearingSheet::Paint(QPainter& painter, QRectF area) const {
    const auto below = [&area](double y) {
        return QRectF(area.left(), y, area.width(), std::max(0.0, area.bottom() - y));
    };
    double y = area.top();
    y += PaintHeading(painter, below(y)) + kGap;
    y += PaintInputs(painter, below(y), Inputs()) + kGap;
    y += PaintTable(painter, below(y)) + kGap;
    // The notes take what they need, short of the chart's smallest height; the chart takes
    // the rest, up to its own proportions.
    QRectF notes = below(y);
    notes.setHeight(std::max(0.0, notes.height() - kSmallestChart - kGap));
    y += PaintNotes(painter, notes) + kGap;
    const double chartHeight = std::min(area.width() * kChartAspect, area.bottom() - y);
    PaintChart(painter, QRectF(area.left(), y, area.width(), chartHeight));
}

double GearingSheet::PaintHeading(QPainter& painter, QRectF area) const {
    const QFont title = Font(22, true);
    const QFont small = Font(11);
    const double titleHeight = QFontMetricsF(title).height();
    const double lineHeight = QFontMetricsF(small).height();
    painter.setPen(Qt::black);
    painter.setFont(title);
    painter.drawText(QRectF(area.left(), area.top(), area.width(), titleHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, Title());
    painter.setFont(small);
    painter.setPen(kMuted);
    const QRectF line(area.left(), area.top() + titleHeight + 2, area.width(), lineHeight);
    const QString date = m_content.date.toString(Qt::ISODate);
    const double dateWidth = QFontMetricsF(small).horizontalAdvance(date) + kGap;
    const QString file = m_content.file.empty() ? tr("ファイル: (未保存)")
                                                : tr("ファイル: %1").arg(Visible(m_content.file));
    painter.drawText(
        line.adjusted(0, 0, -dateWidth, 0), Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetricsF(small).elidedText(file, Qt::ElideMiddle, line.width() - dateWidth));
    painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, date);
    const double bottom = line.bottom() + 4;
    painter.setPen(QPen(kMuted, 1));
    painter.drawLine(QPointF(area.left(), bottom), QPointF(area.right(), bottom));
    return bottom - area.top();
}

std::vector<GearingSheet::Input> GearingSheet::Inputs() const {
    const VehicleSpec& r = m_content.current.calculated;
    QStringList gears;
    for (double ratio : {r.m_gear1, r.m_gear2, r.m_gear3, r.m_gear4, r.m_gear5, r.m_gear6})
        gears << Number(ratio, true);
    const bool sprockets = r.m_driveTeeth != 0 && r.m_drivenTeeth != 0;
    const bool tyre = r.m_tireWidth != 0 && r.m_aspectRatio != 0 && r.m_rimDiameter != 0;
    const QString unit = Utf8(SpeedUnitText(m_content.unit));
    std::vector<Input> inputs = {
        {tr("変速比 (1速～6速)"), gears.join(QStringLiteral(" / ")), true},
        {tr("一次減速比"), Number(r.m_primaryRatio)},
        {tr("スプロケット (ドライブ / ドリブン)"),
         sprockets ? Number(r.m_driveTeeth) + QStringLiteral(" / ") + Number(r.m_drivenTeeth)
                   : QStringLiteral("-")},
        {tr("二次減速比"), Number(r.m_secondaryRatio)},
        {tr("タイヤ"),
         tyre ? QStringLiteral("%1/%2-%3")
                    .arg(Number(r.m_tireWidth), Number(r.m_aspectRatio), Number(r.m_rimDiameter))
              : QStringLiteral("-")},
        {tr("外径"), Number(r.m_outerDiameter) + QStringLiteral(" mm")},
        {tr("レブリミット"), Number(r.m_revLimit) + QStringLiteral(" rpm")},
        {tr("最高速度"), Utf8(m_content.current.topSpeedText)},
        {tr("巡航速度"), Number(m_content.cruise) + QStringLiteral(" ") + unit},
    };
    if (m_content.reference)
        inputs.push_back({tr("比較対象"), Visible(m_content.referenceName), true});
    for (const GearingSheetContent::Other& other : m_content.moreReferences)
        inputs.push_back({tr("比較対象"), Visible(other.name), true});
    return inputs;
}

// Two columns of label and value; a wide input takes a whole line.
double GearingSheet::PaintInputs(QPainter& painter, QRectF area,
                                 const std::vector<Input>& inputs) const {
    const QFont label = Font(11);
    const QFont value = Font(12, true);
    const QFontMetricsF metrics(value);
    const double lineHeight = metrics.height() + 3;
    const double column = area.width() / 2;
    const double labelWidth = column * 0.5;
    int place = 0; // half lines used so far
    for (const Input& input : inputs) {
        place += input.wide ? place % 2 : 0;
        const double x = area.left() + (place % 2) * column;
        const double y = area.top() + (place / 2) * lineHeight;
        const double width = (input.wide ? area.width() : column) - labelWidth - kGap;
        place += input.wide ? 2 : 1;
        painter.setFont(label);
        painter.setPen(kMuted);
        // A compared setup's label may be longer than its column; its ends (the name and
        // the sprockets) say the most, so the middle gives way rather than the figure beside it.
        painter.drawText(
            QRectF(x, y, labelWidth, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
            QFontMetricsF(label).elidedText(input.name, Qt::ElideMiddle, labelWidth - kGap / 2));
        painter.setFont(value);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(x + labelWidth, y, width, lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(input.value, Qt::ElideMiddle, width));
    }
    return (place + 1) / 2 * lineHeight;
}

double GearingSheet::PaintNotes(QPainter& painter, QRectF area) const {
    const QFont heading = Font(12, true);
    const QFont body = Font(11);
    const double headingHeight = QFontMetricsF(heading).height() + 2;
    if (area.height() < headingHeight)
        return 0;
    painter.setPen(Qt::black);
    painter.setFont(heading);
    painter.drawText(QRectF(area.left(), area.top(), area.width(), headingHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, tr("気になる点"));
    QStringList lines;
    for (const std::string& note : m_content.notes)
        lines << QStringLiteral("・") + Utf8(note);
    const QString text = lines.isEmpty() ? tr("気になる点はありません。") : lines.join(u'\n');
    painter.setFont(body);
    const QRectF room = area.adjusted(0, headingHeight, 0, 0);
    const QFontMetricsF metrics(body);
    double height = metrics.boundingRect(room, Qt::TextWordWrap, text).height();
    // Notes that would push the chart below its smallest size end at the last whole line
    // that fits.
    if (height > room.height())
        height = std::floor(room.height() / metrics.lineSpacing()) * metrics.lineSpacing();
    const QRectF used(room.topLeft(), QSizeF(room.width(), height));
    painter.save();
    painter.setClipRect(used);
    painter.drawText(used, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    painter.restore();
    return headingHeight + used.height();
}

void GearingSheet::PaintChart(QPainter& painter, QRectF area) const {
    if (area.height() < 1)
        return;
    const QSize size(int(area.width()), int(area.height()));
    ShiftChartPainter chart(m_content.current, OthersOf(m_content), m_content.unit, size,
                            Font(kChartFontPixels));
    chart.SetLabels(m_content.labels);
    painter.save();
    painter.translate(area.topLeft());
    chart.Paint(painter);
    painter.restore();
}
