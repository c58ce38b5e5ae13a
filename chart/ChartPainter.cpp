#include "chart/ChartPainter.h"

#include "framework/LineRaster.h"

namespace {

constexpr int kChartRight = kPlotClientLeft + kPlotWidth - 1;  // 864
constexpr int kChartBottom = kPlotClientTop + kPlotHeight - 1; // 354

// Writes straight into the 32-bit scan lines: the image is detached once, not per pixel.
void DrawLine(QImage& image, int32_t x0, int32_t y0, int32_t x1, int32_t y1, QRgb rgb) {
    Q_ASSERT(image.depth() == 32);
    QRgb* const bits = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / qsizetype(sizeof(QRgb));
    RasterizeLine(x0, y0, x1, y1, image.width(), image.height(),
                  [&](int x, int y) { bits[y * stride + x] = rgb; });
}

} // namespace

QImage ComposeChart(const std::vector<ChartLine>& lines, const ChartColors& colors) {
    QImage chart(kPlotWidth, kPlotHeight, QImage::Format_RGB32);
    chart.fill(QColor::fromRgb(ToArgb(colors.back)));
    // Grid first, then the gear lines, each in list order.
    for (ChartLineRole role : {ChartLineRole::Grid, ChartLineRole::Data}) {
        const QRgb rgb = ToArgb(role == ChartLineRole::Grid ? colors.line : colors.data);
        for (const ChartLine& line : lines) {
            if (line.role == role) {
                DrawLine(chart, line.from.x, line.from.y, line.to.x, line.to.y, rgb);
            }
        }
    }
    return chart;
}

COLORREF CrosshairColor(COLORREF back) {
    return 0xFFFFFFu - back;
}

bool IsOverChart(QPoint p) {
    return p.x() >= kPlotClientLeft && p.x() <= kChartRight && p.y() >= kPlotClientTop &&
           p.y() <= kChartBottom;
}

void DrawCrosshair(QImage& client, QPoint pointer, COLORREF back) {
    const COLORREF color = CrosshairColor(back);
    DrawClientLine(client, {pointer.x(), kChartBottom}, {pointer.x(), kPlotClientTop}, color);
    DrawClientLine(client, {kPlotClientLeft, pointer.y()}, {kChartRight + 1, pointer.y()}, color);
}

void DrawClientLine(QImage& image, QPoint from, QPoint to, COLORREF color) {
    DrawLine(image, from.x(), from.y(), to.x(), to.y(), ToArgb(color));
}
