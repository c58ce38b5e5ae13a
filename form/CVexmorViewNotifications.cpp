#include <QLineEdit>

#include "form/CVexmorView.h"
#include "form/MainFormTemplate.h"

// The result box has no handler; the two sprocket boxes have their own; every other box
// shares one. None of them runs for the changes an exchange makes (CFormView drops those),
// so a calculation's push neither marks the document nor starts another calculation.
void CVexmorView::OnEditChange(int id) {
    switch (id) {
    case IDC_DRIVE_TEETH:
        OnChangeDriveTeeth();
        break;
    case IDC_DRIVEN_TEETH:
        OnChangeDrivenTeeth();
        break;
    case IDC_TOP_SPEED:
        break;
    default:
        OnChangeInput();
        break;
    }
}

void CVexmorView::OnChangeDriveTeeth() {
    emit DriveTeethChanged();
    OnChangeSprocket(m_skipDriveTeethChange, IDC_DRIVE_TEETH);
}

void CVexmorView::OnChangeDrivenTeeth() {
    emit DrivenTeethChanged();
    OnChangeSprocket(m_skipDrivenTeethChange, IDC_DRIVEN_TEETH);
}

// The text is only checked for being empty, not parsed: a box of blanks still calculates,
// and the calculation's pull reports it. The document is marked whatever the calculation
// made of the form.
void CVexmorView::OnChangeSprocket(bool& skipFlag, int boxId) {
    if (skipFlag) {
        skipFlag = false;
        return;
    }
    const QLineEdit* box = GetEdit(boxId);
    if (box == nullptr || box->text().isEmpty()) {
        return;
    }
    OnCalculate();
    MarkModified();
}

void CVexmorView::OnChangeInput() {
    emit InputChanged();
    MarkModified();
}
