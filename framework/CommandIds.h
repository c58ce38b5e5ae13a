#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>

// Every layer that routes commands declares all of them in one command table (the view's in
// form/ViewCommands.h, the application's in app/AppCommands.h, a new window's beside its own),
// whose ids CommandIdsOf lists, and the layer above checks its ids against those below it with
// this, in a static_assert. The frame offers a command to the view first, so an id that two
// tables share would silently never reach the second one: the build refuses it instead.
constexpr bool CommandIdsAreDistinct(std::initializer_list<std::span<const int>> tables) {
    for (auto table = tables.begin(); table != tables.end(); ++table) {
        for (std::size_t i = 0; i < table->size(); ++i) {
            for (std::size_t j = i + 1; j < table->size(); ++j) {
                if ((*table)[i] == (*table)[j]) {
                    return false;
                }
            }
            for (auto later = table + 1; later != tables.end(); ++later) {
                for (int id : *later) {
                    if ((*table)[i] == id) {
                        return false;
                    }
                }
            }
        }
    }
    return true;
}
