#pragma once

#include "framework/events/OneListener.hpp"
#include "platform/core/Event.hpp"
#include "platform/scene/Component.hpp"
#include "platform/tween/Tween.hpp"
#include "ui/windows/BaseHudMediator.hpp"

namespace hv {
class ActionManager;
class Animator;
class Button;
class Slider;
class Text;
}  // namespace hv
namespace hv::economy {
class IInventoryManager;
}
namespace hv::game {
class IGameActions;
class IGameManager;
class IHVLocalizationManager;
class IMainStateFlowManager;
class ISoundManager;
}  // namespace hv::game
namespace hv::persistence {
class IPlayerPrefsManager;
}
namespace hv::services {
class IAnalyticManager;
}
namespace hv::tutorials {
class IMapTutorialManager;
}

namespace hv::rewards {

class IStarChestManager;

/// The star chest on the map's HUD: the stars it holds of those it needs, and an open button once it is full. Flown
/// stars land on its star.
class StarChestPanelView final : public Component {
public:
    OneListener<> Clicked;

    /// Where a flown star lands, and how large it is there.
    Vec3 StarPosition() const;
    Vec3 SizeDelta() const;
    void AchieveStar();
    /// Full: the open button and the shine in place of the progress.
    void Open();
    void Close();
    void SetSliderText(std::string text);
    /// At once, without the bar's animation.
    void SetSliderValue(float value);
    void ShowShineEffect(bool isShown);
    void ShowProgress(bool isShown);
    void ShowOpenButton(bool isShown);
    void SetOpenButtonText(std::string text);
    bool IsPending() const { return _isPending; }
    bool IsReady() const { return _isReady; }

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<StarChestPanelView>& f);

private:
    void OnClick() { Clicked.Invoke(); }
    void WriteAnimator();

    Handle<Button> _button;
    Handle<Button> _openButton;
    Handle<Text> _openButtonText;
    Handle<Animator> _chestAnimator;
    Handle<SceneObject> _chestRoot;
    Handle<SceneObject> _progress;
    Handle<Slider> _progressSlider;
    Handle<Text> _progressSliderText;
    Handle<SceneObject> _star;
    Handle<SceneObject> _starPunchEffect;
    Handle<SceneObject> _shineEffect;
    float _delayBeforeChestOpen = 0.5f;
    Vec3 _chestPunchDirections{0.2f};
    float _chestPunchDuration = 0.3f;
    Sequence _sequence;
    bool _isPending = true;
    bool _isReady = false;
};

class StarChestPanelMediator final : public ui::HudMediator<StarChestPanelView> {
public:
    void Mediate() override;
    void UnMediate() override;
    void Show() override;
    void Hide() override;

private:
    void UpdateLocales();
    void SetValues();
    void AchieveStar();
    void OnClick();
    /// The map is busy, but for the lessons about the chest, which wait for a tap on it.
    bool IsRefused() const;

    Inject<game::IMainStateFlowManager> _mainFlowManager{this};
    Inject<tutorials::IMapTutorialManager> _mapTutorialManager{this};
    Inject<persistence::IPlayerPrefsManager> _playerPrefsManager{this};
    Inject<game::IHVLocalizationManager> _localization{this};
    Inject<IStarChestManager> _starChestManager{this};
    Inject<economy::IInventoryManager> _inventoryManager{this};
    Inject<services::IAnalyticManager> _analyticManager{this};
    Inject<ActionManager> _actionManager{this};
    Inject<game::ISoundManager> _soundManager{this};
    Inject<game::IGameManager> _gameManager{this};
    Inject<game::IGameActions> _gameActions{this};
};

}  // namespace hv::rewards
