#include "app/MainMenuResource.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstddef>

#include "app/AppCommands.h"
#include "app/Resource.h"
#include "form/ViewCommands.h"

namespace {

constexpr int kFileMenu[] = {
    ID_FILE_NEW,       ID_MENU_OPEN, ID_MENU_SAVE, ID_MENU_SAVE_AS, ID_SEPARATOR,
    ID_FILE_MRU_FILE1, // the placeholder that the recent-file entries replace once there are any
    ID_SEPARATOR,      ID_APP_EXIT,
};
constexpr int kViewMenu[] = {ID_VIEW_TOPMOST};
constexpr int kOptionMenu[] = {ID_OPTION_BACKCOLOR, ID_OPTION_LINECOLOR, ID_OPTION_DATACOLOR};
constexpr int kHelpMenu[] = {ID_HELP_README, ID_APP_ABOUT};

constexpr PopupResource kMenu[] = {
    {QT_TRANSLATE_NOOP("MainMenu", "ﾌｧｲﾙ(&F)"), kFileMenu},
    {QT_TRANSLATE_NOOP("MainMenu", "表示(&V)"), kViewMenu},
    {QT_TRANSLATE_NOOP("MainMenu", "オプション(&O)"), kOptionMenu},
    {QT_TRANSLATE_NOOP("MainMenu", "ﾍﾙﾌﾟ(&H)"), kHelpMenu},
};

constexpr AddedMenuItemResource kAddedItems[] = {
    {1, ID_SEPARATOR},
    {1, ID_VIEW_GEAR_ANALYSIS},
    {1, ID_SEPARATOR},
    {1, ID_VIEW_LANGUAGE_JAPANESE},
    {1, ID_VIEW_LANGUAGE_ENGLISH},
};

template <std::size_t N, std::size_t M>
constexpr std::array<CommandFace, N + M> Join(const std::array<CommandFace, N>& first,
                                              const std::array<CommandFace, M>& second) {
    std::array<CommandFace, N + M> joined{};
    std::copy(first.begin(), first.end(), joined.begin());
    std::copy(second.begin(), second.end(), joined.begin() + N);
    return joined;
}

constexpr auto kRouted =
    Join(CommandFacesOf(ViewCommands::kEntries), CommandFacesOf(AppCommands::kEntries));

constexpr const CommandFace* Find(int id) {
    for (const CommandFace& face : kRouted) {
        if (face.id == id) {
            return &face;
        }
    }
    return nullptr;
}

constexpr bool IsPlaced(int id) {
    for (const PopupResource& popup : kMenu) {
        if (std::find(popup.items.begin(), popup.items.end(), id) != popup.items.end()) {
            return true;
        }
    }
    return std::any_of(std::begin(kAddedItems), std::end(kAddedItems),
                       [id](const AddedMenuItemResource& added) { return added.id == id; });
}

// Every item of the menu is a routed command with a text, and every command with a text has
// its place in the menu.
constexpr bool MenuMatchesTheCommands() {
    for (const PopupResource& popup : kMenu) {
        for (int id : popup.items) {
            if (id != ID_SEPARATOR && !(Find(id) && Find(id)->menuText)) {
                return false;
            }
        }
    }
    for (const AddedMenuItemResource& added : kAddedItems) {
        if (added.id != ID_SEPARATOR && !(Find(added.id) && Find(added.id)->menuText)) {
            return false;
        }
    }
    return std::all_of(kRouted.begin(), kRouted.end(),
                       [](const CommandFace& face) { return !face.menuText || IsPlaced(face.id); });
}
static_assert(MenuMatchesTheCommands(), "a menu item has no command, or a command no menu item");

// A key bound to two commands would send neither.
constexpr bool KeysAreDistinct() {
    std::array<CommandKey, 2 * kRouted.size()> keys{};
    std::size_t count = 0;
    for (const CommandFace& face : kRouted) {
        for (const CommandKey& key : face.keys) {
            if (key.key == 0) {
                continue;
            }
            for (std::size_t i = 0; i < count; ++i) {
                if (keys[i].key == key.key && keys[i].ctrl == key.ctrl) {
                    return false;
                }
            }
            keys[count++] = key;
        }
    }
    return true;
}
static_assert(KeysAreDistinct(), "a key sends two commands");

} // namespace

std::span<const PopupResource> MainMenuResource() {
    return kMenu;
}

std::span<const AddedMenuItemResource> AddedMenuItems() {
    return kAddedItems;
}

std::span<const CommandFace> RoutedCommands() {
    return kRouted;
}

const CommandFace* FindRoutedCommand(int id) {
    return Find(id);
}
