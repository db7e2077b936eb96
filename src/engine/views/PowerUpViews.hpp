#pragma once

#include "engine/model/BoardEnums.hpp"
#include "engine/model/ElementTypes.hpp"
#include "engine/views/BaseItemView.hpp"
#include "platform/core/OrderedMap.hpp"

namespace hv {
class ParticleSystem;
}

namespace hv::engine {

/// A power-up: its particles follow its layer and order, it glows while it waits to merge, and no tap on it is wrong.
class BasePowerUpView : public BaseItemView {
public:
    bool ToMergeGlowVisible() const { return _toMergeGlow->ActiveSelf(); }
    void SetToMergeGlowVisible(bool visible) { _toMergeGlow->SetActive(visible); }

    void SetAnimation(std::string_view name) override;
    void Cleanup() override;
    void Awake() override;

    /// toMergeGlow.
    static void Describe(Fields<BasePowerUpView>& f);

protected:
    void SetRenderersOrder(int delta) override;
    void SetRenderersLayer(SortingLayer layer) override;

private:
    Parts<ParticleSystem> _particles;
    Handle<SceneObject> _toMergeGlow;
};

/// A rocket of two halves, drawn upright and turned by a quarter when it is horizontal.
class LineBombView : public BasePowerUpView {
public:
    /// How far the halves fly.
    virtual float FlyingDistance() const { return 20; }
    SceneObject& PartOne() const { return *_partOne; }
    SceneObject& PartTwo() const { return *_partTwo; }
    SceneObject& BaseTransform() const { return *_baseTransform; }
    SceneObject& DestroyTransform() const { return *_destroyTransform; }
    void TailActive(bool active) { _tailTransform->SetActive(active); }

    /// Turns the rocket with a tween.
    virtual void SetDirection(Orientation orientation);
    void SetInstantDirection(Orientation orientation);
    virtual void ResetRocketPartsPositions() {}

    /// Both switch the children of the base; the view's own object stays active.
    void SetActive(bool active) override { SetActiveView(active); }
    void SetActiveView(bool active) override;
    void SetLayer(std::string_view layer) override;
    void SetOrder(int order) override;
    void SetMultiplyOrder(int order) override;
    void Cleanup() override;
    void Awake() override;

    /// partOne, partTwo, baseTransform, destroyTransform, tailTransform, rotationAngle, and for a masked texture:
    /// rotateTextureGroup, rotateTextureGroupMask, rotateTexture.
    static void Describe(Fields<LineBombView>& f);

protected:
    Tween TurnTo(Orientation orientation, float seconds);
    /// These keep the masked texture's group and mask with the texture.
    virtual void ValidateRockerLayers(int order);
    virtual void SetSortingLayer();

private:
    Vec3 AnglesOf(Orientation orientation) const;
    bool HasMaskedTexture() const { return _rotateTextureGroup && _rotateTextureGroupMask && _rotateTexture; }

    Handle<SceneObject> _partOne;
    Handle<SceneObject> _partTwo;
    Handle<SceneObject> _baseTransform;
    Handle<SceneObject> _destroyTransform;
    Handle<SceneObject> _tailTransform;
    Handle<SortingGroup> _rotateTextureGroup;
    Handle<SpriteMask> _rotateTextureGroupMask;
    Handle<SpriteRenderer> _rotateTexture;
    Vec3 _rotationAngle{0, 0, 90};
};

/// The game's rocket: it has states of its own for turning and landing, and shines while it waits to merge.
class KestruneLineBombView : public LineBombView {
public:
    void ShowShineEffect(bool visible) { _shineEffect->SetActive(visible); }

    void SetAnimation(std::string_view name) override;
    void SetDirection(Orientation orientation) override;
    void ResetRocketPartsPositions() override;
    void Awake() override;

    /// shineEffect.
    static void Describe(Fields<KestruneLineBombView>& f);

protected:
    void ValidateRockerLayers(int) override {}
    void SetSortingLayer() override {}

private:
    bool IsHorizontal() const;

    Handle<SceneObject> _shineEffect;
    Vec3 _startPartOnePosition{0};
    Vec3 _startPartTwoPosition{0};
};

class RadialBombView : public BasePowerUpView {
public:
    /// Both switch the main sprite and the sparks; the view's own object stays active.
    void SetActive(bool active) override { SetActiveView(active); }
    void SetActiveView(bool active) override;
    void Awake() override;

    /// sparks.
    static void Describe(Fields<RadialBombView>& f);

private:
    Handle<SceneObject> _goFxSparks;
};

/// The colour compass.
class ColorItemView : public BasePowerUpView {
public:
    /// Changes nothing for a colour without a wheel.
    virtual void SetSpriteColor(ElementColors color);

    /// wheels.
    static void Describe(Fields<ColorItemView>& f);

private:
    OrderedMap<ElementColors, Sprite> _wheels;
};

/// The game's compass, whose arrow is of a colour that stands out from the wheel.
class KestruneColorItemView : public ColorItemView {
public:
    void SetSpriteColor(ElementColors color) override;
    void SetArrowSprite(Sprite sprite) { _arrowSpriteRenderer->sprite = std::move(sprite); }
    void Awake() override;

    /// arrow, blueArrow, redArrow.
    static void Describe(Fields<KestruneColorItemView>& f);

private:
    Handle<SpriteRenderer> _arrowSpriteRenderer;
    Sprite _blueArrow;
    Sprite _redArrow;
};

}  // namespace hv::engine
