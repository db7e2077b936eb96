/*
 * Declares a prize wheel in three layers: sectors that show an amount, a chance and an icon, a
 * window view that holds a free and a paid wheel, and the mediator that drives them. The view
 * reports taps and the ends of movements through events without arguments, and is told what to
 * show through setters. What the next tap means, which sector was drawn and which wheel is in use
 * are kept in the mediator. Spin and Stop take the wheel and its animator as arguments, so one
 * pair of methods serves both wheels.
 */
#pragma once

#include <memory>
#include <vector>

#include "contracts/economy/IAdsManager.hpp"
#include "contracts/economy/Routers.hpp"
#include "contracts/rewards/IWheelOfFortuneManager.hpp"
#include "contracts/shell/AsyncSpritePtr.hpp"
#include "contracts/ui/HudData.hpp"
#include "platform/core/Event.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/tween/Tween.hpp"
#include "ui/windows/BaseMediatorWithData.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv {
// Forward declarations are enough here because these types appear as handles, injected services,
// pointers and references. A source file that calls into one of them has to include its full
// header.
class Animator;
class Image;
class Text;
}  // namespace hv
namespace hv::game {
class IIconService;
}
namespace hv::persistence {
class INetworkManager;
}
namespace hv::services {
class IPlayerManager;
}
namespace hv::shell {
class ILoadPrefabHelpManager;
class ImageOverride;
class PrefabResult;
}  // namespace hv::shell
namespace hv::system {
class IConfirmationWindowService;
}  // namespace hv::system
namespace hv::tutorials {
class IHintManager;
}
namespace hv::ui {
class ButtonLabel;
}

namespace hv::rewards {

/// On the turning wheel: its stop clip calls OnSpinEnd as the wheel comes to rest.
class WheelAnimationEvents final : public Component {
public:
    void OnSpinEnd();
    // Reached without an instance and raised without arguments, so a listener cannot tell from the
    // event alone which wheel came to rest. It has to know already which one it set turning.
    static Event<>& OnSpinEndEvent();
    static void Describe(Fields<WheelAnimationEvents>& f);
};

/// What one sector shows.
struct WheelOfFortuneSectorItemData : ui::BaseDataVO {
    economy::GeneralItemId rewardType = economy::GeneralItemId::Coin;
    int rewardAmount = 0;
    float chance = 0;
};

class WheelOfFortuneSectorItemView final : public Component {
public:
    Handle<Text> rewardAmount;
    Handle<Text> rewardChance;
    Handle<shell::ImageOverride> rewardIcon;
    static void Describe(Fields<WheelOfFortuneSectorItemView>& f);
};

// Joins one sector view to its data. AmountText is static, so the text of an amount can be had
// without a sector on screen.
class WheelOfFortuneSectorItemMediator final
    : public ui::BaseMediatorWithData<WheelOfFortuneSectorItemView, WheelOfFortuneSectorItemData> {
public:
    void Mediate() override;
    /// The amount as the sector prints it; throws for an item that a wheel cannot give.
    static std::string AmountText(economy::GeneralItemId type, int amount);

private:
    Inject<IWheelOfFortuneManager> _wheelOfFortuneManager{this};
    Inject<game::IIconService> _iconService{this};
};

class WheelOfFortuneWindowView final : public ui::GameWindowView {
public:
    OneListener<> SpinClicked;
    OneListener<> ClaimClicked;
    OneListener<> SpinningEnd;
    OneListener<> SwitchingViewEnd;

