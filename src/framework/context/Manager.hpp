#pragma once

#include "framework/events/OneListener.hpp"
#include "framework/injection/IDisposable.hpp"
#include "framework/injection/Inject.hpp"
#include "framework/tasks/TaskRoutine.hpp"

namespace hv {

/// Base of everything that a context initialises. When `Initialize` runs, every link of the batch exists and is
/// injected, but only the earlier ones are initialised.
class IInitialize : public virtual Injectable, public Tracked, public IDisposable {
public:
    /// Overrides call the base first, which throws std::logic_error unless one of the two entries below is running.
    virtual void Initialize();
    /// Override to spread the work over several steps. The default calls `Initialize` in one.
    virtual StepSequence InitializeAsync();

    void InitializeObject();
    StepSequence InitializeObjectAsync();

    bool Initialized() const { return _initialized; }

    OneListener<> INITIALIZE;

private:
    void FinishInitialization();

    bool _initState = false;
    bool _initialized = false;
};

/// An initialisable object with an on-off switch.
class IBehaviour : public IInitialize {
public:
    virtual bool Enabled() const { return _enabled; }
    virtual void SetEnabled(bool enabled) { _enabled = enabled; }

private:
    bool _enabled = true;
};

/// Base of the game's managers.
class Manager : public IBehaviour {
public:
    void Dispose() override {}
};

}  // namespace hv
