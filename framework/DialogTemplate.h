#pragma once

#include <span>

// A dialog template as data: the form's size and its controls in template order, all in
// dialog units. Template order is the z-order (first on top) and, among tab stops, the tab
// order. No Qt here, so the layout can be checked without a window.

enum class DialogControlKind {
    Edit,       // bordered single-line box that scrolls horizontally, tab stop
    ResultBox,  // read-only, centred, borderless box, no tab stop
    SpinButton, // up-down control; its buddy is the control created just before it
    PushButton, // tab stop, never the default button
    Label,      // left-aligned static text
    GroupBox,   // frame with a caption
};

inline constexpr int kNoControlId = -1;

struct DialogControlTemplate {
    DialogControlKind kind;
    int id;           // kNoControlId for labels and group boxes
    const char* text; // UTF-8, untranslated
    int x;
    int y;
    int width;
    int height;
};

struct DialogTemplate {
    int width;
    int height;
    std::span<const DialogControlTemplate> controls;
    const char* context; // what the controls' texts are translated under
};
