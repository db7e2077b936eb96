/*
 * Turns the camera's picture and chosen groups of sprites grey over a set time. SetGrayscale
 * stores the kind and the finishing time and enables the component; Update then works out the
 * amount from the time left. It goes on running while a grey kind is set and disables itself once
 * the way back to None is over.
 */
#include "ui/scene/ScreenEffects.hpp"

#include "platform/core/Time.hpp"
#include "platform/records/Codecs.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace hv::ui {

HV_COMPONENT(CameraGrayscalePostEffect);
HV_COMPONENT(HighLightShadersComponent);

void CameraGrayscalePostEffect::SetGrayscale(GrayscaleType value) {
    // Setting the same kind again does not restart the transition. A change from one grey kind to
    // another does, beginning again from 0.
    if (std::exchange(_grayscale, value) == value) return;
    _finishTransition = Time::Now() + _timeOfTransition;
    SetEnabled(true);
}

void CameraGrayscalePostEffect::Update() {
    const float timeLeft = static_cast<float>(_finishTransition - Time::Now());
    // Falls from 1 to 0: with a transition of 2 seconds and 0.5 left it is 0.25, which gives an
    // amount of 0.75 on the way to grey and 0.25 on the way back.
    const float shareLeft = InverseLerp(0, _timeOfTransition, timeLeft);
    const bool isGrey = _grayscale != GrayscaleType::None;
    Apply(isGrey ? 1 - shareLeft : shareLeft);
    // Checked after Apply, so the last amount is written before the updates stop.
    if (!isGrey && timeLeft < 0) SetEnabled(false);
}

void CameraGrayscalePostEffect::Apply(float amount) {
    if (Camera* camera = Object().GetComponent<Camera>()) camera->greyAmount = amount;
    ApplyTo(_buildingsData, GrayscaleType::Buildings, amount);
    ApplyTo(_roadsData, GrayscaleType::Roads, amount);
}

void CameraGrayscalePostEffect::ApplyTo(const Group& group, GrayscaleType flag, float amount) const {
    // Tested as bits, so one value can choose both groups. A group that is not chosen goes to 0 at
    // once, without a transition.
    const bool isChosen = (static_cast<int>(_grayscale) & static_cast<int>(flag)) != 0;
    for (const Handle<SpriteRenderer>& sprite : group) {
        if (sprite) sprite->grey = isChosen ? amount : 0;
    }
}

void CameraGrayscalePostEffect::Describe(Fields<CameraGrayscalePostEffect>& f) {
    f("transition", &CameraGrayscalePostEffect::_timeOfTransition);
    f("buildings", &CameraGrayscalePostEffect::_buildingsData);
    f("roads", &CameraGrayscalePostEffect::_roadsData);
}

void HighLightShadersComponent::Describe(Fields<HighLightShadersComponent>& f) {
    f("tint", &HighLightShadersComponent::_tint);
    f("blend", &HighLightShadersComponent::_blend);
}

}  // namespace hv::ui
