#pragma once

#include "framework/DialogTemplate.h"

class DialogUnits;
class QWidget;

// Creates the widget for one template entry at its rectangle, converted from dialog units.
// A spin button takes `previous` (the control created just before it) as its buddy.
QWidget* CreateDialogControl(const DialogControlTemplate& control, const DialogUnits& units,
                             QWidget* parent, QWidget* previous);
