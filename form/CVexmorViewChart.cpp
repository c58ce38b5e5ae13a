#include <QMouseEvent>
#include <QPainter>

#include "chart/ChartPainter.h"
#include "form/CVexmorView.h"
#include "form/FormGeometry.h"
#include "framework/CProfile.h"
#include "framework/UserInterface.h"

namespace {

constexpr const char* kColorSection = "Vexmor";
constexpr const char* kBackColorKey = "BackColor";
constexpr const char* kLineColorKey = "LineColor";
constexpr const char* kDataColorKey = "DataColor";

constexpr COLORREF kDefaultBackColor = 0;        // black
constexpr COLORREF kDefaultLineColor = 16711680; // blue
constexpr COLORREF kDefaultDataColor = 65535;    // yellow

ChartInputs InputsOf(const VehicleSpec& s, double circumferenceKm) {
    return ChartInputs{{s.m_gear1, s.m_gear2, s.m_gear3, s.m_gear4, s.m_gear5, s.m_gear6},
                       s.m_primaryRatio,
                       s.m_secondaryRatio,
                       s.m_revLimit,
                       circumferenceKm};
}

// The settings file keeps colours as signed decimals; the bits are the COLORREF's.
COLORREF ReadColor(const CProfile& profile, const char* key, COLORREF fallback) {
    return static_cast<COLORREF>(
        profile.GetProfileInt(kColorSection, key, static_cast<int>(fallback)));
}

} // namespace

void CVexmorView::ReadColors() {
    m_backColor = kDefaultBackColor;
    m_lineColor = kDefaultLineColor;
    m_dataColor = kDefaultDataColor;
    if (m_profile == nullptr) {
        return;
    }
    m_backColor = ReadColor(*m_profile, kBackColorKey, kDefaultBackColor);
    m_lineColor = ReadColor(*m_profile, kLineColorKey, kDefaultLineColor);
    m_dataColor = ReadColor(*m_profile, kDataColorKey, kDefaultDataColor);
}

void CVexmorView::OnDestroy() {
    if (m_profile == nullptr) {
        return;
    }
    // A settings file that cannot be written loses this run's colours, silently.
    m_profile->WriteProfileInt(kColorSection, kBackColorKey, static_cast<int>(m_backColor));
    m_profile->WriteProfileInt(kColorSection, kLineColorKey, static_cast<int>(m_lineColor));
    m_profile->WriteProfileInt(kColorSection, kDataColorKey, static_cast<int>(m_dataColor));
}

void CVexmorView::DrawChart() {
    const QImage chart = ComposeChart(BuildChartLines(InputsOf(m_spec, m_circumferenceKm)),
                                      ChartColors{m_backColor, m_lineColor, m_dataColor});
    QPainter painter(&Surface().Image());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(ChartPlotRect().topLeft(), chart);
    painter.end();
    Surface().Invalidate(ChartPlotRect());
}

void CVexmorView::DrawChartLabels() {
    // Plain black glyphs without smoothing, as the window's default text is drawn.
    QFont labelFont = font();
    labelFont.setStyleStrategy(QFont::NoAntialias);
    QPainter painter(&Surface().Image());
    painter.setFont(labelFont);
    painter.setPen(Qt::black);
    const QFontMetrics metrics(labelFont);
    QRect changed;
    for (const ChartLabel& label : BuildChartLabels()) {
        const QString text = QString::fromStdString(label.text);
        const QRect box(QPoint(label.topLeft.x, label.topLeft.y),
                        QSize(metrics.horizontalAdvance(text), metrics.height()));
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
        changed |= box;
    }
    painter.end();
    Surface().Invalidate(changed);
}

void CVexmorView::mouseMoveEvent(QMouseEvent* event) {
    OnMouseMove(event->position().toPoint());
    CFormView::mouseMoveEvent(event);
}

void CVexmorView::OnMouseMove(QPoint point) {
    if (!IsOverChart(point)) {
        return; // the last crosshair stays until the chart is drawn again
    }
    DrawChart(); // wipes out the previous crosshair
    DrawCrosshair(Surface().Image(), point, m_backColor);
    Surface().Invalidate(ChartPlotRect().adjusted(0, 0, 1, 1));
}

void CVexmorView::ChooseColor(uint32_t& color) {
    if (const std::optional<uint32_t> chosen = m_ui.ChooseColor(color)) {
        color = *chosen;
    }
    DrawChart(); // chosen or cancelled, the chart is drawn again; the labels are not
}

void CVexmorView::OnOptionBackColor() {
    ChooseColor(m_backColor);
}

void CVexmorView::OnOptionLineColor() {
    ChooseColor(m_lineColor);
}

void CVexmorView::OnOptionDataColor() {
    ChooseColor(m_dataColor);
}
