#pragma once

#include <span>

// The main menu and the accelerator table of resource 128 as data, so that the frame builds
// them in one loop and tests can walk them.

// The context the texts are translated under.
inline constexpr const char* kMainMenuContext = "MainMenu";

struct MenuItemResource {
    enum Kind { Command, Separator };
    Kind kind;
    const char*
        text; // UTF-8, untranslated; "&" marks the mnemonic, a tab separates the shortcut text
    int id;
    bool grayed;
    bool checked;
};

struct PopupResource {
    const char* title;
    std::span<const MenuItemResource> items;
};

std::span<const PopupResource> MainMenuResource();

// A key with no modifier or with Ctrl, sending one command. Keys are Qt key codes.
struct AcceleratorResource {
    int key;
    bool ctrl;
    int id;
};

std::span<const AcceleratorResource> AcceleratorTable();

// Items the application adds to the bar's menus once it serves them, each with its key, after
// the menu's own items. Kept apart from the table above, which stays resource 128 as it is.
struct AddedMenuItemResource {
    int menuIndex; // 0 File, 1 View, 2 Option, 3 Help
    MenuItemResource item;
    AcceleratorResource accelerator; // key 0: the item has no key of its own
};

std::span<const AddedMenuItemResource> AddedMenuItems();
