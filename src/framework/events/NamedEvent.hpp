/*
 * Defines events that are reused instead of allocated for each dispatch. FromPool takes a spare or
 * makes one and reinitialises it, the dispatcher delivers and disposes it, and ToPool stores it
 * for the next use.
 */
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "framework/injection/IDisposable.hpp"
#include "framework/util/Pools.hpp"

namespace hv {

using EventArguments = std::vector<std::any>;

/// A pooled event object, known by its name. A derived class reads fields of its own from the arguments.
class NamedEvent : public IDisposable {
public:
    NamedEvent() = default;
    explicit NamedEvent(std::string_view type, std::any data = {}) : _type(type), _data(std::move(data)) {}

    const std::string& Type() const { return _type; }
    const std::any& Data() const { return _data; }
    bool IsDisposed() const { return _disposed; }

    // A reused object still holds the fields of its last use, so an override should set all of its
    // own, even when the arguments are empty.
    virtual void InitializeEvent(const EventArguments&) {}

    /// Leaves the disposed mark as it is.
    void Reset(std::string_view type, std::any data) {
        _type = type;
        _data = std::move(data);
        Sender = nullptr;
    }

    void ReinitializeEvent(std::string_view type, std::any data, const EventArguments& arguments) {
        Reset(type, std::move(data));
        // Lifts the mark left by the previous use; otherwise the dispatcher would take the event
        // for disposed and skip disposing it.
        _disposed = false;
        InitializeEvent(arguments);
    }

    void Dispose() override {
        // Lets go of the name, payload and sender, so that a waiting spare does not keep the
        // payload alive.
        Reset({}, {});
        _disposed = true;
    }

    template <class T>
    static std::unique_ptr<T> FromPool(std::string_view type, std::any data = {},
                                       const EventArguments& arguments = {}) {
        std::unique_ptr<T> event = Spares<std::unique_ptr<T>>::Take();
        // Needs a default constructor; name and data arrive through ReinitializeEvent for new and
        // reused objects alike.
        if (!event) event = std::make_unique<T>();
        event->ReinitializeEvent(type, std::move(data), arguments);
        return event;
    }

    template <class T>
    static void ToPool(std::unique_ptr<T> event) {
        // Does no disposing itself; in a pooled dispatch, delivery has already done that.
        Spares<std::unique_ptr<T>>::GiveBack(std::move(event));
    }

    /// The dispatcher that delivers it.
    const void* Sender = nullptr;

private:
    std::string _type;
    std::any _data;
    bool _disposed = false;
};

}  // namespace hv
