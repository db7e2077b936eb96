#pragma once

#include "contracts/map/MapMetaRecords.hpp"
#include "contracts/rewards/Postcards.hpp"
#include "contracts/shell/AsyncSpritePtr.hpp"
#include "contracts/ui/UILinkKey.hpp"
#include "contracts/ui/WindowId.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/FlowTasks.hpp"
#include "map/animations/AchievePreferences.hpp"
#include "map/animations/AnimationUtils.hpp"
#include "map/animations/FlyingViews.hpp"

namespace hv::rewards {
class IPostcardManager;
}
namespace hv::system {
class IFadeManager;
}
namespace hv::ui {
class IWindowsManager;
class UILinkStorageManager;
}  // namespace hv::ui
namespace hv::shell {
class IPrefabManager;
class ISpriteManager;
}  // namespace hv::shell
namespace hv::game {
class ICamerasManager;
}

namespace hv::map {

class IMapNodeManager;

/// A new postcard rises from its info point to the middle of the darkened screen, is shown in its window, and flies
/// into the postcard icon; only then is it collected.
class AnimateAchievePostcardTask final : public AsyncTaskBase {
public:
    AnimateAchievePostcardTask(IInjector& injector, MapInfoPointMeta infoPointMeta, rewards::PostcardMeta postcardMeta);

private:
    void Execute() override;
    /// Once no window is open: a postcard waits behind another window, whose buttons its flight would cover.
    void Present();
    void OnWindowClosed(ui::WindowId);
    void Prepare();
    TaskPtr Act(std::function<void()> action);
    TaskPtr Wait(float seconds) const;
    void Refade(float transparency, bool blockInput, const std::vector<ui::UILinkKey>& keys);
    void SetIconLight(bool enabled);

    IInjector& _injector;
    MapInfoPointMeta _infoPointMeta;
    rewards::PostcardMeta _postcardMeta;
    PostcardAchievePreferences _preferences;
    Handle<SpriteView> _postcardSpriteView;
    shell::AsyncSpritePtr _picture;
    Inject<ui::IWindowsManager> _windowManager{this};
    Inject<system::IFadeManager> _fadeManager{this};
    Inject<shell::IPrefabManager> _prefabManager{this};
    Inject<shell::ISpriteManager> _spriteManager{this};
    Inject<ui::UILinkStorageManager> _uiLinkStorageManager{this};
    Inject<rewards::IPostcardManager> _postcardManager{this};
};

/// From the info point to the middle of the screen.
class AnimateMovePostcardToMiddleTask final : public AsyncTaskBase {
public:
    AnimateMovePostcardToMiddleTask(IInjector& injector, Handle<SpriteView> postcardSpriteView,
                                    MapInfoPointMeta infoPointMeta);

    /// Where the first flight ends, and so the second starts.
    static AnimatedObjectState MiddleState(const game::ICamerasManager& cameras,
                                           const PostcardAchievePreferences& preferences);

private:
    void Execute() override;

    IInjector& _injector;
    Handle<SpriteView> _postcardSpriteView;
    MapInfoPointMeta _infoPointMeta;
    PostcardAchievePreferences _preferences;
    Inject<game::ICamerasManager> _camerasManager{this};
    Inject<IMapNodeManager> _mapNodeManager{this};
};

/// From the middle of the screen into the postcard icon.
class AnimateMovePostcardToIconTask final : public AsyncTaskBase {
public:
    AnimateMovePostcardToIconTask(IInjector& injector, Handle<SpriteView> postcardSpriteView);

private:
    void Execute() override;

    IInjector& _injector;
    Handle<SpriteView> _postcardSpriteView;
    PostcardAchievePreferences _preferences;
    Inject<game::ICamerasManager> _camerasManager{this};
    Inject<ui::UILinkStorageManager> _uiLinkStorageManager{this};
};

}  // namespace hv::map
