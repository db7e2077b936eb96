#pragma once

#include "framework/injection/Inject.hpp"
#include "platform/core/Delegate.hpp"
#include "platform/core/Math.hpp"

namespace hv {
class Button;
class Component;
class SceneObject;
class SpriteRenderer;
class Tween;
}  // namespace hv

namespace hv::tutorials {

/// Keeps what the steps of a tutorial put on screen or changed, and takes it all away or back at once.
class ITutorialCleanupManager : public virtual Injectable {
public:
    /// Remembers whether the button was interactable; the first state remembered holds.
    virtual void AddForCleanup(Button& item, bool active) = 0;
    /// Remembers whether the renderer was drawn grey before a tutorial greyed it; the first state holds.
    virtual void AddForCleanup(SpriteRenderer& item, bool grey) = 0;
    virtual void AddForCleanup(SceneObject& item) = 0;
    /// A component that a step added, to be taken off again.
    virtual void AddForCleanup(Component& item) = 0;
    virtual void AddForCleanup(const Tween& item) = 0;
    /// Runs once, at the next clean-up: a step's way of taking down what it set up, such as a mediator.
    virtual void AddForCleanup(Callback undo) = 0;

    /// Gives the element in that cell its own look back; the memories stay.
    virtual void CleanupItem(Vec2 cell) = 0;
    /// Gives the button its remembered state back and forgets it.
    virtual void CleanupItem(Button& item) = 0;
    /// Destroys, kills, undoes and restores everything remembered, and forgets it.
    virtual void CleanUp() = 0;
};

}  // namespace hv::tutorials
