/*
 * Keeps one listener list per event name and delivers an event to the list of its name, marking
 * the sender before and disposing the event after.
 */
#include "framework/events/EventDispatcher.hpp"

namespace hv {

void EventDispatcher::AddEventListener(const std::string& type, const Listener& listener) {
    OneListener<NamedEvent&>& listeners = _eventListeners[type];
    // Adding a present handler again would move it to the end, so the check preserves its place.
    if (!listeners.Contains(listener)) listeners.Add(listener);
}

void EventDispatcher::RemoveEventListener(std::string_view type, const Listener& listener) {
    if (const auto found = _eventListeners.find(type); found != _eventListeners.end()) found->second.Remove(listener);
}

bool EventDispatcher::HasEventListener(std::string_view type) const {
    const auto found = _eventListeners.find(type);
    // An entry can outlast its listeners, so finding the name is not enough.
    return found != _eventListeners.end() && found->second.Count() > 0;
}

void EventDispatcher::DispatchEvent(NamedEvent& event) {
    if (!HasEventListener(event.Type())) return;
    event.Sender = this;
    _eventListeners.at(event.Type()).Invoke(event);
    if (!event.IsDisposed()) event.Dispose();
}

}  // namespace hv
