#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/injection/Providers.hpp"

namespace hv {

template <class T>
class Mapping;

/// Fills the `Inject<T>` members of an existing object.
class IInject {
public:
    virtual ~IInject() = default;

    virtual void Inject(Injectable& target) = 0;

    void InjectIfInjectable(const AnyObject& target);
};

/// Maps types to the providers of their objects. What it does not map itself it looks up in its parent.
class IInjector : public IInject {
public:
    virtual IInjector* Parent() const = 0;

    /// The provider here or in a parent, or null.
    virtual std::shared_ptr<IProvider> GetProvider(TypeId type) const = 0;
    /// Replaces and disposes any earlier provider of the type in this injector.
    virtual void MapProvider(TypeId type, std::shared_ptr<IProvider> provider) = 0;
    /// Removes and disposes this injector's provider of the type, if it has one.
    virtual void Unmap(TypeId type) = 0;

    /// Empty when the type is not mapped.
    AnyObject Get(TypeId type);
    /// As `Get`; the injector keeps alive an object that nothing else owns, such as a factory's.
    virtual void* GetPointer(TypeId type) = 0;

    /// Null when the type is not mapped.
    template <class T>
    T* Get() {
        return static_cast<T*>(GetPointer(TypeId::Of<T>()));
    }

    /// Throws std::logic_error when the type is not mapped.
    template <class T>
    T& Require() {
        return *static_cast<T*>(RequirePointer(TypeId::Of<T>()));
    }

    /// Builds an object that has `Inject<T>` members, such as a task, and fills them.
    template <class T, class... Arguments>
    std::shared_ptr<T> Make(Arguments&&... arguments) {
        auto object = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        Inject(*object);
        return object;
    }

    template <class T>
    Mapping<T> Map() {
        return Mapping<T>(*this);
    }

    template <class T>
    void Unmap() {
        Unmap(TypeId::Of<T>());
    }

private:
    void* RequirePointer(TypeId type);
};

/// The choice of what provides T: `injector.Map<ITimer>().ToValue(timer)`.
template <class T>
class Mapping {
public:
    explicit Mapping(IInjector& injector) : _injector(injector) {}

    /// Borrows the object, which must outlive everything that it is injected into.
    void ToValue(T& value) { ToProvider(std::make_shared<ValueProvider>(AnyObject(&value))); }
    void ToValue(std::shared_ptr<T> value) { ToProvider(std::make_shared<ValueProvider>(AnyObject(std::move(value)))); }

    template <class Implementation>
    void ToFactory() {
        ToProvider(std::make_shared<FactoryProvider>(TypeProvider::Of<Implementation, T>()));
    }

    template <class Implementation>
    void ToSingleton(bool oneInstance = true) {
        ToProvider(std::make_shared<SingletonProvider>(TypeProvider::Of<Implementation, T>(), oneInstance));
    }

    void AsFactory() { ToFactory<T>(); }
    void AsSingleton() { ToSingleton<T>(); }
    void ToProvider(std::shared_ptr<IProvider> provider) {
        _injector.MapProvider(TypeId::Of<T>(), std::move(provider));
    }

private:
    IInjector& _injector;
};

/// The one injector. It maps `IInjector`, `IInject` and `Injector` to itself.
class Injector final : public IInjector, public IDisposable {
public:
    /// The parent must outlive every use of this injector.
    explicit Injector(IInjector* parent = nullptr);
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;

    using IInjector::Unmap;

    IInjector* Parent() const override { return _parent; }
    void SetParent(IInjector* parent) { _parent = parent; }

    std::shared_ptr<IProvider> GetProvider(TypeId type) const override;
    void MapProvider(TypeId type, std::shared_ptr<IProvider> provider) override;
    void Unmap(TypeId type) override;
    void* GetPointer(TypeId type) override;

    /// The parents fill the object first, so a singleton of theirs is built with their bindings and the nearest
    /// binding has the last word. A member whose type nobody maps is left as it is.
    void Inject(Injectable& target) override;

    /// Forgets every mapping without disposing anything. The objects live on until the injector is destroyed.
    void Clear();
    void Dispose() override { Clear(); }

    /// Whether `OnPostInject` runs after each injection.
    bool PostInject = false;

private:
    AnyObject GetKeptAlive(TypeId type);

    IInjector* _parent;
    std::unordered_map<TypeId, std::shared_ptr<IProvider>> _providers;
    std::vector<std::shared_ptr<void>> _keptAlive;
};

}  // namespace hv
