/*
 * Declares two pairs of view and mediator that share the daily task manager as their source: the
 * task window and the effect layer of the level HUD. The views hold handles to scene parts and
 * offer setters, while the mediators hold the injected services and decide what is shown and when.
 * Input travels the other way through CONTINUE, which the window's mediator hears between ShowEnd
 * and HideStart. The mediator's private fields carry what one showing has to remember from its
 * start to later ticks and clicks.
 */
#pragma once

#include "contracts/events/IDailyTaskManager.hpp"
#include "contracts/rewards/RewardWindowData.hpp"
#include "contracts/ui/SequenceWindowData.hpp"
#include "platform/tween/Tween.hpp"
#include "ui/windows/BaseHudMediator.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv {
class Animator;
class Button;
class ComponentPoolFactory;
class ITimer;
class Slider;
class Text;
}  // namespace hv
namespace hv::game {
class IIconService;
}
namespace hv::level {
class IZirur2Bridge;
}
namespace hv::shell {
class ImageOverride;
}

namespace hv::rewards {

class RewardsConfigurator;

// Setters tolerate a missing part and then do nothing, so a layout may leave out pieces such as
// the timer or the slider. The continue button is the exception.
class DailyTaskWindowView final : public ui::GameWindowView {
public:
    void SetProgress(float fill, std::string text);
    void SetDescriptionText(std::string text);
    void SetContinueButtonText(std::string text);
    void SetClaimText(std::string text);
    void SetMainTaskImage(shell::AsyncSpritePtr sprite);
    void SetTaskProgressImage(shell::AsyncSpritePtr sprite);
    void SetRewardImage(shell::AsyncSpritePtr sprite);
    void SetRewardText(std::string text);
    void SetTimerText(std::string text);
    void SetTimerEnabled(bool isEnabled);
    void SetCloseButtonEnabled(bool isEnabled);
    // The two transforms may be null, and callers must test them before animating.
    SceneObject* RewardTransform() const;
    SceneObject* TaskImageTransform() const;
    /// The world position to which the reward flies.
    Vec3 DestinationPosition() const;
    void Animation(std::string_view name);
    float ProgressFill() const;
    std::string ProgressText() const;

    // Raised by the continue button whatever the task's status; the mediator decides between
    // playing on and claiming.
    OneListener<> CONTINUE;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<DailyTaskWindowView>& f);

private:
    void OnContinue() { CONTINUE.Invoke(); }

    Handle<Slider> _progressSlider;
    Handle<Text> _progressText;
    Handle<Text> _description;
    Handle<Button> _continueButton;
    Handle<Text> _continueText;
    Handle<Text> _claimText;
    Handle<shell::ImageOverride> _mainTaskImage;
    Handle<shell::ImageOverride> _taskProgressImage;
    Handle<shell::ImageOverride> _rewardImage;
    Handle<Text> _rewardText;
    Handle<Text> _timerText;
    Handle<SceneObject> _timerObject;
    Handle<Animator> _animator;
    Handle<SceneObject> _destination;
};

/// The task of the day: what it asks, how far it is, what it pays and the time left. A completed task counts its
/// last steps up, sends its reward flying and waits to be claimed.
class DailyTaskWindowMediator final : public ui::GameWindowMediator<DailyTaskWindowView, ui::SequenceWindowData> {
public:
    static constexpr char _completedAnimationName[] = "Completed";
    // Smallest visible share of the bar once there is some progress, used for totals above
    // _minTotalToUpdate.
    static constexpr float _minProgressView = 0.2f;
    // The comparison is strict: a total of 15 is drawn in true proportion, and 16 is the first to
    // get the minimum.
    static constexpr int _minTotalToUpdate = 15;
    // Seconds of the reward's flight. The pause before the closing animation is derived from it,
    // so a longer flight moves that animation back as well.
    static constexpr float _animationDuration = 1.0f;
    // Seconds between two counted steps; 20 accumulated steps show 21 values and so take about 1.5
    // s.
    static constexpr float StepInterval = 0.07f;

    static std::shared_ptr<DailyTaskData> SampleData(IInjector&) { return std::make_shared<DailyTaskData>(); }
    /// The share of the bar that a progress fills: small progress of a long task is drawn larger.
    static float Fill(int progress, int total);

    void Mediate() override;
    void ShowStart() override;
    void ShowEnd() override;
    void HideStart() override;
    void Close(bool byIconClick = false) override;

    // True from the start of the completion animation until its last callback, the span in which
    // Continue is ignored.
    bool IsAnimating() const { return _isAnimating; }

protected:
    void UpdateLocales() override;

private:
    int64_t TimeLeft() const;
    void UpdateProgress();
    void UpdateTimer();
    void StartCompletionAnimation();
    void OnContinueClick();

    Inject<events::IDailyTaskManager> _dailyTaskManager{this};
    Inject<game::IIconService> _iconService{this};
    Inject<ITimer> _timer{this};
    Inject<level::IZirur2Bridge> _zirur2Bridge{this};

    // The task this showing was opened for. It is compared on each tick with the manager's
    // condition, so it must not be refreshed while the window is open.
    events::DailyTaskCondition _condition = events::DailyTaskCondition::None;
    bool _isAnimating = false;
    // Set in ShowEnd, after the first UpdateTimer call of ShowStart.
    bool _isTimerAvailable = false;
    Sequence _animation;
};

/// The "+1" of a daily task on the level HUD.
class DailyTaskEffectView final : public Component {
public:
    // Seconds before an effect goes back to the pool. A "Show" animation that runs longer would be
    // cut short.
    static constexpr float AnimationLength = 1;

    void SetData(const events::DailyTaskEffectData& data);
    void SetAnimation(std::string_view name);
    static void Describe(Fields<DailyTaskEffectView>& f);

private:
    Handle<shell::ImageOverride> _image;
    Handle<Text> _text;
    Handle<Animator> _animator;
};

class DailyTaskGameHUDView final : public Component {
public:
    void ShowEffect(const events::DailyTaskEffectData& data);
    static void Describe(Fields<DailyTaskGameHUDView>& f);

private:
    // Source of the effects and the place they return to; ShowEffect uses it unchecked, hence it
    // is required in Describe.
    Handle<ComponentPoolFactory> _effects;
};

/// Shows each step that the daily task counts during a level.
class DailyTaskGameHUDMediator final : public ui::HudMediator<DailyTaskGameHUDView> {
public:
    void Mediate() override;
    void UnMediate() override;

private:
    void OnShowEffect(const events::DailyTaskEffectData& data);

    Inject<events::IDailyTaskManager> _dailyTaskManager{this};
};

}  // namespace hv::rewards
