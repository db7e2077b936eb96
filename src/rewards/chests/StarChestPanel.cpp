/*
 * Shows the star chest's progress on the HUD and starts its opening on a tap. The view holds the
 * scene parts and switches between two states, Open and Close; the mediator reads the counts from
 * the star chest manager and picks the state in SetValues. That refresh runs on Show, on the
 * manager's change event and on a star gained. Tap and language handlers last from Mediate to
 * UnMediate, while the star and count handlers last from Show to Hide, so a hidden panel does not
 * follow the counts.
 */
#include "rewards/chests/StarChestPanel.hpp"

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/game/IGameActions.hpp"
#include "contracts/game/IGameManager.hpp"
#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/game/IMainStateFlowManager.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "contracts/persistence/IPlayerPrefsManager.hpp"
#include "contracts/rewards/IStarChestManager.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "contracts/tutorials/IMapTutorialManager.hpp"
#include "framework/actions/ActionManager.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/Slider.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "rewards/common/WindowParts.hpp"

namespace hv::rewards {

HV_COMPONENT(StarChestPanelView);
HV_MEDIATOR(StarChestPanelMediator);

using tutorials::TutorialIDS;

void StarChestPanelView::Describe(Fields<StarChestPanelView>& f) {
    // The Required parts, this button, the slider and the star, are the ones used below without a
    // null check. An optional part needs a check wherever it is dereferenced.
    f("button", &StarChestPanelView::_button).Required();
    f("openButton", &StarChestPanelView::_openButton);
    f("openButtonText", &StarChestPanelView::_openButtonText);
    f("chestAnimator", &StarChestPanelView::_chestAnimator);
    f("chestRoot", &StarChestPanelView::_chestRoot);
    f("progress", &StarChestPanelView::_progress);
    f("progressSlider", &StarChestPanelView::_progressSlider).Required();
    f("progressSliderText", &StarChestPanelView::_progressSliderText);
    f("star", &StarChestPanelView::_star).Required();
    f("starPunchEffect", &StarChestPanelView::_starPunchEffect);
    f("shineEffect", &StarChestPanelView::_shineEffect);
    f("delayBeforeChestOpen", &StarChestPanelView::_delayBeforeChestOpen);
    f("chestPunchDirections", &StarChestPanelView::_chestPunchDirections);
    f("chestPunchDuration", &StarChestPanelView::_chestPunchDuration);
}

Vec3 StarChestPanelView::StarPosition() const { return _star->Position(); }

Vec3 StarChestPanelView::SizeDelta() const {
    const RectTransform* rect = _star->FindRectTransform();
    return rect ? Vec3(rect->Size(), 0) : Vec3(0);
}

void StarChestPanelView::AchieveStar() {
    if (!_chestRoot) return;
    // Finishes a punch still running, so that stars in quick succession do not start the next one
    // from a distorted scale.
    Tweens::Complete(*_chestRoot);
    Tweens::PunchScale(*_chestRoot, _chestPunchDirections, _chestPunchDuration, 10, 1);
    // The earlier sequence may still have its switch-off callback ahead, which would cut short the
    // effect of the new star.
    _sequence.Kill();
    _sequence = Tweens::NewSequence();
    _sequence.SetOwner(*this);
    // The effect goes on after 0.02 seconds and off one punch duration later: with a duration of
    // 0.5, at 0.52.
    _sequence.AppendInterval(0.01f).AppendInterval(0.01f).AppendCallback(
        {this, [this] { rewards::SetActive(_starPunchEffect, true); }});
    _sequence.AppendInterval(_chestPunchDuration).AppendCallback({this, [this] {
                                                                      rewards::SetActive(_starPunchEffect, false);
                                                                  }});
}

void StarChestPanelView::WriteAnimator() {
    if (!_chestAnimator) return;
    _chestAnimator->SetBool("Ready", _isReady);
    _chestAnimator->SetBool("Pending", _isPending);
}

// Open and Close each set both flags and all three parts, so either can follow the other, or
// itself, without leaving a mixed state.
void StarChestPanelView::Open() {
    _isPending = false;
    _isReady = true;
    WriteAnimator();
    ShowShineEffect(true);
    ShowProgress(false);
    ShowOpenButton(true);
}

void StarChestPanelView::Close() {
    _isPending = true;
    _isReady = false;
    WriteAnimator();
    ShowShineEffect(false);
    ShowProgress(true);
    ShowOpenButton(false);
}

void StarChestPanelView::SetSliderText(std::string text) { SetText(_progressSliderText, std::move(text)); }
void StarChestPanelView::SetSliderValue(float value) { SetPillProgress(*_progressSlider, value); }
void StarChestPanelView::ShowShineEffect(bool isShown) { rewards::SetActive(_shineEffect, isShown); }
void StarChestPanelView::ShowProgress(bool isShown) { rewards::SetActive(_progress, isShown); }

void StarChestPanelView::ShowOpenButton(bool isShown) {
    if (_openButton) rewards::SetActive(Handle<SceneObject>(_openButton->Object()), isShown);
}

void StarChestPanelView::SetOpenButtonText(std::string text) {
    // Serves two layouts: a separate text part if one is bound, otherwise the button's own label.
    if (_openButtonText) {
        SetText(_openButtonText, std::move(text));
    } else {
        SetButtonLabel(_openButton, std::move(text));
    }
}

void StarChestPanelView::OnEnable() {
    _button->onClick.Add(this, &StarChestPanelView::OnClick);
    if (_openButton) _openButton->onClick.Add(this, &StarChestPanelView::OnClick);
    // The flags outlive a disable, so the animator gets the state that Open or Close chose last.
    WriteAnimator();
}

void StarChestPanelView::OnDisable() {
    _button->onClick.Remove(this, &StarChestPanelView::OnClick);
    if (_openButton) _openButton->onClick.Remove(this, &StarChestPanelView::OnClick);
    _sequence.Kill();
    // The killed sequence can no longer switch the effect off, so it is done here; otherwise it
    // could still be showing at the next enable.
    rewards::SetActive(_starPunchEffect, false);
}

void StarChestPanelMediator::Mediate() {
    BaseHudMediator::Mediate();
    Target()->Clicked.Add(this, &StarChestPanelMediator::OnClick);
    _localization->OnChange.Add(this, &StarChestPanelMediator::UpdateLocales);
    // The event reports only later changes of language, so the first text is set by hand.
    UpdateLocales();
}

void StarChestPanelMediator::UnMediate() {
    // The view may already be gone at this point, while the localization manager still holds a
    // handler that must be removed.
    if (Target()) Target()->Clicked.RemoveAll(this);
    _localization->OnChange.RemoveAll(this);
    // Drops the star and count handlers even if the panel was still shown.
    Hide();
    BaseHudMediator::UnMediate();
}

void StarChestPanelMediator::Show() {
    // Show may come twice in a row.
    _inventoryManager->OnAchieveStar.Remove(this, &StarChestPanelMediator::AchieveStar);
    _starChestManager->OnChange.Remove(this, &StarChestPanelMediator::SetValues);
    _inventoryManager->OnAchieveStar.Add(this, &StarChestPanelMediator::AchieveStar);
    _starChestManager->OnChange.Add(this, &StarChestPanelMediator::SetValues);
    // Catches up with counts that changed while no handler was attached.
    SetValues();
}

void StarChestPanelMediator::Hide() {
    _inventoryManager->OnAchieveStar.Remove(this, &StarChestPanelMediator::AchieveStar);
    _starChestManager->OnChange.Remove(this, &StarChestPanelMediator::SetValues);
}

void StarChestPanelMediator::UpdateLocales() {
    if (Target()) Target()->SetOpenButtonText(_localization->Localize("BTN_OPEN", game::LocalesCategory::UI));
}

void StarChestPanelMediator::SetValues() {
    const auto& view = Target();
    if (!view) return;
    const int stars = _starChestManager->TotalStars();
    const int need = _starChestManager->NeedStars();
    // NeedStars is 0 without a configuration, and 0 of 0 stars would otherwise pass as a full
    // chest.
    const bool isFull = need > 0 && stars >= need;
    view->SetSliderText(std::to_string(stars) + "/" + std::to_string(need));
    // Surplus stars give a value above 1: 23 of 20 is passed on as 1.15.
    view->SetSliderValue(need > 0 ? static_cast<float>(stars) / static_cast<float>(need) : 0.f);
    if (!isFull) {
        view->Close();
        return;
    }
    view->Open();
    // SetValues runs again on each change while the chest stays full; the stored flag keeps the
    // event from being sent every time. This class sets the flag and does not clear it.
    if (!_playerPrefsManager->StarChestAnalyticSent()) {
        _analyticManager->StarChestReady();
        _playerPrefsManager->SetStarChestAnalyticSent(true);
    }
}

void StarChestPanelMediator::AchieveStar() {
    _soundManager->Play(game::AudioNames::StarCollectedSound, 1, false);
    SetValues();
    if (Target()) Target()->AchieveStar();
}

// An idle game accepts the tap. A busy one accepts it only while the main flow checks tutorials
// and the current lesson is one of the two about the star chest, since those lessons would
// otherwise be blocked by the very state they run in.
bool StarChestPanelMediator::IsRefused() const {
    if (!_gameManager->StateIsBusy()) return false;
    if (_mainFlowManager->State() != game::MainFlowStates::CheckTutorials) return true;
    const TutorialIDS lesson = _mapTutorialManager->GetCurrentTutorial();
    return lesson != TutorialIDS::StarChest && lesson != TutorialIDS::StarChestOpen;
}

void StarChestPanelMediator::OnClick() {
    if (IsRefused()) return;
    _soundManager->Play(game::AudioNames::TapButtonSound, 1, false);
    // Whether the chest is full is not checked here, so a tap on an unfilled chest adds the action
    // as well.
    _actionManager->AddAction(_gameActions->OpenStarChest());
}

}  // namespace hv::rewards
