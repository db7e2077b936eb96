#pragma once

#include <memory>
#include <vector>

#include "framework/events/OneListener.hpp"
#include "framework/injection/IDisposable.hpp"
#include "framework/injection/Inject.hpp"

namespace hv {

class ActionBase;
class ActionManager;
class IContext;

using ActionPtr = std::shared_ptr<ActionBase>;

/// One step of a flow. Its children run one after another once it has completed itself, and the first that fails
/// fails it. Everything is synchronous: a step that finishes at once does so inside the call that started it.
///
/// Make it with std::make_shared; its members are injected when it starts. It is held until it ends, so work that
/// must go on after that keeps `shared_from_this()` in its callback.
class ActionBase : public Tracked,
                   public virtual Injectable,
                   public IDisposable,
                   public std::enable_shared_from_this<ActionBase> {
public:
    /// Raised with the outcome at every end. Completing an action that has ended ends it again.
    OneListener<bool> COMPLETE;

    /// With true it ends once its children have run. With false it ends now, but a running child and those after it
    /// are not stopped.
    void Complete(bool result = true);

    /// It has completed itself, and so have all its children.
    bool IsComplete() const;
    bool IsSuccess() const { return _isSuccess; }

    /// A child added to an action that is complete runs as a top-level action instead.
    void AddAction(const ActionPtr& child);
    void AddActions(const std::vector<ActionPtr>& children);
    /// Starts an independent top-level action.
    void AddNewQueue(const ActionPtr& action);

    /// Marks it as started by that manager in that context, without injecting or running it.
    void Init(ActionManager& actionManager, IContext& context);
    /// As `Init`, and runs it.
    void Run(ActionManager& actionManager, IContext& context);

    /// Runs at the very end of every completion.
    void Dispose() override {}

protected:
    /// The work. True when it is finished at once; false when the action will call `Complete` later.
    virtual bool Do() { return true; }
    /// One of these runs when the action ends, before `COMPLETE`.
    virtual void SuccessCompleteHandler() {}
    virtual void CancelCompleteHandler() {}

    /// Only once the action has started.
    IContext& GetContext() const;

private:
    friend class ActionManager;

    void TryStartChildren();
    void ChildCompleteHandler(bool result);
    void End(bool result);

    IContext* _context = nullptr;
    Handle<ActionManager> _actionManager;
    std::weak_ptr<ActionBase> _parent;
    std::vector<ActionPtr> _children;
    bool _completed = false;
    bool _waiting = false;
    bool _isSuccess = true;
    bool _isDid = false;
};

}  // namespace hv
