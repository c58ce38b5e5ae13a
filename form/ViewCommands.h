#pragma once

#include <Qt>
#include <QtGlobal>

#include "form/CVexmorView.h"
#include "form/MainFormTemplate.h"
#include "form/ViewCommandIds.h"
#include "framework/CommandEntry.h"
#include "framework/CommandIds.h"

// Every command the view routes, one entry each: the view's dispatch table is filled from these,
// the menu takes their texts (under the "MainMenu" context) and the frame their keys. The form's
// two buttons send their box ids as commands, as the keys and the menu do. Where an item shows
// in the menu is the frame's layout (app/MainMenuResource.cpp).
struct ViewCommands {
    using Entry = CommandEntry<CVexmorView>;

    static constexpr Entry kEntries[] = {
        // Enter, and the keypad's Enter, which is the same key.
        {.id = IDC_CALCULATE,
         .keys = {PlainKey(Qt::Key_Return), PlainKey(Qt::Key_Enter)},
         .handle = [](CVexmorView& view) { view.OnCalculate(); }},
        {.id = IDC_INCH_TO_MM, .handle = [](CVexmorView& view) { view.OnInchToMm(); }},
        {.id = ID_VIEW_TOPMOST,
         .menuText = QT_TRANSLATE_NOOP("MainMenu", "常に最前面(&T)"),
         .checkMark = true,
         .handle = [](CVexmorView& view) { view.OnViewTopMost(); },
         .update = [](CVexmorView& view, CommandState& state) { view.OnUpdateViewTopMost(state); }},
        {.id = ID_OPTION_BACKCOLOR,
         .menuText = QT_TRANSLATE_NOOP("MainMenu", "グラフ背景色(&B)"),
         .handle = [](CVexmorView& view) { view.OnOptionBackColor(); }},
        {.id = ID_OPTION_LINECOLOR,
         .menuText = QT_TRANSLATE_NOOP("MainMenu", "グラフ目盛線色(&L)"),
         .handle = [](CVexmorView& view) { view.OnOptionLineColor(); }},
        {.id = ID_OPTION_DATACOLOR,
         .menuText = QT_TRANSLATE_NOOP("MainMenu", "グラフデータ色(&D)"),
         .handle = [](CVexmorView& view) { view.OnOptionDataColor(); }},
        // The File menu's items show Ctrl+O and Ctrl+S, but those keys send the application's
        // ID_FILE_OPEN and ID_FILE_SAVE (see form/ViewCommandIds.h for how they differ).
        {.id = ID_MENU_SAVE_AS,
         .menuText = QT_TRANSLATE_NOOP("MainMenu", "名前を付けて保存(&A)..."),
         .handle = [](CVexmorView& view) { view.OnMenuSaveAs(); }},
        {.id = ID_MENU_SAVE,
         .menuText = QT_TRANSLATE_NOOP("MainMenu", "上書き保存(&S)\tCtrl+S"),
         .handle = [](CVexmorView& view) { view.OnMenuSave(); }},
        {.id = ID_MENU_OPEN,
         .menuText = QT_TRANSLATE_NOOP("MainMenu", "開く(&O)...\tCtrl+O"),
         .handle = [](CVexmorView& view) { view.OnMenuOpen(); }},
        {.id = ID_HELP_README,
         .menuText = QT_TRANSLATE_NOOP("MainMenu", "Readme.txt の表示(&R)"),
         .handle = [](CVexmorView& view) { view.OnHelpReadme(); }},
        // Served though nothing in the menu or the keys sends them.
        {.id = ID_FILE_PRINT, .handle = [](CVexmorView& view) { view.OnFilePrint(false); }},
        {.id = ID_FILE_PRINT_DIRECT, .handle = [](CVexmorView& view) { view.OnFilePrint(true); }},
        {.id = ID_FILE_PRINT_PREVIEW,
         .handle = [](CVexmorView& view) { view.OnFilePrintPreview(); }},
    };
};

inline constexpr auto kViewCommandIds = CommandIdsOf(ViewCommands::kEntries);
static_assert(CommandIdsAreDistinct({kViewCommandIds}), "a view command id is declared twice");
static_assert(EveryCommandHasAHandler(ViewCommands::kEntries), "a view command has no handler");
