#pragma once

#include <memory>

#include "framework/injection/TypeId.hpp"

namespace hv {

class InjectionSlot;

/// Base of whatever has `Inject<T>` members. It is also the common root through which a context finds out which
/// contracts an object fulfils, so everything that a context should configure, initialise or dispose has it.
class Injectable {
public:
    Injectable() = default;
    Injectable(const Injectable&) = delete;
    Injectable& operator=(const Injectable&) = delete;
    virtual ~Injectable() = default;

protected:
    /// Runs after the members were filled by an injector whose `PostInject` is on.
    virtual void OnPostInject() {}
    /// Runs after a factory mapping has built and filled the object. Singletons do not get it.
    virtual void OnPostConstructor() {}

private:
    friend class FactoryProvider;
    friend class InjectionSlot;
    friend class Injector;

    InjectionSlot* _firstSlot = nullptr;
    InjectionSlot* _lastSlot = nullptr;
};

/// The untyped part of `Inject<T>`: one link in its owner's list of members, in declaration order.
class InjectionSlot {
public:
    InjectionSlot(const InjectionSlot&) = delete;
    InjectionSlot& operator=(const InjectionSlot&) = delete;

    /// False while nothing is bound, and again once the bound object is gone.
    explicit operator bool() const { return Find() != nullptr; }

protected:
    InjectionSlot(Injectable& owner, TypeId type);
    ~InjectionSlot() = default;

    void* Find() const { return _isWatched && _life.expired() ? nullptr : _object; }
    void* Follow() const;
    void Bind(void* object, const std::shared_ptr<void>& life = nullptr);

private:
    friend class Injector;

    TypeId _type;
    InjectionSlot* _next = nullptr;
    void* _object = nullptr;
    std::weak_ptr<void> _life;
    bool _isWatched = false;
};

/// A dependency, declared on the member: `Inject<ILivesManager> _lives{this};`. T may be only forward-declared.
/// It stays empty when nothing is bound to T; following an empty one throws std::logic_error.
template <class T>
class Inject final : public InjectionSlot {
public:
    explicit Inject(Injectable* owner) : InjectionSlot(*owner, TypeId::Of<T>()) {}

    T* operator->() const { return static_cast<T*>(Follow()); }
    T& operator*() const { return *static_cast<T*>(Follow()); }

    /// The object, or null.
    T* Get() const { return static_cast<T*>(Find()); }
    /// Binds by hand, for owners that no injector visits.
    void Set(T* object) { Bind(object); }
};

}  // namespace hv
