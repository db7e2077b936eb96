#pragma once

#include "framework/tasks/ITimer.hpp"
#include "platform/scene/Component.hpp"
#include "shell/startup/BaseGameContext.hpp"

namespace hv::shell {

/// Drives a context's beat in every frame after the one in which it was added.
class VantorTickBehaviour final : public Component {
public:
    /// The context's, which must be taken away again before the context goes. Nothing ticks without one.
    ITick* Tick = nullptr;

    void ForceUpdate();

    void Awake() override;
    void LateUpdate() override;

private:
    bool IsDue() const;

    int64_t _addedInFrame = 0;
};

/// A node of the debug hierarchy: the container entry that it stands for.
class VantorBehaviour final : public Component {
public:
    const Link* Target = nullptr;
};

/// Turns a scene into a running application: it creates the root context, binds the application's events and the UI
/// layers, initialises it and ticks it. The game derives from it.
class VantorStartBehaviour : public Component {
public:
    /// None and Time initialise in one call; Frame spreads the initialisation over frames.
    enum class DelayType { None, Frame, Time };
    HV_NESTED_ENUM(DelayType, None, Frame, Time)

    /// Null until the initialisation begins.
    BaseGameContext* GetContext() const { return _context.get(); }

    void InitializeNow();
    /// Shows the context's objects as children of this one, for looking at.
    virtual void AddBehaviours();

    void Awake() override;
    /// Disposes the context, if a subclass has not done so when the application quit.
    void OnDestroy() override;

    /// delayType, delayTime (seconds), delayFrames, timePerFrame (milliseconds of a spread start).
    static void Describe(Fields<VantorStartBehaviour>& f);

protected:
    virtual std::unique_ptr<BaseGameContext> ContextFactory() { return std::make_unique<BaseGameContext>(); }
    /// The steps of a spread start.
    virtual StepSequence InitializeContext() { return _context->InitializeAsync(); }
    virtual void PreinitializeContext() {}
    virtual void PostInitializeContext() {}
    /// Told the number of steps done, before each pause of a spread start and at its end.
    virtual void OnEnumInitializeNowProgress(int count) {}

private:
    void CreateContext();
    Routine InitializeAfterTime();
    Routine InitializeOverFrames();

    DelayType _initializeDelayType = DelayType::None;
    float _initializeDelayTime = 0;
    int _initializeDelayFrame = 1;
    int _initializationTimePerFrame = 10;
    std::unique_ptr<BaseGameContext> _context;
    Handle<VantorTickBehaviour> _tickBehaviour;
};

}  // namespace hv::shell
