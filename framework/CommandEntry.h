#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "framework/CommandTable.h"

// A key that sends a command: a Qt key code, alone or with Ctrl. Key 0 is no key.
struct CommandKey {
    int key = 0;
    bool ctrl = false;
};

constexpr CommandKey PlainKey(int key) {
    return {key, false};
}

constexpr CommandKey CtrlKey(int key) {
    return {key, true};
}

// What the menu and the keys know of a command, whichever object serves it.
struct CommandFace {
    int id = 0;
    const char* menuText = nullptr; // untranslated UTF-8; "&" marks the mnemonic, a tab the key
    bool grayed = false;            // the item starts grayed
    bool checkMark = false;         // the item carries a check mark and starts checked
    std::array<CommandKey, 2> keys{};
};

// One command of a layer, declared once: its id, its menu text and keys, the member of the
// serving object that runs it and, when the object decides it, how its menu item shows. A layer
// keeps all of its commands in one constexpr array of these, so that its id list, its dispatch
// table and the menu's items and keys all come from that array. Without an update rule a served
// command is enabled and keeps its check.
template <class Target> struct CommandEntry {
    int id = 0;
    const char* menuText = nullptr;
    bool grayed = false;
    bool checkMark = false;
    std::array<CommandKey, 2> keys{};
    void (*handle)(Target&) = nullptr;
    void (*update)(Target&, CommandState&) = nullptr;

    constexpr CommandFace Face() const { return {id, menuText, grayed, checkMark, keys}; }
};

template <class Target, std::size_t N>
constexpr std::array<int, N> CommandIdsOf(const CommandEntry<Target> (&entries)[N]) {
    std::array<int, N> ids{};
    for (std::size_t i = 0; i < N; ++i) {
        ids[i] = entries[i].id;
    }
    return ids;
}

template <class Target, std::size_t N>
constexpr std::array<CommandFace, N> CommandFacesOf(const CommandEntry<Target> (&entries)[N]) {
    std::array<CommandFace, N> faces{};
    for (std::size_t i = 0; i < N; ++i) {
        faces[i] = entries[i].Face();
    }
    return faces;
}

// A declared command without a handler would never be served and would show grayed.
template <class Target, std::size_t N>
constexpr bool EveryCommandHasAHandler(const CommandEntry<Target> (&entries)[N]) {
    for (const CommandEntry<Target>& entry : entries) {
        if (!entry.handle) {
            return false;
        }
    }
    return true;
}

// Fills `table` with the handlers and update rules of `entries`, bound to `target`, which must
// outlive the table's use.
template <class Target>
void FillCommandTable(CommandTable& table, Target& target,
                      std::span<const CommandEntry<Target>> entries) {
    for (const CommandEntry<Target>& entry : entries) {
        if (entry.handle) {
            table.On(entry.id, [&target, handle = entry.handle] { handle(target); });
        }
        if (entry.update) {
            table.OnUpdate(entry.id, [&target, update = entry.update](CommandState& state) {
                update(target, state);
            });
        }
    }
}
