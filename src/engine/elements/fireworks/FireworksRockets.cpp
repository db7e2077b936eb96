/*
 * Turns and moves rockets along a list of points. RocketCourse keeps the current point and the
 * heading, and both components call its Steer once per frame; one leaves the movement to a tween,
 * the other moves itself and reports its arrival.
 */
#include "engine/elements/fireworks/FireworksRockets.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.hpp"

namespace hv::engine {
namespace {

constexpr float ArrivalDistance = 0.5f;
constexpr float Upright = 90;

}  // namespace

HV_COMPONENT(FireworksRotationComponent);
HV_COMPONENT(FireworksRocketComponent);

void RocketCourse::Start(std::vector<Vec3> points) {
    _points = std::move(points);
    _currentPoint = 0;
    _targetRotation.reset();
}

void RocketCourse::Steer(SceneObject& rocket, float turn) {
    if (glm::distance(rocket.Position(), CurrentPoint()) < ArrivalDistance) {
        // The end is tested before CurrentPoint is read again, since at() throws past the last
        // point.
        if (++_currentPoint == _points.size()) return Stop();
        _targetRotation.reset();
    }
    if (!_targetRotation) {
        const Vec3 heading = CurrentPoint() - rocket.Position();
        _targetRotation = glm::degrees(std::atan2(heading.y, heading.x));
    }
    // The remainder lies between -180 and 180, so the rocket takes the short way round: from -170
    // to 170 the difference of 340 becomes -20. Capping the share at 1 keeps a long frame from
    // turning past the heading.
    const float shortestTurn = std::remainder(*_targetRotation - rocket.LocalRotation(), 360.f);
    rocket.SetLocalRotation(rocket.LocalRotation() + shortestTurn * std::min(turn, 1.f));
}

void FireworksRotationComponent::Stop() {
    SetRotation({0, 0, Upright});
    _course.Stop();
}

void FireworksRotationComponent::Update() {
    if (_course.IsMove()) _course.Steer(Object(), Time::DeltaTime() * _rotationSpeed);
}

void FireworksRotationComponent::Describe(Fields<FireworksRotationComponent>& f) {
    f.Base<BaseItemView>();
    f("rotationSpeed", &FireworksRotationComponent::_rotationSpeed);
}

void FireworksRocketComponent::MoveBoatToLandingZone(std::vector<Vec3> points, Vec2 targetPosition) {
    _course.Start(std::move(points));
    _targetPoint = targetPosition;
}

void FireworksRocketComponent::Update() {
    if (!IsMove()) return;
    _course.Steer(Object(), Time::DeltaTime() * _rotationSpeed);
    // Steer may just have cleared the points, so this must come before CurrentPoint is used below.
    if (!IsMove()) return OnCompleteMove.Invoke(_targetPoint);

    const Vec3 way = _course.CurrentPoint() - Object().Position();
    const float step = Time::DeltaTime() * _speed;
    // A remaining way no longer than the step is taken whole. That prevents overshooting and keeps
    // a zero vector out of normalize.
    Object().SetPosition(Object().Position() + (glm::length(way) <= step ? way : glm::normalize(way) * step));
}

void FireworksRocketComponent::Describe(Fields<FireworksRocketComponent>& f) {
    f("speed", &FireworksRocketComponent::_speed);
    f("rotationSpeed", &FireworksRocketComponent::_rotationSpeed);
}

}  // namespace hv::engine
