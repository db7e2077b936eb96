#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "framework/injection/AnyObject.hpp"
#include "platform/core/Tracked.hpp"

namespace hv {
class Injector;
}

namespace hv::engine {

class BaseService;
struct Contexts;

/// The services of one level. They are created, initialised, cleaned up and disposed in the order of one table.
class ServicesContext {
public:
    ServicesContext();
    ServicesContext(const ServicesContext&) = delete;
    ServicesContext& operator=(const ServicesContext&) = delete;
    virtual ~ServicesContext();

    /// The names of the service classes, in order.
    static std::span<const std::string_view> Table();

    void CreateServices();
    void InitializeServices(Contexts& contexts);
    void Cleanup();
    /// The services stay readable until the container is destroyed.
    void Dispose();

    /// The service of the row that T names, or its replacement, also when T is an interface that the row's class
    /// enrolled with; null when T is neither.
    template <class T>
    T* GetService() const {
        return static_cast<T*>(Find(TypeId::Of<T>()));
    }

    /// As GetService, but throws when T is no row.
    template <class T>
    T& Get() const {
        return *static_cast<T*>(Require(TypeId::Of<T>()));
    }

    /// In table order.
    const std::vector<Handle<BaseService>>& All() const { return _services; }

    /// Points the `Inject<T>` members of the target at the services.
    void Inject(Injectable& target) const;

protected:
    /// Where a subclass calls ReplaceService.
    virtual void ReplaceNestedServices() {}

    /// Puts a `New` in the row of `Old`, from which it derives.
    template <class Old, class New>
    New& ReplaceService() {
        const auto service = std::make_shared<New>();
        Replace(AnyObject(std::shared_ptr<Old>(service)));
        return *service;
    }

private:
    void* Find(TypeId type) const;
    void* Require(TypeId type) const;
    void Replace(const AnyObject& service);

    std::vector<AnyObject> _rows;
    /// The rows again, each as one of the interfaces that its class enrolled with.
    std::vector<AnyObject> _interfaces;
    std::vector<Handle<BaseService>> _services;
    std::unique_ptr<Injector> _injector;
};

}  // namespace hv::engine
