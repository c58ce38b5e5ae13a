#include "form/CVexmorView.h"

#include <QFontMetrics>
#include <QLayout>

#include "form/FormGeometry.h"
#include "form/MainFormTemplate.h"
#include "widgets/CSpinButtonCtrl.h"

CVexmorView::CVexmorView(UserInterface& ui, CProfile* profile, QWidget* parent)
    : CFormView(MainFormTemplate(), ui, parent), m_ui(ui), m_profile(profile) {
    ReadColors();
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

QSize CVexmorView::FormSize() const {
    return MainFormSize(Units(), QFontMetrics(font()));
}

void CVexmorView::OnInitialUpdate() {
    UpdateData(false);
    OnUpdate();
    if (QLayout* frameLayout = window()->layout()) {
        frameLayout->activate(); // the frame places its bars and the view first
    }
    ResizeParentToFit();
}
