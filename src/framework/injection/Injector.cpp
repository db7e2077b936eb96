/*
 * Resolves types to objects through a table of providers, asking the parent when a type is not
 * mapped here. Pointer lookups and injection both go through GetKeptAlive, so an object that only
 * the lookup owned outlives the call. Injection walks the target's linked slots and binds each one
 * that resolves.
 */
#include "framework/injection/Injector.hpp"

#include <stdexcept>

#include <fmt/core.h>

namespace hv {

void IInject::InjectIfInjectable(const AnyObject& target) {
    if (auto* injectable = target.As<Injectable>()) {
        Inject(*injectable);
    }
}

AnyObject IInjector::Get(TypeId type) {
    // Holding the provider here keeps it alive even if Apply leads to its own mapping being
    // replaced.
    const std::shared_ptr<IProvider> provider = GetProvider(type);
    return provider ? provider->Apply(*this, type) : AnyObject();
}

void* IInjector::RequirePointer(TypeId type) {
    if (void* object = GetPointer(type)) {
        return object;
    }
    throw std::logic_error(fmt::format("{} is not bound", type.Name()));
}

Injector::Injector(IInjector* parent) : _parent(parent) {
    Map<IInjector>().ToValue(*this);
    Map<Injector>().ToValue(*this);
    Map<IInject>().ToValue(*this);
}

std::shared_ptr<IProvider> Injector::GetProvider(TypeId type) const {
    if (const auto found = _providers.find(type); found != _providers.end()) {
        return found->second;
    }
    return _parent ? _parent->GetProvider(type) : nullptr;
}

void Injector::MapProvider(TypeId type, std::shared_ptr<IProvider> provider) {
    Unmap(type);
    _providers[type] = std::move(provider);
}

void Injector::Unmap(TypeId type) {
    // Taken out first: disposing a provider may run code that comes back to this injector.
    if (const auto removed = _providers.extract(type)) {
        removed.mapped()->Dispose();
    }
}

void* Injector::GetPointer(TypeId type) { return GetKeptAlive(type).PointerAs(type); }

AnyObject Injector::GetKeptAlive(TypeId type) {
    AnyObject object = Get(type);
    // A count of 1 means that this local handle is the last owner, and the object would die on
    // return. An empty owner counts 0 and is not stored.
    if (object.Owner().use_count() == 1) {
        _keptAlive.push_back(object.Owner());
    }
    return object;
}

void Injector::Inject(Injectable& target) {
    if (_parent) {
        _parent->Inject(target);
    }
    for (InjectionSlot* slot = target._firstSlot; slot; slot = slot->_next) {
        if (const AnyObject value = GetKeptAlive(slot->_type)) {
            slot->Bind(value.PointerAs(slot->_type), value.Owner());
        }
    }
    if (PostInject) {
        target.OnPostInject();
    }
}

void Injector::Clear() {
    for (auto& [type, provider] : _providers) {
        // The providers are kept too, so an instance that a singleton provider holds outlives its
        // mapping.
        _keptAlive.push_back(std::move(provider));
    }
    _providers.clear();
}

}  // namespace hv
