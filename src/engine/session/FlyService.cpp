/*
 * Moves a scene object along a three-point curve with its renderers lifted to the UI layer, then
 * returns it to its start and calls back. Fly saves the layers, raises the object and records the
 * flight in _flights, while the MoveAnimation task runs the tween and waits. Forget takes a flight
 * off that list on completion, replacement and abort. Task, tween and record share the saved
 * layers, and the first of them to finish restores them.
 */
#include "engine/session/FlyService.hpp"

#include <algorithm>

#include "engine/views/ViewNames.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::engine {
namespace {

constexpr float FlightDepth = 10;
constexpr float Bulge = 3.5f;
constexpr int LastUpperRow = 5;

}  // namespace

HV_BOARD_SERVICE(FlyService);

// Turns the direction a quarter clockwise: (3, 4, 0) gives (0.8, -0.6, 0). A zero vector returns
// zero, which avoids a division by zero.
Vec3 SideOf(Vec3 end) {
    const float length = glm::length(end);
    return length > 0 ? Vec3(end.y, -end.x, 0) / length : Vec3(0);
}

/// Lifts what an object draws above the board, and puts it back.
class FlyService::ObjectRenderers {
public:
    void SetOverlappingLayer(const SceneObject& object) {
        const auto renderers = object.GetComponentsInChildren<Renderer>(Inactive::Include);
        for (Renderer* renderer : renderers) {
            _saved.push_back({renderer, renderer->GetSortingLayer(), renderer->Object().Layer()});
        }
        // Saving and changing are separate passes because several renderers can sit on one object:
        // in a single pass the second would save the UI layer that the first had just set.
        for (Renderer* renderer : renderers) {
            renderer->SetSortingLayer(SortingLayer(LayerConstants::UI));
            renderer->Object().SetLayer(UILayerIndex);
        }
    }

    /// Only the first call does anything.
    void SetPreviousLayers() {
        for (const Saved& saved : std::exchange(_saved, {})) {
            if (!saved.renderer) continue;
            saved.renderer->SetSortingLayer(saved.sortingLayer);
            saved.renderer->Object().SetLayer(saved.layer);
        }
    }

private:
    struct Saved {
        Handle<Renderer> renderer;
        SortingLayer sortingLayer;
        int layer;
    };

    std::vector<Saved> _saved;
};

void FlyService::FlyTo(Vec2 endPosition, SceneObject& objectToMove, float duration, Ease easeType,
                       Callback onEndCallback) {
    Fly(objectToMove, {.objectToMove = objectToMove,
                       .endPosition = endPosition,
                       .moveDuration = duration,
                       .easeType = easeType,
                       .onEndCallback = std::move(onEndCallback)});
}

void FlyService::Fly(SceneObject& lifted, MoveAnimationParams params) {
    const Handle<SceneObject> object = params.objectToMove;
    // The old flight's layers must be back before the new flight saves them, or the UI layer would
    // be stored as the original. The new flight starts from wherever the object is now.
    if (const auto running = Forget(object)) {
        AbortTask(running->task);
        tween.Kill(*object);
        running->renderers->SetPreviousLayers();
    }

    const auto renderers = std::make_shared<ObjectRenderers>();
    renderers->SetOverlappingLayer(lifted);
    lifted.SetPosition(Vec3(Vec2(lifted.Position()), FlightDepth));
    _flights.push_back({object, ExecuteTask(MoveAnimation(std::move(params), renderers)), renderers});
}

void FlyService::Abort(SceneObject& objectToMove) {
    const auto flight = Forget(objectToMove);
    if (!flight) return;
    AbortTask(flight->task);
    // Without a tween whose end would do it, nothing else takes the object off the overlay.
    if (flight->task->Ticks() == 0) flight->renderers->SetPreviousLayers();
}

std::vector<Vec3> FlyService::GeneratePath(Vec3 start, Vec3 end) const {
    return {start, CalculateExtremum(start, end), end};
}

void FlyService::Cleanup() {
    BaseService::Cleanup();
    for (const Flight& flight : std::exchange(_flights, {})) flight.renderers->SetPreviousLayers();
}

TaskRoutine FlyService::MoveAnimation(MoveAnimationParams params, std::shared_ptr<ObjectRenderers> renderers) {
    const Handle<SceneObject> object = params.objectToMove;
    const Vec3 start = object ? object->Position() : Vec3(0);
    if (object) {
        tween.Path(*object, GeneratePath(start, Vec3(params.endPosition, 0)), params.moveDuration)
            .SetEase(params.easeType)
            .OnKill([renderers] { renderers->SetPreviousLayers(); });
    }
    // With a duration of 1 and endsAfter 0.5 the wait is 0.5 seconds and the tween is still under
    // way, hence the Kill below.
    co_yield params.moveDuration* params.endsAfter;

    if (object) {
        tween.Kill(*object);
        object->SetLocalScale(1);
        object->SetPosition(start);
    }
    // The flight leaves the list before the callback runs, so a callback that flies the same
    // object again does not find this one and abort it.
    Forget(object);
    renderers->SetPreviousLayers();
    params.onEndCallback();
}

// The control point lies a quarter of the way along, pushed sideways by 3.5. With item height 1,
// LeftUpPosField.y = 4, start (0, -1) and end (0, 3), the row is |int(-5.5)| = 5, the quarter
// point (0, 0) and the offset (3.5, 0), so the result is (-3.5, 0). A start at y = -2 gives row 6
// and a bulge to the other side.
Vec3 FlyService::CalculateExtremum(Vec3 start, Vec3 end) const {
    const GameBoardComponent& board = _gameContext->GameBoard();
    const int row =
        std::abs(static_cast<int>((start.y - board.HeightItem / 2 - board.LeftUpPosField.y) / board.HeightItem));
    const Vec3 offset = SideOf(end) * (row <= LastUpperRow ? Bulge : -Bulge);
    return (end + 3.f * start) / 4.f - offset;
}

std::optional<FlyService::Flight> FlyService::Forget(const Handle<SceneObject>& object) {
    const auto found = std::ranges::find(_flights, object, &Flight::object);
    if (found == _flights.end()) return std::nullopt;
    Flight flight = std::move(*found);
    _flights.erase(found);
    return flight;
}

}  // namespace hv::engine
