#pragma once

#include <Qt>
#include <QtGlobal>

#include "analysis/AnalysisCommands.h"
#include "app/CVexmorApp.h"
#include "app/GearAnalysisLink.h"
#include "app/Resource.h"
#include "form/ViewCommands.h"
#include "framework/CDocManager.h"
#include "framework/CRecentFileList.h"
#include "framework/CommandEntry.h"
#include "framework/CommandIds.h"

// Every command the application routes, one entry each, extending the view's table: the
// document manager's file commands, the four recent files, the gear analysis, about, exit and
// the language entries. The application's dispatch table is filled from these, the menu takes
// their texts (under the "MainMenu" context) and the frame their keys. Where an item shows in
// the menu is the frame's layout (app/MainMenuResource.cpp).
struct AppCommands {
    using Entry = CommandEntry<CVexmorApp>;

    static constexpr Entry kEntries[] = {
        {.id = ID_FILE_NEW,
         .menuText = QT_TRANSLATE_NOOP("MainMenu", "新規作成(&N)\tCtrl+N"),
         .keys = {CtrlKey(Qt::Key_N)},
         .handle = [](CVexmorApp& app) { app.m_docManager->OnFileNew(); }},
        // Ctrl+O and Ctrl+S: the menu items that show them are the view's ID_MENU_OPEN and
        // ID_MENU_SAVE.
        {.id = ID_FILE_OPEN,
         .keys = {CtrlKey(Qt::Key_O)},
         .handle = [](CVexmorApp& app) { app.OnFileOpen(); }},
        {.id = ID_FILE_SAVE,
         .keys = {CtrlKey(Qt::Key_S)},
         .handle = [](CVexmorApp& app) { app.m_docManager->OnFileSave(); }},
        {.id = ID_FILE_SAVE_AS,
         .handle = [](CVexmorApp& app) { app.m_docManager->OnFileSaveAs(); }},
        // The first recent file's text is the placeholder that the entries replace once there
        // are any; it stays grayed.
        {.id = ID_FILE_MRU_FILE1,
         .menuText = QT_TRANSLATE_NOOP("MainMenu", "最近使ったﾌｧｲﾙ"),
         .grayed = true,
         .handle = [](CVexmorApp& app) { app.m_docManager->OnOpenRecentFile(0); }},
        {.id = ID_FILE_MRU_FILE1 + 1,
         .handle = [](CVexmorApp& app) { app.m_docManager->OnOpenRecentFile(1); }},
        {.id = ID_FILE_MRU_FILE1 + 2,
         .handle = [](CVexmorApp& app) { app.m_docManager->OnOpenRecentFile(2); }},
        {.id = ID_FILE_MRU_FILE1 + 3,
         .handle = [](CVexmorApp& app) { app.m_docManager->OnOpenRecentFile(3); }},
        // Ctrl+G: no other key of the main window uses G.
        {.id = ID_VIEW_GEAR_ANALYSIS,
         .menuText = QT_TRANSLATE_NOOP("MainMenu", "ギア解析(&G)...\tCtrl+G"),
         .keys = {CtrlKey(Qt::Key_G)},
         .handle = [](CVexmorApp& app) { app.m_analysis->Open(); }},
        {.id = ID_APP_ABOUT,
         .menuText = QT_TRANSLATE_NOOP("MainMenu", "Vexmor のﾊﾞｰｼﾞｮﾝ情報(&A)..."),
         .handle = [](CVexmorApp& app) { app.OnAppAbout(); }},
        {.id = ID_APP_EXIT,
         .menuText = QT_TRANSLATE_NOOP("MainMenu", "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)"),
         .handle = [](CVexmorApp& app) { app.OnAppExit(); }},
        // Each language by its own name, the same in every language; the entry of the
        // language the next start will speak is checked.
        {.id = ID_VIEW_LANGUAGE_JAPANESE,
         .menuText = "日本語(&J)",
         .checkMark = true,
         .handle = [](CVexmorApp& app) { app.m_languageCommands.Choose(UiLanguage::Japanese); },
         .update =
             [](CVexmorApp& app, CommandState& state) {
                 state.checked = app.m_languageCommands.NextLanguage() == UiLanguage::Japanese;
             }},
        {.id = ID_VIEW_LANGUAGE_ENGLISH,
         .menuText = "&English",
         .checkMark = true,
         .handle = [](CVexmorApp& app) { app.m_languageCommands.Choose(UiLanguage::English); },
         .update =
             [](CVexmorApp& app, CommandState& state) {
                 state.checked = app.m_languageCommands.NextLanguage() == UiLanguage::English;
             }},
    };
};

static_assert(CRecentFileList::kSize == 4, "one entry per recent file");

inline constexpr auto kAppCommandIds = CommandIdsOf(AppCommands::kEntries);
static_assert(CommandIdsAreDistinct({kViewCommandIds, kAppCommandIds}),
              "a command id is routed twice: the view would take it from the application");
// The analysis window routes its own commands; an id shared with the main window's would name
// two commands in the logs and in a search of the code.
static_assert(CommandIdsAreDistinct({kViewCommandIds, kAppCommandIds, kAnalysisCommandIds}),
              "an analysis window command id is also a main window command id");
static_assert(EveryCommandHasAHandler(AppCommands::kEntries),
              "an application command has no handler");
