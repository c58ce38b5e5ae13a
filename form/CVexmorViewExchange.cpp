#include "form/CVexmorView.h"

#include "form/MainFormTemplate.h"
#include "widgets/CDataExchange.h"

// Record order, not tab order: a failing box leaves itself and every box after it in this
// list untouched. The spin buttons need no binding step; they are bound when created.
void CVexmorView::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, IDC_GEAR1, m_spec.m_gear1);
    DDX_Text(dx, IDC_GEAR2, m_spec.m_gear2);
    DDX_Text(dx, IDC_GEAR3, m_spec.m_gear3);
    DDX_Text(dx, IDC_GEAR4, m_spec.m_gear4);
    DDX_Text(dx, IDC_GEAR5, m_spec.m_gear5);
    DDX_Text(dx, IDC_GEAR6, m_spec.m_gear6);
    DDX_Text(dx, IDC_PRIMARY_RATIO, m_spec.m_primaryRatio);
    DDX_Text(dx, IDC_SECONDARY_RATIO, m_spec.m_secondaryRatio);
    DDX_Text(dx, IDC_DRIVEN_TEETH, m_spec.m_drivenTeeth);
    DDX_Text(dx, IDC_OUTER_DIAMETER, m_spec.m_outerDiameter);
    DDX_Text(dx, IDC_ASPECT_RATIO, m_spec.m_aspectRatio);
    DDX_Text(dx, IDC_REV_LIMIT, m_spec.m_revLimit);
    DDX_Text(dx, IDC_RIM_DIAMETER, m_spec.m_rimDiameter);
    DDX_Text(dx, IDC_TIRE_WIDTH, m_spec.m_tireWidth);
    DDX_Text(dx, IDC_DRIVE_TEETH, m_spec.m_driveTeeth);
    DDX_Text(dx, IDC_TOP_SPEED, m_topSpeedText);
    DDX_Text(dx, IDC_VEHICLE_NAME, m_spec.m_vehicleName);
}
