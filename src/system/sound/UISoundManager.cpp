/*
 * Turns raw touches, window openings and long waits into sounds on one channel. OnTick follows a
 * single finger from press to release and gathers what happened to the pressed object on the way;
 * SoundOfTap then weighs that record against what lies under the finger at the end. The waiting
 * sound is separate: StartTimer only notes the time, and OnSecond starts the loop once the wait
 * has lasted long enough.
 */
#include "system/sound/UISoundManager.hpp"

#include "contracts/system/IConfirmationWindowService.hpp"
#include "platform/core/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/widgets/controls/ScrollView.hpp"
#include "platform/widgets/controls/Slider.hpp"
#include "platform/widgets/controls/Toggle.hpp"
#include "platform/widgets/events/EventSystem.hpp"
#include "ui/widgets/Buttons.hpp"

namespace hv::system {

namespace {

constexpr int WindowOpensPriority = 5;
constexpr int TapPriority = 10;
constexpr double TimerDelay = 2;
constexpr auto Channel = shell::AudioClipChannel::Sound;
constexpr char ClickSound[] = "sound_button_click";
constexpr char DisabledSound[] = "sound_disable";
constexpr char SpinnerSound[] = "sound_spinner";

bool IsVisible(const Handle<SceneObject>& object) { return object && object->ActiveInHierarchy(); }

bool IsEnabled(const Control* control) { return control && control->IsInteractable(); }

/// A slider answers for the buttons inside it.
Control* TouchableParent(SceneObject* object) {
    if (!object) return nullptr;
    if (auto* slider = object->GetComponentInParent<Slider>()) return slider;
    if (auto* button = object->GetComponent<Button>()) return button;
    if (auto* toggle = object->GetComponent<Toggle>()) return toggle;
    // Climbs one level at a time, so the nearest button or toggle wins, and null comes back once
    // the root is passed.
    return TouchableParent(object->Parent());
}

bool IsSilent(const Control& control, bool hasMoved) {
    const auto* slider = dynamic_cast<const Slider*>(&control);
    const auto* settings = control.Object().GetComponent<ui::UISoundSettings>();
    // A slider from 0 to 1 spans exactly 1 and still clicks like a switch, while one from 0 to 10
    // is silent. Movement silences a control only inside a scroll view, where the gesture may have
    // been a scroll.
    return (slider && slider->MaxValue() - slider->MinValue() > 1) ||
           (settings && settings->PreventDefaultSoundEffect) ||
           (hasMoved && control.Object().GetComponentInParent<ScrollView>());
}

}  // namespace

void UISoundManager::Initialize() {
    Manager::Initialize();
    _timer->TICK.Add(this, &UISoundManager::OnTick);
    _timer->ONE_SECOND_TICK.Add(this, &UISoundManager::OnSecond);
    _windowsManager->OPEN.Add(this, &UISoundManager::OnWindowOpen);
}

void UISoundManager::Dispose() {
    if (!Initialized()) return;
    _timer->TICK.RemoveAll(this);
    _timer->ONE_SECOND_TICK.RemoveAll(this);
    _windowsManager->OPEN.RemoveAll(this);
    StopTimer();
}

void UISoundManager::StartTimer() {
    // A second start keeps the first time, so repeated calls do not put off the sound. Starts are
    // not counted: one StopTimer ends the wait.
    if (!_timerStartTime) _timerStartTime = Time::Now();
}

void UISoundManager::StopTimer() {
    // The audio manager is called only if the loop was really started; a shorter wait ends without
    // it.
    if (std::exchange(_timerPlaying, false)) _audioManager->Stop(SpinnerSound, Channel);
    _timerStartTime.reset();
}

void UISoundManager::OnTick() {
    if (!EventSystem::IsEnabled() || Input::TouchCount() != 1) {
        // With two fingers down this becomes true, and it stays true when one is lifted, because a
        // count of one skips this branch. It clears only when no finger is left.
        _isIgnoring = Input::TouchCount() > 0;
        _press.reset();
        return;
    }
    const TouchPoint& touch = Input::GetTouch(0);
    // One finger can replace another between two ticks without the count leaving one; only the id
    // shows it.
    if (_press && _press->fingerId != touch.fingerId) _isIgnoring = true;
    if (_isIgnoring) return;
    if (!_press) {
        SceneObject* target = EventSystem::Raycast(touch.position);
        _press = Press{touch.fingerId, touch.position, target, TouchableParent(target)};
    }
    if (touch.phase == TouchPhase::Ended) {
        // A tap first seen in its Ended phase gets here in the same tick, with the flags still at
        // their starting values.
        const std::string sound = SoundOfTap(*_press, touch.position);
        _press.reset();
        if (!sound.empty()) _audioManager->Play(sound, Channel, 1, false, TapPriority);
        return;
    }
    // The flags are gathered only on ticks before the release, so SoundOfTap can tell a change
    // made by the tap itself from one that was there earlier.
    _press->isVisible &= IsVisible(_press->target);
    _press->isEnabled &= IsEnabled(_press->control.Get());
    // Once set it stays set, even if the finger comes back to where it began.
    _press->hasMoved |= touch.position != _press->position;
}

void UISoundManager::OnSecond() {
    // Checked once a second, so the loop starts at the first check after the delay has passed, not
    // exactly on it.
    if (!_timerStartTime || _timerPlaying || Time::Now() - *_timerStartTime < TimerDelay) return;
    _timerPlaying = true;
    _audioManager->Play(SpinnerSound, Channel, 1, true);
}

void UISoundManager::OnWindowOpen(ui::WindowId, const ui::WindowDataPtr& data) {
    const char* sound = "sound_open";
    // Data that is null or of another type fails the cast and keeps the ordinary opening sound.
    if (const auto confirmation = std::dynamic_pointer_cast<ConfirmationWindowData>(data))
        sound = confirmation->Blocking ? "sound_error" : "sound_confirm";
    _audioManager->Play(sound, Channel, 1, false, WindowOpensPriority);
}

std::string UISoundManager::SoundOfTap(const Press& press, Vec2 position) {
    // A button may close its own window.
    if (!IsVisible(press.target)) return press.isVisible ? ClickSound : "";
    SceneObject* target = EventSystem::Raycast(position);
    const Control* control = TouchableParent(target);
    if (!control || control != press.control.Get()) {
        // The finger came up on no control or on a different one. An unmoved tap on a plain object
        // sounds disabled; sliding off a button is silent.
        return target == press.target.Get() && !press.hasMoved ? DisabledSound : "";
    }
    // A control that was enabled throughout the press and is disabled now was switched off by the
    // tap, so it still clicks.
    if (!IsEnabled(control)) return press.isEnabled ? ClickSound : DisabledSound;
    return IsSilent(*control, press.hasMoved) ? "" : ClickSound;
}

}  // namespace hv::system
