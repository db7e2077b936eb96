#pragma once

#include <initializer_list>
#include <optional>
#include <span>

#include "framework/context/Link.hpp"
#include "framework/injection/Injector.hpp"

namespace hv {

class IContext;
class IProcessor;

/// Adds a whole area to a context by installing further things into it.
class IExtension : public virtual Injectable {
public:
    virtual void Extend(IContext& context) = 0;
};

/// Names a class for the context to create: `context.Install(TypeOf<WindowMediatorManager>())`.
template <class T>
struct TypeOf {};

/// Anything that `Install` takes: a link, a shared object or a `TypeOf`. A null object is skipped.
struct Installable {
    enum class Kind { Extension, Processor, Link };

    Installable(Link link) : link(std::move(link)) {}

    template <class T>
    Installable(TypeOf<T>) : kind(KindOf<T>()), link(Link::Create<T>()) {}

    template <class T>
    Installable(std::shared_ptr<T> object) : kind(KindOf<T>()) {
        if (object) {
            link = Link::To(std::move(object));
        }
    }

    Kind kind = Kind::Link;
    std::optional<Link> link;

private:
    template <class T>
    static constexpr Kind KindOf() {
        if (std::is_base_of_v<IExtension, T>) {
            return Kind::Extension;
        }
        return std::is_convertible_v<T*, IProcessor*> ? Kind::Processor : Kind::Link;
    }
};

/// The dependency container of one scope. A child context sees everything bound above it.
class IContext : public IDisposable {
public:
    virtual IContext* Parent() const = 0;
    virtual IInjector& Injector() = 0;

    /// Only queues until the context is initialised; afterwards the items are set up and processed at once.
    virtual IContext& InstallAll(std::span<const Installable> items) = 0;

    IContext& Install(const Installable& item) { return InstallAll({&item, 1}); }
    IContext& Install(std::initializer_list<Installable> items) { return InstallAll({items.begin(), items.size()}); }

    /// Empty when no context of the chain binds the type.
    AnyObject Get(TypeId type) { return Injector().Get(type); }

    /// Null when no context of the chain binds the type.
    template <class T>
    T* Get() {
        return Injector().Get<T>();
    }

    /// Throws std::logic_error when no context of the chain binds the type.
    template <class T>
    T& Require() {
        return Injector().Require<T>();
    }
};

}  // namespace hv