    void PlayOpenAnimation(SpinType windowType);
    void SetPrizeIcon(const shell::AsyncSpritePtr& sprite);
    void SetIsPaidView(bool isPaid);
    void SetIsAdsButtonAvailable(bool available);
    void SetIsWatchAdsTextAvailable(bool available);
    void SetCloseButtonActive(bool active);
    void SetSpinButtonEnabled(bool enabled);
    void SetSpinButtonActive(bool active);
    void SetRewardWindowActive(bool active);
    /// The pointer beside the wheel ticks as the spin starts. It has an animator of its own: the window's plays its
    /// showing and hiding, whose ends the window's layer waits for, and a tick there would cut them short.
    void SetSpinningTrigger(const SceneObject& wheel);
    void PlaySwitching();
    // The wheel and the animator must belong together: pass FreeWheel with FreeWheelAnimator, or
    // PaidWheel with PaidWheelAnimator. Nothing in the types prevents a mixed pair.
    void Spin(SceneObject& wheel, Animator& animator);
    void Stop(SceneObject& wheel, Animator& animator, float angle);
    void OnSpinEnd();
    void EndSwitchingView();
    void AddToContainer(SpinType wheelType, SceneObject& item, int index);

    // These four return references, so they have no way to report a missing part. The scene must
    // have the wheels and their animators bound before they are called.
    SceneObject& FreeWheel() const;
    SceneObject& PaidWheel() const;
    Animator& FreeWheelAnimator() const;
    Animator& PaidWheelAnimator() const;

    Handle<Text> rewardText;
    Handle<Text> levelCountText;
    Handle<ui::ButtonLabel> claimButton;
    Handle<ui::ButtonLabel> freeSpinButtonLabel;
    Handle<ui::ButtonLabel> watchAdsButtonLabel;
    Handle<ui::ButtonLabel> paidSpinButton;
    Handle<Text> watchAdsTextLabel;
    Handle<Text> bonusIncreasePercentText;
    Handle<Text> spinCooldownText;
    Handle<Text> spinCooldownTimeText;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<WheelOfFortuneWindowView>& f);

private:
    // The event does not say which kind of spin was asked for. That choice rests with the
    // mediator, which keeps the matching action in _spinHandler.
    void OnSpin() { SpinClicked.Invoke(); }
    void OnClaim() { ClaimClicked.Invoke(); }

    Handle<Animator> _animator;
    Handle<SceneObject> _rewardWindow;
    Handle<shell::ImageOverride> _rewardIcon;
    Sprite _activeButtonSprite;
    Sprite _watchAdsButtonSprite;
    Sprite _disabledButtonSprite;
    float _itemsCircleRadius = 250;
    // From here the fields form two sets, first free and then paid, each with its own wheel
    // animator, pointer animator, window, prize icon and containers. The parts for watching a
    // video belong to the free set and have no paid twin.
    Handle<Animator> _freeWheelAnimator;
    Handle<Animator> _freePointerAnimator;
    Handle<SceneObject> _freeWindowView;
    Handle<SceneObject> _freeSpinButton;
    Handle<SceneObject> _watchAdsButton;
    Handle<shell::ImageOverride> _freePrizeIcon;
    Handle<Image> _freeSpinButtonImage;
    Handle<Image> _watchAdsButtonImage;
    Handle<SceneObject> _freeWheelContainer;
    Handle<SceneObject> _freeItemsContainer;
    Handle<Animator> _paidWheelAnimator;
    Handle<Animator> _paidPointerAnimator;
    Handle<SceneObject> _paidWindowView;
    Handle<shell::ImageOverride> _paidPrizeIcon;
    Handle<Image> _paidSpinButtonImage;
    Handle<SceneObject> _paidWheelContainer;
    Handle<SceneObject> _paidItemsContainer;
};

