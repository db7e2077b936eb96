/*
 * Runs a tree of steps: Run calls Do, Complete marks the step as done, and TryStartChildren starts
 * the first child that is not. A child's COMPLETE reaches its parent's ChildCompleteHandler, which
 * starts the next child or ends the parent, so the outcome travels upward. Ending can drop the
 * manager's reference, so the callers of End hold a shared pointer to themselves.
 */
#include "framework/actions/ActionBase.hpp"

#include <algorithm>

#include "framework/actions/ActionManager.hpp"
#include "framework/context/IContext.hpp"
#include "framework/log/EngineDebug.hpp"

namespace hv {

void ActionBase::Complete(bool result) {
    const ActionPtr self = shared_from_this();
    _isSuccess = result;
    _completed = true;
    if (result && !IsComplete()) {
        TryStartChildren();
        return;
    }
    End(result);
}

// Without children this is true as soon as the action has completed itself.
bool ActionBase::IsComplete() const { return _completed && std::ranges::all_of(_children, &ActionBase::IsComplete); }

void ActionBase::AddAction(const ActionPtr& child) {
    if (IsComplete()) {
        if (Defines::SANDBOX) {
            EngineDebug::Error(Channel::Log,
                               "[ActionBase][AddAction] Не можна добавить під-екшн в екшн який вже виконався.");
        }
        AddNewQueue(child);
        return;
    }
    _children.push_back(child);
    child->_parent = weak_from_this();
    child->COMPLETE.Add(this, &ActionBase::ChildCompleteHandler);
    // Does nothing while another child runs or before this action has completed itself; the child
    // then waits its turn.
    TryStartChildren();
}

void ActionBase::AddActions(const std::vector<ActionPtr>& children) {
    for (const ActionPtr& child : children) AddAction(child);
}

void ActionBase::AddNewQueue(const ActionPtr& action) { _actionManager->AddAction(action); }

void ActionBase::Init(ActionManager& actionManager, IContext& context) {
    _actionManager = actionManager;
    _context = &context;
    _isDid = true;
}

void ActionBase::Run(ActionManager& actionManager, IContext& context) {
    const ActionPtr self = shared_from_this();
    Init(actionManager, context);
    if (Do()) Complete(true);
}

IContext& ActionBase::GetContext() const {
    if (!_actionManager) throw std::logic_error("The action has not been started, or its manager is gone");
    return *_context;
}

void ActionBase::TryStartChildren() {
    if (_waiting || !_completed) return;
    const ActionPtr self = shared_from_this();
    const auto next = std::ranges::find_if(_children, [](const ActionPtr& child) { return !child->_completed; });
    if (next == _children.end()) return;

    // A copy, which keeps the child while its own code changes the list.
    const ActionPtr child = *next;  // NOLINT(performance-unnecessary-copy-initialization)
    // Set before Do, because a child may finish inside it and ChildCompleteHandler clears the
    // flag. Set afterwards, it would stay true and block the next child.
    _waiting = true;
    // A child already started elsewhere is not run again; its COMPLETE moves the chain on.
    if (child->_isDid) return;
    child->_parent = self;
    GetContext().Injector().Inject(*child);
    child->Init(*_actionManager, *_context);
    // A child that completed itself inside Do has already moved the chain on, or ended it.
    if (child->Do() && !_children.empty() && !child->_completed) child->Complete(child->_isSuccess);
}

void ActionBase::ChildCompleteHandler(bool result) {
    const ActionPtr self = shared_from_this();
    _waiting = false;
    _isSuccess = result;
    if (result && !IsComplete()) {
        TryStartChildren();
        return;
    }
    // After a failure, children that never ran would keep IsComplete false. With the list empty,
    // an action added later to this completed one runs at top level.
    _children.clear();
    End(result);
    COMPLETE.RemoveAll();
}

void ActionBase::End(bool result) {
    // The manager may have been the last to hold a parent that is still to be told.
    const ActionPtr parent = _parent.lock();
    result ? SuccessCompleteHandler() : CancelCompleteHandler();
    if (_actionManager) _actionManager->RemoveAction(*this);
    COMPLETE.Invoke(result);
    Dispose();
}

}  // namespace hv
