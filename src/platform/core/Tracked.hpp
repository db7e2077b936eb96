#pragma once

#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace hv {

/// Says whether a tracked object still lives: a slot and the generation that the slot had in its lifetime.
class Liveness {
public:
    /// Never alive.
    Liveness() = default;
    /// Always alive: the liveness of something that has no owner.
    static Liveness Forever();

    bool IsAlive() const { return _slot && _slot->load(std::memory_order_relaxed) == _generation; }
    bool operator==(const Liveness&) const = default;

private:
    friend class Tracked;

    std::atomic<uint32_t>* _slot = nullptr;
    uint32_t _generation = 0;
};

/// The base of everything that can own a handler, a tween, a timer or a request, or be held by a Handle.
class Tracked {
public:
    Tracked();
    /// A copy is another object, with a life of its own.
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked() { EndLife(); }

    Liveness Life() const { return _life; }
    bool IsAlive() const { return _life.IsAlive(); }

protected:
    /// Makes handles test false and silences handlers now, for an object whose memory is freed later.
    void EndLife();

private:
    Liveness _life;
};

/// Something to own callbacks that must end before their object does: Renew() silences all given out so far.
class Lifeline final : public Tracked {
public:
    void Renew();
};

class DeadHandleError : public std::logic_error {
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowDeadHandle(const std::type_info& pointerType);

/// A weak pointer to a tracked object. It tests false once the object is gone, and following it then throws.
/// A forward declaration of T is enough to hold one.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(U* object) : _object(object), _life(object ? object->Life() : Liveness()) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(U& object) : Handle(&object) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : _object(other.Get()), _life(other.Life()) {}
    /// For an interface that is not itself tracked.
    Handle(T* object, Liveness life) : _object(object), _life(life) {}

    /// The object, or null when it is gone.
    T* Get() const { return _life.IsAlive() ? _object : nullptr; }
    T* operator->() const {
        if (!_life.IsAlive()) ThrowDeadHandle(typeid(T*));
        // The analyzer cannot follow the liveness check: a freed object's slot has moved on to another generation, so
        // only a live object's pointer gets here.
        return _object;  // NOLINT(clang-analyzer-cplusplus.NewDelete)
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return _life.IsAlive(); }

    /// Empty when the object is gone or of another class.
    template <class U>
    Handle<U> As() const {
        U* object = dynamic_cast<U*>(Get());
        return object ? Handle<U>(object, _life) : Handle<U>();
    }

    Liveness Life() const { return _life; }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* _object = nullptr;
    Liveness _life;
};

template <class T>
Handle(T*) -> Handle<T>;

}  // namespace hv
