#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/base/TweenWrapper.hpp"
#include "engine/views/IItemView.hpp"
#include "engine/views/ViewParts.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace hv {
class Animator;
}

namespace hv::engine {

class GameEntity;
class ParticleAnimatorComponent;

/// Draws one board element or flying item. The board's logic drives it through these properties alone.
/// docs/board-views.md says what the template of each class holds.
class BaseItemView : public Component, public IItemView {
public:
    /// The linked entity; null while the view is in its pool.
    GameEntity* Entity() const { return _entity; }
    void SetEntityLink(GameEntity* entity) { _entity = entity; }
    /// Null when the template has none.
    ParticleAnimatorComponent* ParticleAnimator() const { return _particleAnimatorComponent.Get(); }
    /// The child that flies in place of the whole view; null when the template names none.
    SceneObject* AnimationObj() const { return _animationObj.Get(); }
    SpriteRenderer& GetSpriteRenderer() const { return *_spriteRenderer; }

    SceneObject& GameObject() const final { return Object(); }
    SceneObject* Parent() const final { return Object().Parent(); }
    void SetParent(SceneObject* parent) final { Object().SetParent(parent); }
    Vec3 Position() const final { return Object().Position(); }
    void SetPosition(Vec3 position) final { Object().SetPosition(position); }
    Vec3 LocalPosition() const final { return Object().LocalPosition(); }
    void SetLocalPosition(Vec3 position) final { Object().SetLocalPosition(position); }
    Vec3 Scale() const final { return Object().LocalScale(); }
    void SetScale(Vec3 scale) final { Object().SetLocalScale(scale); }
    Vec3 Rotation() const final { return Object().LocalEulerAngles(); }
    void SetRotation(Vec3 degrees) final { Object().SetLocalEulerAngles(degrees); }

    virtual void SetActive(bool active) { Object().SetActive(active); }
    /// Shows or hides only the main sprite.
    virtual void SetActiveView(bool active) { _spriteRenderer->SetEnabled(active); }
    const Sprite& GetSprite() const override { return _spriteRenderer->sprite; }
    void SetSprite(Sprite sprite) override { _spriteRenderer->sprite = std::move(sprite); }
    Color GetColor() const final { return _spriteRenderer->color; }
    void SetColor(Color color) final { _spriteRenderer->color = color; }

    std::string_view Layer() const override { return _spriteRenderer->GetSortingLayer().Name(); }
    void SetLayer(std::string_view layer) override;
    /// The main sprite's order, which is ten times what SetOrder was given.
    int Order() const override { return _spriteRenderer->SortingOrder(); }
    /// The other sprites keep their offsets from the main one as long as the orders are 0 or below.
    void SetOrder(int order) override;
    /// Sets the main sprite's order as it is given.
    virtual void SetMultiplyOrder(int order);
    /// Shifts everything but the main sprite.
    void SetRenderersOrderDirect(int delta) { SetRenderersOrder(delta); }

    /// The state that was last asked for, as the view's class rewrote its name.
    const std::string& Animation() const override { return _animation; }
    const std::string& CurrentAnimation() const { return _animation; }
    /// Plays a state, unless the view is inactive; an empty name stops the animator. A state that the template
    /// lacks leaves the look alone and has no length.
    void SetAnimation(std::string_view name) override;
    /// Where in a state, as a share of its length, it begins when asked for by name.
    virtual float GetNormalizedTime(std::string_view) const { return 0; }
    /// Plays a state, by its own name, from somewhere in its first two loops.
    void PlayRandomAnimationFrame(std::string_view name);
    void ResetAnimation();
    /// From the start of a state until its length has passed.
    bool IsAnimationPlay() const { return _isAnimationPlay; }
    float AnimationLength() const final;
    float AnimationSpeed() const final;
    void SetAnimationSpeed(float speed) final { SetSpeed(speed); }
    void SetSpeed(float speed);

    /// Fades the view by the share of it that lies within the board, so that what falls in from above seems to come
    /// out of the board's edge. At 1 its sprites have the alpha that its logic and clips gave them.
    void SetShareWithinBoard(float share);

    /// Ends what the view is doing, and shows it idle.
    virtual void Cleanup();
    /// Undoes what its last user did to sprites, orders and speed, so that the pool hands it out as new.
    virtual void RestoreLook();

    void Awake() override;

    /// mainSprite, animator, particleAnimator, animationObj.
    static void Describe(Fields<BaseItemView>& f);

protected:
    static constexpr int DeltaOrderInLayer = 10;

    static bool IsAnyOf(std::string_view name, std::initializer_list<std::string_view> names);

    virtual void SetRenderersOrder(int delta) { ShiftOrders(_childRenderers, delta); }
    virtual void SetRenderersLayer(SortingLayer layer) { SetLayers(_childRenderers, layer); }
    /// Puts every renderer of the template back in the layer and order that it began with.
    void RestoreOrders();

    Handle<SpriteRenderer> _spriteRenderer;
    /// Every other sprite of the template.
    Parts<SpriteRenderer> _childRenderers;
    Handle<Animator> _animator;
    TweenWrapper tween;

private:
    struct FirstPlace {
        Handle<Renderer> renderer;
        SortingPlace place;
    };

    void FindMainParts();
    void CacheChildRenderers();
    void InitOrder();
    void PlayFrom(std::string_view name, float normalizedTime);

    Handle<ParticleAnimatorComponent> _particleAnimatorComponent;
    Handle<SceneObject> _animationObj;
    GameEntity* _entity = nullptr;
    struct Unfaded {
        Handle<SpriteRenderer> renderer;
        float alpha;
    };

    std::vector<FirstPlace> _firstPlaces;
    /// The alphas from before the fading; empty while the view is wholly within the board.
    std::vector<Unfaded> _unfaded;
    Sprite _firstSprite;
    Color _firstColor;
    float _firstSpeed = 1;
    std::string _animation;
    bool _isAnimationPlay = false;
    bool _isStateMissing = false;
};

}  // namespace hv::engine
