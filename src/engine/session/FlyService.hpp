#pragma once

#include <optional>
#include <vector>

#include "engine/base/BaseService.hpp"

namespace hv::engine {

/// The unit vector to the right of the line from the world's origin to `end`. Flights bulge along it or against it.
Vec3 SideOf(Vec3 end);

/// One flight along the curve.
struct MoveAnimationParams {
    Handle<SceneObject> objectToMove;
    Vec2 endPosition{0};
    float moveDuration = 0;
    Ease easeType = Tween::DefaultEase;
    /// The share of the duration after which the flight ends.
    float endsAfter = 1;
    Callback onEndCallback;
};

/// Flies a scene object above the board along a curve to a point, then puts it back where it started.
class FlyService final : public BaseService {
public:
    /// An object has one flight at a time: a new one takes the place of the one that is running.
    void FlyTo(Vec2 endPosition, SceneObject& objectToMove, float duration, Ease easeType, Callback onEndCallback = {});
    /// Flies `params.objectToMove`, with everything that is drawn under `lifted` above the board.
    void Fly(SceneObject& lifted, MoveAnimationParams params);

    /// The callback will not run. The object flies on to its end point and stays there.
    void Abort(SceneObject& objectToMove);

    /// Start, control point and end. The curve bulges one way from the upper six rows and the other way from below.
    std::vector<Vec3> GeneratePath(Vec3 start, Vec3 end) const;

    void Cleanup() override;

private:
    class ObjectRenderers;

    struct Flight {
        Handle<SceneObject> object;
        TaskPtr task;
        std::shared_ptr<ObjectRenderers> renderers;
    };

    TaskRoutine MoveAnimation(MoveAnimationParams params, std::shared_ptr<ObjectRenderers> renderers);
    Vec3 CalculateExtremum(Vec3 start, Vec3 end) const;
    std::optional<Flight> Forget(const Handle<SceneObject>& object);

    std::vector<Flight> _flights;
};

}  // namespace hv::engine
