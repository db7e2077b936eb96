/*
 * Runs the window that shows the Hill Climb lives, the wait for the next one, and either a refill
 * or a Play button. The mediator listens to the lives manager and to the view's two click signals,
 * and writes state back through the view's setters. The count has its place inside a separately
 * loaded icon, so it can be written only after that icon has arrived. Refill tries to buy first
 * and turns to the bank router if the purchase does not go through.
 */
#include "events/hillclimb/MoreHillClimbLivesWindow.hpp"

#include "contracts/economy/ICoinsShopManager.hpp"
#include "contracts/economy/Routers.hpp"
#include "contracts/events/IHillClimbLivesManager.hpp"
#include "contracts/events/IHillClimbManager.hpp"
#include "contracts/events/IHillClimbSkinManager.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/assets/ILoadPrefabHelpManager.hpp"
#include "shell/assets/PrefabResult.hpp"
#include "ui/windows/WindowTable.hpp"

namespace hv::events {

HV_COMPONENT(MoreHillClimbLivesView);

namespace {

// An empty handle is ignored, and an object already in the wanted state is not switched again.
void Activate(const Handle<SceneObject>& object, bool on) {
    if (object && object->ActiveSelf() != on) object->SetActive(on);
}

template <class T>
Handle<SceneObject> ObjectOf(const Handle<T>& component) {
    // An empty component handle gives an empty object handle, which Activate then ignores, so
    // callers need no test of their own.
    return component ? Handle<SceneObject>(component->Object()) : Handle<SceneObject>();
}

void Write(const Handle<Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

constexpr Color NoLivesColor{0.93f, 0.21f, 0.26f, 1};

}  // namespace

void MoreHillClimbLivesView::OnEnable() {
    GameWindowView::OnEnable();
    // OnDisable takes these listeners off again; otherwise a window enabled twice would have them
    // added twice.
    if (_refillButton) _refillButton->onClick.Add(this, &MoreHillClimbLivesView::OnRefill);
    if (_playButton) _playButton->onClick.Add(this, &MoreHillClimbLivesView::OnPlay);
}

void MoreHillClimbLivesView::OnDisable() {
    GameWindowView::OnDisable();
    if (_refillButton) _refillButton->onClick.Remove(this, &MoreHillClimbLivesView::OnRefill);
    if (_playButton) _playButton->onClick.Remove(this, &MoreHillClimbLivesView::OnPlay);
}

// The full text and the pair of timer and free-life texts exclude each other. The three setters
// below call this, so the last one called decides which side is seen.
void MoreHillClimbLivesView::SwitchDescription(bool isLivesFull) {
    Activate(ObjectOf(_freeLifeInText), !isLivesFull);
    Activate(ObjectOf(_timerText), !isLivesFull);
    Activate(ObjectOf(_fullText), isLivesFull);
}

void MoreHillClimbLivesView::SetFreeLifeInText(const std::string& text) {
    SwitchDescription(false);
    Write(_freeLifeInText, text);
}

void MoreHillClimbLivesView::SetTimerText(const std::string& text) {
    SwitchDescription(false);
    Write(_timerText, text);
}

void MoreHillClimbLivesView::SetFullText(const std::string& text) {
    SwitchDescription(true);
    Write(_fullText, text);
}

void MoreHillClimbLivesView::SetRefillText(const std::string& text) { Write(_refillText, text); }
void MoreHillClimbLivesView::SetPriceText(const std::string& text) { Write(_priceText, text); }
void MoreHillClimbLivesView::SetPlayText(const std::string& text) { Write(_playLabel, text); }
void MoreHillClimbLivesView::SetPlayButtonEnabled(bool on) { Activate(ObjectOf(_playButton), on); }
void MoreHillClimbLivesView::SetRefillButtonEnabled(bool on) { Activate(ObjectOf(_refillButton), on); }
bool MoreHillClimbLivesView::PlayButtonEnabled() const { return _playButton && _playButton->Object().ActiveSelf(); }
bool MoreHillClimbLivesView::RefillButtonEnabled() const {
    return _refillButton && _refillButton->Object().ActiveSelf();
}

void MoreHillClimbLivesView::SetLivesCount(int count) {
    if (!_livesCount) return;
    _livesCount->SetText(std::to_string(count));
    // A count of 0 turns the number red; any other, such as 3, sets it back to white, so the
    // colour recovers after a refill.
    _livesCount->color = count == 0 ? NoLivesColor : Color{1, 1, 1, 1};
}

void MoreHillClimbLivesView::SetLivesIcon(SceneObject& icon) {
    // A second icon replaces the first instead of lying on top of it.
    if (_livesIconGO) _livesIconGO->Destroy();
    // Without a parent of its own the icon goes directly under the window. Its local placement is
    // kept, so the template decides where it sits.
    icon.SetParent(_imageIconParent ? &*_imageIconParent : &Object(), Keep::Local);
    _livesIconGO = icon;
    // The number's text is part of the icon; if the icon has none, later counts are silently
    // dropped.
    _livesCount = icon.GetComponentInChildren<Text>(Inactive::Include);
}

// Only the two buttons are required; the setters cope with the other handles being empty. The icon
// and its count are not listed because SetLivesIcon fills them at run time.
void MoreHillClimbLivesView::Describe(Fields<MoreHillClimbLivesView>& f) {
    f.Base<GameWindowView>();
    f("refillButton", &MoreHillClimbLivesView::_refillButton).Required();
    f("playButton", &MoreHillClimbLivesView::_playButton).Required();
    f("playLabel", &MoreHillClimbLivesView::_playLabel);
    f("timerText", &MoreHillClimbLivesView::_timerText);
    f("freeLifeInText", &MoreHillClimbLivesView::_freeLifeInText);
    f("refillText", &MoreHillClimbLivesView::_refillText);
    f("fullText", &MoreHillClimbLivesView::_fullText);
    f("priceText", &MoreHillClimbLivesView::_priceText);
    f("imageIconParent", &MoreHillClimbLivesView::_imageIconParent);
    f("characterContainer", &MoreHillClimbLivesView::_characterContainer);
}

void MoreHillClimbLivesMediator::Mediate() {
    ui::GameWindowMediatorBase::Mediate();
    const Handle<MoreHillClimbLivesView> view = Target();
    if (!view) return;
    // The icon's name takes the theme's suffix, and the window is usable while it loads.
    _iconLoad = _loadPrefabHelpManager->LoadPrefab(_hillClimbSkinManager->GetValidSkin(LivesIconPrefab),
                                                   {this, &MoreHillClimbLivesMediator::OnLivesIcon},
                                                   shell::PrefabPriority::Normal);
    view->RefillClickedSignal().Add(this, &MoreHillClimbLivesMediator::OnRefillClick);
    view->PlayClickedSignal().Add(this, &MoreHillClimbLivesMediator::OnPlayClick);
    _hillClimbLivesManager->OnChange.Add(this, &MoreHillClimbLivesMediator::OnLivesChange);
    _hillClimbLivesManager->OnTimerChange.Add(this, &MoreHillClimbLivesMediator::UpdateTimer);
    PlaceMascot({view->CharacterContainer(), {0, -380, 0}, 1.0f, level::CharacterAnimationType::Idle});
}

void MoreHillClimbLivesMediator::OnLivesIcon(shell::PrefabResult& result) {
    _iconLoad.reset();
    const Handle<MoreHillClimbLivesView> view = Target();
    // If the icon fails to load, the window stays open without a lives count.
    if (!view || result.IsError() || !result.Asset<Template>()) return;
    view->SetLivesIcon(result.Instantiate());
    // Counts written before the icon arrived went nowhere, so the current one is written now.
    UpdateLivesData();
}

void MoreHillClimbLivesMediator::UpdateLocales() {
    const Handle<MoreHillClimbLivesView> view = Target();
    if (!view) return;
    const auto themed = [this](const char* key) {
        return _hillClimbSkinManager->GetLocalizationFor(key, game::LocalesCategory::GameEvents);
    };
    // SetFreeLifeInText shows the timer side, but SetFullText below switches to the full text.
    // After this method the full text is therefore the one seen, until UpdateTimer finds lives
    // missing and switches back.
    view->SetFreeLifeInText(themed("TXT_HC_CHINA_FREE_LIVES"));
    view->SetTitleLabel(themed("TITLE_HC_CHINA_MORE_LIVES"));
    view->SetRefillText(themed("BTN_HC_CHINA_REFILL_LIVES"));
    view->SetFullText(Localize("TXT_LIVES_FULL"));
    view->SetPlayText(Localize("BTN_PLAY"));
    // The price is read again on each call, so the refresh after a purchase also picks up a
    // changed one.
    view->SetPriceText(std::to_string(_coinsShopManager->GetItemPrice(economy::GeneralItemId::HillClimbLives)));
}

// Fills in the present state at opening, so the window does not wait for the first change or timer
// signal.
void MoreHillClimbLivesMediator::ShowStart() {
    ui::GameWindowMediatorBase::ShowStart();
    UpdateButtonsState();
    UpdateLivesData();
    UpdateTimer();
}

void MoreHillClimbLivesMediator::OnLivesChange() {
    UpdateLivesData();
    UpdateButtonsState();
}

// Play and Refill are never on together: missing lives give Refill, full lives give Play, and full
// lives with the reward already received give neither.
void MoreHillClimbLivesMediator::UpdateButtonsState() {
    const Handle<MoreHillClimbLivesView> view = Target();
    if (!view) return;
    const bool full = _hillClimbLivesManager->IsFullLives();
    view->SetPlayButtonEnabled(full && !_hillClimbManager->IsRewardReceived());
    view->SetRefillButtonEnabled(!full);
}

void MoreHillClimbLivesMediator::UpdateLivesData() {
    if (const Handle<MoreHillClimbLivesView> view = Target()) view->SetLivesCount(_hillClimbLivesManager->LivesCount());
}

void MoreHillClimbLivesMediator::UpdateTimer() {
    // The last timer text stays when the lives have filled up meanwhile.
    if (_hillClimbLivesManager->IsFullLives()) return;
    if (const Handle<MoreHillClimbLivesView> view = Target()) {
        view->SetTimerText(TimeFormatter::ToTimeString(_hillClimbLivesManager->ReceiveNewLifeTimeLeft()));
    }
}

void MoreHillClimbLivesMediator::OnPlayClick() {
    // The level start is asked for before this window closes, so it is already requested when the
    // close is reported.
    _windowsManager->Open(ui::WindowId::HILL_CLIMB_LEVEL_START);
    CloseByIconClick();
}

void MoreHillClimbLivesMediator::OnRefillClick() {
    _soundManager->Play(game::AudioNames::TapButtonSound, 1, false);
    if (_coinsShopManager->TryBuyItem(economy::GeneralItemId::HillClimbLives)) {
        // Puts the full text in view and renews the price. The count and the buttons are left to
        // OnLivesChange.
        UpdateLocales();
        return;
    }
    // A router already under way is left alone, so repeated taps do not start a second navigation.
    if (!_bankBuyLivesRouter || _bankBuyLivesRouter->IsRunning()) return;
    // The router is given this window with its data and the item wanted before Navigate starts it.
    _bankBuyLivesRouter->SetRootWindow(ui::WindowId::MORE_HILL_CLIMB_LIVES, _data);
    _bankBuyLivesRouter->LivesItemId = economy::GeneralItemId::HillClimbLives;
    _bankBuyLivesRouter->Navigate();
}

// Undoes Mediate. The pending load and the lives manager do not belong to this window, so their
// listeners are taken off even when the view is already gone; the base comes last, after Target()
// has been used.
void MoreHillClimbLivesMediator::UnMediate() {
    if (_iconLoad) _iconLoad->COMPLETE.RemoveAll(this);
    _iconLoad.reset();
    if (const Handle<MoreHillClimbLivesView> view = Target()) {
        view->RefillClickedSignal().RemoveAll(this);
        view->PlayClickedSignal().RemoveAll(this);
    }
    _hillClimbLivesManager->OnChange.RemoveAll(this);
    _hillClimbLivesManager->OnTimerChange.RemoveAll(this);
    ui::GameWindowMediatorBase::UnMediate();
}

HV_WINDOW(MoreHillClimbLivesMediator);

}  // namespace hv::events
