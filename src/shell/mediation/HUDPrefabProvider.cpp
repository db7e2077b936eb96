/*
 * Keeps Show and Hide of a HUD mediator in step with mediation and activation; _mediated keeps
 * SetActive from reaching a mediator that is not mediated.
 */
#include "shell/mediation/HUDPrefabProvider.hpp"

#include "framework/util/Conversions.hpp"
#include "shell/layers/UILayers.hpp"

namespace hv::shell {

void HUDPrefabProvider::SetActive(bool active) {
    StatePrefabTargetProvider::SetActive(active);
    TellMediator(active);
}

void HUDPrefabProvider::TellMediator(bool active) {
    if (!_mediated || !Mediator()) return;
    auto& hud = CastTo<IHUDMediator>(*Mediator());
    active ? hud.Show() : hud.Hide();
}

void HUDPrefabProvider::OnSetTarget(Component& view) {
    // Cleared before the base runs, so an activation during setup is not reported; the first Show
    // comes from OnPostMediate.
    _mediated = false;
    StatePrefabTargetProvider::OnSetTarget(view);
    if (view.Object().FindRectTransform()) _layers->GetLayer(UILayer::HUD).Add(view);
}

void HUDPrefabProvider::OnPostMediate(Component&) {
    _mediated = true;
    CastTo<IHUDMediator>(*Mediator()).Show();
}

void HUDPrefabProvider::OnPreUnmediate() {
    CastTo<IHUDMediator>(*Mediator()).Hide();
    _mediated = false;
}

}  // namespace hv::shell
