#pragma once

// The command ids the view serves (declared with their texts, keys and handlers in
// form/ViewCommands.h). The menu and the accelerators send them; the numbers are those the menu
// resource has always used.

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
