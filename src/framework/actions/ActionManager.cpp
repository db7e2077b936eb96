/*
 * Keeps top-level actions alive while they run, and ended ones for as long as a running child may
 * still report to them.
 */
#include "framework/actions/ActionManager.hpp"

#include "framework/context/IContext.hpp"

namespace hv {

void ActionManager::AddAction(const ActionPtr& action) {
    _context->Injector().Inject(*action);
    // Stored before Run, since the action may end inside it and RemoveAction must find it there.
    _actions.push_back(action);
    action->Run(*this, *_context);
}

void ActionManager::RemoveAction(ActionBase& action) {
    std::erase_if(_lingering, [&](const std::vector<ActionPtr>& line) { return line.front().get() == &action; });
    if (action._waiting) {
        std::vector<ActionPtr>& line = _lingering.emplace_back();
        // Parents are linked weakly, so the line has to hold each ancestor itself.
        for (ActionPtr member = action.shared_from_this(); member; member = member->_parent.lock()) {
            line.push_back(member);
        }
    }
    std::erase_if(_actions, [&](const ActionPtr& running) { return running.get() == &action; });
}

void ActionManager::Dispose() {
    _actions.clear();
    _lingering.clear();
}

}  // namespace hv
