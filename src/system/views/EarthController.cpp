/*
 * Spins a globe each frame and lets pointer events turn it. A drag turns the globe step by step,
 * and the release sets a fling speed that Update blends back into the default spin. The globe
 * turns about one axis and its parent tips about another, so the two movements stay on separate
 * objects.
 */
#include "system/views/EarthController.hpp"

#include <algorithm>

#include "platform/core/Time.hpp"
#include "platform/records/Codecs.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/canvas/Canvas.hpp"

namespace hv::system {

HV_COMPONENT(EarthController);

void EarthController::Describe(Fields<EarthController>& f) {
    f("earth", &EarthController::_earth).Required();
    f("atmosphere", &EarthController::_atmosphere);
    f("sensitivity", &EarthController::_sensitivity);
}

void EarthController::Start() {
    _dpi = USED_DPI;
    _dpiFactor = 1;
    _currentInnerSpeed = _defaultSpeed;
}

void EarthController::Update() {
    const float delta = Time::DeltaTime();
    if (_easing > 0) {
        _easing = std::max(0.0f, _easing - delta);
        // With 1 s left the progress is 0.5, so the speed is halfway between the fling and the
        // default.
        const float progress = 1 - _easing / 2;
        _currentInnerSpeed = _flung + (_defaultSpeed - _flung) * progress;
    }
    _earth->SetLocalEulerAngles(_earth->LocalEulerAngles() + Vec3(_currentInnerSpeed * delta, 0));
    // The atmosphere takes no part in drags or flings and keeps to half the default speed.
    if (_atmosphere)
        _atmosphere->SetLocalEulerAngles(_atmosphere->LocalEulerAngles() + Vec3(_defaultSpeed * delta * 0.5f, 0));
}

void EarthController::OnPointerDown(const PointerEvent& event) {
    _currentInnerSpeed = Vec2(0);
    _startPos = Canvas::ScreenToWorld(Object(), event.position);
}

void EarthController::Turn(Vec2 delta) {
    // Only the direction of the drag counts, not its length. A zero delta must not be normalized,
    // as that would divide by zero.
    const Vec2 direction = glm::length(delta) > 0 ? glm::normalize(delta) : Vec2(0);
    // With a sensitivity of 420 and a dpi of 217, one call turns the globe by at most about 1.94
    // degrees.
    _earth->SetLocalEulerAngles(_earth->LocalEulerAngles() + Vec3(0, -direction.x / _dpi * _sensitivity, 0));
    if (SceneObject* parent = _earth->Parent())
        parent->SetLocalEulerAngles(parent->LocalEulerAngles() + Vec3(direction.y / _dpi * _sensitivity, 0, 0));
}

void EarthController::OnDrag(const PointerEvent& event) {
    SceneObject* parent = _earth->Parent();
    const Vec3 before = parent ? parent->LocalEulerAngles() : Vec3(0);
    Turn(event.delta);
    // The globe tips no further than 80 degrees.
    if (parent && parent->LocalEulerAngles().y > 80) parent->SetLocalEulerAngles(before);
}

void EarthController::OnPointerUp(const PointerEvent& event) {
    Turn(event.delta);
    _endPos = Canvas::ScreenToWorld(Object(), event.position);
    // Only the horizontal distance counts: 5 units to the right give -20 * 5 * 0.1 = -10, and 5 to
    // the left give +10, a spin the other way.
    _flung = _defaultSpeed * (_endPos - _startPos).x * 0.1f;
    _currentInnerSpeed = _flung;
    // Update divides by the same 2, so the two must change together.
    _easing = 2;
}

}  // namespace hv::system
