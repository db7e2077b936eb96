#pragma once

#include <string>
#include "platform/render/Sprite.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::engine {

class GameEntity;
class ParticleAnimatorComponent;

/// Draws one board element or flying item. The board's logic drives it through these properties alone.
class BaseItemView : public Component {
public:
    /// The linked entity; null while the view is in its pool.
    GameEntity* Entity() const;
    /// Null when the template has none.
    ParticleAnimatorComponent* ParticleAnimator() const;

    /// The child that flies to a goal in place of the whole view; null when the template names none.
    SceneObject* AnimationObj() const;

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Vec3 Scale() const;
    void SetScale(Vec3 scale);

    virtual void SetActive(bool active);
    /// Shows or hides only the main sprite.
    virtual void SetActiveView(bool active);
    virtual void SetSprite(Sprite sprite);
    virtual void SetLayer(std::string_view layer);

    /// The main sprite's order, which is ten times what SetOrder was given.
    int Order() const;
    virtual void SetOrder(int order);
    /// Sets the main sprite's order as it is given.
    virtual void SetMultiplyOrder(int order);
    virtual void SetRenderersOrderDirect(int delta);

    /// The state that was last played, as the view's class rewrote its name.
    const std::string& Animation() const;
    virtual void SetAnimation(std::string_view name);
    bool IsAnimationPlay() const;
    float AnimationLength() const;
};

}  // namespace hv::engine
