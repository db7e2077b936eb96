/*
 * Runs the daily task window and the short effect that the level HUD shows for task progress. The
 * window's mediator reads the task manager and pushes ready strings, fills and sprites into a view
 * that keeps no task state of its own. ShowStart fills the view, ShowEnd connects the events and
 * starts the counting animation of a Pending task, and HideStart disconnects them. In between,
 * progress events and a one-second tick refresh the window, and the tick closes it when its task
 * is no longer the current one. The HUD part stands apart: an event of the same manager becomes a
 * pooled effect that is given back after a delay.
 */
#include "rewards/daily/DailyTaskWindow.hpp"

#include <algorithm>

#include "contracts/game/IIconService.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "framework/tasks/ITimer.hpp"
#include "framework/time/Countdown.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/scene/ComponentPoolFactory.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/Slider.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "rewards/common/WindowParts.hpp"
#include "shell/sprites/ImageOverride.hpp"

namespace hv::rewards {

HV_COMPONENT(DailyTaskWindowView);
HV_COMPONENT(DailyTaskEffectView);
HV_COMPONENT(DailyTaskGameHUDView);
HV_WINDOW(DailyTaskWindowMediator);
HV_MEDIATOR(DailyTaskGameHUDMediator);

using events::DailyTaskCondition;
using game::LocalesCategory;
using persistence::DailyTaskStatus;

namespace {

// Ties a condition to the localization keys of its title and description, both looked up under
// LocalesCategory::GameEvents.
struct ConditionTexts {
    DailyTaskCondition condition;
    const char* title;
    const char* description;
};

// DailyTaskCondition::None has no row here. A new condition needs one, or UpdateLocales leaves the
// title and description as the view last had them.
constexpr ConditionTexts Conditions[] = {
    {DailyTaskCondition::CreateRocketPU, "TITLE_DAILY_TASK_ROCKET", "TXT_DAILY_TASK_ROCKET"},
    {DailyTaskCondition::CreateBombPU, "TITLE_DAILY_TASK_BOMB", "TXT_DAILY_TASK_BOMB"},
    {DailyTaskCondition::CreateCompassPU, "TITLE_DAILY_TASK_COMPASS", "TXT_DAILY_TASK_COMPASS"},
    {DailyTaskCondition::MixCompassCompass, "TITLE_DAILY_TASK_MIX_COMPASSES", "TXT_DAILY_TASK_MIX_COMPASSES"},
    {DailyTaskCondition::FirstLevelAttempt, "TITLE_DAILY_TASK_FIRST_PASS", "TXT_DAILY_TASK_FIRST_PASS"},
    {DailyTaskCondition::MovesLeft, "TITLE_DAILY_TASK_MOVES", "TXT_DAILY_TASK_MOVES"},
    {DailyTaskCondition::FirstMaxStars, "TITLE_DAILY_TASK_3_STARS", "TXT_DAILY_TASK_3_STARS"},
};

// Uses the raw numbers, so 1 of 20 reads "1/20" even where Fill draws a longer bar.
std::string ProgressLine(int progress, int total) { return std::to_string(progress) + "/" + std::to_string(total); }

// The form depends on the item: InfinityLives takes its quantity as a duration in hours, 250 of
// Coin reads "250", and 3 of another item reads "x3".
std::string RewardText(const persistence::RewardItem& reward) {
    using enum economy::GeneralItemId;
    if (reward.Id == InfinityLives) return TimeHelper::FormatHours(reward.Quantity);
    if (reward.Id == Coin) return std::to_string(reward.Quantity);
    return "x" + std::to_string(reward.Quantity);
}

}  // namespace

// The window's view.

void DailyTaskWindowView::Describe(Fields<DailyTaskWindowView>& f) {
    f.Base<GameWindowView>();
    f("progressSlider", &DailyTaskWindowView::_progressSlider);
    f("progressText", &DailyTaskWindowView::_progressText);
    f("description", &DailyTaskWindowView::_description);
    // OnEnable and OnDisable use this button without a null check, so it must be bound. The other
    // parts are tested before use and may be absent.
    f("continueButton", &DailyTaskWindowView::_continueButton).Required();
    f("continueText", &DailyTaskWindowView::_continueText);
    f("claimText", &DailyTaskWindowView::_claimText);
    f("mainTaskImage", &DailyTaskWindowView::_mainTaskImage);
    f("taskProgressImage", &DailyTaskWindowView::_taskProgressImage);
    f("rewardImage", &DailyTaskWindowView::_rewardImage);
    f("rewardText", &DailyTaskWindowView::_rewardText);
    f("timerText", &DailyTaskWindowView::_timerText);
    f("timerObject", &DailyTaskWindowView::_timerObject);
    f("animator", &DailyTaskWindowView::_animator);
    f("destination", &DailyTaskWindowView::_destination);
}

void DailyTaskWindowView::SetProgress(float fill, std::string text) {
    // Set without notifying, so that listeners of the slider do not take a progress update for
    // user input.
    if (_progressSlider) _progressSlider->SetValueWithoutNotify(fill);
    SetText(_progressText, std::move(text));
}

// Without a slider this reports 0, the same as an empty bar.
float DailyTaskWindowView::ProgressFill() const { return _progressSlider ? _progressSlider->GetValue() : 0.f; }
std::string DailyTaskWindowView::ProgressText() const { return _progressText ? _progressText->GetText() : ""; }
void DailyTaskWindowView::SetDescriptionText(std::string text) { SetText(_description, std::move(text)); }
void DailyTaskWindowView::SetContinueButtonText(std::string text) { SetText(_continueText, std::move(text)); }
void DailyTaskWindowView::SetClaimText(std::string text) { SetText(_claimText, std::move(text)); }

void DailyTaskWindowView::SetMainTaskImage(shell::AsyncSpritePtr sprite) {
    if (_mainTaskImage) _mainTaskImage->SetAsyncSprite(std::move(sprite));
}
void DailyTaskWindowView::SetTaskProgressImage(shell::AsyncSpritePtr sprite) {
    if (_taskProgressImage) _taskProgressImage->SetAsyncSprite(std::move(sprite));
}
void DailyTaskWindowView::SetRewardImage(shell::AsyncSpritePtr sprite) {
    if (_rewardImage) _rewardImage->SetAsyncSprite(std::move(sprite));
}
void DailyTaskWindowView::SetRewardText(std::string text) { SetText(_rewardText, std::move(text)); }
void DailyTaskWindowView::SetTimerText(std::string text) { SetText(_timerText, std::move(text)); }
void DailyTaskWindowView::SetTimerEnabled(bool isEnabled) { rewards::SetActive(_timerObject, isEnabled); }

void DailyTaskWindowView::SetCloseButtonEnabled(bool isEnabled) {
    // Switches the whole button object, so a disabled close button disappears instead of staying
    // visible and inert.
    if (CloseButton()) CloseButton()->Object().SetActive(isEnabled);
}

// Null when the view has no reward image; the completion animation then leaves out the flight.
SceneObject* DailyTaskWindowView::RewardTransform() const { return _rewardImage ? &_rewardImage->Object() : nullptr; }

SceneObject* DailyTaskWindowView::TaskImageTransform() const {
    return _mainTaskImage ? &_mainTaskImage->Object() : nullptr;
}

Vec3 DailyTaskWindowView::DestinationPosition() const {
    // Without a destination object the reward flies to the position of the window itself.
    return _destination ? _destination->Position() : Object().Position();
}

void DailyTaskWindowView::Animation(std::string_view name) {
    if (_animator) _animator->Play(name);
}

void DailyTaskWindowView::OnEnable() {
    ui::GameWindowView::OnEnable();
    // Paired with the removal in OnDisable, so that a view enabled again does not answer one click
    // twice.
    _continueButton->onClick.Add(this, &DailyTaskWindowView::OnContinue);
}

void DailyTaskWindowView::OnDisable() {
    ui::GameWindowView::OnDisable();
    _continueButton->onClick.Remove(this, &DailyTaskWindowView::OnContinue);
}

// The window's mediator.

float DailyTaskWindowMediator::Fill(int progress, int total) {
    // A task without steps gives an empty bar, and the division below never sees zero.
    if (total <= 0) return 0;
    const float fill = static_cast<float>(progress) / static_cast<float>(total);
    // Applies only to totals above 15. With 1 of 20 the share is 0.05 and is raised to 0.2, while
    // 1 of 10 stays 0.1. Zero progress is left out of the clamp so that an untouched task still
    // shows an empty bar.
    if (total > _minTotalToUpdate && fill > 0) return std::clamp(fill, _minProgressView, 1.f);
    return fill;
}

// Negative once the task has expired, so callers compare with zero before they show the timer.
int64_t DailyTaskWindowMediator::TimeLeft() const {
    return _dailyTaskManager->ExpireTime() - DateOptions::ConvertToTimestamp(TimeHelper::Now());
}

void DailyTaskWindowMediator::Mediate() {
    ui::GameWindowMediatorBase::Mediate();
    // An expired task leaves the timer as the view has it; ShowStart decides its visibility again.
    if (TimeLeft() <= 0) return;
    Target()->SetTimerText(FormatCountdown(static_cast<double>(TimeLeft())));
    Target()->SetTimerEnabled(true);
}

void DailyTaskWindowMediator::ShowStart() {
    ui::GameWindowMediatorBase::ShowStart();
    DailyTaskWindowView& view = *Target();
    view.SetTimerEnabled(TimeLeft() > 0);
    // Must come before UpdateLocales and the icon lookups, which all read _condition. UpdateTimer
    // later compares it with the manager's current condition.
    _condition = _dailyTaskManager->Condition();
    UpdateLocales();
    UpdateProgress();
    view.SetMainTaskImage(_iconService->GetDailyTaskMainIcon(_condition));
    view.SetTaskProgressImage(_iconService->GetDailyTaskProgressIcon(_condition));
    const persistence::RewardItem reward = _dailyTaskManager->Reward();
    view.SetRewardText(RewardText(reward));
    view.SetRewardImage(_iconService->GetGeneralItemIcon(reward.Id));
    // _condition was read just above, so at this point the call closes the window when the task is
    // not available.
    UpdateTimer();
}

void DailyTaskWindowMediator::UpdateLocales() {
    DailyTaskWindowView& view = *Target();
    // Searches by the condition member through a projection and gives the end pointer when no row
    // matches.
    const auto* texts = std::ranges::find(Conditions, _condition, &ConditionTexts::condition);
    if (texts != std::end(Conditions)) {
        view.SetTitleLabel(Localize(texts->title, LocalesCategory::GameEvents));
        view.SetDescriptionText(Localize(texts->description, LocalesCategory::GameEvents));
    }
    view.SetContinueButtonText(Localize("BTN_CONTINUE"));
    view.SetClaimText(Localize("BTN_CLAIM"));
}

void DailyTaskWindowMediator::ShowEnd() {
    ui::GameWindowMediatorBase::ShowEnd();
    // These handlers are added once the opening has finished, so Continue does nothing while the
    // window is still appearing. HideStart must remove each one added here.
    _dailyTaskManager->OnProgressChange.Add(this, &DailyTaskWindowMediator::UpdateProgress);
    Target()->CONTINUE.Add(this, &DailyTaskWindowMediator::OnContinueClick);
    _timer->ONE_SECOND_TICK.Add(this, &DailyTaskWindowMediator::UpdateTimer);
    const bool isPending = _dailyTaskManager->Status() == DailyTaskStatus::Pending;
    // A Pending task has a reward to claim, so the close button and the back action are both taken
    // away and Continue remains the way out.
    Target()->SetCloseButtonEnabled(!isPending);
    // Read once per showing. UpdateTimer refreshes the countdown by this value but asks the
    // manager afresh when it decides whether to close.
    _isTimerAvailable = _dailyTaskManager->IsAvailable();
    if (const auto data = Data()) data->DisableBack = isPending;
    if (isPending) StartCompletionAnimation();
}

void DailyTaskWindowMediator::HideStart() {
    ui::GameWindowMediatorBase::HideStart();
    _dailyTaskManager->OnProgressChange.Remove(this, &DailyTaskWindowMediator::UpdateProgress);
    Target()->CONTINUE.Remove(this, &DailyTaskWindowMediator::OnContinueClick);
    _timer->ONE_SECOND_TICK.Remove(this, &DailyTaskWindowMediator::UpdateTimer);
}

void DailyTaskWindowMediator::UpdateProgress() {
    // A completed task counts its steps in its own animation.
    if (_dailyTaskManager->Status() == DailyTaskStatus::Pending) return;
    // Reached for tasks that are not Pending; writing the final value for a Pending one would
    // overwrite the count-up in progress.
    const int progress = _dailyTaskManager->Progress();
    const int total = _dailyTaskManager->Total();
    Target()->SetProgress(Fill(progress, total), ProgressLine(progress, total));
}

// Called once from ShowStart and then on every one-second tick until HideStart.
void DailyTaskWindowMediator::UpdateTimer() {
    if (_isTimerAvailable) {
        Target()->SetTimerText(FormatCountdown(static_cast<double>(TimeLeft())));
        // Hides the timer at zero, so a negative countdown does not stay on screen.
        Target()->SetTimerEnabled(TimeLeft() > 0);
    }
    // A new day brings a new task, which this window does not show.
    if (!_dailyTaskManager->IsAvailable() || _dailyTaskManager->Condition() != _condition) Close(true);
}

// Builds the whole sequence up front: count-up, flight of the reward, pause, then the closing
// animation. Progress values are read now, so later changes in the manager do not alter a running
// count.
void DailyTaskWindowMediator::StartCompletionAnimation() {
    _isAnimating = true;
    const int progress = _dailyTaskManager->Progress();
    const int accumulated = _dailyTaskManager->AccumulatedProgress();
    const int total = _dailyTaskManager->Total();
    _animation = Tweens::NewSequence();
    // The owner groups this sequence with the tweens started below, which lets one Kill call end
    // them all.
    _animation.SetOwner(*this);
    // The bound is inclusive, so both the old and the new value are shown. Progress 10 with 3
    // accumulated gives 7, 8, 9 and 10: four steps of 0.07 s, or 0.28 s. With 0 accumulated the
    // current value is shown once.
    for (int i = 0; i <= accumulated; ++i) {
        const int value = progress - accumulated + i;
        // value and total are captured by copy, because the loop has ended long before the
        // callbacks run.
        _animation.AppendCallback(
            {this, [this, value, total] { Target()->SetProgress(Fill(value, total), ProgressLine(value, total)); }});
        _animation.AppendInterval(StepInterval);
    }
    _animation.AppendCallback(
        {this, [this] {
             DailyTaskWindowView& view = *Target();
             if (SceneObject* reward = view.RewardTransform()) {
                 // Runs beside the scaling below: the reward moves for 1 s while it shrinks to 0.7
                 // in 0.3 s and then grows to 1.7 over another second.
                 Tweens::Move(*reward, view.DestinationPosition(), _animationDuration)
                     .SetEase(Ease::InBack)
                     .SetOwner(*this);
                 Sequence scale = Tweens::NewSequence();
                 scale.Append(Tweens::Scale(*reward, 0.7f, 0.3f).SetEase(Ease::InOutCubic));
                 scale.Append(Tweens::Scale(*reward, 1.7f, 1.f).SetEase(Ease::InOutCubic));
                 scale.SetOwner(*this);
             }
             if (SceneObject* task = view.TaskImageTransform()) {
                 // Starts after 0.8 s and takes 0.2 s, so at normal time scale the task picture is
                 // gone just as the reward arrives.
                 Tweens::Scale(*task, 0.f, 0.2f).SetDelay(0.8f).SetIgnoreTimeScale().SetOwner(*this);
             }
         }});
    // The tweens above were started from a callback, so this sequence does not wait for them by
    // itself. The interval of 1 + 1 = 2 s keeps the next step from cutting off the flight.
    _animation.AppendInterval(_animationDuration + 1.f);
    _animation.AppendCallback({this, [this] {
                                   Target()->Animation(_completedAnimationName);
                                   // From here OnContinueClick accepts the click that claims the
                                   // reward.
                                   _isAnimating = false;
                                   // The growth may still run; it stops where it is.
                                   Tweens::Kill(*this);
                               }});
}

void DailyTaskWindowMediator::OnContinueClick() {
    // A click during the animation is dropped, not queued; the player has to press again after it.
    if (_isAnimating) return;
    // Taken before the window closes, so this copy keeps the data alive for the steps after it.
    const auto data = Data();
    if (_dailyTaskManager->Status() == DailyTaskStatus::Active) {
        // Calls the base directly. The override below would add nothing for false, and the abort
        // is raised here only after the pending level start has been recorded.
        ui::GameWindowMediatorBase::Close(false);
        if (data && data->Sequence) {
            // Recorded before the abort is raised, so that listeners of the abort already find it.
            data->SetPendingLevelStart(ui::WindowId::DAYLY_TASK);
            data->RaiseOnSequenceAborted();
        } else {
            // Outside a sequence nobody would act on a pending start, so the level start window is
            // opened from here.
            OpenMaxLevelStart(*_zirur2Bridge, *_windowsManager);
        }
        return;
    }
    ui::GameWindowMediatorBase::Close(false);
    // The data may be a plain sequence record or carry no callback; the window then just closes.
    if (const auto claim = std::dynamic_pointer_cast<DailyTaskData>(data); claim && claim->ClaimCLick)
        claim->ClaimCLick();
}

void DailyTaskWindowMediator::Close(bool byIconClick) {
    ui::GameWindowMediatorBase::Close(byIconClick);
    // Closing by the icon, or by UpdateTimer, which passes true, also aborts the sequence the
    // window belongs to. Close(false) leaves the sequence alone.
    if (const auto data = Data(); data && byIconClick) data->RaiseOnSequenceAborted();
}

// The level HUD's effect.

void DailyTaskEffectView::Describe(Fields<DailyTaskEffectView>& f) {
    f("image", &DailyTaskEffectView::_image);
    f("text", &DailyTaskEffectView::_text);
    f("animator", &DailyTaskEffectView::_animator);
}

void DailyTaskEffectView::SetData(const events::DailyTaskEffectData& data) {
    if (_image) _image->SetAsyncSprite(data.Sprite);
    SetText(_text, data.Text);
    // The event gives a two-dimensional position; depth is fixed at 0.
    Object().SetPosition(Vec3(data.Position, 0));
}

void DailyTaskEffectView::SetAnimation(std::string_view name) {
    if (_animator) _animator->Play(name, 0);
}

void DailyTaskGameHUDView::Describe(Fields<DailyTaskGameHUDView>& f) {
    f("effects", &DailyTaskGameHUDView::_effects).Required();
}

void DailyTaskGameHUDView::ShowEffect(const events::DailyTaskEffectData& data) {
    // Takes an effect from the pool for each event, so steps that follow quickly can overlap on
    // screen.
    auto* effect = _effects->Get<DailyTaskEffectView>();
    if (!effect) return;
    // Data goes in before the animation starts, since a reused effect may still carry the picture,
    // text and place of its last use.
    effect->SetData(data);
    effect->SetAnimation("Show");
    // The release is timed by the constant and does not wait for the animator. The handle is
    // tested again because the effect may have been destroyed in the meantime.
    Tweens::DelayedCall(DailyTaskEffectView::AnimationLength,
                        {this, [this, effect = Handle<DailyTaskEffectView>(*effect)] {
                             if (effect) _effects->Release(effect->Object());
                         }});
}

void DailyTaskGameHUDMediator::Mediate() {
    HudMediator::Mediate();
    // UnMediate removes this listener again; without that the manager would keep calling a
    // mediator that is no longer in use.
    _dailyTaskManager->OnShowEffect.Add(this, &DailyTaskGameHUDMediator::OnShowEffect);
}

void DailyTaskGameHUDMediator::UnMediate() {
    HudMediator::UnMediate();
    _dailyTaskManager->OnShowEffect.Remove(this, &DailyTaskGameHUDMediator::OnShowEffect);
}

void DailyTaskGameHUDMediator::OnShowEffect(const events::DailyTaskEffectData& data) {
    // A step that arrives while no view is attached is dropped.
    if (Target()) Target()->ShowEffect(data);
}

}  // namespace hv::rewards
