#pragma once

#include "framework/context/Context.hpp"

namespace hv::shell {

/// Installs the configuration processor, then the initialise processor and a mediator registry.
class MVCBundle final : public IExtension {
public:
    void Extend(IContext& context) override;
};

/// A context whose links are configured and initialised, with a mediator registry.
class MVCContext : public Context {
public:
    explicit MVCContext(IContext* parent = nullptr);
};

/// Base of the root context: adds the tick and the timer, the task scheduler, asset loading and the named states.
/// The thread that makes it is the main thread.
class BaseGameContext : public MVCContext {
public:
    BaseGameContext();
};

}  // namespace hv::shell
