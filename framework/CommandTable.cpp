/*
 * Looks up a command's handler and update rule in two id-keyed maps and lists the ids they cover.
 */
#include "framework/CommandTable.h"

#include <algorithm>

const CommandTable::Handler* CommandTable::FindHandler(int id) const {
    const auto it = m_handlers.find(id);
    return it == m_handlers.end() ? nullptr : &it->second;
}

const CommandTable::UpdateHandler* CommandTable::FindUpdate(int id) const {
    const auto it = m_updates.find(id);
    return it == m_updates.end() ? nullptr : &it->second;
}

std::vector<int> CommandTable::Ids() const {
    std::vector<int> ids;
    // An id with both a handler and an update rule is listed once, because the second loop skips
    // ids already taken from m_handlers.
    for (const auto& [id, handler] : m_handlers) {
        ids.push_back(id);
    }
    for (const auto& [id, update] : m_updates) {
        if (!m_handlers.contains(id)) {
            ids.push_back(id);
        }
    }
    // Ids from the two maps interleave, so the combined list is sorted once at the end.
    std::sort(ids.begin(), ids.end());
    return ids;
}
