/*
 * Splits the window into a view, which holds the scene objects and raises click signals, and a
 * mediator, which holds the injected managers and decides what is shown. Data flows from the
 * managers through UpdateView into the view's setters, and clicks flow back through the signals.
 * The view knows nothing of lives, coins or ads.
 */
#pragma once

#include "contracts/economy/MoreLivesWindowData.hpp"
#include "contracts/economy/Routers.hpp"
#include "framework/tasks/Task.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv {
class IManageableTaskScheduler;
class ITimer;
class Image;
class Text;
}  // namespace hv
namespace hv::game {
class IGameStateManager;
}
namespace hv::level {
class ICharacterManager;
}
namespace hv::map {
class ILivesManager;
}

namespace hv::economy {

class IAdsManager;
class ICoinsShopManager;

class MoreLivesWindowView final : public ui::BaseLevelWindowView {
public:
    // The three layouts of the button area, which exclude one another; SetButtons turns a value
    // into visible objects.
    enum class ActiveButtons { PlayOn = 0, Refill = 1, RefillAndWatchAds = 2 };

    // Raised by both refill buttons, so a listener cannot tell which of the two was pressed.
    OneListener<> RefillClickedSignal;
    OneListener<> AskClickedSignal;
    OneListener<> PlayClick;
    OneListener<> SignalWatchAds;

    void SetButtons(ActiveButtons buttons);
    ActiveButtons Buttons() const { return _buttons; }
    void SetTimerText(std::string text);
    void SetIsWatchAdsTextEnabled(bool enabled);
    /// The next-life line, or the label of full lives.
    void SetTimerEnabled(bool enabled);
    void SetLivesCount(std::string text);
    void SetPriceText(std::string text);
    void SetRefillButtonText(const std::string& text);
    void SetNextLifeText(std::string text);
    void SetFullText(std::string text);
    void SetPlayOnText(std::string text);
    void SetWatchAdsButtonText(std::string text);
    void SetWatchAdsText(std::string text);
    void SetUnlimited(bool unlimited);
    const Handle<SceneObject>& CharacterContainer() const { return _characterContainer; }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<MoreLivesWindowView>& f);

private:
    Handle<SceneObject> _twoButtonsBack;
    Handle<SceneObject> _buttonBack;
    Handle<SceneObject> _refillAndWatchAdsButtonsContainer;
    Handle<Button> _refillButton;
    Handle<Button> _refillButton2;
    Handle<Button> _watchAdsButton;
    Handle<Button> _playOnButton;
    // A list, since the refill text stands on more than one button; SetRefillButtonText gives each
    // label the same text.
    std::vector<Handle<Text>> _refillButtonsLabel;
    Handle<Text> _playButtonLabel;
    Handle<Text> _watchAdsButtonLabel;
    Handle<SceneObject> _unlimLivesImage;
    Handle<SceneObject> _livesImage;
    Handle<Text> _fullLabel;
    Handle<Text> _livesCount;
    Handle<Text> _timerText;
    Handle<Text> _nextLifeText;
    // The price is written to both labels together, so it is right in whichever refill layout is
    // showing.
    Handle<Text> _priceText;
    Handle<Text> _priceText2;
    Handle<Text> _watchAdsText;
    Handle<SceneObject> _characterContainer;
    // Remembers the last layout for Buttons(). The starting value switches no object by itself;
    // that takes a call of SetButtons.
    ActiveButtons _buttons = ActiveButtons::PlayOn;
};

/// Shown when the player wants to play without a life: the countdown to the next one, a refill for coins (or
/// through the bank), and a life for a video.
class MoreLivesWindowMediator final : public ui::GameWindowMediator<MoreLivesWindowView, MoreLivesWindowData> {
public:
    static ui::WindowDataPtr SampleData(IInjector&);

    void Mediate() override;
    void UnMediate() override;
    void ShowStart() override;
    void HideEnd() override;
    void CloseByIconClick() override;

    // Safe to repeat: it reads the managers afresh and does nothing without a view. It serves as
    // the listener for changed lives and is also called by the tick and after a refill or a
    // router's end.
    void UpdateView();

private:
    void UpdateLocales() override;
    void SpawnMascot();
    void OnTick();
    void OnRefill();
    void OnWatch();
    void OnAsk();
    void OnPlay();
    void OnRouterDone();
    void ShowCallerWindow();
    bool IsInLevel() const;

    Inject<IManageableTaskScheduler> _scheduler{this};
    Inject<ICoinsShopManager> _coinsShopManager{this};
    Inject<game::IGameStateManager> _gameStateManager{this};
    Inject<level::ICharacterManager> _characterManager{this};
    Inject<map::ILivesManager> _livesManager{this};
    Inject<IAdsManager> _adsManager{this};
    Inject<ITimer> _timer{this};
    // Both routers report their end to OnRouterDone, which is attached just before Navigate and
    // detached when either is done.
    Inject<IAdsOfferCommonRouter> _adsRouter{this};
    Inject<IBankBuyLivesRouter> _livesRouter{this};
    // The delayed spawn of the mascot, empty until the first ShowStart; it is aborted before a new
    // one is scheduled and in UnMediate.
    TaskPtr _spawnTask;
};

}  // namespace hv::economy
