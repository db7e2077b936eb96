#pragma once

#include "contracts/game/ILoadingManager.hpp"
#include "contracts/ui/WindowId.hpp"
#include "framework/events/OneListener.hpp"
#include "platform/core/Tracked.hpp"

namespace hv {
class IInjector;
}
namespace hv::shell {
class IUILayers;
}
namespace hv::ui {
class LoadingComponent;
}

namespace hv::system {

class LoadingMediator;
struct LoadingWindowData;

/// Covers the game with the loading window of the scene, which it mediates itself, apart from the windows' chains.
class LoadingManager final : public game::ILoadingManager, public Tracked {
public:
    /// In seconds: the fades of the loading window, and of the loading of a level.
    static constexpr float LoadingWindowFadeInOutDuration = 1;
    static constexpr float LoadingZirur2FadeInOutDuration = 1;

    void Show(std::shared_ptr<LoadingWindowData> data, bool animated) override;
    void Hide(bool animated) override;
    void SetCustomTip(const std::string& tip) override;
    void SetNotice(const std::string& notice) override;
    /// Null before the first showing.
    LoadingMediator* Mediator() const { return _mediator.get(); }

private:
    void OnShowEnd(ui::WindowId);
    void OnHideEnd(ui::WindowId);

    Inject<ui::LoadingComponent> _loadingComponent{this};
    Inject<shell::IUILayers> _uiLayers{this};
    Inject<IInjector> _injector{this};
    std::shared_ptr<LoadingWindowData> _loadingWindowData;
    std::shared_ptr<LoadingMediator> _mediator;
};

}  // namespace hv::system
