#pragma once

#include <vector>

#include "framework/CommandTable.h"

// Routes a command to the first target in the chain whose table serves it, the way the
// frame routes menu commands and accelerators: view first, then document, then
// application, then the frame itself. A command that no target serves does nothing, and
// its menu item is shown grayed. The router does not own the tables; a target removes its
// table before it goes away.
class CommandRouter {
public:
    // Targets added first are asked first.
    void AddTarget(const CommandTable* table) { m_targets.push_back(table); }
    // Puts a target at the head of the chain (the view, which is asked before all others).
    void AddFirstTarget(const CommandTable* table);
    void RemoveTarget(const CommandTable* table);

    // Runs the command's handler; false when no target serves it.
    bool Execute(int id) const;

    // Enabled when a target serves the command, then adjusted by that target's update
    // handler; grayed when none serves it.
    CommandState Query(int id) const;

private:
    const CommandTable* FindServer(int id) const;

    std::vector<const CommandTable*> m_targets;
};
