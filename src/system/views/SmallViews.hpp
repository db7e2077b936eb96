#pragma once

#include <optional>
#include <vector>

#include "contracts/shell/AsyncSpritePtr.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/Figure.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/widgets/controls/Dropdown.hpp"
#include "platform/widgets/events/PointerEvents.hpp"
#include "shell/mediation/IMediator.hpp"
#include "ui/hud/BaseHudMediator.hpp"

namespace hv {
class ComponentPoolFactory;
class ITimer;
class Text;
}  // namespace hv
namespace hv::shell {
class ImageOverride;
}

namespace hv::system {

/// What a progress item of an event shows.
struct ProgressEventItemData {
    shell::AsyncSpritePtr Icon;
    int Count = 0;
};

/// The event progress that the player would lose on leaving a level.
class ProgressEventContainerComponent final : public Component {
public:
    void SetEventProgressText(std::string text);
    void AddProgressEventItem(const ProgressEventItemData& data);
    /// Each item plays the state; with delay, each waits 0.1 s first or not, by chance.
    void EventProgressAnimation(std::string value, bool withDelay);
    float EventProgressAnimationLength() const;

    void Update() override;
    void OnDisable() override;
    static void Describe(Fields<ProgressEventContainerComponent>& f);

private:
    static void Play(SceneObject& item, const std::string& state);

    Handle<Text> _eventProgressText;
    Handle<SceneObject> _eventScrollContainer;
    Handle<ComponentPoolFactory> _pool;
    std::string _finishAnimationProgress;
    std::vector<Handle<SceneObject>> _eventItemViews;
    /// The delayed walk: the next item, its state, and the wait before it.
    size_t _next = 0;
    std::string _state;
    float _wait = -1;
    static constexpr float Delay = 0.1f;
};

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
    float _animationLenghtSec = 0;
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

/// Greys out every graphic below its object, or brings the colour back; the listed objects keep theirs.
class ShaderSwitcher final : public Component {
public:
    bool IsDisable() const { return _isDisable; }
    void SetIsDisable(bool value) { Switch(value); }
    bool IsEnable() const { return !_isDisable; }
    void SetIsEnable(bool value) { Switch(!value); }
    void Toggle() { Switch(!_isDisable); }
    void Switch(bool isDisable) { Switch(isDisable, false); }
    void Switch(bool isDisable, bool force);
    static void Describe(Fields<ShaderSwitcher>& f);

private:
    std::vector<Handle<SceneObject>> _immunableObjects;
    bool _isDisable = false;
};

class ShaderSwitcherCollector final : public Component {
public:
    void SetEnable() { Set(true); }
    void SetDisable() { Set(false); }
    void Set(bool value);
    static void Describe(Fields<ShaderSwitcherCollector>& f);

    std::vector<Handle<ShaderSwitcher>> ShaderSwitchers;
};

/// Puts a picture together again from the slices of one sheet when it is switched on.
class ImageByMultipleSprite final : public Component {
public:
    void OnEnable() override;
    static void Describe(Fields<ImageByMultipleSprite>& f);

    std::vector<Sprite> Sprites;
};

/// A drop-down of the game's own, which changes nothing.
class DropdownOverride final : public Dropdown {};

/// A globe that spins by itself and can be turned and flung by dragging.
class EarthController final : public Component, public IPressHandler, public IDragHandler {
public:
    static constexpr float STANDART_DPI = 480;
    static constexpr float USED_DPI = 217;
    static constexpr float DEFAULT_X_SPEED = -20;

    void Start() override;
    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    static void Describe(Fields<EarthController>& f);

private:
    void Turn(Vec2 delta);

    Handle<SceneObject> _earth;
    Handle<SceneObject> _atmosphere;
    Vec2 _currentInnerSpeed{0};
    Vec2 _startPos{0};
    Vec2 _endPos{0};
    Vec2 _defaultSpeed{0, DEFAULT_X_SPEED};
    float _dpi = USED_DPI;
    float _dpiFactor = 1;
    float _timeOfDrag = 0;
    float _sensitivity = 420;
    /// The spin eases back to the default over this many seconds after a fling.
    float _easing = 0;
    Vec2 _flung{0};
};

/// The container of the level HUD's booster buttons.
class AbilityComponent final : public Component {
public:
    SceneObject* CrossFireWorks() const { return _crossFireWorks.Get(); }
    SceneObject* Hammer() const { return _hammer.Get(); }
    SceneObject* RocketMaker() const { return _rocketmaker.Get(); }
    SceneObject* ColorMagnet() const { return _colorMagnet.Get(); }
    SceneObject* AbilityContainer() const { return _abilityContainer.Get(); }
    static void Describe(Fields<AbilityComponent>& f);

private:
    Handle<SceneObject> _crossFireWorks;
    Handle<SceneObject> _hammer;
    Handle<SceneObject> _rocketmaker;
    Handle<SceneObject> _colorMagnet;
    Handle<SceneObject> _abilityContainer;
};

/// One touch as a record.
struct Touch {
    Touch() = default;
    Touch(TouchPhase phase, Vec3 position) : Phase(phase), Position(position) {}
    std::string ToString() const;

    TouchPhase Phase{};
    int TouchId = 0;
    Vec3 Position{0};
    Vec3 DeltaPosition{0};
};

/// The butterfly inside a level goal, which flutters every sixth second.
class ButterflyInnerView final : public Component {
public:
    void Animate();
    static void Describe(Fields<ButterflyInnerView>& f);

private:
    Handle<Animator> _animator;
};

class ButterflyInnerMediator final : public ui::HudMediator<ButterflyInnerView> {
public:
    static constexpr int AnimationSecondsDelay = 5;

    void Mediate() override;
    void UnMediate() override;

private:
    void OnSecond();

    Inject<ITimer> _timer{this};
    int _secondsPassed = 0;
};

}  // namespace hv::system
