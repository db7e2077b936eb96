/*
 * Adapts the common item view to rockets, radial bombs and colour compasses. A change of layer,
 * order or state arrives as a virtual call; a class sees to its own parts and usually hands the
 * call down through BasePowerUpView to BaseItemView. Awake has to come first, since it finds the
 * glow, rocket halves, sparks and arrow that the other methods dereference. Cleanup brings a used
 * view back to its resting look: orders restored, glow and tail off, rocket halves back in place.
 */
#include "engine/views/PowerUpViews.hpp"

#include "engine/model/GameEntity.hpp"
#include "engine/views/ViewNames.hpp"
#include "platform/particles/ParticleSystem.hpp"

namespace hv::engine {

HV_COMPONENT(BasePowerUpView);
HV_COMPONENT(LineBombView);
HV_COMPONENT(KestruneLineBombView);
HV_COMPONENT(RadialBombView);
HV_COMPONENT(ColorItemView);
HV_COMPONENT(KestruneColorItemView);

namespace {

using States = ItemAnimationsConstants;

constexpr float RotationTime = 0.2f;
constexpr float KestruneRotationTime = 0.4f;
/// Each column's mask has two orders of its own, so that rockets in one row do not show through one another's.
constexpr int MaskOrdersPerColumn = 2;

}  // namespace

// Drops the wrong-tap state here, below the derived classes, so that a name they pass down is
// filtered too. Other names go on unchanged.
void BasePowerUpView::SetAnimation(std::string_view name) {
    if (name != States::WRONG_TAP) BaseItemView::SetAnimation(name);
}

void BasePowerUpView::Cleanup() {
    RestoreOrders();
    SetToMergeGlowVisible(false);
    BaseItemView::Cleanup();
}

void BasePowerUpView::Awake() {
    FindParts(_particles, Object());
    FindPart(_toMergeGlow, Object(), "MergeGlow");
    BaseItemView::Awake();
}

void BasePowerUpView::Describe(Fields<BasePowerUpView>& f) {
    f.Base<BaseItemView>();
    f("toMergeGlow", &BasePowerUpView::_toMergeGlow);
}

// Particles take the same delta as the sprites, which keeps their place in front of or behind
// them.
void BasePowerUpView::SetRenderersOrder(int delta) {
    BaseItemView::SetRenderersOrder(delta);
    ShiftOrders(_particles, delta);
}

void BasePowerUpView::SetRenderersLayer(SortingLayer layer) {
    BaseItemView::SetRenderersLayer(layer);
    SetLayers(_particles, layer);
}

// The tween is started and left to run; code that needs the final angle at once uses
// SetInstantDirection.
void LineBombView::SetDirection(Orientation orientation) { TurnTo(orientation, RotationTime); }

void LineBombView::SetInstantDirection(Orientation orientation) {
    _baseTransform->SetEulerAngles(AnglesOf(orientation));
    _destroyTransform->SetEulerAngles(AnglesOf(orientation));
}

// Leaves out the base class's version, so that the rocket's own object is not switched. The loop
// walks a copy of the child list, which stays valid even if switching a child alters the original.
void LineBombView::SetActiveView(bool active) {
    for (SceneObject* child : std::vector(_baseTransform->Children())) child->SetActive(active);
}

void LineBombView::SetLayer(std::string_view layer) {
    BasePowerUpView::SetLayer(layer);
    SetSortingLayer();
}

// Hands on Order(), read back after the base has taken the new value, and not the raw argument.
void LineBombView::SetOrder(int order) {
    BasePowerUpView::SetOrder(order);
    ValidateRockerLayers(Order());
}

void LineBombView::SetMultiplyOrder(int order) {
    BasePowerUpView::SetMultiplyOrder(order);
    ValidateRockerLayers(order);
}

// ResetRocketPartsPositions is virtual and empty in this class; a derived rocket that moves its
// halves puts them back there.
void LineBombView::Cleanup() {
    BasePowerUpView::Cleanup();
    ResetRocketPartsPositions();
    TailActive(false);
}

// The base object must be found before the two halves, because they are looked up inside it.
void LineBombView::Awake() {
    FindPart(_baseTransform, Object(), "Base");
    FindPart(_partOne, *_baseTransform, "PartOne");
    FindPart(_partTwo, *_baseTransform, "PartTwo");
    FindPart(_destroyTransform, Object(), "Destroy");
    FindPart(_tailTransform, Object(), "Tail");
    BasePowerUpView::Awake();
}

void LineBombView::Describe(Fields<LineBombView>& f) {
    f.Base<BasePowerUpView>();
    f("partOne", &LineBombView::_partOne);
    f("partTwo", &LineBombView::_partTwo);
    f("baseTransform", &LineBombView::_baseTransform);
    f("destroyTransform", &LineBombView::_destroyTransform);
    f("tailTransform", &LineBombView::_tailTransform);
    f("rotationAngle", &LineBombView::_rotationAngle);
    f("rotateTextureGroup", &LineBombView::_rotateTextureGroup);
    f("rotateTextureGroupMask", &LineBombView::_rotateTextureGroupMask);
    f("rotateTexture", &LineBombView::_rotateTexture);
}

// Turns the destroy part at once and the base over time, so a rocket destroyed in mid-turn already
// has its destroy part facing the new way.
Tween LineBombView::TurnTo(Orientation orientation, float seconds) {
    _destroyTransform->SetEulerAngles(AnglesOf(orientation));
    return tween.Rotate(*_baseTransform, AnglesOf(orientation), seconds);
}

// Derives the order of the group and the mask from the texture's own order and the item's column.
// With a texture order of 100, column 3 gives 100 - 2 * 3 = 94, so the mask spans 94 and 93;
// column 4 gives 92 and 91, and the two do not overlap. Without an entity or a position, the order
// passed in is used. Call it after the base has shifted the renderers, since it reads the
// texture's current order.
void LineBombView::ValidateRockerLayers(int order) {
    if (!HasMaskedTexture()) return;
    if (Entity() && Entity()->Has<ItemPositionComponent>())
        order = _rotateTexture->SortingOrder() - MaskOrdersPerColumn * Entity()->Position().x;
    _rotateTextureGroup->SetSortingOrder(order);
    _rotateTextureGroupMask->front.order = order;
    _rotateTextureGroupMask->back.order = order - 1;
}

// Copies the layer from the texture, so the texture must have been given its new layer first, as
// SetLayer does.
void LineBombView::SetSortingLayer() {
    if (!HasMaskedTexture()) return;
    const SortingLayer layer = _rotateTexture->GetSortingLayer();
    _rotateTextureGroup->SetSortingLayer(layer);
    _rotateTextureGroupMask->front.layer = layer;
    _rotateTextureGroupMask->back.layer = layer;
}

// Upright is the zero angle, and so is any orientation but Horizontal, which by default gives 90
// degrees about z.
Vec3 LineBombView::AnglesOf(Orientation orientation) const {
    return orientation == Orientation::Horizontal ? _rotationAngle : Vec3(0);
}

// Waiting to merge is shown by the shine alone: no state is played and the current one goes on.
// Idle and the two destroy states end the shine, while others leave it as it is. Landing has a
// separate state for a horizontal rocket; an upright one, or one without a rocket component, uses
// the plain name.
void KestruneLineBombView::SetAnimation(std::string_view name) {
    if (name == States::TO_MERGE) return ShowShineEffect(true);
    if (IsAnyOf(name, {States::IDLE, States::DESTROY, States::MERGE_DESTROY})) ShowShineEffect(false);
    LineBombView::SetAnimation(name == States::LANDING && IsHorizontal() ? States::LANDING_HORIS : name);
}

// Plays the turning state alongside the tween, which here takes 0.4 seconds and slows towards its
// end, against 0.2 for the plain rocket.
void KestruneLineBombView::SetDirection(Orientation orientation) {
    SetAnimation(orientation == Orientation::Horizontal ? States::ROTATE : States::ROTATE_VERT);
    TurnTo(orientation, KestruneRotationTime).SetEase(Ease::OutQuart);
}

void KestruneLineBombView::ResetRocketPartsPositions() {
    PartOne().SetLocalPosition(_startPartOnePosition);
    PartTwo().SetLocalPosition(_startPartTwoPosition);
}

void KestruneLineBombView::Awake() {
    FindPart(_shineEffect, Object(), "Shine");
    LineBombView::Awake();
    // Read after the base's Awake, which finds the halves, and before anything flies them off;
    // Cleanup returns them to these places.
    _startPartOnePosition = PartOne().LocalPosition();
    _startPartTwoPosition = PartTwo().LocalPosition();
}

void KestruneLineBombView::Describe(Fields<KestruneLineBombView>& f) {
    f.Base<LineBombView>();
    f("shineEffect", &KestruneLineBombView::_shineEffect);
}

bool KestruneLineBombView::IsHorizontal() const {
    const auto* rocket = Entity() ? Entity()->Find<RocketComponent>() : nullptr;
    return rocket && rocket->orientation == Orientation::Horizontal;
}

// The base call switches the main sprite; the sparks are a separate object and would stay behind
// without their own switch.
void RadialBombView::SetActiveView(bool active) {
    BasePowerUpView::SetActiveView(active);
    _goFxSparks->SetActive(active);
}

void RadialBombView::Awake() {
    FindPart(_goFxSparks, Object(), "Sparks");
    BasePowerUpView::Awake();
}

void RadialBombView::Describe(Fields<RadialBombView>& f) {
    f.Base<BasePowerUpView>();
    f("sparks", &RadialBombView::_goFxSparks);
}

void ColorItemView::SetSpriteColor(ElementColors color) {
    if (const Sprite* wheel = _wheels.Find(color)) SetSprite(*wheel);
}

void ColorItemView::Describe(Fields<ColorItemView>& f) {
    f.Base<BasePowerUpView>();
    f("wheels", &ColorItemView::_wheels);
}

// Swaps the arrow to contrast with the wheel: Purple and Red get the blue arrow, and the other
// colours from Blue to Yellow get the red one. Outside that range the arrow stays as it was. The
// check compares enum values, so it relies on the order in which the colours are declared.
void KestruneColorItemView::SetSpriteColor(ElementColors color) {
    ColorItemView::SetSpriteColor(color);
    if (color < ElementColors::Blue || color > ElementColors::Yellow) return;
    SetArrowSprite(color == ElementColors::Purple || color == ElementColors::Red ? _blueArrow : _redArrow);
}

void KestruneColorItemView::Awake() {
    FindPart(_arrowSpriteRenderer, Object(), "Arrow");
    ColorItemView::Awake();
}

void KestruneColorItemView::Describe(Fields<KestruneColorItemView>& f) {
    f.Base<ColorItemView>();
    f("arrow", &KestruneColorItemView::_arrowSpriteRenderer);
    f("blueArrow", &KestruneColorItemView::_blueArrow);
    f("redArrow", &KestruneColorItemView::_redArrow);
}

}  // namespace hv::engine
