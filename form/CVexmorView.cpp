#include "form/CVexmorView.h"

#include <QFontMetrics>
#include <QLayout>
#include <QMouseEvent>

#include "form/FormGeometry.h"
#include "form/MainFormTemplate.h"
#include "widgets/CSpinButtonCtrl.h"

CVexmorView::CVexmorView(UserInterface& ui, CProfile* profile, QWidget* parent)
    : CFormView(MainFormTemplate(), ui, parent), m_ui(ui),
      m_chart(Surface(), ui, profile, [this] { return ChartInputsOf(m_spec, m_circumferenceKm); }) {
    setMouseTracking(true); // the crosshair follows the pointer with no button held
    CreateControls();
    m_spinDrive = qobject_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_SPIN_DRIVE));
    m_spinDriven = qobject_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_SPIN_DRIVEN));
    resize(FormSize());
    // A hidden widget gets its resize event only when first shown, but the initial update
    // calculates and draws the chart before that: the surface takes the form's size now.
    Surface().Resize(size(), palette().color(QPalette::Window));
    BuildDispatchTable();
}

void CVexmorView::AttachDocument(CVexmorDoc& doc, CDocManager& docManager) {
    m_document = &doc;
    m_docManager = &docManager;
}

CVexmorView::~CVexmorView() {
    OnDestroy();
}

void CVexmorView::OnDestroy() {
    m_chart.StoreColors();
}

void CVexmorView::SetResult(const std::string& topSpeedText, double circumferenceKm) {
    m_topSpeedText = topSpeedText;
    m_circumferenceKm = circumferenceKm;
}

QSize CVexmorView::FormSize() const {
    return MainFormSize(Units(), QFontMetrics(font()));
}

void CVexmorView::OnInitialUpdate() {
    PushToBoxes();
    OnUpdate();
    if (QLayout* frameLayout = window()->layout()) {
        frameLayout->activate(); // the frame places its bars and the view first
    }
    ResizeParentToFit();
}

void CVexmorView::mouseMoveEvent(QMouseEvent* event) {
    OnMouseMove(event->position().toPoint());
    CFormView::mouseMoveEvent(event);
}

void CVexmorView::OnMouseMove(QPoint point) {
    m_chart.OnMouseMove(point);
}

void CVexmorView::OnOptionBackColor() {
    m_chart.ChooseBackColor();
}

void CVexmorView::OnOptionLineColor() {
    m_chart.ChooseLineColor();
}

void CVexmorView::OnOptionDataColor() {
    m_chart.ChooseDataColor();
}
