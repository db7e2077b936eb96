#pragma once

#include "shell/mediation/StatePrefabMediatorManager.hpp"

namespace hv::shell {

class IUILayers;

/// Puts the view of an `IHUDMediator` on the HUD layer, unless it is a world object, and tells the mediator when to
/// show and hide.
class HUDPrefabProvider : public StatePrefabTargetProvider {
public:
    using StatePrefabTargetProvider::StatePrefabTargetProvider;

    void SetActive(bool active) override;

protected:
    void OnSetTarget(Component& view) override;
    void OnPostMediate(Component& view) override;
    void OnPreUnmediate() override;
    /// Shows or hides the mediator, once it is mediated.
    void TellMediator(bool active);

private:
    Inject<IUILayers> _layers{this};
    bool _mediated = false;
};

/// State-bound objects whose mediators are `IHUDMediator`s.
class HUDMediatorManager : public StatePrefabMediatorManager {
public:
    using StatePrefabMediatorManager::StatePrefabMediatorManager;

protected:
    std::shared_ptr<StatePrefabTargetProvider> ProviderFactory(std::string prefabPath, const StateList&) override {
        return std::make_shared<HUDPrefabProvider>(std::move(prefabPath));
    }
};

}  // namespace hv::shell
