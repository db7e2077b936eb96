/*
 * In the Clicks phase the Dispatcher turns touches, then the mouse, then key strokes into calls on
 * components. It keeps one Pointer for each finger from frame to frame: Aim refreshes its
 * position, hit and hover, then Press, Move and Release choose the targets and call them. Targets
 * are found by walking up from the object that was hit, and are kept as handles because a handler
 * can destroy what is called next. The static functions of EventSystem work on the same
 * dispatcher, so a handler can change the selection or switch input off in the middle of a pass.
 */
#include "platform/widgets/events/EventSystem.hpp"

#include <algorithm>
#include <map>

#include "platform/core/Application.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/Frame.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/input/Input.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/canvas/CanvasTree.hpp"
#include "platform/widgets/events/PointerEvents.hpp"

namespace hv {
namespace {

constexpr float MinDragThreshold = 8;
constexpr float DragThresholdOfShortSide = 0.014f;

// The handler interfaces are not related to Component, hence the dynamic_cast; null, disabled and
// inactive components all give null.
template <class Handler>
Handler* AsRunning(Component* component) {
    return component && component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
}

/// The nearest object, from `start` upwards, with a handler that `accepts`.
template <class Handler, class Predicate>
SceneObject* FindTarget(SceneObject* start, Predicate accepts) {
    for (SceneObject* object = start; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            const Handler* handler = AsRunning<Handler>(component.get());
            // One accepting handler is enough to choose the object. Send then calls every running
            // handler of that interface on it.
            if (handler && accepts(*handler)) return object;
        }
    }
    return nullptr;
}

template <class Handler>
SceneObject* FindTarget(SceneObject* start) {
    return FindTarget<Handler>(start, [](const Handler&) { return true; });
}

/// Any handler may destroy the object or add components to it, so they are held by handle.
template <class Handler, class... Parameters, class... Args>
void Send(const Handle<SceneObject>& target, void (Handler::*hook)(Parameters...), const Args&... args) {
    if (!target) return;
    // The receivers are fixed before the first call, so a component that a handler adds does not
    // hear the event that added it.
    std::vector<Handle<Component>> receivers;
    for (const auto& component : target->Components()) {
        if (AsRunning<Handler>(component.get())) receivers.emplace_back(component.get());
    }
    for (const Handle<Component>& receiver : receivers) {
        // Checked again, since an earlier receiver may have disabled or destroyed this one.
        if (Handler* handler = AsRunning<Handler>(receiver.Get())) Console::Guard([&] { (handler->*hook)(args...); });
    }
}

/// One finger, from its press to its release; finger 0 also stands for the mouse in between.
struct Pointer {
    void Hover(SceneObject* hit);
    void Press();
    void Move();
    void Release(bool mayClick);

