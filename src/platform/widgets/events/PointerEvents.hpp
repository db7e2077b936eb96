#pragma once

#include "platform/core/Math.hpp"
#include "platform/core/Tracked.hpp"

// What a component implements to hear from the EventSystem. An event goes to the nearest object, from the one that
// was hit upwards, that has an enabled component with the interface, and to every such component there.
namespace hv {

class SceneObject;
struct KeyStroke;

/// Positions are screen pixels from the bottom left.
struct PointerEvent {
    int fingerId = 0;
    Vec2 position{0};
    /// Since the last frame; for the wheel, its notches.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// The topmost UI object under the pointer, now and when it was pressed.
    Handle<SceneObject> hit;
    Handle<SceneObject> pressHit;
    bool isDragging = false;
};

class IPressHandler {
public:
    /// False leaves the press to an ancestor.
    virtual bool AcceptsPress() const { return true; }
    virtual void OnPointerDown(const PointerEvent& event) {}
    /// Also when another object takes the pointer over for a drag, or input is switched off.
    virtual void OnPointerUp(const PointerEvent& event) {}

protected:
    ~IPressHandler() = default;
};

class IClickHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~IClickHandler() = default;
};

/// Unlike the others, this reaches the object that was hit and all its ancestors, with a button held or not.
class IHoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& event) {}
    virtual void OnPointerExit(const PointerEvent& event) {}

protected:
    ~IHoverHandler() = default;
};

class IDragHandler {
public:
    /// Asked once the pointer has moved far enough. False leaves the drag to an ancestor.
    virtual bool AcceptsDrag(const PointerEvent& event) const { return true; }
    /// False starts the drag at the first movement.
    virtual bool UsesDragThreshold() const { return true; }
    /// A press that may become a drag.
    virtual void OnPotentialDrag(const PointerEvent& event) {}
    virtual void OnBeginDrag(const PointerEvent& event) {}
    virtual void OnDrag(const PointerEvent& event) {}
    virtual void OnEndDrag(const PointerEvent& event) {}

protected:
    ~IDragHandler() = default;
};

class IWheelHandler {
public:
    virtual void OnWheel(const PointerEvent& event) = 0;

protected:
    ~IWheelHandler() = default;
};

/// An object is selected from a press on it until a press elsewhere, and gets the keys meanwhile.
class ISelectHandler {
public:
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    virtual void OnKey(const KeyStroke& stroke) {}

protected:
    ~ISelectHandler() = default;
};

/// Lets taps through parts of its object and of everything below it.
class IRaycastFilter {
public:
    virtual bool CatchesPoint(Vec2 screenPoint, Vec2 worldPoint) const = 0;

protected:
    ~IRaycastFilter() = default;
};

}  // namespace hv
