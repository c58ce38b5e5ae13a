/*
 * Paints the view: the first paint alone runs the one-time setup of tips and spin ranges, guarded
 * by m_firstPaint, and every paint then writes the chart's labels and draws the chart onto the
 * surface.
 */
#include "form/CVexmorView.h"

#include "form/MainFormTemplate.h"
#include "widgets/CSpinButtonCtrl.h"

namespace {

struct ToolTipEntry {
    int id;
    const char* text;
};

constexpr ToolTipEntry kToolTips[] = {
    {IDC_ASPECT_RATIO, "インチ表示の場合は100を入力してください。"},
    {IDC_TIRE_WIDTH, "インチ表示の場合はinch→mmボタンを押してください。"},
    {IDC_OUTER_DIAMETER, "タイヤ銘柄で異なるため、カタログなどから正確な数値がわかっている場合は"
                         "直接入力してください。"},
};

constexpr int kSpinLower = 0;
constexpr int kSpinUpper = 100;

} // namespace

void CVexmorView::OnDraw() {
    if (m_firstPaint) {
        m_firstPaint = false;
        SetUpOnFirstPaint();
    }
    m_chart.DrawLabels(font());
    m_chart.Draw();
}

// Until this runs the form has no tips and "up" on a spin button counts down.
void CVexmorView::SetUpOnFirstPaint() {
    // A tip control that cannot be created only leaves the form without tips; the spin ranges
    // below are set either way.
    if (m_toolTip.Create(this)) {
        for (const ToolTipEntry& tip : kToolTips) {
            m_toolTip.AddTool(GetDlgItem(tip.id), QString::fromUtf8(tip.text));
        }
    }
    m_spinDrive->SetRange(kSpinLower, kSpinUpper);
    m_spinDriven->SetRange(kSpinLower, kSpinUpper);
}
