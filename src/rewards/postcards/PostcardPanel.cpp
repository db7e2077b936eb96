/*
 * Keeps the album's HUD button in step with the postcard manager and opens the album on a tap. The
 * view wraps scene parts that may be absent and passes taps on through Clicked. The mediator reads
 * the manager afresh in UpdateView, on mediation, on Show and on each OnChange, so it holds no
 * copy of the state. Listeners added in Mediate are taken off in UnMediate.
 */
#include "rewards/postcards/PostcardPanel.hpp"

#include "contracts/game/IGameManager.hpp"
#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::rewards {

namespace {

// Skips a missing object and one already in the wanted state, so repeated updates cause no
// needless SetActive calls.
void Switch(const Handle<SceneObject>& object, bool on) {
    if (object && object->ActiveSelf() != on) object->SetActive(on);
}

}  // namespace

void PostcardPanelView::SetCount(int count) {
    if (_counterText) _counterText->SetText(std::to_string(count));
}

void PostcardPanelView::SetHighlight(bool on) { Switch(_highlight, on); }
void PostcardPanelView::SetBubble(bool on) { Switch(_counter, on); }
void PostcardPanelView::SetAchieveEffectEnabled(bool enabled) { Switch(_achieveEffectObject, enabled); }
bool PostcardPanelView::IsHighlightEnabled() const { return _highlight && _highlight->ActiveSelf(); }
bool PostcardPanelView::IsBubbleEnabled() const { return _counter && _counter->ActiveSelf(); }

void PostcardPanelView::SetAnimationName(const std::string& name) {
    // A name that comes while the button is hidden is dropped, not kept for later; Show runs
    // UpdateView again and so picks the animation anew.
    if (_animator && _animator->Object().ActiveInHierarchy()) _animator->Play(name);
}

void PostcardPanelView::SetTitle(const std::string& title) {
    if (_title) _title->SetText(title);
}

void PostcardPanelView::OnEnable() {
    if (_button) _button->onClick.Add(this, &PostcardPanelView::OnClick);
}

void PostcardPanelView::OnDisable() {
    if (_button) _button->onClick.RemoveAll(this);
}

void PostcardPanelView::Describe(Fields<PostcardPanelView>& f) {
    f("button", &PostcardPanelView::_button).Required();
    f("counter", &PostcardPanelView::_counter);
    f("counterText", &PostcardPanelView::_counterText);
    f("highlight", &PostcardPanelView::_highlight);
    f("achieveEffect", &PostcardPanelView::_achieveEffectObject);
    f("animator", &PostcardPanelView::_animator);
    f("title", &PostcardPanelView::_title);
}
HV_COMPONENT(PostcardPanelView);

void PostcardPanelMediator::Mediate() {
    BaseHudMediator::Mediate();
    _localization->OnChange.Add(this, &PostcardPanelMediator::UpdateTitle);
    Target()->Clicked.Add(this, &PostcardPanelMediator::OnClick);
    _postcardManager->OnChange.Add(this, &PostcardPanelMediator::OnPostcardsChanged);
    // Passing false lets a chest that was already waiting start in StarChestIdle, without the
    // arrival animation.
    UpdateView(false);
}

void PostcardPanelMediator::UnMediate() {
    if (Target()) Target()->Clicked.RemoveAll(this);
    _localization->OnChange.RemoveAll(this);
    _postcardManager->OnChange.RemoveAll(this);
    BaseHudMediator::UnMediate();
}

void PostcardPanelMediator::Show() {
    UpdateView(false);
    UpdateTitle();
}

void PostcardPanelMediator::UpdateTitle() {
    if (Target()) Target()->SetTitle(_localization->Localize("TITLE_POSTCARDS", game::LocalesCategory::UI));
}

// With a chest ready, OnPostcardsChanged (true) plays GetStarChest, while Mediate and Show (false)
// play StarChestIdle; with none ready, both give Idle.
void PostcardPanelMediator::UpdateView(bool isPostcardChange) {
    const Handle<PostcardPanelView> view = Target();
    if (!view) return;
    const bool isChestReady = _postcardManager->IsReadyToClaimChestsAvailable();
    view->SetHighlight(isChestReady);
    if (!isChestReady) {
        view->SetAnimationName(IdleAnimation);
    } else {
        view->SetAnimationName(isPostcardChange ? ChestArrivedAnimation : ChestIdleAnimation);
    }
    const int discovered = _postcardManager->DiscoveredPostcardsCount;
    // At 0 the bubble is hidden, though its text is still set to 0.
    view->SetBubble(discovered > 0);
    view->SetCount(discovered);
}

void PostcardPanelMediator::OnClick() {
    // The sound comes before the busy check, so a tap is heard even when no window opens.
    _soundManager->Play(game::AudioNames::TapButtonSound, 1, false);
    if (_gameManager->StateIsBusy()) return;
    _windowsManager->Open(ui::WindowId::POSTCARD_STORAGE);
}
HV_MEDIATOR(PostcardPanelMediator);

}  // namespace hv::rewards
