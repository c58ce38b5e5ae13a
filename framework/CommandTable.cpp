#include "framework/CommandTable.h"

const CommandTable::Handler* CommandTable::FindHandler(int id) const {
    const auto it = m_handlers.find(id);
    return it == m_handlers.end() ? nullptr : &it->second;
}

const CommandTable::UpdateHandler* CommandTable::FindUpdate(int id) const {
    const auto it = m_updates.find(id);
    return it == m_updates.end() ? nullptr : &it->second;
}
