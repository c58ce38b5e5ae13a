#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

// What a menu item shows for a command while its menu is open.
struct CommandState {
    bool enabled = true;
    std::optional<bool> checked; // nothing: the item keeps the check it has
};

// One command target's table from command id to handler (its dispatch table): the view, the
// document and the application each fill one, and the frame's router asks them in turn. An update
// handler may change the state of a command its target serves.
class CommandTable {
public:
    using Handler = std::function<void()>;
    using UpdateHandler = std::function<void(CommandState&)>;

    void On(int id, Handler handler) { m_handlers[id] = std::move(handler); }
    void OnUpdate(int id, UpdateHandler update) { m_updates[id] = std::move(update); }

    const Handler* FindHandler(int id) const;
    const UpdateHandler* FindUpdate(int id) const;

    // Every id the table serves, in increasing order.
    std::vector<int> Ids() const;

private:
    std::map<int, Handler> m_handlers;
    std::map<int, UpdateHandler> m_updates;
};
