#pragma once

#include <memory>
#include <type_traits>

#include "framework/injection/Inject.hpp"

namespace hv {

/// A reference to an object of any class, as containers pass them around: shared or borrowed, and seen as one type.
class AnyObject {
public:
    /// Turns a pointer to the present type into a pointer to one of its bases.
    using Upcast = void* (*)(void*);

    AnyObject() = default;

    template <class T>
    explicit AnyObject(std::shared_ptr<T> object) : AnyObject(object.get()) {
        _owner = std::move(object);
    }

    /// Borrows: the caller keeps the object alive for as long as it is bound.
    template <class T>
    explicit AnyObject(T* object) : _pointer(object), _identity(object), _type(TypeId::Of<T>()) {
        if constexpr (std::is_polymorphic_v<T>) {
            _identity = dynamic_cast<void*>(object);
            _injectable = dynamic_cast<Injectable*>(object);
        }
    }

    explicit operator bool() const { return _pointer != nullptr; }
    TypeId Type() const { return _type; }
    void* Pointer() const { return _pointer; }
    /// Null for a borrowed object.
    const std::shared_ptr<void>& Owner() const { return _owner; }
    bool IsSame(const AnyObject& other) const { return _identity == other._identity; }

    /// The object as the type it is seen as; null when empty. Any other type throws std::invalid_argument.
    template <class T>
    T* Get() const {
        return static_cast<T*>(PointerAs(TypeId::Of<T>()));
    }

    /// The object as any class that it derives from, or null. Only injectable objects can be asked.
    template <class T>
    T* As() const {
        return dynamic_cast<T*>(_injectable);
    }

    /// As `As`, sharing the ownership.
    template <class T>
    std::shared_ptr<T> Share() const {
        T* object = As<T>();
        return object ? std::shared_ptr<T>(_owner, object) : nullptr;
    }

    /// The same object seen as a base.
    AnyObject SeenAs(TypeId base, Upcast upcast) const;

    /// The pointer, checked to be of the given type.
    void* PointerAs(TypeId type) const;

    /// Disposes the object if it is disposable.
    void DisposeIfDisposable() const;

private:
    std::shared_ptr<void> _owner;
    void* _pointer = nullptr;
    const void* _identity = nullptr;
    Injectable* _injectable = nullptr;
    TypeId _type;
};

}  // namespace hv