/// The wheel of fortune: free, video and golden paid spins, the spin itself and the prize won. The manager grants
/// the prize as the spin is made; the window turns the wheel to the sector drawn. Its way out goes through the
/// router that opened it.
class WheelOfFortuneWindowMediator final
    : public ui::GameWindowMediator<WheelOfFortuneWindowView, economy::RoutedWheelOfFortuneWindowData> {
public:
    // The four states in which a spin can be started or bought, FreeSpinReady, AdsSpinReady,
    // PaidSpinReady and BuySpinAvailable, have a click handler each below. A new way to spin needs
    // both a state and a handler.
    enum class WindowState {
        Default,
        LoadView,
        Initialization,
        FreeSpinReady,
        AdsSpinReady,
        Spinning,
        RewardAchieve,
        SwitchingView,
        BuySpinAvailable,
        PaidSpinReady,
        ShowBank,
        Dispose
    };
    static constexpr float WheelSpinDuration = 4;

    static ui::WindowDataPtr SampleData(IInjector& injector);

    void Mediate() override;
    void UnMediate() override;
    void Back(bool byEscapeClick = false) override;
    void CloseByIconClick() override;

    WindowState CurrentState() const { return _state; }
    // The index starts at 0, which is also the number of a real sector, so 0 by itself does not
    // show that a spin has been made. Read it together with CurrentState.
    int SelectedIndex() const { return _selectedIndex; }
    /// Stops as the stop clip would, for a player who cannot wait: tests and the gallery.
    void SetState(WindowState state);

private:
    void UpdateLocales() override;
    void UpdateTimer();
    void UpdateConfig();
    void OnItemLoaded(shell::PrefabResult& prefab);
    void AddItems(shell::PrefabResult& prefab, SpinType type);
    void Initialize();
    // Takes a member function without arguments, such as
    // &WheelOfFortuneWindowMediator::OnFreeSpinClick. It is a bare member pointer, so it carries
    // no object and is called on this mediator.
    void SetSpinHandler(void (WheelOfFortuneWindowMediator::*handler)());
    void ClearSpinHandler();
    void OnFreeSpinClick();
    void OnAdsSpinClick();
    void OnPaidSpinClick();
    void OnBuyClick();
    // The outcome of a video and its closing are two separate callbacks. _cachedResult and
    // _isAdsClosed give each half a place to be remembered until the other is known.
    void OnRewardedVideoShown(economy::RewardedVideoShownResult result);
    void OnAdsClosed();
    void FinishVideo();
    void AfterSpin(int index, bool tellRouter);
    void StartSpinning();
    void OnSpinDelayEnd();
    void OnSpinningEnd();
    void OnSwitchingEnd();
    void OnRewardReceive();
    void OnBuyEvent(bool success, const std::string& productId, const std::string& description);
    // Returns a pointer, so callers have to allow for null.
    economy::IWheelOfFortuneRouter* Router() const;

    Inject<IWheelOfFortuneManager> _wheelOfFortuneManager{this};
    Inject<economy::IAdsManager> _adsManager{this};
    Inject<economy::IKestruneBankManager> _bankManager{this};
    Inject<persistence::INetworkManager> _networkManager{this};
    Inject<system::IConfirmationWindowService> _confirmationWindowService{this};
    Inject<shell::ILoadPrefabHelpManager> _loadPrefabHelpManager{this};
    Inject<tutorials::IHintManager> _hintManager{this};
    Inject<services::IPlayerManager> _playerManager{this};
    Inject<game::IIconService> _iconService{this};

    // Held by value, so it does not follow later changes of the configuration until it is assigned
    // again.
    LevelIntervalConfig _config;
    WindowState _state = WindowState::Default;
    SpinType _windowType = SpinType::Free;
    int _selectedIndex = 0;
    // Neither pointer owns what it points to, and both are null until a wheel is chosen. Change
    // them together, since Spin and Stop need the animator of the same wheel.
    SceneObject* _wheel = nullptr;
    Animator* _wheelAnimator = nullptr;
    Tween _delay;
    bool _isPlayingAds = false;
    bool _isAdsClosed = false;
    bool _cachedMusicSettings = false;
    // None stands for no result yet, which keeps a video still running apart from one that has
    // reported.
    economy::RewardedVideoShownResult _cachedResult = economy::RewardedVideoShownResult::None;
    // Null means that a tap has no action at the moment. Calling through a null member pointer is
    // undefined behaviour, so test it first.
    void (WheelOfFortuneWindowMediator::*_spinHandler)() = nullptr;
    // These shared pointers hold the sector mediators alive for as long as they stay in the list.
    std::vector<std::shared_ptr<WheelOfFortuneSectorItemMediator>> _itemMediators;
};

}  // namespace hv::rewards
