#pragma once

#include "framework/events/NamedEvent.hpp"
#include "framework/events/OneListener.hpp"
#include "platform/core/Strings.hpp"

namespace hv {

/// Delivers events to the listeners of their names, in the order of adding. A listener is held once for each name.
class EventDispatcher {
public:
    using Listener = Delegate<void(NamedEvent&)>;

    void AddEventListener(const std::string& type, const Listener& listener);
    void RemoveEventListener(std::string_view type, const Listener& listener);
    void RemoveEventListeners(const std::string& type) { _eventListeners.erase(type); }
    void RemoveEventListeners() { _eventListeners.clear(); }
    bool HasEventListener(std::string_view type) const;

    /// Disposes the event afterwards. One that nobody listens to is left untouched.
    void DispatchEvent(NamedEvent& event);

    /// Dispatches an event from the pool.
    template <class T = NamedEvent>
    void DispatchEvent(std::string_view type, std::any data = {}, const EventArguments& arguments = {}) {
        if (!HasEventListener(type)) return;
        std::unique_ptr<T> event = NamedEvent::FromPool<T>(type, std::move(data), arguments);
        DispatchEvent(*event);
        NamedEvent::ToPool(std::move(event));
    }

private:
    StringMap<OneListener<NamedEvent&>> _eventListeners;
};

}  // namespace hv
