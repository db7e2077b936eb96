#pragma once

#include "framework/context/Manager.hpp"
#include "framework/context/Processors.hpp"
#include "shell/mediation/MediatorContext.hpp"
#include "shell/mediation/PrefabTargetProvider.hpp"

namespace hv::shell {

class IUILayers;

/// Loads a view across ticks, puts it on the NOTIFICATION layer and mediates it.
class NotificationPrefabProvider final : public PrefabTargetProvider {
public:
    using PrefabTargetProvider::PrefabTargetProvider;

    /// A mediator that is no `INotificationMediator` throws.
    void Provide(const MediatorPtr& mediator, const ViewType& expected) override;

private:
    bool SyncLoad() const override { return false; }
    void OnSetTarget(Component& view) override;

    Inject<IUILayers> _layers{this};
};

class NotificationMediatorManager final : public Manager {
public:
    using Constructor = ConstructorDescription<IMediatorContext>;

    explicit NotificationMediatorManager(IMediatorContext& context) : _context(context) {}

    void Map(const MediatorClass& mediator, std::string prefabPath);
    void Map(const MediatorClass& mediator, MediatorProviderPtr provider);
    /// The first request creates the mediator and starts loading its view.
    MediatorPtr Get(TypeId mediator) { return _context.GetMediator(mediator); }

private:
    IMediatorContext& _context;
};

/// Base of a table of notifications.
class NotificationMediatorConfigurationBase : public IConfigurable {
protected:
    /// `source` is a template's name or a provider. With `immediately` the notification is requested at once.
    template <class Source>
    void Map(const MediatorClass& mediator, Source source, bool immediately) {
        _mediatorManager->Map(mediator, std::move(source));
        if (immediately) _mediatorManager->Get(mediator.Type());
    }

private:
    Inject<NotificationMediatorManager> _mediatorManager{this};
};

}  // namespace hv::shell
