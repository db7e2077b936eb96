#pragma once

#include "engine/powerups/LevelAbilityService.hpp"
#include "framework/events/OneListener.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "ui/windows/BaseHudMediator.hpp"

namespace hv {
class IInjector;
class IManageableTaskScheduler;
}  // namespace hv
namespace hv::game {
class ISoundManager;
}
namespace hv::services {
class IPlayerManager;
class IZirur2AnalyticsManager;
}  // namespace hv::services
namespace hv::shell {
class IPrefabManager;
}
namespace hv::tutorials {
class IHintManager;
}
namespace hv::ui {
class IWindowsManager;
}

namespace hv::level {

class IZirur2Bridge;
class IZirur2Manager;

/// The first level index, for the player, at which the gauge unlocks.
inline constexpr int LEVEL_ABILITY_START = 12;

/// The footer's round gauge, which the player's matches charge until the board fires a compass.
class LevelAbilityView final : public Component {
public:
    void Update() override;

    void UpdateProgress(float value, bool isAnimate);
    void SetProgressValue(float value);
    float ProgressValue() const { return _progress; }
    float TargetProgress() const { return _targetProgress; }
    void SetIsLocked(bool locked);
    bool IsLocked() const { return _lockObject && _lockObject->ActiveSelf(); }
    void AnimateActivate() { Play("Activate"); }
    void AnimateRestore() { Play("Restore"); }
    void AnimateRestoreOnRestart() { Play("RestoreOnRestart"); }
    const std::string& Animation() const { return _animation; }
    Vec3 Pivot() const { return Object().Position(); }
    /// Called by the end of each clip.
    void OnAnimationEnd() { OnAnimationEndEvent.Invoke(_animation); }

    void OnEnable() override;
    void OnDisable() override;

    OneListener<> OnClickedEvent;
    OneListener<const std::string&> OnAnimationEndEvent;

    static void Describe(Fields<LevelAbilityView>& f);

private:
    void Play(std::string_view state);
    void Clicked() { OnClickedEvent.Invoke(); }

    Handle<Animator> _animator;
    std::vector<Handle<Image>> _progressImages;
    Handle<SceneObject> _progressCornerHighlightTransform;
    Handle<SceneObject> _lockObject;
    Handle<Button> _handleButton;
    float _progressUpdateSpeed = 4;
    float _progress = 0;
    float _targetProgress = 0;
    std::string _animation;
};

/// Builds the item that the board flies from the gauge, and tells the board about it.
class LevelAbilityProjectileMediator final : public Injectable, public Tracked {
public:
    void Load();
    void Install();
    /// Gives the item back to its template, which keeps it for the next level's gauge.
    void UnLoad();
    void SetPivotCallback(std::function<Vec3()> getPivot) { _getPivot = std::move(getPivot); }

private:
    void OnLoaded();

    Inject<shell::IPrefabManager> _prefabManager{this};
    Inject<IManageableTaskScheduler> _taskScheduler{this};
    engine::LevelAbilityComponent _levelAbilityComponent;
    Handle<engine::AbilityItemView> _levelAbility;
    /// The instance of the template, above the item's view.
    Handle<SceneObject> _item;
    std::function<Vec3()> _getPivot;
};

class LevelAbilityMediator final : public ui::HudMediator<LevelAbilityView> {
public:
    void Mediate() override;
    void UnMediate() override;

    bool IsAvailableByLevel() const;

private:
    void UpdateView();
    void UpdateProgress(float value);
    void OnAbilityStartCallback();
    void OnViewAnimationEndCallback(const std::string& name);
    void OnViewClickedCallback();
    void OnCloseWindow(ui::WindowId) { UpdateView(); }
    void OnRestart();

    Inject<services::IZirur2AnalyticsManager> _analyticsManager{this};
    Inject<services::IPlayerManager> _playerManager{this};
    Inject<game::ISoundManager> _soundManager{this};
    Inject<tutorials::IHintManager> _hintManager{this};
    Inject<IZirur2Bridge> _bridge{this};
    Inject<IZirur2Manager> _zirur2Manager{this};
    Inject<ui::IWindowsManager> _windowsManager{this};
    Inject<IInjector> _injector{this};
    std::shared_ptr<LevelAbilityProjectileMediator> _levelAbilityProjectileMediator;
};

}  // namespace hv::level
