#pragma once

#include "contracts/map/MapNode.hpp"
#include "platform/core/Event.hpp"
#include "platform/scene/Component.hpp"
#include "platform/tween/Tween.hpp"
#include "shell/mediation/IMediator.hpp"

namespace hv {
class Camera;
class IInjector;
class ITimer;
}  // namespace hv
namespace hv::game {
class ICamerasManager;
class IGameManager;
}  // namespace hv::game
namespace hv::ui {
class IWindowsManager;
class InputService;
}  // namespace hv::ui

namespace hv::map {

class IMapAnimationManager;
class IMapManager;
class IMapNodeManager;
class IMapNodeRenderManager;

/// The map's camera: it follows one finger up and down one to one, glides on after a flick or a turn of the mouse
/// wheel, stays between the bottom of the first episode and a little above the top of the trunk, and turns a short
/// touch into a tap.
class MapCameraView final : public Component {
public:
    Event<Vec3> OnPositionChangedEvent;
    Event<const MapRay&> OnClickedEvent;

    void Awake() override;

    /// The view's lower edge may come down to the origin.
    void SetBottomLimit(Vec3 origin);
    /// The view's upper edge may rise 3 units above the trunk.
    void SetTopLimit(Vec3 origin);
    /// Onto the segment between the two limits.
    void UpdatePosition(Vec3 newPosition);
    Vec3 Position() const;
    /// A position with a coordinate that is not a number is ignored.
    void SetPosition(Vec3 position);
    MapBounds Bounds() const;
    MapFrustum FrustumPlanes() const;
    float OrthoSize() const;
    void SetOrthoSize(float size);
    float Aspect() const;
    float TargetAspect() const { return _targetAspect; }
    Camera& GetCamera() const { return *_camera; }
    /// The ray into the map through a screen point, in pixels from the bottom left.
    MapRay ScreenPointToRay(Vec2 screen) const;
    /// One frame of input.
    void OnUpdate();

    bool Interactable = false;
    bool Dragging = false;
    Vec3 MinPosition{0};
    Vec3 MaxPosition{0};
    Vec3 CameraInitialPoint{0};
    float InertiaInitialTime = 0;
    Vec2 ScreenInitialPoint{0};
    Vec2 ScreenCurrentPoint{0};
    Vec3 InertiaDirection{0};
    float InertiaSpeed = 0;
    Vec2 InputPosition{0};
    bool InputStarted = false;
    bool InputEnded = false;
    /// The wheel's turn in this frame, in notches away from the player: each takes the map a step further up.
    float WheelNotches = 0;

    /// camera, clickOffset, inertiaDistanceClamp, inertiaAcceleration, targetAspect.
    static void Describe(Fields<MapCameraView>& f);

private:
    /// As if the camera had stayed where the touch began.
    Vec3 WorldPointFromStart(Vec2 screen) const;
    Vec3 DragDelta() const;
    /// Takes a part of the distance that the wheel has still to go, the larger the longer the frame.
    void GlideWheel();

    Handle<Camera> _camera;
    float _clickOffset = 10;
    float _inertiaDistanceClamp = 0.3f;
    float _inertiaAcceleration = 200;
    float _targetAspect = 0;
    /// What the wheel has still to move the camera, in world units.
    float _wheelRest = 0;
};

/// Binds the map's camera to the map: input each frame, limits from the trunk, taps to clicks, the animated moves
/// that the map's animations ask for, and the lock while windows are open or a level is about to start.
class MapCameraMediator final : public shell::MediatorOf<MapCameraView> {
public:
    void Mediate() override;
    void UnMediate() override;

private:
    void OnTick();
    void OnPositionChanged(Vec3 position);
    void OnClicked(const MapRay& ray);
    void OnTrunkChanged(Vec3 trunk);
    void OnAnimateCameraPosition(Vec3 target, float duration);
    void OnAnimatingChanged(bool state);
    void OnWindowOpened();
    void OnWindowClosed();
    void OnZirur2PendingToStart();

    Inject<IMapManager> _mapManager{this};
    Inject<IMapNodeRenderManager> _mapNodeRenderManager{this};
    Inject<IMapAnimationManager> _mapAnimationManager{this};
    Inject<IMapNodeManager> _mapNodeManager{this};
    Inject<ITimer> _timer{this};
    Inject<ui::IWindowsManager> _windowsManager{this};
    Inject<game::ICamerasManager> _camerasManager{this};
    Inject<ui::InputService> _inputService{this};
    Inject<game::IGameManager> _gameManager{this};

    Handle<MapCameraView> _view;
    bool _isBlockForever = false;
    Sequence _tween;
};

}  // namespace hv::map
