/*
 * Describes the main form as one constant template of 48 controls on a 512 × 312 dialog-unit page,
 * which MainFormTemplate hands out by reference. Labels and group boxes carry kNone because
 * nothing looks them up by id.
 */
#include "form/MainFormTemplate.h"

#include <array>

#include "core/TextTranslation.h"

namespace {

using K = DialogControlKind;
constexpr int kNone = kNoControlId;

// Each row gives a control's kind, id and text, then its left, top, width and height in dialog
// units. The count of 48 must match the rows, since a 49th row does not compile. Only texts
// wrapped in VX_TRANSLATE_NOOP are marked for translation; the gear names and units stay as
// written. A spin button sits flush against its box: the drive-teeth box spans x 110 to 150, and
// its spin starts at 150, 9 units wide.
constexpr std::array<DialogControlTemplate, 48> kControls{{
    {K::Edit, IDC_VEHICLE_NAME, "", 15, 21, 95, 14},
    {K::Edit, IDC_GEAR1, "", 40, 67, 40, 14},
    {K::Edit, IDC_GEAR2, "", 40, 87, 40, 14},
    {K::Edit, IDC_GEAR3, "", 40, 107, 40, 14},
    {K::Edit, IDC_GEAR4, "", 40, 127, 40, 14},
    {K::Edit, IDC_GEAR5, "", 40, 147, 40, 14},
    {K::Edit, IDC_GEAR6, "", 40, 167, 40, 14},
    {K::Edit, IDC_PRIMARY_RATIO, "", 130, 67, 40, 14},
    {K::Edit, IDC_DRIVE_TEETH, "", 110, 97, 40, 14},
    {K::SpinButton, IDC_SPIN_DRIVE, "Spin1", 150, 97, 9, 14},
    {K::Edit, IDC_DRIVEN_TEETH, "", 110, 125, 40, 14},
    {K::SpinButton, IDC_SPIN_DRIVEN, "Spin2", 150, 125, 9, 14},
    {K::Edit, IDC_SECONDARY_RATIO, "", 130, 145, 40, 14},
    {K::Edit, IDC_REV_LIMIT, "", 110, 185, 40, 14},
    {K::Edit, IDC_TIRE_WIDTH, "", 40, 227, 30, 14},
    {K::PushButton, IDC_INCH_TO_MM, "inch→mm", 95, 225, 35, 14},
    {K::Edit, IDC_ASPECT_RATIO, "", 40, 247, 30, 14},
    {K::Edit, IDC_RIM_DIAMETER, "", 40, 267, 30, 14},
    {K::Edit, IDC_OUTER_DIAMETER, "", 40, 287, 30, 14},
    {K::PushButton, IDC_CALCULATE, VX_TRANSLATE_NOOP("MainForm", "計算 (Enter)"), 250, 280, 50, 14},
    {K::Label, kNone, "1st", 15, 69, 10, 8},
    {K::Label, kNone, "2nd", 15, 89, 11, 8},
    {K::Label, kNone, "3rd", 15, 109, 10, 8},
    {K::Label, kNone, "4th", 15, 129, 10, 8},
    {K::GroupBox, kNone, VX_TRANSLATE_NOOP("MainForm", "変速比"), 5, 51, 85, 155},
    {K::Label, kNone, "5th", 15, 149, 10, 8},
    {K::Label, kNone, "6th", 15, 169, 10, 8},
    {K::GroupBox, kNone, VX_TRANSLATE_NOOP("MainForm", "減速比"), 95, 51, 85, 114},
    {K::Label, kNone, VX_TRANSLATE_NOOP("MainForm", "1次"), 105, 69, 11, 8},
    {K::Label, kNone, VX_TRANSLATE_NOOP("MainForm", "ドライブスプロケット"), 100, 87, 58, 8},
    {K::Label, kNone, VX_TRANSLATE_NOOP("MainForm", "ドリブンスプロケット"), 100, 115, 57, 8},
    {K::Label, kNone, VX_TRANSLATE_NOOP("MainForm", "2次"), 105, 149, 11, 8},
    {K::GroupBox, kNone, VX_TRANSLATE_NOOP("MainForm", "リヤタイヤサイズ"), 5, 211, 175, 95},
    {K::Label, kNone, VX_TRANSLATE_NOOP("MainForm", "幅"), 10, 229, 8, 8},
    {K::Label, kNone, VX_TRANSLATE_NOOP("MainForm", "扁平率"), 10, 249, 22, 8},
    {K::Label, kNone, VX_TRANSLATE_NOOP("MainForm", "リム径"), 10, 271, 20, 8},
    {K::Label, kNone, VX_TRANSLATE_NOOP("MainForm", "外径"), 10, 291, 15, 8},
    {K::GroupBox, kNone, VX_TRANSLATE_NOOP("MainForm", "レブリミット"), 95, 171, 85, 35},
    {K::GroupBox, kNone, VX_TRANSLATE_NOOP("MainForm", "最高速"), 313, 270, 85, 35},
    {K::ResultBox, IDC_TOP_SPEED, "", 329, 286, 55, 14},
    {K::Label, kNone, "rpm", 155, 187, 15, 10},
    {K::Label, kNone, "mm", 75, 229, 11, 8},
    {K::Label, kNone, "%", 75, 249, 8, 8},
    {K::Label, kNone, "inch", 75, 271, 13, 8},
    {K::Label, kNone, "mm", 75, 291, 11, 8},
    {K::Label, kNone, "T", 165, 99, 8, 8},
    {K::Label, kNone, "T", 165, 129, 8, 8},
    {K::GroupBox, kNone, VX_TRANSLATE_NOOP("MainForm", "車名"), 5, 5, 115, 40},
}};

// Width and height come first, in dialog units, which MainFormSize scales to pixels and may
// enlarge for the chart; the last field matches the context the translated texts above are marked
// under.
constexpr DialogTemplate kMainForm{512, 312, kControls, "MainForm"};

} // namespace

const DialogTemplate& MainFormTemplate() {
    return kMainForm;
}
