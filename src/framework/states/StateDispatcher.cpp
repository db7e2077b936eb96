#include "framework/states/StateDispatcher.hpp"

#include <algorithm>

namespace hv {

void StateEvent::InitializeEvent(const EventArguments& arguments) {
    Previous = std::any_cast<const State*>(arguments.at(0));
    Current = std::any_cast<const State*>(arguments.at(1));
    Next = std::any_cast<const State*>(arguments.at(2));
}

void StateEvent::Dispose() {
    Previous = Current = Next = nullptr;
    NamedEvent::Dispose();
}

void StateHandler::AddListener(const State& state, const StateHandlerDelegate& listener) {
    if (!HasListener(state, listener)) _handlers[&state].Add(listener);
}

void StateHandler::RemoveListener(const State& state, const StateHandlerDelegate& listener) {
    _handlers[&state].Remove(listener);
}

bool StateHandler::HasListener(const State& state, const StateHandlerDelegate& listener) const {
    const auto found = _handlers.find(&state);
    return found != _handlers.end() && found->second.Contains(listener);
}

void StateHandler::Invoke(const State* handler, const State* previous, const State* current, const State* next) {
    const auto found = _handlers.find(handler);
    if (found == _handlers.end()) return;
    found->second.ForEach([&](const StateHandlerDelegate& listener) {
        auto event = NamedEvent::FromPool<StateEvent>(StateEvent::EXIT_STATE, {}, {previous, current, next});
        listener(*event);
        NamedEvent::ToPool(std::move(event));
    });
}

void StateDispatcher::ChangeState(const State& state) {
    if (_current && (_current->ValueEquals(state) || (_next && _next->ValueEquals(state)))) return;
    _next = &state;
    ExitStateHandler.Invoke(_current, _previous, _current, _next);
    EXIT.Invoke(_previous, _current, _next);
    _previous = _current;
    EnterStateHandler.Invoke(&state, _previous, _current, _next);
    ENTER.Invoke(_previous, _current, _next);
    _current = &state;
    CHANGE.Invoke(_previous, _current);
}

bool StateDispatcher::Any(const StateList& states) const {
    return _current ? _current->Any(states) : std::ranges::count(states, nullptr) > 0;
}

void StateDispatcher::Dispose() { _current = _previous = _next = nullptr; }

}  // namespace hv
