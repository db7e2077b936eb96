#pragma once

#include "framework/context/IContext.hpp"

namespace hv {

/// Binds `ITick`, and one timer as `ITimer` and `TimerManager`.
class TimerExtension final : public IExtension {
public:
    void Extend(IContext& context) override;
};

/// Binds one scheduler as `ITaskScheduler` and `TaskScheduler`. It needs the timer and a `ThreadEnvironment`.
class TaskExtension final : public IExtension {
public:
    void Extend(IContext& context) override;
};

/// Binds `IStateDispatcher` and `IStateListener`, each to a dispatcher of its own.
class StateExtensions final : public IExtension {
public:
    void Extend(IContext& context) override;
};

}  // namespace hv
