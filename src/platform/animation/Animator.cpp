/*
 * Plays one state of a controller at a time and moves between states by triggers, parameters and
 * the end of clips. Play, Rebind and the transitions only record a choice through Choose, which
 * leaves a pending entry. Advance then starts the clip in Enter, or moves the running clip on and
 * tries the transitions. Step drives this each frame and lets the stepping end when nothing is
 * left to do, so whatever could wake the animator has to call Resume.
 */
#include "platform/animation/Animator.hpp"

#include <algorithm>

#include "platform/core/Console.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv {

HV_COMPONENT(Animator);

namespace {

bool Contains(const std::vector<std::string>& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

}  // namespace

// An unknown state gives a warning and false, and the current state plays on. A known one starts
// with the next Advance.
bool Animator::Play(std::string_view state, float normalizedTime) {
    if (!FindOrWarn(Table().states, state)) return false;
    Choose(state, normalizedTime, 0);
    return true;
}

void Animator::Advance(float seconds) {
    if (_isStopped || !Object().ActiveInHierarchy()) return;
    // Entering uses up the whole call: the new clip starts at its entry time, and the seconds
    // passed in are not added.
    if (_entry) return Enter();
    // A negative speed holds the clip still instead of playing it backwards.
    const bool reachedEnd = _playback.Advance(seconds * std::max(speed, 0.f));
    // What the clip sets off while advancing may have chosen another state, stopped the animator
    // or destroyed it, so all three are checked before going on.
    if (_entry || _isStopped || !IsAlive()) return;
    FollowTransitions(reachedEnd || !_playback.IsRunning());
    if (_entry) Enter();
}

void Animator::StopPlayback() {
    _isStopped = true;
    _playback.Stop();
}

void Animator::Rebind() {
    _parameters.clear();
    _triggers.clear();
    Choose(DefaultState(), 0, 0);
    _playback.Reset();
}

void Animator::SetController(AnimatorController controller) {
    AnimationComponent::SetController(std::move(controller));
    Rebind();
}

// A clip of 2 seconds lasts 4 at speed 0.5. At speed 0 or below the plain length is given, which
// avoids the division.
float Animator::CurrentStateLength() const {
    const float length = _clip ? _clip->length : 0;
    return speed > 0 ? length / speed : length;
}

float Animator::NormalizedTime() const {
    // A chosen state that has not started yet reports where it will start, not where the old clip
    // stands.
    if (_entry) return _entry->normalizedTime;
    const float progress = _clip && _clip->length > 0 ? static_cast<float>(_playback.Time() / _clip->length) : 1;
    return _playback.IsRunning() ? progress : 1;
}

bool Animator::IsPlaying() const { return _clip && !_isStopped && (_entry || _playback.IsRunning()); }

void Animator::SetTrigger(std::string_view name) {
    // A name that no transition uses as its trigger is played as a state. A real trigger is held
    // once, however often it is set, until a transition takes it or it is reset.
    if (std::ranges::find(Table().transitions, name, &Transition::trigger) == Table().transitions.end()) {
        Play(name);
    } else if (!Contains(_triggers, name)) {
        _triggers.emplace_back(name);
        Resume();
    }
}

void Animator::ResetTrigger(std::string_view name) { std::erase(_triggers, name); }

void Animator::SetInteger(std::string_view name, int value) {
    _parameters[std::string(name)] = value;
    Resume();
}

int Animator::GetInteger(std::string_view name) const {
    const int* value = _parameters.Find(name);
    return value ? *value : 0;
}

void Animator::Awake() {
    // A state chosen before this call is kept.
    if (!_clip) Choose(DefaultState(), 0, 0);
}

void Animator::OnDisable() {
    // Switching off the component alone keeps the state. When the object goes inactive, the
    // default state is chosen again and the triggers are dropped, but the parameters stay, unlike
    // in Rebind.
    if (Object().ActiveInHierarchy()) return;
    _triggers.clear();
    Choose(DefaultState(), 0, 0);
}

bool Animator::Step() {
    if (!IsActiveAndEnabled()) return false;
    const bool wasEntering = _entry.has_value();
    Advance(FrameTime());
    // A state that was just entered gets one more step, in which its transitions are tried.
    return !_isStopped && (wasEntering || _entry || _playback.IsRunning());
}

void Animator::Choose(std::string_view state, float normalizedTime, float blend) {
    // No warning here: an empty or unknown name leaves no clip, and Enter then only resets the
    // playback.
    _clip = Table().states.Find(state);
    _state = state;
    _entry = {normalizedTime, blend};
    _isStopped = false;
    _playback.Stop();
    if (IsActiveAndEnabled()) Resume();
}

void Animator::Enter() {
    if (!_entry) return;
    const Entry entry = *_entry;
    // Cleared before the clip starts, so that a state chosen in the course of Start or by a
    // listener stays pending.
    _entry.reset();
    if (!_clip) return _playback.Reset();

    // Copied because a behaviour may choose another state during the loop, while the rest must
    // still hear of the one entered.
    const std::string state = _state;
    // An entry time of 0.25 in a 2 second clip starts it at 0.5 seconds.
    _playback.Start(_clip, _clip->loops, entry.normalizedTime * _clip->length, entry.blend);
    if (!IsAlive()) return;
    for (StateBehaviour* behaviour : Object().GetComponents<StateBehaviour>()) {
        if (behaviour->IsAlive() && Contains(behaviour->states, state))
            Console::Guard([&] { behaviour->OnStateEnter(*this); });
    }
    StateEntered.Invoke(state);
}

// The first transition in table order that is allowed wins, and only its own trigger is used up.
// The clip's own successor is the last resort, at the end of the clip.
void Animator::FollowTransitions(bool isAtEnd) {
    for (const Transition& transition : Table().transitions) {
        if (!Allows(transition, isAtEnd)) continue;
        ResetTrigger(transition.trigger);
        return Choose(transition.to, 0, transition.blend);
    }
    // The name is copied because Choose replaces _clip before it stores the name, which might
    // release the clip that holds it.
    if (isAtEnd && _clip && !_clip->next.empty()) Choose(std::string(_clip->next), 0, 0);
}

bool Animator::Allows(const Transition& transition, bool isAtEnd) const {
    const auto holds = [this](const auto& condition) {
        const auto& [name, wanted] = condition;
        // An integer that was never set reads as 0, so a condition that wants 0 holds from the
        // start.
        return wanted.IsBool() ? GetBool(name) == wanted.AsBool() : GetInteger(name) == wanted.AsInt();
    };
    return (isAtEnd || !transition.WaitsForEnd()) && transition.LeadsFrom(_state) &&
           (transition.trigger.empty() || Contains(_triggers, transition.trigger)) &&
           std::ranges::all_of(transition.conditions, holds);
}

void StateBehaviour::Describe(Fields<StateBehaviour>& f) { f("states", &StateBehaviour::states).Required(); }

}  // namespace hv
