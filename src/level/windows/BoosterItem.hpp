#pragma once

#include <functional>

#include "contracts/level/LevelWindowData.hpp"
#include "contracts/persistence/ids/GeneralItemId.hpp"
#include "contracts/ui/HudData.hpp"
#include "ui/windows/BaseMediatorWithData.hpp"

namespace hv {
class Animator;
class Button;
class ITimer;
class Text;
}  // namespace hv
namespace hv::economy {
class IAdsManager;
class IAdsOfferCommonRouter;
class IInventoryManager;
}  // namespace hv::economy
namespace hv::game {
class IHVLocalizationManager;
}
namespace hv::shell {
class ILoadPrefabHelpManager;
class PrefabResult;
}  // namespace hv::shell
namespace hv::tutorials {
class IHintManager;
}
namespace hv::ui {
class GroupSwitcher;
class UILinkStorageManager;
}  // namespace hv::ui

namespace hv::level {

using ui::BaseDataVO;

using BoosterBuyCallback = std::function<void(economy::GeneralItemId)>;

/// Shared by the slots of one window.
struct BoosterItemSharedVO {
    /// A slot of the window has gone through the free-video offer.
    bool IsAdsPresented = false;
};

/// One pre-level booster slot.
struct BoosterItemVO : BaseDataVO {
    economy::GeneralItemId Item = economy::GeneralItemId::None;
    /// For an empty slot; may be empty.
    BoosterBuyCallback BuyClick;
    float AttractAnimationDelay = 0;
    std::shared_ptr<BoosterItemSharedVO> SharedVO;
};

// When the art of each pre-level booster first draws the eye, in seconds.
constexpr float AttractLineBoosterStartDelay = 1.1f;
constexpr float AttractBombStartDelay = 0.5f;
constexpr float AttractCompassStartDelay = 0.8f;

/// The three pre-level boosters, in the order of their slots, with the delays of their attract animations.
std::vector<std::shared_ptr<BoosterItemVO>> PreLevelBoosters(const BoosterBuyCallback& buyClick,
                                                             const std::shared_ptr<BoosterItemSharedVO>& shared);

class BoosterItemView final : public Component {
public:
    void SetState(BoosterItemState state);
    /// Lays the booster's art first into the open face, under the marks, and plays its animations from then on.
    void SetBooster(SceneObject& booster);
    /// The number the player owns, on the count's badge and on the free offer's, which shows it from one on.
    void SetCount(int count);
    void SetTimerText(std::string text);
    void SetAdsTexts(std::string text, std::string rewardCount);
    /// Plays a state of the art's animator, when the art has one.
    void PlayAnimation(std::string_view state);
    /// Sets a trigger on the art's animator once `delay` seconds have passed, if there is one by then.
    void SetTrigger(std::string trigger, float delay);

    const Handle<Button>& ActiveButton() const { return _activeButton; }
    const Handle<Button>& LockedButton() const { return _lockedButton; }
    const Handle<Button>& AdsButton() const { return _adsButton; }
    BoosterItemState State() const { return _state; }
    const Handle<SceneObject>& Booster() const { return _booster; }

    static void Describe(Fields<BoosterItemView>& f);

private:
    Routine TriggerAfter(std::string trigger, float delay);

    BoosterItemState _state = BoosterItemState::Undefined;
    Handle<SceneObject> _openState;
    Handle<SceneObject> _lockedState;
    Handle<Button> _activeButton;
    Handle<Button> _lockedButton;
    Handle<Button> _adsButton;
    Handle<SceneObject> _booster;
    Handle<Animator> _boosterAnimator;
    Handle<SceneObject> _timerGO;
    Handle<Text> _timerText;
    Handle<SceneObject> _value;
    Handle<Text> _valueText;
    /// The count beside the free offer, which stands where the count's badge would.
    Handle<SceneObject> _adsValue;
    Handle<Text> _adsValueText;
    bool _isOwned = false;
    Handle<SceneObject> _plusIcon;
    Handle<SceneObject> _checkMark;
    Handle<Text> _adsText;
    Handle<Text> _adsRewardCount;
    /// Flipped with the check mark: the chosen face in place of the plain one.
    Handle<ui::GroupSwitcher> _groupSwitcher;
};

/// Shows one pre-level booster with its count, and selects, buys or explains it when tapped.
class BoosterItemMediator final : public ui::BaseMediatorWithData<BoosterItemView, BoosterItemVO> {
public:
    void Mediate() override;
    void UnMediate() override;
    /// The item is one of the inventory's open boosters.
    bool IsOpen() const;
    BoosterItemState State() const { return _boosterItemState; }

    void Clicked();
    void LockedClick();
    void AdsClicked();
    void AdsShowedCallback(bool isSuccess);

private:
    BoosterItemState ComputeState();
    void ApplyState();
    void UpdateLocales();
    void OnInventoryChange();
    void OnSecondsTick();
    void OnBoosterLoad(shell::PrefabResult& prefab);
    void UpdateCount();

    Inject<ITimer> _timer{this};
    Inject<tutorials::IHintManager> _hintManager{this};
    Inject<economy::IInventoryManager> _inventoryManager{this};
    Inject<economy::IAdsManager> _adsManager{this};
    Inject<economy::IAdsOfferCommonRouter> _adsRouter{this};
    Inject<game::IHVLocalizationManager> _localization{this};
    Inject<ui::UILinkStorageManager> _uiLinkStorageManager{this};
    Inject<shell::ILoadPrefabHelpManager> _loadPrefabHelpManager{this};
    std::shared_ptr<shell::PrefabResult> _boosterPrefab;
    BoosterItemState _boosterItemState = BoosterItemState::Undefined;
    bool _isTicking = false;
};

}  // namespace hv::level
