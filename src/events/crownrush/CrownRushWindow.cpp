/*
 * Shows the event's rules, countdown and level, with the rewards of the levels as icons on bags.
 * The mediator reads the levels and the end from the event's manager, passes the texts to the view
 * as one entity, and has the progress view animate from the previous level to the current one; it
 * then reports the progress as shown. ShowStart and HideEnd add and remove the timer and change
 * subscriptions, so updates arrive between the two. Leaving goes through OnContinueClick or Close,
 * which can tell the window's data that its sequence is aborted.
 */
#include "events/crownrush/CrownRushWindow.hpp"

#include <cmath>

#include "contracts/events/ICrownRushManager.hpp"
#include "contracts/events/ManagerHelper.hpp"
#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/game/IIconService.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/config/RewardConfigs.hpp"
#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "framework/tasks/ITimer.hpp"
#include "framework/time/Countdown.hpp"
#include "platform/core/Time.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/Slider.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/sprites/ImageOverride.hpp"
#include "ui/windows/WindowParts.hpp"

namespace hv::events {

HV_COMPONENT(CrownRushBagView);
HV_COMPONENT(CrownRushProgressView);
HV_COMPONENT(CrownRushWindowView);
HV_WINDOW(CrownRushWindowMediator);

using game::LocalesCategory;

void CrownRushBagView::Describe(Fields<CrownRushBagView>& f) {
    f("icon", &CrownRushBagView::_icon);
    f("shine", &CrownRushBagView::_shine);
    f("boosters", &CrownRushBagView::_boosters);
    f("boosterTemplate", &CrownRushBagView::_boosterTemplate);
}

void CrownRushBagView::SetBoosters(const std::vector<shell::AsyncSpritePtr>& icons) {
    if (!_boosters || !_boosterTemplate) return;
    // Earlier icons go first, so a repeated call replaces the row instead of lengthening it.
    for (SceneObject* shown : _boosters->Children()) shown->Destroy();
    for (const shell::AsyncSpritePtr& icon : icons) {
        auto& image = _boosterTemplate.Instantiate<shell::ImageOverride>(_boosters.Get());
        // A null icon still gets its copy, which then keeps the template's own picture.
        if (icon) image.SetAsyncSprite(icon);
    }
}

bool CrownRushBagView::ShineEnabled() const { return _shine && _shine->ActiveSelf(); }

void CrownRushBagView::SetShineEnabled(bool isEnabled) {
    if (_shine) _shine->SetActive(isEnabled);
}

void CrownRushProgressView::Describe(Fields<CrownRushProgressView>& f) {
    f("bags", &CrownRushProgressView::_bags);
    f("arrows", &CrownRushProgressView::_arrows);
    f("slider", &CrownRushProgressView::_slider);
}

// The stops are unevenly spaced, so Animate works out the step size for each pair of levels.
// Levels outside 1 to 3 empty the bar.
float CrownRushProgressView::ProgressBarValue(int level) {
    switch (level) {
        case 1: return 0.14f;
        case 2: return 0.5f;
        case 3: return 1.0f;
        default: return 0;
    }
}

float CrownRushProgressView::BarValue() const { return _slider ? _slider->GetValue() : 0; }

bool CrownRushProgressView::IsMarkerShown(int index) const {
    return index >= 0 && index < static_cast<int>(_arrows.size()) && _arrows[index] && _arrows[index]->ActiveSelf();
}

bool CrownRushProgressView::IsBagShining(int index) const {
    return index >= 0 && index < static_cast<int>(_bags.size()) && _bags[index] && _bags[index]->ShineEnabled();
}

// Levels count from 1 and the lists from 0: level 2 shows arrow 1 and lights bag 1, while level 0
// shows and lights none.
void CrownRushProgressView::SetLevel(int level) {
    _level = level;
    const float value = ProgressBarValue(level);
    if (_slider && _slider->GetValue() != value) _slider->SetValue(value);
    for (int i = 0; i < static_cast<int>(_arrows.size()); ++i) {
        const Handle<SceneObject>& arrow = _arrows[i];
        if (!arrow) continue;
        const bool isShown = level == i + 1;
        // Ends a shake still under way, so that a new one does not start from a distorted scale.
        Tweens::Kill(*arrow, true);
        arrow->SetActive(isShown);
        if (isShown)
            Tweens::ShakeScale(*arrow, 0.5f, {.strength = Vec3(1), .vibrato = 10, .randomness = 90}).SetOwner(*this);
    }
    for (int i = 0; i < static_cast<int>(_bags.size()); ++i)
        if (_bags[i]) _bags[i]->SetShineEnabled(level == i + 1);
}

// Puts everything at the old level, then splits the distance into equal steps for Update: from 1
// to 2 the bar covers 0.36 upwards, from 3 to 1 it covers 0.86 downwards. The arrow and the shine
// stay on the old level until the last step. Equal levels clear _remaining, so Update has nothing
// to do.
void CrownRushProgressView::Animate(int from, int to) {
    _from = from;
    _to = to;
    SetLevel(from);
    _remaining = ChangeProgressValueTime;
    _stepValue = std::abs(ProgressBarValue(to) - ProgressBarValue(from)) / SmoothAnimationStepsCount;
    _untilNextStep = 0;
    if (from == to) {
        _remaining = 0;
        SetLevel(to);
    }
}

// The step size is unsigned, so the direction comes from comparing the levels. The last step sets
// the target exactly, which hides rounding built up by the additions and moves the arrow and the
// shine.
void CrownRushProgressView::Step() {
    if (_slider) _slider->SetValue(_slider->GetValue() + (_from < _to ? _stepValue : -_stepValue));
    _remaining -= ChangeProgressValueTime / SmoothAnimationStepsCount;
    if (_remaining <= 0) {
        _remaining = 0;
        SetLevel(_to);
    }
}

void CrownRushProgressView::Update() {
    if (_remaining <= 0) return;
    _untilNextStep -= Time::DeltaTime();
    // Catches up after a slow frame: if a step is due and the frame lasts 2.5 steps, the counter
    // goes -2.5, -1.5, -0.5, 0.5, so three steps run.
    while (_untilNextStep <= 0 && _remaining > 0) {
        Step();
        _untilNextStep += ChangeProgressValueTime / SmoothAnimationStepsCount;
    }
}

// Hiding the view midway jumps to the target level, so that it does not come back with a
// half-moved bar.
void CrownRushProgressView::OnDisable() {
    if (_remaining > 0) {
        _remaining = 0;
        SetLevel(_to);
    }
}

void CrownRushWindowView::Describe(Fields<CrownRushWindowView>& f) {
    f.Base<GameWindowView>();
    f("description", &CrownRushWindowView::_description);
    f("timerText", &CrownRushWindowView::_timerText);
    f("timerContainer", &CrownRushWindowView::_timerContainer);
    // Required because the button is used without a null check when the view is enabled, disabled
    // or made interactable, unlike the optional parts.
    f("continueButton", &CrownRushWindowView::_continueButton).Required();
    f("progress", &CrownRushWindowView::_progress);
    f("characterContainer", &CrownRushWindowView::_characterContainer);
}

void CrownRushWindowView::OnEnable() {
    GameWindowView::OnEnable();
    _continueButton->onClick.Add(this, &CrownRushWindowView::OnContinue);
}

void CrownRushWindowView::OnDisable() {
    _continueButton->onClick.RemoveAll(this);
    GameWindowView::OnDisable();
}

void CrownRushWindowView::SetData(const CrownRushEntity& entity) {
    SetTitleLabel(entity.TitleLabel);
    ui::SetText(_description, entity.DescriptionText);
    SetTimerEnabled(entity.TimerEnabled);
    SetTimerText(entity.TimerText);
    ui::SetButtonLabel(_continueButton, entity.ContinueButtonText);
}

void CrownRushWindowView::SetTimerText(std::string text) { ui::SetText(_timerText, std::move(text)); }
void CrownRushWindowView::SetTimerEnabled(bool isEnabled) { ui::SetActive(_timerContainer, isEnabled); }
void CrownRushWindowView::SetContinueButtonInteractable(bool isInteractable) {
    _continueButton->SetInteractable(isInteractable);
}
int CrownRushWindowView::ProgressLevel() const { return _progress ? _progress->Level() : -1; }

void CrownRushWindowView::AnimateProgress(int from, int to) {
    if (_progress) _progress->Animate(from, to);
}

std::shared_ptr<CrownRushWindowData> CrownRushWindowMediator::SampleData(IInjector&) {
    auto data = std::make_shared<CrownRushWindowData>();
    // Keeps the continue button of a sample window from opening the level start.
    data->IsNeedToOpenLevelStart = false;
    return data;
}

void CrownRushWindowMediator::Mediate() {
    ui::GameWindowMediatorBase::Mediate();
    if (const auto data = Data()) data->SetWindow(ui::WindowId::CROWN_RUSH);
    Target()->CONTINUE.Add(this, &CrownRushWindowMediator::OnContinueClick);
    PlaceMascot({Target()->CharacterContainer(), {0, -380, 0}, 1, level::CharacterAnimationType::Idle2_promo});
    ShowBoosters();
}

// Bag i takes the rewards of AllLevels[i], up to the shorter of the two lists. Without a config
// the bags keep what they show.
void CrownRushWindowMediator::ShowBoosters() {
    const auto config =
        _localData->GetConfigOverridenByCDN<persistence::CrownRushJson>(persistence::LocalPathConstants::CROWN_RUSH);
    if (!config || !Target()->Progress()) return;
    const auto& bags = Target()->Progress()->Bags();
    for (size_t level = 0; level < bags.size() && level < config->AllLevels.size(); ++level) {
        if (!bags[level]) continue;
        std::vector<shell::AsyncSpritePtr> icons;
        for (const persistence::RewardItem& reward : config->AllLevels[level].Rewards) {
            // One icon per unit, capped at three per reward: a quantity of 2 gives two icons, 5
            // gives three, 0 gives none.
            for (int count = 0; count < reward.Quantity && count < 3; ++count)
                icons.push_back(_icons->GetGeneralItemIcon(reward.Id));
        }
        bags[level]->SetBoosters(icons);
    }
}

void CrownRushWindowMediator::UnMediate() {
    if (const Handle<CrownRushWindowView> view = Target()) view->CONTINUE.RemoveAll(this);
    ui::GameWindowMediatorBase::UnMediate();
}

void CrownRushWindowMediator::UpdateLocales() {
    if (const Handle<CrownRushWindowView> view = Target()) {
        view->SetTitleLabel(Localize("TITLE_CROWM_RUSH", LocalesCategory::GameEvents));
        CrownRushEntity entity;
        entity.TitleLabel = Localize("TITLE_CROWM_RUSH", LocalesCategory::GameEvents);
        entity.DescriptionText = Localize("TXT_CROWN_RUSH_RULES", LocalesCategory::GameEvents);
        entity.TimerEnabled = _crownRushManager->IsActive();
        entity.TimerText = FormatCountdown(static_cast<double>(ManagerHelper::ExpireTime(*_crownRushManager)));
        entity.ContinueButtonText = Localize("BTN_CONTINUE");
        view->SetData(entity);
    }
}

void CrownRushWindowMediator::ShowStart() {
    ui::GameWindowMediatorBase::ShowStart();
    // Introduced before the OnChange subscription, so a change it raises causes no second refresh,
    // and before Refresh, which then reads the state it leaves.
    if (!_crownRushManager->IsPresented()) _crownRushManager->ReportIntroduce();
    Refresh();
    _timer->ONE_SECOND_TICK.Add(this, &CrownRushWindowMediator::UpdateTimerText);
    _crownRushManager->OnChange.Add(this, &CrownRushWindowMediator::OnCrownRushChange);
}

void CrownRushWindowMediator::HideEnd() {
    _timer->ONE_SECOND_TICK.Remove(this, &CrownRushWindowMediator::UpdateTimerText);
    _crownRushManager->OnChange.Remove(this, &CrownRushWindowMediator::OnCrownRushChange);
    ui::GameWindowMediatorBase::HideEnd();
}

// The acknowledgement in Refresh can raise this same event; answering it would enter Refresh again
// and replace the running animation with one between equal levels.
void CrownRushWindowMediator::OnCrownRushChange() {
    if (!_isAcknowledging) Refresh();
}

void CrownRushWindowMediator::Refresh() {
    const Handle<CrownRushWindowView> view = Target();
    if (!view) return;
    UpdateLocales();
    const int from = _crownRushManager->PreviousLevel();
    const int to = _crownRushManager->CurrentLevel();
    // The sound is chosen before the acknowledgement makes the two levels equal.
    if (from < to) _soundManager->Play(game::AudioNames::JourneyRushUpSound, 1, false);
    if (from > to) _soundManager->Play(game::AudioNames::JourneyRushDownSound, 1, false);
    view->AnimateProgress(from, to);
    _isAcknowledging = true;
    _crownRushManager->ReportVisualizeProgress();
    _isAcknowledging = false;
}

// An end of 0 leaves the window open at a countdown of zero, so it can be shown while no event is
// set.
void CrownRushWindowMediator::UpdateTimerText() {
    const Handle<CrownRushWindowView> view = Target();
    if (!view) return;
    const int64_t left = ManagerHelper::ExpireTime(*_crownRushManager);
    view->SetTimerText(FormatCountdown(static_cast<double>(left)));
    // A countdown that reaches zero closes the window as its close icon would.
    if (left <= 0 && _crownRushManager->EventExpireTS() > 0) Close(true);
}

void CrownRushWindowMediator::Close(bool byIconClick) {
    const auto data = Data();
    // Raised before the base closes the window; an expired countdown comes this way too and ends
    // the sequence like the icon.
    if (data && byIconClick) data->RaiseOnSequenceAborted();
    ui::GameWindowMediatorBase::Close(byIconClick);
}

// Without data the window closes and opens the level start itself. With data the pending start is
// set before closing and before the abort is raised, so whoever answers either finds it. If there
// is a Sequence, the start is left to it; without one, and with the flag on, the bridge opens it
// here.
void CrownRushWindowMediator::OnContinueClick() {
    _soundManager->Play(game::AudioNames::TapButtonSound, 1, false);
    const auto data = Data();
    if (!data) {
        Close();
        if (_bridge) _bridge->OpenMaxLevelStart();
        return;
    }
    if (data->IsNeedToOpenLevelStart) data->SetPendingLevelStart(ui::WindowId::CROWN_RUSH);
    Close();
    data->RaiseOnSequenceAborted();
    if (!data->Sequence && data->IsNeedToOpenLevelStart && _bridge) _bridge->OpenMaxLevelStart();
}

}  // namespace hv::events
