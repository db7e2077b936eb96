#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/Delegate.hpp"

namespace hv {

/// An event of the platform or a widget. A handler added twice runs twice. A raise calls the handlers that were
/// there when it began and whose owners still live, so a handler may change the list or destroy the event.
template <class... Args>
class Event {
public:
    using Handler = Delegate<void(Args...)>;

    void Add(Handler handler) {
        Change([&](List& list) { list.push_back(std::move(handler)); });
    }
    template <class Owner, class F>
    void Add(Owner* owner, F function) {
        Add(Handler(owner, std::move(function)));
    }

    void Remove(const Handler& handler) {
        Change([&](List& list) { std::erase(list, handler); });
    }
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        Remove(Handler(owner, method));
    }

    void RemoveAll() { _handlers.reset(); }
    void RemoveAll(const Tracked* owner) {
        Change(
            [&](List& list) { std::erase_if(list, [&](const Handler& handler) { return handler.IsOwnedBy(owner); }); });
    }

    bool IsEmpty() const { return !_handlers || _handlers->empty(); }

    // By value: a handler may change what the caller passed, and every later handler still hears the same values.
    void Invoke(Args... args) const {  // NOLINT(performance-unnecessary-value-param)
        if (const std::shared_ptr<List> handlers = _handlers) {
            for (const Handler& handler : *handlers) handler(args...);
        }
    }

private:
    using List = std::vector<Handler>;

    /// A list that is being walked is left alone, and replaced by a changed copy.
    template <class F>
    void Change(F change) {
        if (_handlers.use_count() != 1)
            _handlers = _handlers ? std::make_shared<List>(*_handlers) : std::make_shared<List>();
        std::erase_if(*_handlers, [](const Handler& handler) { return !handler; });
        change(*_handlers);
    }

    std::shared_ptr<List> _handlers;
};

}  // namespace hv
