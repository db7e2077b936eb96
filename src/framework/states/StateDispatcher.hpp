#pragma once

#include <map>

#include "framework/events/NamedEvent.hpp"
#include "framework/events/OneListener.hpp"
#include "framework/injection/Inject.hpp"
#include "framework/states/State.hpp"

namespace hv {

/// What the handlers of one state are told. Its arguments are the previous, the current and the next state.
class StateEvent final : public NamedEvent {
public:
    static constexpr std::string_view EXIT_STATE = "stateEvent.exitState";
    static constexpr std::string_view ENTER_STATE = "stateEvent.enterState";
    static constexpr std::string_view CHANGE = "stateEvent.change";

    void InitializeEvent(const EventArguments& arguments) override;
    void Dispose() override;

    const State* Previous = nullptr;
    const State* Current = nullptr;
    const State* Next = nullptr;
};

/// Handlers that belong to single states.
class StateHandler {
public:
    using StateHandlerDelegate = Delegate<void(StateEvent&)>;

    void AddListener(const State& state, const StateHandlerDelegate& listener);
    void RemoveListener(const State& state, const StateHandlerDelegate& listener);
    bool HasListener(const State& state, const StateHandlerDelegate& listener) const;
    void Invoke(const State* handler, const State* previous, const State* current, const State* next);

private:
    std::map<const State*, OneListener<StateEvent&>> _handlers;
};

/// A listener list whose pass a handler can end.
template <class... Args>
class StateListener : public OneListener<Args...> {
public:
    void Stop() { _stopped = true; }

    void Invoke(Args... args) {
        _stopped = false;
        this->ForEach([&](const Delegate<void(Args...)>& handler) {
            if (!_stopped) handler(args...);
        });
    }

private:
    bool _stopped = false;
};

class IStateListener {
public:
    virtual ~IStateListener() = default;

    /// With the previous, the current and the next state; the current one is still the old.
    StateListener<const State*, const State*, const State*> EXIT;
    StateListener<const State*, const State*, const State*> ENTER;
    /// With the old and the new state.
    StateListener<const State*, const State*> CHANGE;
};

class IStateDispatcher {
public:
    virtual ~IStateDispatcher() = default;

    virtual const State* Current() const = 0;
    virtual const State* Previous() const = 0;
    virtual const State* Next() const = 0;
    /// Does nothing when the current or the pending state has the same value.
    virtual void ChangeState(const State& state) = 0;
};

/// A small state machine. A change tells, in this order: the old state's exit handlers, `EXIT`, the new state's enter
/// handlers, `ENTER`, and after the switch `CHANGE`.
class StateDispatcher final : public IStateDispatcher, public IStateListener, public IDisposable, public Injectable {
public:
    const State* Current() const override { return _current; }
    const State* Previous() const override { return _previous; }
    const State* Next() const override { return _next; }
    void ChangeState(const State& state) override;

    /// Without a current state, only a null entry matches.
    bool Any(const StateList& states) const;

    /// Forgets the three states; listeners and handlers stay.
    void Dispose() override;

    StateHandler EnterStateHandler;
    StateHandler ExitStateHandler;

private:
    const State* _current = nullptr;
    const State* _previous = nullptr;
    const State* _next = nullptr;
};

}  // namespace hv
