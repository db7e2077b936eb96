/*
 * Makes mediators on request and gets them their views. MediatorContext registers one MediatorMap
 * per type as an injector provider, so a request ends in Apply, which obtains the mediator from
 * _provider and then runs the target provider if _provided is still false. DisposeTarget clears
 * that flag, which is how a retargeted mediator gets its new view at the next request.
 */
#include "shell/mediation/MediatorContext.hpp"

namespace hv::shell {

MediatorMap& MediatorMap::ToSingleton(const TypeProvider& implementation, bool oneInstance) {
    return ToProvider(std::make_shared<SingletonProvider>(implementation, oneInstance));
}

MediatorMap& MediatorMap::ToFactory(const TypeProvider& implementation) {
    return ToProvider(std::make_shared<FactoryProvider>(implementation));
}

MediatorMap& MediatorMap::ToValue(AnyObject value) {
    return ToProvider(std::make_shared<ValueProvider>(std::move(value)));
}

MediatorMap& MediatorMap::ToProvider(std::shared_ptr<IProvider> provider) {
    _provider = std::move(provider);
    return *this;
}

MediatorMap& MediatorMap::Target(const ViewType& view, MediatorProviderPtr provider) {
    DisposeTarget();
    _expected = view;
    _mediatorProvider = std::move(provider);
    return *this;
}

MediatorMap& MediatorMap::TargetProvider(const TypeProvider& providerType) {
    DisposeTarget();
    _mediatorProviderType = providerType;
    return *this;
}

void MediatorMap::DisposeTarget() {
    // Emptied before UnProvide runs, so a nested call made while unmediating finds nothing to
    // release twice.
    if (const MediatorProviderPtr provider = std::exchange(_mediatorProvider, nullptr)) {
        provider->UnProvide();
        provider->Dispose();
    }
    _provided = false;
    _mediatorProviderType = {};
}

AnyObject MediatorMap::Apply(IInjector& injector, TypeId type) {
    if (!_provider) AsSingleton();
    // Local copies: mediating may unmap or retarget this map.
    const AnyObject result = std::shared_ptr(_provider)->Apply(injector, type);
    _result = result;
    // The flag is set before the view is supplied, so a request for the same type made while
    // mediating returns without supplying it again.
    if (!std::exchange(_provided, true)) ApplyMediatorProvider(result);
    return result;
}

void MediatorMap::ApplyMediatorProvider(const AnyObject& result) {
    const MediatorProviderPtr provider = GetMediatorProvider();
    _injector.Inject(*provider);
    provider->Provide(result.Share<IMediator>(), _expected);
}

MediatorProviderPtr MediatorMap::GetMediatorProvider() {
    // A provider given directly wins over a provider type. One created from the type is kept and
    // reused until DisposeTarget.
    if (!_mediatorProvider && _mediatorProviderType.CreateInstance) {
        _mediatorProvider = _mediatorProviderType.CreateInstance(_injector).Share<IMediatorProvider>();
    }
    // This default suits plain views only; it throws for a component.
    if (!_mediatorProvider) _mediatorProvider = std::make_shared<DefaultTargetProvider>();
    return _mediatorProvider;
}

void MediatorMap::Dispose() {
    // The view goes first, so that the mediator is unmediated before it is disposed.
    DisposeTarget();
    std::exchange(_result, {}).DisposeIfDisposable();
    _provider = nullptr;
}

MediatorMap& MediatorContext::Map(const TypeProvider& mediator) {
    // A provider of another kind fails the cast, and a new map is then registered in this
    // registry.
    auto map = std::dynamic_pointer_cast<MediatorMap>(_injector.GetProvider(mediator.Api));
    if (!map) {
        map = std::make_shared<MediatorMap>(_injector, mediator);
        _injector.MapProvider(mediator.Api, map);
    }
    return *map;
}

IContext& MediatorContext::InstallAll(std::span<const Installable>) {
    throw std::logic_error("Nothing can be installed into a mediator context");
}

void MediatorExtension::Extend(IContext& context) {
    context.Install({Link::Create<MediatorContext, IMediatorContext>("mediatorContext"), TypeOf<MediatorContext>()});
}

}  // namespace hv::shell
