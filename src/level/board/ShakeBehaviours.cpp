#include "engine/host/Zirur2Events.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Random.hpp"
#include "platform/records/Codecs.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Template.hpp"
#include "platform/tween/Tweens.hpp"

namespace hv::level {

using engine::Zirur2Events;

/// Shakes its object when a large blast shakes the field.
class KestruneFieldShakeBehaviour final : public Component {
public:
    void Awake() override { Zirur2Events::Instance().OnFieldShake.Add(this, &KestruneFieldShakeBehaviour::ShakeField); }

private:
    static constexpr float Seconds = 0.7f;

    void ShakeField() {
        _shake.Complete();  // A shake that began in the middle of another would end off centre.
        _shake = Tweens::ShakePosition(Object(), Seconds, {.strength = {0.5f, 0.5f, 0}, .vibrato = 40});
    }

    Tween _shake;
};
HV_COMPONENT(KestruneFieldShakeBehaviour);

/// Has a piece of the HUD rattle with the field, each a little out of step with the others.
class KestruneUIAnimatorShakeBehaviour final : public Component {
public:
    void Awake() override {
        if (!_animator) _animator = Object().GetOrAddComponent<Animator>();
    }

    void OnEnable() override {
        Zirur2Events::Instance().OnFieldShake.Add(this, &KestruneUIAnimatorShakeBehaviour::OnShake);
    }
    void OnDisable() override {
        Zirur2Events::Instance().OnFieldShake.Remove(this, &KestruneUIAnimatorShakeBehaviour::OnShake);
    }

    static void Describe(Fields<KestruneUIAnimatorShakeBehaviour>& f) {
        f("animator", &KestruneUIAnimatorShakeBehaviour::_animator);
        f("shakeStateName", &KestruneUIAnimatorShakeBehaviour::_shakeStateName);
        f("delayedStartVariance", &KestruneUIAnimatorShakeBehaviour::_delayedStartVariance);
    }

private:
    void OnShake() { StartRoutine(ShakeAfter(Random::Range(0.f, _delayedStartVariance))); }

    Routine ShakeAfter(float delay) {
        co_await WaitSeconds(delay);
        _animator->Play(_shakeStateName);
    }

    Handle<Animator> _animator;
    std::string _shakeStateName = "Shake";
    float _delayedStartVariance = 0.2f;
};
HV_COMPONENT(KestruneUIAnimatorShakeBehaviour);

}  // namespace hv::level
