#pragma once

#include "framework/events/NamedEvent.hpp"
#include "framework/events/OneListener.hpp"
#include "platform/core/Strings.hpp"

namespace hv {

/// Delivers events to the listeners of their names, in the order of adding. A listener is held once for each name.
class IEventDispatcher {
public:
    using Listener = Delegate<void(NamedEvent&)>;

    virtual ~IEventDispatcher() = default;

    virtual void AddEventListener(const std::string& type, const Listener& listener) = 0;
    virtual void RemoveEventListener(std::string_view type, const Listener& listener) = 0;
    virtual void RemoveEventListeners(const std::string& type) = 0;
    virtual void RemoveEventListeners() = 0;
    virtual bool HasEventListener(std::string_view type) const = 0;

    /// Disposes the event afterwards. One that nobody listens to is left untouched.
    virtual void DispatchEvent(NamedEvent& event) = 0;

    /// Dispatches an event from the pool.
    template <class T = NamedEvent>
    void DispatchEvent(std::string_view type, std::any data = {}, const EventArguments& arguments = {}) {
        if (!HasEventListener(type)) return;
        std::unique_ptr<T> event = NamedEvent::FromPool<T>(type, std::move(data), arguments);
        DispatchEvent(*event);
        NamedEvent::ToPool(std::move(event));
    }
};

class EventDispatcher final : public IEventDispatcher {
public:
    using IEventDispatcher::DispatchEvent;

    void AddEventListener(const std::string& type, const Listener& listener) override;
    void RemoveEventListener(std::string_view type, const Listener& listener) override;
    void RemoveEventListeners(const std::string& type) override { _eventListeners.erase(type); }
    void RemoveEventListeners() override { _eventListeners.clear(); }
    bool HasEventListener(std::string_view type) const override;
    void DispatchEvent(NamedEvent& event) override;

private:
    StringMap<OneListener<NamedEvent&>> _eventListeners;
};

}  // namespace hv
