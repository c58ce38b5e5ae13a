#pragma once

// Resource and command ids of the application shell. The numbers are those the menu, the
// accelerator table and the string table have always used. The ids the view serves and the
// form's control ids stay with the form; they are included here so that the menu and the
// frame see every id in one place.

#include "form/MainFormTemplate.h"
#include "form/ViewCommandIds.h"

inline constexpr int IDR_MAINFRAME = 128; // menu, accelerators, toolbar, icon, document string
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDC_HAND_CURSOR = 131;
inline constexpr int IDC_HOMEPAGE_LINK = 1024;

// The application's own view-menu command, beside the view's: it opens the gear analysis. The
// application's commands are declared with their texts, keys and handlers in app/AppCommands.h.
inline constexpr int ID_VIEW_GEAR_ANALYSIS = 32779;

inline constexpr int ID_FILE_NEW = 57600;
inline constexpr int ID_FILE_OPEN = 57601;
inline constexpr int ID_FILE_SAVE = 57603;
inline constexpr int ID_FILE_SAVE_AS = 57604;
inline constexpr int ID_FILE_MRU_FILE1 = 57616; // the four entries are 57616 to 57619
inline constexpr int ID_EDIT_COPY = 57634;
inline constexpr int ID_EDIT_CUT = 57635;
inline constexpr int ID_EDIT_PASTE = 57637;
inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_APP_EXIT = 57665;

inline constexpr int ID_SEPARATOR = 0;
inline constexpr int ID_INDICATOR_CAPS = 59137;
inline constexpr int ID_INDICATOR_NUM = 59138;
inline constexpr int ID_INDICATOR_SCRL = 59139;
inline constexpr int ID_INDICATOR_KANA = 59142;

inline constexpr int AFX_IDS_APP_TITLE = 57344;
inline constexpr int AFX_IDS_IDLEMESSAGE = 57345;

// The view menu's language entries.
inline constexpr int ID_VIEW_LANGUAGE_JAPANESE = 32790;
inline constexpr int ID_VIEW_LANGUAGE_ENGLISH = 32791;
