#pragma once

#include <span>

#include "framework/CommandEntry.h"

// The main menu of resource 128 as a layout of command ids, so that the frame builds it in one
// loop and tests can walk it. Each item's text, check mark and grayed state, and every key,
// come from the command's entry in the view's or the application's command table.

// The context the texts are translated under.
inline constexpr const char* kMainMenuContext = "MainMenu";

// A popup of the menu bar: its untranslated title and its items' command ids in order, where
// ID_SEPARATOR (0) is a separator.
struct PopupResource {
    const char* title;
    std::span<const int> items;
};

std::span<const PopupResource> MainMenuResource();

// Items the application adds to the bar's menus once it serves them, after the menu's own
// items. Kept apart from the layout above, which stays resource 128 as it is.
struct AddedMenuItemResource {
    int menuIndex; // 0 File, 1 View, 2 Option, 3 Help
    int id;        // ID_SEPARATOR: a separator
};

std::span<const AddedMenuItemResource> AddedMenuItems();

// Every command the view and the application route, as the menu and the keys see it; the
// frame binds every key of these.
std::span<const CommandFace> RoutedCommands();

// The routed command `id`, or nullptr.
const CommandFace* FindRoutedCommand(int id);
