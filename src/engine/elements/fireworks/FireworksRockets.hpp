#pragma once

#include <optional>
#include <vector>

#include "engine/views/StatefulViews.hpp"
#include "framework/events/OneListener.hpp"

namespace hv::engine {

/// The points that a rocket heads for, one after the other.
class RocketCourse {
public:
    void Start(std::vector<Vec3> points);
    void Stop() { _points.clear(); }
    bool IsMove() const { return !_points.empty(); }
    Vec3 CurrentPoint() const { return _points.at(_currentPoint); }

    /// Goes on to the next point when the rocket is near the present one, and stops after the last. Then turns the
    /// rocket by this share of the way to its heading.
    void Steer(SceneObject& rocket, float turn);

private:
    std::vector<Vec3> _points;
    size_t _currentPoint = 0;
    /// In degrees, taken once for each point.
    std::optional<float> _targetRotation;
};

/// A firework rocket, drawn along +x. A tween moves it; it only turns itself.
class FireworksRotationComponent : public PrefabItemView {
public:
    virtual void SetPath(std::vector<Vec3> points) { _course.Start(std::move(points)); }
    /// Stands it upright.
    virtual void Stop();

    void Update() override;

    /// rotationSpeed.
    static void Describe(Fields<FireworksRotationComponent>& f);

private:
    RocketCourse _course;
    float _rotationSpeed = 2;
};

/// A rocket that flies along its points by itself.
class FireworksRocketComponent final : public Component {
public:
    void MoveBoatToLandingZone(std::vector<Vec3> points, Vec2 targetPosition);
    bool IsMove() const { return _course.IsMove(); }

    void Update() override;

    /// speed, rotationSpeed.
    static void Describe(Fields<FireworksRocketComponent>& f);

    /// With the target position that it was given.
    OneListener<Vec2> OnCompleteMove;

private:
    RocketCourse _course;
    Vec2 _targetPoint{0};
    float _speed = 9;
    float _rotationSpeed = 0.5f;
};

}  // namespace hv::engine
