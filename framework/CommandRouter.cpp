/*
 * Routes a command id to the first table in m_targets that has a handler for it, for both running
 * the command and computing its menu state.
 */
#include "framework/CommandRouter.h"

#include <algorithm>

void CommandRouter::AddFirstTarget(const CommandTable* table) {
    // The new table goes before all existing ones, so it is asked first.
    m_targets.insert(m_targets.begin(), table);
}

void CommandRouter::RemoveTarget(const CommandTable* table) {
    // Every occurrence of the table is removed, so a table added twice leaves no stale entry.
    m_targets.erase(std::remove(m_targets.begin(), m_targets.end(), table), m_targets.end());
}

const CommandTable* CommandRouter::FindServer(int id) const {
    for (const CommandTable* table : m_targets) {
        // A table with only an update handler for the id does not serve it.
        if (table->FindHandler(id)) {
            return table;
        }
    }
    return nullptr;
}

bool CommandRouter::Execute(int id) const {
    const CommandTable* server = FindServer(id);
    if (!server) {
        return false;
    }
    // A copy: the handler may change the tables (a view that replaces its own handlers).
    const CommandTable::Handler handler = *server->FindHandler(id);
    handler();
    return true;
}

CommandState CommandRouter::Query(int id) const {
    CommandState state;
    const CommandTable* server = FindServer(id);
    if (!server) {
        state.enabled = false;
        return state;
    }
    // Only the serving table's update rule applies; without one the state stays enabled with no
    // check change.
    if (const auto* update = server->FindUpdate(id)) {
        (*update)(state);
    }
    return state;
}
