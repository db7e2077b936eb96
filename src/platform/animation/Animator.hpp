#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationComponent.hpp"
#include "platform/animation/ClipPlayback.hpp"
#include "platform/core/Event.hpp"

namespace hv {

/// A machine of named states, each with a clip. It begins in its default state whenever its object is activated;
/// disabling the component only pauses it.
///
/// Play makes a state the current one at once, so its length can be read. The first update after that only enters
/// the state and shows its first frame, however much time it is given.
class Animator : public AnimationComponent {
public:
    /// From that share of the clip's length. An unknown state gives a warning and false, and changes nothing.
    bool Play(std::string_view state, float normalizedTime = 0);
    bool HasState(std::string_view state) const { return HasClip(state); }
    /// Moves on by hand; Advance(0) shows a state that was just played.
    void Advance(float seconds);
    /// Freezes the pose until the next Play or Rebind.
    void StopPlayback();
    /// Puts what the clips changed at rest, forgets the parameters and plays the default state.
    void Rebind();
    /// Also rebinds.
    void SetController(AnimatorController controller) override;

    /// Empty when there is none.
    const std::string& CurrentState() const { return _state; }
    /// In seconds, at the present speed.
    float CurrentStateLength() const;
    /// 1 at the end of the clip, and more with further loops.
    float NormalizedTime() const;
    /// False once a clip that does not loop has ended.
    bool IsPlaying() const;
    /// Whether it plays a clip that does not loop.
    bool WillEnd() const { return IsPlaying() && !_playback.Loops(); }

    /// Stays set until a transition takes it. One that no transition names plays the state of its own name.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value) { SetInteger(name, value); }
    bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    Event<const std::string&> StateEntered;

    void Awake() override;
    void OnDisable() override;

private:
    bool Step() override;
    void Choose(std::string_view state, float normalizedTime, float blend);
    void Enter();
    void FollowTransitions(bool isAtEnd);
    bool Allows(const Transition& transition, bool isAtEnd) const;

    /// Where a state that is yet to be entered starts.
    struct Entry {
        float normalizedTime = 0;
        float blend = 0;
    };

    ClipPlayback _playback{*this};
    std::string _state;
    ClipPtr _clip;
    std::optional<Entry> _entry;
    OrderedMap<std::string, int> _parameters;
    std::vector<std::string> _triggers;
    bool _isStopped = false;
};

/// A component beside an Animator that acts whenever the states named in the template are entered.
class StateBehaviour : public Component {
public:
    virtual void OnStateEnter(Animator& animator) = 0;

    std::vector<std::string> states;

    static void Describe(Fields<StateBehaviour>& f);
};

}  // namespace hv
