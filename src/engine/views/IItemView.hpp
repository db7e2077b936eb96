/*
 * Splits what can be done to an element's view into four small interfaces, for its place in the
 * scene, its transform, its sprite and its animation, and joins them in IItemView. Code that needs
 * one aspect can take just that interface.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/render/SortingLayer.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/SceneObject.hpp"

// What the board's logic may do to the view of an element, whatever its class.
namespace hv::engine {

class IView {
public:
    // A reference, so a view must have its object whenever this is called, while Parent returns a
    // pointer and can express that there is none.
    virtual SceneObject& GameObject() const = 0;
    virtual SceneObject* Parent() const = 0;
    /// Keeps the world position.
    virtual void SetParent(SceneObject* parent) = 0;

protected:
    // Protected and not virtual: nobody can delete a view through this interface, so its lifetime
    // stays with whoever holds the concrete object.
    ~IView() = default;
};

class IItemTransformView {
public:
    virtual Vec3 LocalPosition() const = 0;
    virtual void SetLocalPosition(Vec3 position) = 0;
    virtual Vec3 Position() const = 0;
    virtual void SetPosition(Vec3 position) = 0;
    virtual Vec3 Scale() const = 0;
    virtual void SetScale(Vec3 scale) = 0;
    /// Local Euler angles.
    virtual Vec3 Rotation() const = 0;
    // Takes local Euler angles, as Rotation returns them, so a value read there can be written
    // back here.
    virtual void SetRotation(Vec3 degrees) = 0;

protected:
    ~IItemTransformView() = default;
};

class IItemSpriteView {
public:
    virtual const Sprite& GetSprite() const = 0;
    virtual void SetSprite(Sprite sprite) = 0;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
    // The result does not own its text; copy it to keep it beyond the view's next change.
    virtual std::string_view Layer() const = 0;
    virtual void SetLayer(std::string_view layer) = 0;
    virtual int Order() const = 0;
    virtual void SetOrder(int order) = 0;

protected:
    ~IItemSpriteView() = default;
};

class IItemAnimatorView {
public:
    virtual const std::string& Animation() const = 0;
    virtual void SetAnimation(std::string_view name) = 0;
    virtual float AnimationSpeed() const = 0;
    virtual void SetAnimationSpeed(float speed) = 0;
    virtual float AnimationLength() const = 0;

protected:
    ~IItemAnimatorView() = default;
};

/// The view of an element, as its logic handles it.
class IItemView : public IView, public IItemTransformView, public IItemSpriteView, public IItemAnimatorView {
protected:
    ~IItemView() = default;
};

}  // namespace hv::engine
