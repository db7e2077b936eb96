#pragma once

#include "framework/actions/ActionBase.hpp"
#include "framework/context/Manager.hpp"

namespace hv {

/// Starts top-level actions and holds them while they run.
class ActionManager : public Manager {
public:
    /// Injects the action and runs it, inside this call.
    void AddAction(const ActionPtr& action);
    /// Called by an action when it ends.
    void RemoveAction(ActionBase& action);
    /// Forgets the running actions without cancelling them.
    void Dispose() override;

protected:
    std::vector<ActionPtr> _actions;

private:
    Inject<IContext> _context{this};
    /// Actions that ended while a child still runs, each followed by its ancestors: their chain goes on.
    std::vector<std::vector<ActionPtr>> _lingering;
};

/// Also shows what is running.
class ExtendedActionManager final : public ActionManager {
public:
    const std::vector<ActionPtr>& Actions() const { return _actions; }
};

}  // namespace hv
