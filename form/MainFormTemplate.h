#pragma once

#include "framework/DialogTemplate.h"

// Template 101, the main form: the vehicle's boxes, the sprocket spin buttons, the two
// buttons and the result box, with their labels and group boxes.

inline constexpr int IDD_MAIN_FORM = 101;

inline constexpr int IDC_GEAR1 = 1000;
inline constexpr int IDC_GEAR2 = 1001;
inline constexpr int IDC_GEAR3 = 1002;
inline constexpr int IDC_GEAR4 = 1003;
inline constexpr int IDC_GEAR5 = 1004;
inline constexpr int IDC_GEAR6 = 1005;
inline constexpr int IDC_PRIMARY_RATIO = 1006;
inline constexpr int IDC_DRIVE_TEETH = 1007;
inline constexpr int IDC_DRIVEN_TEETH = 1008;
inline constexpr int IDC_SECONDARY_RATIO = 1009;
inline constexpr int IDC_TIRE_WIDTH = 1010;
inline constexpr int IDC_ASPECT_RATIO = 1011;
inline constexpr int IDC_RIM_DIAMETER = 1012;
inline constexpr int IDC_OUTER_DIAMETER = 1013;
inline constexpr int IDC_REV_LIMIT = 1015;
inline constexpr int IDC_TOP_SPEED = 1016;
inline constexpr int IDC_CALCULATE = 1017;
inline constexpr int IDC_SPIN_DRIVE = 1020;
inline constexpr int IDC_SPIN_DRIVEN = 1021;
inline constexpr int IDC_VEHICLE_NAME = 1022;
inline constexpr int IDC_INCH_TO_MM = 1023;

// 512 × 312 dialog units, 48 controls.
const DialogTemplate& MainFormTemplate();
