#pragma once

#include "form/MainFormTemplate.h"
#include "framework/CommandIds.h"

// The command ids the view serves (CVexmorView's dispatch table). The menu and the
// accelerators send them; the numbers are those the menu resource has always used.

inline constexpr int ID_VIEW_TOPMOST = 32771;
inline constexpr int ID_OPTION_BACKCOLOR = 32772;
inline constexpr int ID_OPTION_LINECOLOR = 32773;
inline constexpr int ID_OPTION_DATACOLOR = 32774;
// The form's File menu items. They differ from the standard file commands that Ctrl+O and
// Ctrl+S send (ID_FILE_OPEN and ID_FILE_SAVE in app/Resource.h, served by the application
// through the document manager):
// - ID_MENU_OPEN asks the save question itself, then forgets the document's path, so the
//   open that follows reloads even the file that is already open; ID_FILE_OPEN leaves the
//   file that is already open as it is.
// - ID_MENU_SAVE and ID_MENU_SAVE_AS save exactly as ID_FILE_SAVE and ID_FILE_SAVE_AS do.
inline constexpr int ID_MENU_SAVE_AS = 32775;
inline constexpr int ID_MENU_SAVE = 32776;
inline constexpr int ID_MENU_OPEN = 32777;
inline constexpr int ID_HELP_README = 32778;

// Routed to the view though nothing in the menu or the keys sends them.
inline constexpr int ID_FILE_PRINT = 57607;
inline constexpr int ID_FILE_PRINT_DIRECT = 57608;
inline constexpr int ID_FILE_PRINT_PREVIEW = 57609;

// Every command the view routes, one entry each: its dispatch table serves exactly these. The
// form's two buttons send their box ids as commands, as the keys and the menu do.
inline constexpr int kViewCommandIds[] = {
    IDC_CALCULATE,         IDC_INCH_TO_MM,      ID_VIEW_TOPMOST, ID_OPTION_BACKCOLOR,
    ID_OPTION_LINECOLOR,   ID_OPTION_DATACOLOR, ID_MENU_SAVE_AS, ID_MENU_SAVE,
    ID_MENU_OPEN,          ID_HELP_README,      ID_FILE_PRINT,   ID_FILE_PRINT_DIRECT,
    ID_FILE_PRINT_PREVIEW,
};
static_assert(CommandIdsAreDistinct({kViewCommandIds}), "a view command id is listed twice");
