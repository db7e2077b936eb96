/*
 * Moves the map's camera and ties it to the rest of the map. On each tick the mediator copies the
 * input into the view and runs one frame of it, in which a drag, a flick or the wheel becomes a
 * new position held between two limits. Every position set raises an event, which the mediator
 * turns into a new frustum and bounds for the render manager. A tap goes out as a ray and comes
 * back as nodes, the first fitting one of which is reported to the map manager. Interactable is
 * the lock they share: windows, animations and the camera's own tween write it, and the view obeys
 * it.
 */
#include "map/graph/MapCamera.hpp"

#include <algorithm>
#include <cmath>

#include "contracts/game/ICamerasManager.hpp"
#include "contracts/game/IGameManager.hpp"
#include "contracts/map/IMapAnimationManager.hpp"
#include "contracts/map/IMapManager.hpp"
#include "contracts/map/IMapNodeManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "framework/tasks/ITimer.hpp"
#include "framework/util/Geometry.hpp"
#include "map/graph/IMapNodeRenderManager.hpp"
#include "platform/core/Time.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/tween/Tweens.hpp"
#include "ui/input/InputService.hpp"

namespace hv::map {
namespace {

constexpr float TopMargin = 3.0f;
constexpr float LockDelay = 0.001f;
/// The camera looks at the map from this far in front of it.
constexpr float RayStartZ = -100;
/// A notch of the wheel moves the map by this part of the view's height, as a list moves by some rows.
constexpr float WheelStepOfView = 0.15f;
/// The part of the wheel's way that is left after a second: the move eases out within a few frames.
constexpr float WheelRestAfterSecond = 1e-6f;

}  // namespace

// A target aspect of 0 means that none was set. The camera's own aspect is taken then, which makes
// the factor in Mediate 1 as long as the window keeps its shape.
void MapCameraView::Awake() {
    if (!_camera) _camera = Object().GetComponent<Camera>();
    if (_targetAspect == 0 && _camera) _targetAspect = _camera->Aspect();
}

void MapCameraView::Describe(Fields<MapCameraView>& f) {
    f("camera", &MapCameraView::_camera);
    f("clickOffset", &MapCameraView::_clickOffset);
    f("inertiaDistanceClamp", &MapCameraView::_inertiaDistanceClamp);
    f("inertiaAcceleration", &MapCameraView::_inertiaAcceleration);
    f("targetAspect", &MapCameraView::_targetAspect);
}

float MapCameraView::OrthoSize() const { return _camera->OrthographicSize(); }
void MapCameraView::SetOrthoSize(float size) { _camera->SetOrthographicSize(size); }
float MapCameraView::Aspect() const { return _camera->Aspect(); }
Vec3 MapCameraView::Position() const { return Object().Position(); }

// The position is the view's centre, so the limit lies half a view above the origin: with an
// origin at 0 and a size of 10 the centre stops at 10. The size is read now, so a later change of
// it needs both limits set again.
void MapCameraView::SetBottomLimit(Vec3 origin) { MinPosition = Vec3(origin.x, origin.y + OrthoSize(), Position().z); }

// With the trunk at 50 and a size of 10 the centre stops at 43, which puts the upper edge at 53.
void MapCameraView::SetTopLimit(Vec3 origin) {
    MaxPosition = Vec3(origin.x, origin.y - OrthoSize() + TopMargin, Position().z);
}

void MapCameraView::UpdatePosition(Vec3 newPosition) {
    SetPosition(VectorUtils::ClampPoint(newPosition, MinPosition, MaxPosition));
}

// The event is raised even if the position is the same as before, and each time it brings a new
// pass of visibility.
void MapCameraView::SetPosition(Vec3 position) {
    if (std::isnan(position.x) || std::isnan(position.y) || std::isnan(position.z)) return;
    Object().SetPosition(position);
    OnPositionChangedEvent.Invoke(position);
}

// The orthographic size is half the height: size 10 and aspect 0.5 give a view 20 high and 10
// wide.
MapBounds MapCameraView::Bounds() const {
    const float height = 2 * OrthoSize();
    return MapBounds::FromCenterSize(Position(), Vec3(Aspect() * height, height, 0));
}

// Each plane is a normal that points into the view and an offset, so a point is inside where
// normal · point + offset is not negative. With the lower edge at 30, a point at 35 gives 5 and is
// seen, and one at 25 gives -5 and is not.
MapFrustum MapCameraView::FrustumPlanes() const {
    const MapBounds view = Bounds();
    const Vec3 low = view.Min();
    const Vec3 high = view.Max();
    // The map is a tall strip: most nodes are ruled out by the first two.
    return {{{0, 1, 0}, -low.y}, {{0, -1, 0}, high.y}, {{1, 0, 0}, -low.x}, {{-1, 0, 0}, high.x}};
}

MapRay MapCameraView::ScreenPointToRay(Vec2 screen) const {
    const Vec2 world = _camera->ScreenToWorldPoint(screen);
    return {Vec3(world, Position().z + RayStartZ), Vec3(0, 0, 1)};
}

// The camera moves under the finger during a drag, and its way is taken out again here. If it
// began at 20 and is now at 17, a world point at 25 counts as 28. Without this each move of the
// camera would change the drag that caused it.
Vec3 MapCameraView::WorldPointFromStart(Vec2 screen) const {
    const Vec2 world = _camera->ScreenToWorldPoint(screen);
    return Vec3(world, 0) - (Position() - CameraInitialPoint);
}

Vec3 MapCameraView::DragDelta() const {
    return WorldPointFromStart(ScreenCurrentPoint) - WorldPointFromStart(ScreenInitialPoint);
}

// The order matters: a touch is taken first, then a release, then the movement, so a touch and
// release within one frame still make a tap. The delta at the top comes from the points of the
// frame before.
void MapCameraView::OnUpdate() {
    const auto now = static_cast<float>(Time::Now());
    const Vec3 delta = DragDelta();
    // The delta is measured from where the touch began, so the product turns negative when the
    // finger crosses that height. The time for the flick then starts anew, as the distance does.
    if (glm::dot(InertiaDirection, delta) < 0) InertiaInitialTime = now;
    // The test keeps a zero delta away from normalize, which would give values that are not
    // numbers. After a release the two screen points stay as they are, so the direction holds for
    // the whole glide.
    InertiaDirection = glm::length(delta) > 0 ? Vec3(0, glm::normalize(delta).y, 0) : Vec3(0);

    if (InputStarted) {
        CameraInitialPoint = Position();
        ScreenInitialPoint = InputPosition;
        ScreenCurrentPoint = InputPosition;
        Dragging = true;
        InertiaInitialTime = now;
        InertiaSpeed = 0;
    }
    if (InputEnded && Dragging) {
        Dragging = false;
        // The distance is in pixels: with an offset of 10, a touch that wandered 6 is a tap and
        // one that wandered 10 is not.
        if (glm::distance(ScreenInitialPoint, ScreenCurrentPoint) < _clickOffset && Interactable)
            OnClickedEvent.Invoke(ScreenPointToRay(ScreenCurrentPoint));
        // A drag of 6 units in 0.2 seconds leaves with a speed of 30 units a second.
        const float distance = std::abs(DragDelta().y);
        const float elapsed = now - InertiaInitialTime;
        // A release in the very frame of the touch has no speed to glide with.
        if (distance > _inertiaDistanceClamp && elapsed > 0) InertiaSpeed = distance / elapsed;
    } else if (!InputEnded && Dragging) {
        ScreenCurrentPoint = InputPosition;
    }

    // Reckoned from the start of the touch and not from the last frame, so no error adds up. The
    // minus makes the map follow the finger: a finger going up takes the camera down.
    if (Interactable && Dragging) UpdatePosition(CameraInitialPoint + Vec3(0, -DragDelta().y, 0));
    if (Interactable && InertiaSpeed > 0) {
        InertiaSpeed -= _inertiaAcceleration;
        if (InertiaSpeed > 0) UpdatePosition(Position() + InertiaDirection * -(InertiaSpeed * Time::DeltaTime()));
    }
    GlideWheel();
}

// Adds this frame's notches to the distance still to go and moves the camera by a part of it. It
// runs at the end of OnUpdate, so it sees whether a touch began or ended in this frame.
void MapCameraView::GlideWheel() {
    // A finger on the map, or a map that may not move, leaves the wheel nothing to do.
    if (!Interactable || Dragging) {
        _wheelRest = 0;
        return;
    }
    if (WheelNotches != 0) {
        // The wheel takes over from a flick, or both would push the camera at once.
        InertiaSpeed = 0;
        // With a size of 10 a notch is worth 3 units. At height 40 under a limit of 43, three
        // notches ask for 9 and are cut to 3.
        _wheelRest += WheelNotches * WheelStepOfView * 2 * OrthoSize();
        // Beyond the ends there is nothing to come to: the turn is spent there, and the next one moves at once.
        _wheelRest = std::clamp(_wheelRest, MinPosition.y - Position().y, MaxPosition.y - Position().y);
    }
    if (_wheelRest == 0) return;
    const float seconds = Time::UnscaledDeltaTime();
    // The rest shrinks by a power of the time, so the frame rate does not change the glide: one
    // frame of 1/30 second leaves about 63 percent, as two of 1/60 do at about 79 percent each.
    // Below 0.001 the whole rest is taken, which brings it to exactly 0 and ends the moves.
    const float part =
        std::abs(_wheelRest) < 1e-3f ? _wheelRest : _wheelRest * (1 - std::pow(WheelRestAfterSecond, seconds));
    _wheelRest -= part;
    UpdatePosition(Position() + Vec3(0, part, 0));
}

void MapCameraMediator::Mediate() {
    _view = Target();
    MapCameraView& view = *_view;
    // The map keeps its width on every screen. A window wider than the phone it was made for keeps the phone's
    // height instead, so it sees the whole map's width and as many points as a phone, with each city's own
    // backdrop filling its sides, and not a thin slice of the map.
    if (view.TargetAspect() > 0 && view.Aspect() > 0)
        view.SetOrthoSize(view.OrthoSize() * view.TargetAspect() / std::min(view.Aspect(), view.TargetAspect()));
    _isBlockForever = false;

    view.OnPositionChangedEvent.Add(this, &MapCameraMediator::OnPositionChanged);
    view.OnClickedEvent.Add(this, &MapCameraMediator::OnClicked);
    if (_timer) _timer->TICK.Add(this, &MapCameraMediator::OnTick);
    if (_windowsManager) {
        _windowsManager->OPEN.Add(this, &MapCameraMediator::OnWindowOpened);
        _windowsManager->CLOSE.Add(this, &MapCameraMediator::OnWindowClosed);
    }
    _mapAnimationManager->OnAnimateCameraPosition.Add(this, &MapCameraMediator::OnAnimateCameraPosition);
    _mapAnimationManager->OnAnimatingChangedEvent.Add(this, &MapCameraMediator::OnAnimatingChanged);
    _mapNodeManager->OnEpisodeTrunkChangedEvent.Add(this, &MapCameraMediator::OnTrunkChanged);

    view.SetBottomLimit(_mapNodeManager->EpisodeOrigin());
    view.SetTopLimit(_mapNodeManager->EpisodesTrunk());
    view.Interactable = !_mapAnimationManager->IsAnimating;
    // The map opens at its top: the trunk is clamped to the limits just set. The position handler
    // is already on, so this first move reaches the render manager too.
    view.UpdatePosition(_mapNodeManager->EpisodesTrunk());
    if (_camerasManager) _camerasManager->RegisterMapCamera(view.GetCamera());
    _mapNodeRenderManager->SetCameraFrustum(view.FrustumPlanes());
    if (_gameManager) _gameManager->OnZirur2PendingToStart.Add(this, &MapCameraMediator::OnZirur2PendingToStart);
}

// Takes off what Mediate put on. The view may be gone by now, so its handle is tested first.
void MapCameraMediator::UnMediate() {
    if (_camerasManager) _camerasManager->UnRegisterMapCamera();
    if (_view) {
        _view->OnPositionChangedEvent.RemoveAll(this);
        _view->OnClickedEvent.RemoveAll(this);
    }
    if (_timer) _timer->TICK.RemoveAll(this);
    if (_windowsManager) {
        _windowsManager->OPEN.RemoveAll(this);
        _windowsManager->CLOSE.RemoveAll(this);
    }
    _mapAnimationManager->OnAnimateCameraPosition.RemoveAll(this);
    _mapAnimationManager->OnAnimatingChangedEvent.RemoveAll(this);
    _mapNodeManager->OnEpisodeTrunkChangedEvent.RemoveAll(this);
    if (_gameManager) _gameManager->OnZirur2PendingToStart.RemoveAll(this);
}

void MapCameraMediator::OnTick() {
    if (!_view) return;
    if (_inputService) {
        _view->InputPosition = _inputService->GetInputPosition();
        _view->InputStarted = _inputService->IsInputStarted();
        _view->InputEnded = _inputService->IsInputEnded();
        _view->WheelNotches = _inputService->GetWheelNotches();
    }
    _view->OnUpdate();
}

// InfoPointsManager reads the camera's height from these bounds, so they have to follow every
// move.
void MapCameraMediator::OnPositionChanged(Vec3) {
    _mapNodeRenderManager->SetCameraFrustum(_view->FrustumPlanes());
    _mapNodeRenderManager->SetCameraBounds(_view->Bounds());
}

// The first chest, point or info point in the list takes the tap and ends the search, even if it
// lacks progress and nothing is raised. Nodes of other kinds are passed over.
void MapCameraMediator::OnClicked(const MapRay& ray) {
    for (const std::shared_ptr<MapNode>& node : _mapNodeRenderManager->FindClickedNodes(ray)) {
        if (!node->Model) continue;
        if (auto chest = std::dynamic_pointer_cast<MapChest>(node->Model))
            return _mapManager->RaiseOnChestClicked(chest);
        if (auto point = std::dynamic_pointer_cast<MapPoint>(node->Model)) {
            // A point that the progress lacks is drawn closed and takes no tap.
            if (point->Progress) _mapManager->RaiseOnPointClicked(point);
            return;
        }
        if (auto info = std::dynamic_pointer_cast<MapInfoPoint>(node->Model)) {
            // The node is handed on and not just its model, since the handler needs its bounds and
            // updates its view.
            if (info->Progress) _mapManager->RaiseOnInfoPointClicked(node);
            return;
        }
    }
}

// A trunk that grows only widens the limit and leaves the camera where the player has it. One that
// drops below the camera pulls it back within the new limit.
void MapCameraMediator::OnTrunkChanged(Vec3 trunk) {
    _view->SetTopLimit(trunk);
    if (trunk.y < _view->Position().y) _view->UpdatePosition(_mapNodeManager->EpisodesTrunk());
}

// Moves the height alone; x and z are read anew at each step, and the limits still hold. A move
// still under way is completed before the next begins, so two tweens do not drive the camera
// together. The callbacks hold a handle to the view and test it, as the view may be destroyed
// before they run.
void MapCameraMediator::OnAnimateCameraPosition(Vec3 target, float duration) {
    if (_tween.IsActive()) _tween.Complete(true);
    const Handle<MapCameraView> view = _view;
    _tween = Tweens::NewSequence()
                 .AppendCallback({this,
                                  [view] {
                                      if (view) view->Interactable = false;
                                  }})
                 .AppendInterval(LockDelay)
                 .Append(Tweens::Float(view->Position().y, target.y, duration,
                                       {this,
                                        [view](float y) {
                                            if (!view) return;
                                            const Vec3 at = view->Position();
                                            view->UpdatePosition({at.x, y, at.z});
                                        }}))
                 .AppendInterval(LockDelay)
                 .AppendCallback({this, [this, view] {
                                      // Another animation may still be running when the move ends,
                                      // so the lock follows the flag and is not simply lifted.
                                      if (view) view->Interactable = !_mapAnimationManager->IsAnimating;
                                  }});
    _tween.SetIgnoreTimeScale(true);
}

void MapCameraMediator::OnAnimatingChanged(bool state) { _view->Interactable = !state; }

void MapCameraMediator::OnWindowOpened() { _view->Interactable = false; }

// Closing a window gives the lock back to the animation flag. Once a level is pending to start it
// leaves the lock alone, until the next Mediate clears _isBlockForever.
void MapCameraMediator::OnWindowClosed() {
    if (!_isBlockForever) _view->Interactable = !_mapAnimationManager->IsAnimating;
}

void MapCameraMediator::OnZirur2PendingToStart() {
    _isBlockForever = true;
    _view->Interactable = false;
}

HV_COMPONENT(MapCameraView);

}  // namespace hv::map
