/*
 * Turns the plain state names a view is asked for into the ones its clips use, mostly by adding
 * the layer count. A request climbs the class chain: the view first applies its own prefix, suffix
 * or exception, then GradationElementBaseView numbers the plain names it knows. The pinata also
 * runs a chain of rotation tweens beside its clips. The cage and the clay hold a second view as a
 * preview, whose sorting order follows theirs and which they let go of in Cleanup.
 */
#include "engine/views/LayeredViews.hpp"

#include <algorithm>

#include "engine/views/StatefulViews.hpp"
#include "engine/views/ViewNames.hpp"
#include "platform/core/Random.hpp"
#include "platform/particles/ParticleSystem.hpp"

namespace hv::engine {

HV_COMPONENT(GradationElementBaseView);
HV_COMPONENT(ButterflyView);
HV_COMPONENT(ColoredCrateView);
HV_COMPONENT(FireworksView);
HV_COMPONENT(GiantPinataView);
HV_COMPONENT(SuitcaseView);
HV_COMPONENT(ClockView);
HV_COMPONENT(BoxOfSweetsView);
HV_COMPONENT(CageView);
HV_COMPONENT(ClayView);

namespace {

using States = ItemAnimationsConstants;

constexpr int PinataFinalVariants = 5;
constexpr std::string_view PinataFreshState = "Idle2";
constexpr int CagePreviewOffset = -5;
constexpr int ClayPreviewOffset = 2;

}  // namespace

// Only these four exact names get the count: with Gradation 2, "Idle" becomes "Idle2". Any other
// name passes unchanged, which lets subclasses hand up a finished name.
void GradationElementBaseView::SetAnimation(std::string_view name) {
    const bool isLayered = IsAnyOf(name, {States::IDLE, States::WRONG_TAP, States::DESTROY, States::LANDING});
    BaseItemView::SetAnimation(isLayered ? Numbered(name) : name);
}

// These two states take an underscore before the count: with Gradation 1, "Destroy" becomes
// "Destroy_1", which the base doesn't recognise and so doesn't number again.
void ButterflyView::SetAnimation(std::string_view name) {
    const bool isJoined = IsAnyOf(name, {States::WRONG_TAP, States::DESTROY});
    GradationElementBaseView::SetAnimation(isJoined ? Numbered(std::string(name) + "_") : name);
}

void ColoredCrateView::Describe(Fields<ColoredCrateView>& f) {
    f.Base<BaseItemView>();
    f("animationSprites", &ColoredCrateView::_animationSprites);
}

void FireworksView::Describe(Fields<FireworksView>& f) {
    f.Base<BaseItemView>();
    f("rocketsStartPositions", &FireworksView::_rocketsStartPositions);
}

void GiantPinataView::SetAnimation(std::string_view name) {
    if (name == States::DESTROY) return PlayDestroy();
    // Idle and wrong-tap requests below zero layers are dropped, which also keeps a negative index
    // out of _animationGradation.
    if (Gradation < 0 && IsAnyOf(name, {States::IDLE, States::WRONG_TAP})) return;
    GradationElementBaseView::SetAnimation(name);
    if (name != States::IDLE) return;
    // Kept apart from Gradation because the rotation's completion callback reads it later and must
    // find the count that the playing state belongs to.
    _animationGradation = Gradation;
    RunRotation(Rotations().idleRotation);
}

void GiantPinataView::Cleanup() {
    // The tweens go first: an idle rotation restarts itself on completion and would turn the
    // levers again after the reset.
    tween.KillAll();
    _leversTransform->SetEulerAngles(Vec3(0));
    // Without the flag, a view that never lost its last layer would have its orders lowered by
    // 1000 here.
    if (std::exchange(_areLeversLifted, false)) SetLeversLayer(LayerConstants::Default, -UpperSortingOrder);
    ResetAnimation();
    GradationElementBaseView::SetAnimation(PinataFreshState);
}

void GiantPinataView::Awake() {
    FindPart(_leversTransform, Object(), "Levers");
    FindParts(_leversSprites, *_leversTransform);
    FindParts(_particleSystemsRenderers, Object());
    GradationElementBaseView::Awake();
}

void GiantPinataView::Describe(Fields<GiantPinataView>& f) {
    f.Base<BaseItemView>();
    f("leversTransform", &GiantPinataView::_leversTransform);
    f("rotationData", &GiantPinataView::_rotationData);
}

void GiantPinataView::SetRenderersOrder(int delta) {
    GradationElementBaseView::SetRenderersOrder(delta);
    ShiftOrders(_particleSystemsRenderers, delta);
}

// Builds the full state name itself. With Gradation 2 it plays "Destroy2"; at 0 or below it lifts
// the levers and appends a random variant, so variant 3 gives "Destroy03".
void GiantPinataView::PlayDestroy() {
    _animationGradation = std::max(Gradation, 0);
    std::string state = States::DESTROY + std::to_string(_animationGradation);
    if (_animationGradation == 0) {
        if (!std::exchange(_areLeversLifted, true)) SetLeversLayer(LayerConstants::PowerUpEffect, UpperSortingOrder);
        state += std::to_string(Random::Range(0, PinataFinalVariants));
    }
    GradationElementBaseView::SetAnimation(state);
    RunRotation(Rotations().destroyRotation);
}

// Orders are shifted, not set, so the pieces keep their order among themselves and a call with the
// negated offset restores them.
void GiantPinataView::SetLeversLayer(SortingLayer layer, int additionalSortingOrder) {
    ShiftOrders(_leversSprites, additionalSortingOrder);
    SetLayers(_leversSprites, layer);
    ShiftOrders(_particleSystemsRenderers, additionalSortingOrder);
    SetLayers(_particleSystemsRenderers, layer);
}

// A count beyond the configured data yields an empty pair, which RunRotation takes as no rotation.
GradationRotationAnimation GiantPinataView::Rotations() const {
    return _animationGradation < std::ssize(_rotationData) ? _rotationData[_animationGradation]
                                                           : GradationRotationAnimation();
}

// Replaces the turn that is running. On completion it starts the idle rotation for
// _animationGradation, so a destroy turn flows into idling and an idle turn repeats itself; an
// absent entry ends the chain and leaves the levers at their current angle.
void GiantPinataView::RunRotation(const std::optional<RotationAnimationData>& animationData) {
    tween.Kill(*_leversTransform);
    if (!animationData) return;
    const Vec3 angles{0, 0, animationData->targetAngle};
    tween.Rotate(*_leversTransform, angles, animationData->duration, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .SetEase(animationData->ease)
        .OnComplete({this, [this] { RunRotation(Rotations().idleRotation); }});
}

void SuitcaseView::SetOrder(int order) {
    _spriteRenderer->SetSortingOrder(order);
    SetOrders(_destroyEffects, order + 1);
}

void SuitcaseView::Awake() {
    FindParts(_destroyEffects, Object());
    GradationElementBaseView::Awake();
}

void SuitcaseView::Describe(Fields<SuitcaseView>& f) {
    f.Base<BaseItemView>();
    f("destroyEffects", &SuitcaseView::_destroyEffects);
}

void ClockView::SetGradation(int gradation) { _gradation = std::clamp(gradation, 0, 1); }

void ClockView::SetAnimation(std::string_view name) {
    const bool isLayered = IsAnyOf(name, {States::IDLE, States::WRONG_TAP, States::LANDING});
    BaseItemView::SetAnimation(isLayered ? std::string(name) + std::to_string(_gradation) : name);
}

void BoxOfSweetsView::Describe(Fields<BoxOfSweetsView>& f) {
    f.Base<BaseItemView>();
    f("gradations", &BoxOfSweetsView::_gradations);
}

// Sets no sorting order: the preview gets one at the next SetOrder.
void CageView::SetPreviewElement(BaseItemView& previewElement) {
    PlaceUnder(previewElement.Object(), *_previewContainer);
    _previewElement = previewElement;
}

void CageView::DetachPreviewElement() {
    if (_previewElement) _previewElement->Object().DestroyImmediate();
}

void CageView::SetOrder(int order) {
    BaseItemView::SetOrder(order);
    // With Order() at 20 the preview goes to 15, behind the bars.
    if (_previewElement) _previewElement->SetMultiplyOrder(Order() + CagePreviewOffset);
}

void CageView::SetAnimation(std::string_view name) {
    if (name != States::IDLE) BaseItemView::SetAnimation(name);
}

void CageView::Cleanup() {
    BaseItemView::Cleanup();
    DetachPreviewElement();
}

void CageView::Awake() {
    FindPart(_previewContainer, Object(), "Preview");
    BaseItemView::Awake();
}

void CageView::Describe(Fields<CageView>& f) {
    f.Base<BaseItemView>();
    f("previewContainer", &CageView::_previewContainer);
}

void ClayView::SetPreviewElement(BaseItemView& elementView, ElementTypes) {
    elementView.SetLayer(LayerConstants::Default);
    PlaceUnder(elementView.Object(), *_previewContainer);
    elementView.Object().SetActive(true);
    _previewElement = elementView;
}

void ClayView::DisableTile() {
    ForEachPart(_tiles, [](SceneObject& tile) { tile.SetActive(false); });
}

void ClayView::SetOrder(int order) {
    GradationElementBaseView::SetOrder(order);
    if (_previewElement) _previewElement->SetMultiplyOrder(Order() + ClayPreviewOffset);
}

// Landing is dropped. Idle and wrong-tap take the type in front: "ClayEmpty" with Gradation 1
// gives "ClayEmptyIdle1". Destroy gets no prefix and is numbered by the base.
void ClayView::SetAnimation(std::string_view name) {
    if (name == States::LANDING) return;
    GradationElementBaseView::SetAnimation(IsAnyOf(name, {States::IDLE, States::WRONG_TAP}) ? _type + Numbered(name)
                                                                                            : name);
}

void ClayView::Cleanup() {
    GradationElementBaseView::Cleanup();
    DisableTile();
    // The handle is emptied in either case, so a later SetOrder can't reach a preview that this
    // view no longer holds.
    const Handle<BaseItemView> preview = std::exchange(_previewElement, nullptr);
    if (preview && !preview.As<PrefabItemView>()) preview->Object().DestroyImmediate();
}

void ClayView::Awake() {
    FindPart(_previewContainer, Object(), "Preview");
    // Filled in enum order, because Tile() uses the enum value as the index into _tiles.
    for (const ClayTile tile : EnumValues<ClayTile>()) FindPart(_tiles.emplace_back(), Object(), EnumName(tile));
    GradationElementBaseView::Awake();
}

void ClayView::Describe(Fields<ClayView>& f) {
    f.Base<BaseItemView>();
    f("previewContainer", &ClayView::_previewContainer);
    f("type", &ClayView::_type);
}

}  // namespace hv::engine