    PointerEvent event;
    bool isOverUI = false;
    /// The object under it and that object's ancestors.
    std::vector<Handle<SceneObject>> hovered;
    Handle<SceneObject> pressed;
    Handle<SceneObject> clicked;
    Handle<SceneObject> dragged;
    float dragThreshold = 0;
};

void Pointer::Hover(SceneObject* hit) {
    std::vector<Handle<SceneObject>> now;
    for (SceneObject* object = hit; object; object = object->Parent()) now.emplace_back(object);
    // The new list is stored before anything is sent. Objects in both lists hear nothing: going
    // from one button to another in the same panel sends an exit and an enter to the buttons and
    // neither to the panel.
    const std::vector<Handle<SceneObject>> before = std::exchange(hovered, now);
    for (const Handle<SceneObject>& object : before) {
        if (!std::ranges::count(now, object)) Send(object, &IHoverHandler::OnPointerExit, event);
    }
    for (const Handle<SceneObject>& object : now) {
        if (!std::ranges::count(before, object)) Send(object, &IHoverHandler::OnPointerEnter, event);
    }
}

void Pointer::Press() {
    SceneObject* hit = event.hit.Get();
    event.pressPosition = event.position;
    event.pressHit = hit;
    // All three targets are chosen before any handler runs, so what the handlers change does not
    // redirect this press. They may be three different objects.
    pressed = FindTarget<IPressHandler>(hit, std::mem_fn(&IPressHandler::AcceptsPress));
    clicked = FindTarget<IClickHandler>(hit);
    dragged = FindTarget<IDragHandler>(hit, [this](const IDragHandler& handler) {
        // The predicate accepts the first running handler it meets, so the threshold comes from
        // the nearest one, even if an ancestor takes the drag later.
        dragThreshold = handler.UsesDragThreshold() ? EventSystem::DragThreshold() : 0;
        return true;
    });

    // With no ISelectHandler above the hit this passes null, which clears the selection. The old
    // selection hears OnDeselect before the new press is reported.
    EventSystem::Select(FindTarget<ISelectHandler>(hit));
    Send(pressed, &IPressHandler::OnPointerDown, event);
    Send(dragged, &IDragHandler::OnPotentialDrag, event);
}

void Pointer::Move() {
    if (!dragged || event.delta == Vec2(0)) return;
    if (!event.isDragging) {
        if (glm::distance(event.position, event.pressPosition) < dragThreshold) return;
        // Only now are the handlers asked, from the candidate upwards. If none accepts, `dragged`
        // stays null, so this press can no longer become a drag but may still end in a click.
        dragged = FindTarget<IDragHandler>(dragged.Get(), [this](auto& handler) { return handler.AcceptsDrag(event); });
        if (!dragged) return;
        event.isDragging = true;
        // A drag cancels the click unless the same object handles both.
        if (clicked != dragged) clicked = nullptr;
        // The exchange empties `pressed`, so Release does not send a second OnPointerUp.
        if (pressed != dragged) Send(std::exchange(pressed, nullptr), &IPressHandler::OnPointerUp, event);
        Send(dragged, &IDragHandler::OnBeginDrag, event);
    }
    Send(dragged, &IDragHandler::OnDrag, event);
}

void Pointer::Release(bool mayClick) {
    // Decided before OnPointerUp, whose handlers may alter the scene. The finger must lift over
    // the same click target it went down on, though not over the same child.
    const bool isClick = mayClick && clicked && clicked.Get() == FindTarget<IClickHandler>(event.hit.Get());
    Send(std::exchange(pressed, nullptr), &IPressHandler::OnPointerUp, event);
    // Asked after OnPointerUp, so a handler that switches input off there also stops the click.
    if (isClick && EventSystem::IsEnabled()) Send(clicked, &IClickHandler::OnPointerClick, event);
    if (event.isDragging) Send(dragged, &IDragHandler::OnEndDrag, event);
    clicked = nullptr;
    dragged = nullptr;
    // Cleared last, so the click and OnEndDrag still see whether this was a drag.
    event.isDragging = false;
}

class Dispatcher final : public Tracked {
public:
    Dispatcher() { Frame::Subscribe(FramePhase::Clicks, {this, &Dispatcher::Run}); }

