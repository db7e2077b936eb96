#pragma once

#include "framework/context/IContext.hpp"
#include "shell/mediation/MediatorProviders.hpp"

namespace hv::shell {

/// Chooses who supplies a mediator's view.
class IMediatorTarget {
public:
    virtual ~IMediatorTarget() = default;

    /// First detaches the present view. The mediator stays, and gets the new view at its next request.
    virtual IMediatorTarget& Target(const ViewType& view, MediatorProviderPtr provider) = 0;
    /// The provider is created when it is first needed.
    virtual IMediatorTarget& TargetProvider(const TypeProvider& providerType) = 0;
};

/// Chooses how the mediator of one type is made.
class IMediatorMap : public IMediatorTarget {
public:
    virtual IMediatorMap& AsSingleton() = 0;
    virtual IMediatorMap& AsFactory() = 0;
    virtual IMediatorMap& ToSingleton(const TypeProvider& implementation, bool oneInstance) = 0;
    virtual IMediatorMap& ToFactory(const TypeProvider& implementation) = 0;
    virtual IMediatorMap& ToValue(AnyObject value) = 0;
    virtual IMediatorMap& ToProvider(std::shared_ptr<IProvider> provider) = 0;
};

/// How the mediator of one type is made, and who supplies its view. The first request creates the mediator and runs
/// the target provider. Choosing again how it is made drops the present mediator without disposing it.
class MediatorMap final : public IProvider, public IMediatorMap {
public:
    MediatorMap(IInjector& registry, const TypeProvider& mapType) : _injector(&registry), _mapType(mapType) {}

    /// One shared mediator; this holds when nothing is chosen.
    MediatorMap& AsSingleton() override { return ToSingleton(_mapType, true); }
    MediatorMap& AsFactory() override { return ToFactory(_mapType); }
    /// The description's API must be the mapped type.
    MediatorMap& ToSingleton(const TypeProvider& implementation, bool oneInstance) override;
    MediatorMap& ToFactory(const TypeProvider& implementation) override;
    MediatorMap& ToValue(AnyObject value) override;
    MediatorMap& ToProvider(std::shared_ptr<IProvider> provider) override;

    MediatorMap& Target(const ViewType& view, MediatorProviderPtr provider) override;
    MediatorMap& TargetProvider(const TypeProvider& providerType) override;
    template <std::derived_from<IMediatorProvider> T>
    MediatorMap& TargetProvider() {
        return TargetProvider(TypeProvider::Of<T>());
    }

    /// Detaches and releases the view only.
    void DisposeTarget();

    AnyObject Apply(IInjector& injector, TypeId type) override;
    /// Releases the view and disposes the mediator.
    void Dispose() override;

private:
    /// Injects the target provider and has it supply the mediator's view.
    void ApplyMediatorProvider(const AnyObject& result);
    MediatorProviderPtr GetMediatorProvider();

    Injector _injector;
    TypeProvider _mapType;
    std::shared_ptr<IProvider> _provider;
    ViewType _expected;
    MediatorProviderPtr _mediatorProvider;
    TypeProvider _mediatorProviderType;
    bool _provided = false;
    AnyObject _result;
};

/// A registry of mediators by type. They are injected with what the context above it binds.
class IMediatorContext : public IContext {
public:
    /// The type's map, which may be that of a registry above; or a new one.
    virtual MediatorMap& Map(const TypeProvider& mediator) = 0;
    /// Disposes the map, if it is this registry's own.
    virtual void Unmap(TypeId mediator) = 0;

    /// The usual registration: one shared mediator whose view comes from that provider.
    void Map(const MediatorClass& mediator, MediatorProviderPtr provider) {
        Map(mediator.Mediator).AsSingleton().Target(mediator.View, std::move(provider));
    }

    /// Creates and provides it at the first request. Null when the type is not mapped.
    MediatorPtr GetMediator(TypeId mediator) { return Get(mediator).Share<IMediator>(); }

    template <class T>
    MediatorMap& Map() {
        return Map(TypeProvider::Of<T>());
    }

    template <class T>
    void Unmap() {
        Unmap(TypeId::Of<T>());
    }

    template <class T>
    std::shared_ptr<T> GetMediator() {
        return Get(TypeId::Of<T>()).template Share<T>();
    }
};

class MediatorContext final : public IMediatorContext, public Injectable {
public:
    using Constructor = ConstructorDescription<IContext>;
    using IMediatorContext::Map;
    using IMediatorContext::Unmap;

    MediatorContext() = default;
    explicit MediatorContext(IContext& parent) : _parent(&parent), _injector(&parent.Injector()) {}

    MediatorMap& Map(const TypeProvider& mediator) override;
    void Unmap(TypeId mediator) override { _injector.Unmap(mediator); }

    IContext* Parent() const override { return _parent; }
    IInjector& Injector() override { return _injector; }
    /// Throws std::logic_error: a registry holds only mediators.
    IContext& InstallAll(std::span<const Installable> items) override;
    /// Forgets the maps without releasing their views.
    void Dispose() override { _injector.Clear(); }

private:
    IContext* _parent = nullptr;
    hv::Injector _injector;
};

/// Binds one registry as `IMediatorContext` and `MediatorContext`.
class MediatorExtension final : public IExtension {
public:
    void Extend(IContext& context) override;
};

}  // namespace hv::shell
