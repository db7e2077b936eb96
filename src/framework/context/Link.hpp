#pragma once

#include <string>
#include <vector>

#include "framework/injection/Providers.hpp"

namespace hv {

/// One binding of a context: an object, or a class still to be created, under an API type and an optional name.
class Link {
public:
    /// The context creates a T when it initialises. Binding T under several APIs shares one object as long as T is
    /// also bound under itself.
    template <class T, class TApi = T>
    static Link Create(std::string name = {}) {
        return Link(TypeProvider::Of<T, TApi>(), AnyObject(), std::move(name));
    }

    /// An existing object under TApi, or under its own class when none is given.
    template <class TApi = void, class T>
    static Link To(std::shared_ptr<T> instance, std::string name = {}) {
        return Link(Describe<T, TApi>(), AnyObject(std::move(instance)), std::move(name));
    }

    /// As `To` for an object that something else owns and that outlives its users, such as a scene component.
    template <class TApi = void, class T>
    static Link ToBorrowed(T& instance, std::string name = {}) {
        return Link(Describe<T, TApi>(), AnyObject(&instance), std::move(name));
    }

    const std::string& Name() const { return _name; }
    TypeId Type() const { return _description.Type; }
    TypeId Api() const { return _description.Api; }
    /// Empty for a class link until it is resolved.
    const AnyObject& Instance() const { return _instance; }

    /// The object as a contract, or null when it does not fulfil it.
    template <class Contract>
    Contract* As() const {
        return _instance.As<Contract>();
    }

    /// Makes the API resolvable. A whole batch is mapped before any of it is resolved.
    void MapInto(IInjector& injector) const;
    /// Creates the object of a class link, or fills the members of an existing one.
    void Resolve(IInjector& injector);
    bool IsResolved() const { return static_cast<bool>(_instance); }

    /// Disposes the object, which stays alive as long as the link.
    void Dispose() const { _instance.DisposeIfDisposable(); }

    std::string ToString() const;

private:
    Link(const TypeProvider& description, AnyObject instance, std::string name);

    template <class T, class TApi>
    static TypeProvider Describe() {
        return TypeProvider::OfExisting<T, std::conditional_t<std::is_void_v<TApi>, T, TApi>>();
    }

    TypeProvider _description;
    AnyObject _instance;
    std::string _name;
};

using LinkList = std::vector<const Link*>;

}  // namespace hv