    bool isEnabled = true;
    Handle<SceneObject> selected;
    std::map<int, Pointer> pointers;

private:
    void Run();
    Pointer& Aim(int fingerId, Vec2 position, Vec2 delta);
    void Follow(const TouchPoint& touch);
    void FollowMouse();
};

PerRun<Dispatcher> dispatcher;

void Dispatcher::Run() {
    for (const TouchPoint& touch : Input::Touches()) Follow(touch);
    FollowMouse();
    for (const KeyStroke& stroke : Input::KeyStrokes()) {
        // Both the switch and the selection are read anew for each stroke: if a key moves the
        // selection, the remaining strokes go to the new object.
        if (isEnabled) Send(selected, &ISelectHandler::OnKey, stroke);
    }
}

Pointer& Dispatcher::Aim(int fingerId, Vec2 position, Vec2 delta) {
    // The first use of a finger creates its Pointer. A map keeps references valid when entries are
    // added, so the returned one survives another finger's insertion.
    Pointer& pointer = pointers[fingerId];
    pointer.event.fingerId = fingerId;
    pointer.event.position = position;
    pointer.event.delta = delta;
    pointer.event.hit = EventSystem::Raycast(position);
    pointer.isOverUI = static_cast<bool>(pointer.event.hit);
    // While input is off this hovers over nothing, so the objects hovered before get their
    // OnPointerExit; `isOverUI` is still kept up to date.
    pointer.Hover(isEnabled ? pointer.event.hit.Get() : nullptr);
    return pointer;
}

void Dispatcher::Follow(const TouchPoint& touch) {
    Pointer& pointer = Aim(touch.fingerId, touch.position, touch.deltaPosition);
    // This runs each frame while a finger stays down with input off. The first call empties the
    // handles, so later ones send nothing.
    if (!isEnabled) return pointer.Release(false);
    if (touch.phase == TouchPhase::Began) return pointer.Press();
    pointer.Move();
    if (touch.IsLifted()) {
        pointer.Release(touch.phase == TouchPhase::Ended);
        // A lifted finger is over nothing any more, so whatever it hovered hears an exit.
        pointer.Hover(nullptr);
    }
}

void Dispatcher::FollowMouse() {
    if (Input::IsHovering()) Aim(0, Input::MousePosition(), Vec2(0));
    if (!isEnabled || Input::WheelDelta() == Vec2(0)) return;
    const Vec2 position = Input::MousePosition();
    // The wheel has an event of its own, so its notches do not mix with the movement kept in the
    // pointer of finger 0.
    const PointerEvent event{.position = position, .delta = Input::WheelDelta(), .hit = EventSystem::Raycast(position)};
    Send(FindTarget<IWheelHandler>(event.hit.Get()), &IWheelHandler::OnWheel, event);
}

}  // namespace

// Reaching the dispatcher is the whole purpose, since its constructor subscribes Run to the frame.
void EventSystem::Start() { *dispatcher; }

bool EventSystem::IsEnabled() { return dispatcher->isEnabled; }

void EventSystem::SetEnabled(bool enabled) { dispatcher->isEnabled = enabled; }

bool EventSystem::IsPointerOverUI(int fingerId) {
    const auto touches = Input::Touches();
    if (std::ranges::count(touches, fingerId, &TouchPoint::fingerId)) return dispatcher->pointers[fingerId].isOverUI;
    return Raycast(Input::MousePosition()) != nullptr;
}

SceneObject* EventSystem::Raycast(Vec2 screenPoint) {
    const std::vector<SceneObject*> hits = CanvasTree::Get().Raycast(screenPoint, 1);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<SceneObject*> EventSystem::RaycastAll(Vec2 screenPoint) {
    return CanvasTree::Get().Raycast(screenPoint, SIZE_MAX);
}

SceneObject* EventSystem::Selected() { return dispatcher->selected.Get(); }

void EventSystem::Select(SceneObject* object) {
    if (object == Selected()) return;
    // Held by handle, because OnDeselect may destroy the object about to be selected.
    const Handle<SceneObject> next = object;
    Send(std::exchange(dispatcher->selected, next), &ISelectHandler::OnDeselect);
    // The new selection is already stored when OnDeselect runs. If that handler selects something
    // else, this object is no longer current and must not hear OnSelect.
    if (dispatcher->selected == next) Send(next, &ISelectHandler::OnSelect);
}

// A short side of 1080 pixels gives about 15; below about 571 pixels the minimum of 8 applies.
float EventSystem::DragThreshold() {
    const auto shortSide = static_cast<float>(std::min(Screen::Width(), Screen::Height()));
    return std::max(MinDragThreshold, shortSide * DragThresholdOfShortSide);
}

}  // namespace hv
