#include "app/MainMenuResource.h"

#include <Qt>
#include <QtGlobal>

#include "app/Resource.h"
#include "form/MainFormTemplate.h"

namespace {

using K = MenuItemResource;

constexpr MenuItemResource kFileMenu[] = {
    {K::Command, QT_TRANSLATE_NOOP("MainMenu", "新規作成(&N)\tCtrl+N"), ID_FILE_NEW, false, false},
    {K::Command, QT_TRANSLATE_NOOP("MainMenu", "開く(&O)...\tCtrl+O"), ID_MENU_OPEN, false, false},
    {K::Command, QT_TRANSLATE_NOOP("MainMenu", "上書き保存(&S)\tCtrl+S"), ID_MENU_SAVE, false,
     false},
    {K::Command, QT_TRANSLATE_NOOP("MainMenu", "名前を付けて保存(&A)..."), ID_MENU_SAVE_AS, false,
     false},
    {K::Separator, "", 0, false, false},
    // The placeholder that the recent-file entries replace once there are any.
    {K::Command, QT_TRANSLATE_NOOP("MainMenu", "最近使ったﾌｧｲﾙ"), ID_FILE_MRU_FILE1, true, false},
    {K::Separator, "", 0, false, false},
    {K::Command, QT_TRANSLATE_NOOP("MainMenu", "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)"), ID_APP_EXIT, false, false},
};

constexpr MenuItemResource kViewMenu[] = {
    {K::Command, QT_TRANSLATE_NOOP("MainMenu", "常に最前面(&T)"), ID_VIEW_TOPMOST, false, true},
};

constexpr MenuItemResource kOptionMenu[] = {
    {K::Command, QT_TRANSLATE_NOOP("MainMenu", "グラフ背景色(&B)"), ID_OPTION_BACKCOLOR, false,
     false},
    {K::Command, QT_TRANSLATE_NOOP("MainMenu", "グラフ目盛線色(&L)"), ID_OPTION_LINECOLOR, false,
     false},
    {K::Command, QT_TRANSLATE_NOOP("MainMenu", "グラフデータ色(&D)"), ID_OPTION_DATACOLOR, false,
     false},
};

constexpr MenuItemResource kHelpMenu[] = {
    {K::Command, QT_TRANSLATE_NOOP("MainMenu", "Readme.txt の表示(&R)"), ID_HELP_README, false,
     false},
    {K::Command, QT_TRANSLATE_NOOP("MainMenu", "Vexmor のﾊﾞｰｼﾞｮﾝ情報(&A)..."), ID_APP_ABOUT, false,
     false},
};

constexpr PopupResource kMenu[] = {
    {QT_TRANSLATE_NOOP("MainMenu", "ﾌｧｲﾙ(&F)"), kFileMenu},
    {QT_TRANSLATE_NOOP("MainMenu", "表示(&V)"), kViewMenu},
    {QT_TRANSLATE_NOOP("MainMenu", "オプション(&O)"), kOptionMenu},
    {QT_TRANSLATE_NOOP("MainMenu", "ﾍﾙﾌﾟ(&H)"), kHelpMenu},
};

// Ctrl+O and Ctrl+S send the framework's open and save, not the menu items that show them.
constexpr AcceleratorResource kAccelerators[] = {
    {Qt::Key_N, true, ID_FILE_NEW},        {Qt::Key_O, true, ID_FILE_OPEN},
    {Qt::Key_S, true, ID_FILE_SAVE},       {Qt::Key_Return, false, IDC_CALCULATE},
    {Qt::Key_Enter, false, IDC_CALCULATE}, // the keypad's Enter is the same key
};

constexpr AcceleratorResource kNoKey = {0, false, 0};
constexpr MenuItemResource kSeparator = {K::Separator, "", 0, false, false};

// Ctrl+G: no key of the main window uses G.
constexpr AddedMenuItemResource kAddedItems[] = {
    {1, kSeparator, kNoKey},
    {1,
     {K::Command, QT_TRANSLATE_NOOP("MainMenu", "ギア解析(&G)...\tCtrl+G"), ID_VIEW_GEAR_ANALYSIS,
      false, false},
     {Qt::Key_G, true, ID_VIEW_GEAR_ANALYSIS}},
    {1, kSeparator, kNoKey},
    // Each language by its own name, the same in every language.
    {1, {K::Command, "日本語(&J)", ID_VIEW_LANGUAGE_JAPANESE, false, true}, kNoKey},
    {1, {K::Command, "&English", ID_VIEW_LANGUAGE_ENGLISH, false, true}, kNoKey},
};

} // namespace

std::span<const AddedMenuItemResource> AddedMenuItems() {
    return kAddedItems;
}

std::span<const PopupResource> MainMenuResource() {
    return kMenu;
}

std::span<const AcceleratorResource> AcceleratorTable() {
    return kAccelerators;
}
