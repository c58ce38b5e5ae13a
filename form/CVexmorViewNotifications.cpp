#include "form/CVexmorView.h"

#include "form/MainFormTemplate.h"

// The result box has no handler; the two sprocket boxes have their own; every other box
// shares one.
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
    emit driveTeethChanged();
}

void CVexmorView::OnChangeDrivenTeeth() {
    emit drivenTeethChanged();
}

void CVexmorView::OnChangeInput() {
    emit inputChanged();
}
