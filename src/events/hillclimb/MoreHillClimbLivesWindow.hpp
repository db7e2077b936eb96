/*
 * Declares the lives window as a passive view and a mediator that makes its decisions. The view
 * turns button clicks into two signals and offers setters that tolerate missing parts; the
 * mediator connects them to the lives, shop and theme services. Listeners added in Mediate are
 * taken off in UnMediate.
 */
#pragma once

#include "ui/windows/GameWindowMediator.hpp"

namespace hv::economy {
class IBankBuyLivesRouter;
class ICoinsShopManager;
}  // namespace hv::economy
namespace hv::shell {
class ILoadPrefabHelpManager;
class PrefabResult;
}  // namespace hv::shell

namespace hv::events {

class IHillClimbLivesManager;
class IHillClimbManager;
class IHillClimbSkinManager;

class MoreHillClimbLivesView final : public ui::GameWindowView {
public:
    void OnEnable() override;
    void OnDisable() override;

    OneListener<>& RefillClickedSignal() { return _refillClickedSignal; }
    OneListener<>& PlayClickedSignal() { return _playButtonClick; }
    // True shows the full text alone, false the timer and free-life texts.
    void SwitchDescription(bool isLivesFull);
    // This setter and the next two also switch the description to their own side, so the order of
    // calls matters.
    void SetFreeLifeInText(const std::string& text);
    void SetTimerText(const std::string& text);
    void SetFullText(const std::string& text);
    void SetRefillText(const std::string& text);
    void SetPriceText(const std::string& text);
    void SetPlayText(const std::string& text);
    void SetPlayButtonEnabled(bool on);
    void SetRefillButtonEnabled(bool on);
    // Tells whether the button's own object is switched on; false when there is no button.
    bool PlayButtonEnabled() const;
    bool RefillButtonEnabled() const;
    /// Red at 0; nothing is written before the lives icon is there.
    void SetLivesCount(int count);
    // Takes an instance already made, destroys the icon shown before, and finds the count's text
    // inside the new one.
    void SetLivesIcon(SceneObject& icon);
    const Handle<SceneObject>& CharacterContainer() const { return _characterContainer; }
    const Handle<Text>& TimerText() const { return _timerText; }

    static void Describe(Fields<MoreHillClimbLivesView>& f);

private:
    void OnRefill() { _refillClickedSignal.Invoke(); }
    void OnPlay() { _playButtonClick.Invoke(); }

    Handle<Button> _refillButton;
    Handle<Button> _playButton;
    Handle<Text> _playLabel;
    Handle<Text> _timerText;
    Handle<Text> _freeLifeInText;
    Handle<Text> _refillText;
    Handle<Text> _fullText;
    Handle<Text> _priceText;
    // May be empty; the icon then goes under the window's own object.
    Handle<SceneObject> _imageIconParent;
    Handle<SceneObject> _characterContainer;
    OneListener<> _refillClickedSignal;
    OneListener<> _playButtonClick;
    // Both this and the count below stay empty until the icon is loaded.
    Handle<SceneObject> _livesIconGO;
    Handle<Text> _livesCount;
};

/// The Hill Climb's lives: how many are left, when the next comes, and a refill for coins or Play.
class MoreHillClimbLivesMediator final : public ui::GameWindowMediator<MoreHillClimbLivesView> {
public:
    // The default theme's name, to which the skin manager adds the suffix of other themes.
    static constexpr char LivesIconPrefab[] = "IMAGE - HILLCLIMBLIVESBIGICON";

    static ui::WindowDataPtr SampleData(IInjector&) { return nullptr; }

    void Mediate() override;
    void UnMediate() override;
    void ShowStart() override;

    void OnRefillClick();
    void OnPlayClick();

private:
    void UpdateLocales() override;
    void OnLivesIcon(shell::PrefabResult& result);
    void OnLivesChange();
    void UpdateButtonsState();
    void UpdateLivesData();
    // Does nothing while the lives are full, which keeps the full text in view.
    void UpdateTimer();

    Inject<IHillClimbLivesManager> _hillClimbLivesManager{this};
    Inject<shell::ILoadPrefabHelpManager> _loadPrefabHelpManager{this};
    Inject<IHillClimbManager> _hillClimbManager{this};
    Inject<economy::ICoinsShopManager> _coinsShopManager{this};
    Inject<IHillClimbSkinManager> _hillClimbSkinManager{this};
    Inject<economy::IBankBuyLivesRouter> _bankBuyLivesRouter{this};
    // Held while the icon is loading, so that UnMediate can take the listener off if the window
    // closes first.
    std::shared_ptr<shell::PrefabResult> _iconLoad;
};

}  // namespace hv::events
