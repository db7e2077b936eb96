#pragma once

#include <string>

#include "platform/animation/Animator.hpp"
#include "platform/animation/Figure.hpp"

namespace hv::system {

/// Pauses an animator for a random time between its plays, so that copies run out of step.
class AnimatorControllerRndStartDelay final : public Component {
public:
    void Start() override;
    void Update() override;
    /// Called by an event at the end of the clip.
    void OnCompleteRndStartAnimation();
    static void Describe(Fields<AnimatorControllerRndStartDelay>& f);

private:
    Handle<Animator> _animator;
    float _sleepRate = 12;
    float _delaySec = 0;
    float _animationLengthSec = 0;
};

/// On entering its state, sets an integer parameter to a random value from min to max, both included.
class RandomStateMachineBehaviour final : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator) override;
    static void Describe(Fields<RandomStateMachineBehaviour>& f);

    int MinValue = 0;
    int MaxValue = 0;
    std::string ParameterName;
};

/// Turns about its own axis, 20 degrees a second times its coefficient.
class Rotator final : public Component {
public:
    void Update() override;
    static void Describe(Fields<Rotator>& f);

private:
    float _coef = 1;
};

/// Plays one animation of a jointed figure, or leaves the figure in that animation's first pose.
class SpineAnimationController final : public Component {
public:
    void Play();
    void Repose();
    void Clear();

    static void Describe(Fields<SpineAnimationController>& f);

private:
    Handle<Figure> _animation;
    std::string _animationName;
    bool _isLoop = false;
};

}  // namespace hv::system
