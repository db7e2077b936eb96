/*
 * Registers notification mediators and places their views on the notification layer; the loading
 * and mediating are done by PrefabTargetProvider.
 */
#include "shell/mediation/NotificationMediatorManager.hpp"

#include "framework/util/Conversions.hpp"
#include "shell/layers/UILayers.hpp"

namespace hv::shell {

void NotificationPrefabProvider::Provide(const MediatorPtr& mediator, const ViewType& expected) {
    // The result is unused: the cast is there to throw on a wrong mediator before any loading
    // starts.
    CastTo<INotificationMediator>(*mediator);
    PrefabTargetProvider::Provide(mediator, expected);
}

void NotificationPrefabProvider::OnSetTarget(Component& view) {
    _layers->GetLayer(UILayer::NOTIFICATION).Add(view);
    view.Object().SetLocalScale(1.f);
}

void NotificationMediatorManager::Map(const MediatorClass& mediator, std::string prefabPath) {
    Map(mediator, std::make_shared<NotificationPrefabProvider>(std::move(prefabPath)));
}

void NotificationMediatorManager::Map(const MediatorClass& mediator, MediatorProviderPtr provider) {
    _context.Map(mediator, std::move(provider));
}

}  // namespace hv::shell
