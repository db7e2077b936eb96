#pragma once

#include <functional>

#include "framework/injection/TypeProvider.hpp"

namespace hv {

/// Yields the object behind one mapping.
class IProvider : public IDisposable {
public:
    /// The object, seen as `type`. `injector` is the one that was asked, which may be a child of the mapping's own.
    virtual AnyObject Apply(IInjector& injector, TypeId type) = 0;

    /// Called when the mapping is removed or replaced. It does not dispose what was handed out.
    void Dispose() override {}
};

/// Always the same given object.
class ValueProvider final : public IProvider {
public:
    explicit ValueProvider(AnyObject value) : _value(std::move(value)) {}

    AnyObject Apply(IInjector&, TypeId) override { return _value; }

private:
    AnyObject _value;
};

/// A new, filled instance on every request.
class FactoryProvider final : public IProvider {
public:
    explicit FactoryProvider(const TypeProvider& implementation) : _implementation(implementation) {}

    AnyObject Apply(IInjector& injector, TypeId type) override;

private:
    TypeProvider _implementation;
};

/// One instance, made on the first request. With `oneInstance`, a mapping of the implementation's own type supplies
/// it, which is how an interface and its class come to share one object.
class SingletonProvider final : public IProvider {
public:
    SingletonProvider(const TypeProvider& implementation, bool oneInstance)
        : _implementation(implementation), _oneInstance(oneInstance) {}

    AnyObject Apply(IInjector& injector, TypeId type) override;

private:
    TypeProvider _implementation;
    bool _oneInstance;
    AnyObject _instance;
};

/// Whatever a function returns, which fetches its own arguments from the injector.
class MethodProvider final : public IProvider {
public:
    explicit MethodProvider(std::function<AnyObject(IInjector&)> method) : _method(std::move(method)) {}

    AnyObject Apply(IInjector& injector, TypeId) override { return _method(injector); }

private:
    std::function<AnyObject(IInjector&)> _method;
};

}  // namespace hv
