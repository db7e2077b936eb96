#pragma once

#include "framework/context/Context.hpp"
#include "shell/mediation/MediatorContext.hpp"

namespace hv::shell {

/// A container under another, with a mediator registry of its own that it binds as `IMediatorContext`. It has no
/// processors until its owner installs them.
class ChildContext : public Context {
public:
    explicit ChildContext(IContext& parent) : Context(&parent), _mediatorContext(static_cast<IContext&>(*this)) {
        Injector().Map<IMediatorContext>().ToValue(_mediatorContext);
    }

    IMediatorContext& Mediators() { return _mediatorContext; }

    void Dispose() override {
        _mediatorContext.Dispose();
        Context::Dispose();
    }

private:
    MediatorContext _mediatorContext;
};

using WindowsContext = ChildContext;
using TooltipContext = ChildContext;
using NotificationContext = ChildContext;

/// Its mediators stay mapped when it is disposed.
class HUDContext final : public ChildContext {
public:
    using ChildContext::ChildContext;

    template <class T>
    std::shared_ptr<T> GetMediator() {
        return Mediators().GetMediator<T>();
    }

    // Skips the child's own, which would unmap the mediators.
    void Dispose() override { Context::Dispose(); }  // NOLINT(bugprone-parent-virtual-call)
};

}  // namespace hv::shell
