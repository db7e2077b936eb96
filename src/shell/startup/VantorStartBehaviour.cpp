/*
 * Starts the application from a scene component: it creates the context, initialises it at once,
 * after a time or over several frames, and attaches the component that ticks it. Awake picks the
 * way, and each way ends with PostInitializeContext and then hands the context's ITick to the tick
 * component. A spread start also ticks the context by hand after each step.
 */
#include "shell/startup/VantorStartBehaviour.hpp"

#include "framework/log/EngineDebug.hpp"
#include "platform/core/Frame.hpp"
#include "platform/core/Strings.hpp"
#include "platform/core/Time.hpp"
#include "platform/records/Codecs.hpp"
#include "shell/layers/UILayers.hpp"
#include "shell/startup/ApplicationBehaviour.hpp"

namespace hv::shell {
namespace {

void LogMilestone(std::string_view milestone) {
    if (Defines::SANDBOX) EngineDebug::Info(Channel::Start, fmt::format("{} {:.2f}", milestone, Clock::Seconds()));
}

}  // namespace

void VantorTickBehaviour::Awake() {
    _addedInFrame = Time::FrameCount();
    Frame::Subscribe(FramePhase::Tick, {this, [this] {
                                            if (IsDue()) Tick->Tick();
                                        }});
}

// Goes past IsDue, so it works even in the frame in which the component was added. It gives a Tick
// without a PostTick.
void VantorTickBehaviour::ForceUpdate() {
    if (Tick) Tick->Tick();
}

void VantorTickBehaviour::LateUpdate() {
    if (IsDue()) Tick->PostTick();
}

// Both halves of the beat ask this. A component added in frame 120 is not due before frame 121, so
// it does not begin with the PostTick of a frame whose Tick it missed.
bool VantorTickBehaviour::IsDue() const { return Tick && IsActiveAndEnabled() && Time::FrameCount() > _addedInFrame; }

HV_COMPONENT(VantorStartBehaviour);

void VantorStartBehaviour::Describe(Fields<VantorStartBehaviour>& f) {
    f("delayType", &VantorStartBehaviour::_initializeDelayType);
    f("delayTime", &VantorStartBehaviour::_initializeDelayTime);
    f("delayFrames", &VantorStartBehaviour::_initializeDelayFrame);
    f("timePerFrame", &VantorStartBehaviour::_initializationTimePerFrame);
}

void VantorStartBehaviour::Awake() {
    LogMilestone("awake");
    switch (_initializeDelayType) {
        case DelayType::None: InitializeNow(); break;
        case DelayType::Frame: StartRoutine(InitializeOverFrames()); break;
        case DelayType::Time: StartRoutine(InitializeAfterTime()); break;
    }
}

void VantorStartBehaviour::OnDestroy() {
    // The tick component can outlive this one, so it must lose its pointer into the context before
    // the context is disposed.
    if (_tickBehaviour) _tickBehaviour->Tick = nullptr;
    if (_context) _context->Dispose();
}

void VantorStartBehaviour::InitializeNow() {
    CreateContext();
    _context->Initialize();
    PostInitializeContext();
    _tickBehaviour = Object().AddComponent<VantorTickBehaviour>();
    _tickBehaviour->Tick = _context->Get<ITick>();
    LogMilestone("stop initialization");
}

void VantorStartBehaviour::CreateContext() {
    _context = ContextFactory();
    auto& application = Object().AddComponent<VantorApplicationBehaviour>();
    // The application component is linked twice, by its interface and by its own class.
    // PreinitializeContext runs with these links in place and before any step of the
    // initialisation.
    _context->Install({Link::ToBorrowed<IApplication>(application, "application"), Link::ToBorrowed(application),
                       Link::ToBorrowed<IUILayers>(Object().GetOrAddComponent<UILayers>(), "uiLayers")});
    PreinitializeContext();
}

Routine VantorStartBehaviour::InitializeAfterTime() {
    if (_initializeDelayTime > 0) co_await WaitSeconds(_initializeDelayTime);
    InitializeNow();
}

Routine VantorStartBehaviour::InitializeOverFrames() {
    for (int frame = 0; frame < _initializeDelayFrame; ++frame) co_await EndOfFrame();

    int64_t sliceStart = Clock::Milliseconds();
    int count = 0;
    _tickBehaviour = Object().AddComponent<VantorTickBehaviour>();
    CreateContext();
    for (StepSequence steps = InitializeContext(); steps.MoveNext();) {
        // Asked for after each step until the context has one to give; until then ForceUpdate does
        // nothing.
        if (!_tickBehaviour->Tick) {
            LogMilestone("init tick");
            _tickBehaviour->Tick = _context->Get<ITick>();
        }
        _tickBehaviour->ForceUpdate();
        ++count;
        // With the default of 10 ms and steps of 4 ms, the check sees 4, 8 and 12 and pauses after
        // the third step. A long step is never cut short, and the first slice also pays for
        // CreateContext.
        if (Clock::Milliseconds() - sliceStart >= _initializationTimePerFrame) {
            OnEnumInitializeNowProgress(count);
            co_await EndOfFrame();
            sliceStart = Clock::Milliseconds();
        }
    }
    LogMilestone("stop initialization");
    PostInitializeContext();
    // Needed when the sequence had no steps, since the loop has then never set it.
    _tickBehaviour->Tick = _context->Get<ITick>();
    OnEnumInitializeNowProgress(count);
}

// Needs a created context. The root node is named after the context's dynamic type; links that are
// contexts get a node of their own below it, and the others become components of the root.
void VantorStartBehaviour::AddBehaviours() {
    const BaseGameContext& context = *_context;
    SceneObject& root = SceneObject::Create(TypeName(typeid(context)), &Object());
    for (const Link* link : context.DistinctLinks()) {
        SceneObject& node = link->As<IContext>() ? SceneObject::Create(std::string(link->Type().Name()), &root) : root;
        node.AddComponent<VantorBehaviour>().Target = link;
    }
}

}  // namespace hv::shell
