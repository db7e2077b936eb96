/*
 * Shows a log as a head and a row of pooled parts on a slider under a mask, and shortens it by
 * sliding the row along its local x axis. SetDirection comes first, since SetGradation builds the
 * row with the sprite and orientation chosen there. DecreaseGradation then starts a routine that
 * calls Move once a frame: a short push forward, then the slide back. FinishMove links these
 * stages, takes up decreases that arrived meanwhile and at the end returns the hidden parts to
 * their factory.
 */
#include "engine/views/KestruneLogView.hpp"

#include <algorithm>
#include <cmath>

#include "engine/base/Config.hpp"
#include "engine/views/ViewNames.hpp"
#include "platform/core/Time.hpp"
#include "platform/scene/ComponentPoolFactory.hpp"

namespace hv::engine {

HV_COMPONENT(KestruneLogView);

namespace {

using States = ItemAnimationsConstants;

constexpr float VerticalPartRotation = 270;
/// With its last part, the head goes too, and far enough to be hidden.
constexpr int ExtraCellsOfLastSlide = 2;
/// Closer than this to its target, the slide has arrived.
constexpr float ReachedDistance = 1e-5f;

float CellWidth() { return Config::Instance().WidthCell; }

}  // namespace

void KestruneLogView::SetDirection(Direction direction) {
    _direction = direction;
    _orientation =
        direction == Direction::Left || direction == Direction::Right ? Orientation::Horizontal : Orientation::Vertical;
    _horizontalBase->SetActive(IsHorizontal());
    _horizontalHead->Object().SetActive(IsHorizontal());
    _verticalBase->SetActive(!IsHorizontal());
    _verticalHead->Object().SetActive(!IsHorizontal());

    const auto entry = std::ranges::find(_directionSettings, direction, &DirectionSettings::direction);
    // A direction without an entry falls back to default settings instead of keeping those of the
    // previous direction.
    const DirectionSettings settings = entry == _directionSettings.end() ? DirectionSettings() : *entry;
    _partSprite = settings.partSprite;
    _logContainer->SetEulerAngles(settings.containerRotation);
    _logContainer->SetLocalPosition(settings.containerPosition);
    SceneObject& base = IsHorizontal() ? *_horizontalBase : *_verticalBase;
    base.SetEulerAngles(settings.baseRotation);
    base.SetLocalPosition(settings.basePosition);
    UpdateContainersPositions();
}

// Adds to the parts already held, so a reused view needs Cleanup first. With a count of 3 and a
// cell width of 1, the parts stand at -1, 0 and 1 and the head at 2. The row runs along x for
// every direction, because the container carries the rotation.
void KestruneLogView::SetGradation(int count) {
    for (int i = 0; i < count; ++i) {
        BaseItemView* part = _partPrefabFactory->Get<BaseItemView>();
        if (!part) break;
        part->SetSprite(_partSprite);
        part->SetLocalPosition({CellWidth() * (i - 1), 0, 0});
        part->SetRotation({0, 0, IsHorizontal() ? 0 : VerticalPartRotation});
        _parts.emplace_back(part);
    }
    MatchPartsToHead();
    Head().Object().SetLocalPosition(Vec3(CellWidth() * (count - 1), 0, 0));
    UpdateMaskSize();
    SetAnimation(States::IDLE);
}

// Expects the count the log began with, not the current one, as cells already taken off are
// subtracted here. From 5 to 3 gives 2; a later call from 5 to 2 gives 5 - 2 - 2 = 1. From 5
// straight to 0 gives 5 + 2 = 7. During a move only this number changes, and FinishMove picks it
// up.
float KestruneLogView::DecreaseGradation(int startGradationCount, int newGradationCount) {
    _gradationsToDecrease = startGradationCount - newGradationCount - _decreasedGradations;
    if (newGradationCount < 1) _gradationsToDecrease += ExtraCellsOfLastSlide;
    if (!_isMoving && Object().ActiveInHierarchy()) {
        _startPosition = _animationContainer->LocalPosition().x;
        _targetPosition = _startPosition + _slide.extremum;
        _isInitialMove = true;
        // Must be set before the routine starts, because StartMove loops only while it is true.
        _isMoving = true;
        _moveCoroutine = StartRoutine(StartMove());
    }
    return DecreaseAnimationMaxTime;
}

void KestruneLogView::SetAnimation(std::string_view name) {
    // A running slide lets only the destroy animation through, so other requests are dropped, not
    // queued.
    if (_isMoving && name != States::DESTROY) return;
    std::string state(name);
    // These four states exist once per orientation; other names are passed on unchanged.
    if (IsAnyOf(name, {States::IDLE, States::DESTROY, States::ACTIVATE, States::WRONG_TAP}))
        state += IsHorizontal() ? "Horizontal" : "Vertical";
    LogView::SetAnimation(state);
    ForEachPart(_parts, [&](BaseItemView& part) { part.SetAnimation(state); });
}

// Stops the slide before the parts go back, so the routine cannot act on an emptied row. The count
// of decreased cells is cleared here and not in ResetMoveAnimation, since it has to last from one
// slide to the next.
void KestruneLogView::Cleanup() {
    ResetMoveAnimation();
    _decreasedGradations = 0;
    _partPrefabFactory->ReleaseAllInstances();
    _parts.clear();
    _mask->SetLocalPosition(Vec3(0));
    _animationContainer->SetLocalPosition(Vec3(0));
    LogView::Cleanup();
}

void KestruneLogView::Awake() {
    FindPart(_horizontalBase, Object(), "HorizontalBase");
    FindPart(_verticalBase, Object(), "VerticalBase");
    // Must be found before the mask and the slider, which are searched for inside it; the heads
    // and the part factory in turn are searched for inside the slider.
    FindPart(_logContainer, Object(), "Container");
    FindPart(_mask, *_logContainer, "Mask");
    FindPart(_animationContainer, *_logContainer, "Slider");
    FindPart(_horizontalHead, *_animationContainer, "HorizontalHead");
    FindPart(_verticalHead, *_animationContainer, "VerticalHead");
    FindPart(_partPrefabFactory, *_animationContainer, "Parts");
    LogView::Awake();
}

void KestruneLogView::ResetMoveAnimation() {
    StopRoutine(std::exchange(_moveCoroutine, 0));
    _moveTime = 0;
    _isMoving = false;
    _partsToRemove = 0;
}

void KestruneLogView::Describe(Fields<KestruneLogView>& f) {
    f.Base<BaseItemView>();
    f("partPrefabFactory", &KestruneLogView::_partPrefabFactory);
    f("horizontalBase", &KestruneLogView::_horizontalBase);
    f("verticalBase", &KestruneLogView::_verticalBase);
    f("horizontalHead", &KestruneLogView::_horizontalHead);
    f("verticalHead", &KestruneLogView::_verticalHead);
    f("logContainer", &KestruneLogView::_logContainer);
    f("animationContainer", &KestruneLogView::_animationContainer);
    f("mask", &KestruneLogView::_mask);
    f("decreaseGradationAnimationSettings", &KestruneLogView::_slide);
    f("containerSettings", &KestruneLogView::_containerSettings);
    f("directionSettings", &KestruneLogView::_directionSettings);
    f.Method("ResetMoveAnimation", &KestruneLogView::ResetMoveAnimation);
    f.Method("HideShinkansen", &KestruneLogView::HideShinkansen);
}

void KestruneLogView::SetRenderersOrder(int delta) {
    LogView::SetRenderersOrder(delta);
    // Comes after the base call, so that the parts copy the order the head has by then.
    MatchPartsToHead();
}

void KestruneLogView::SetRenderersLayer(SortingLayer layer) {
    LogView::SetRenderersLayer(layer);
    MatchPartsToHead();
}

// Looks up the holder by orientation, then the place by direction; if either is missing, the
// particle container stays where it is.
void KestruneLogView::UpdateContainersPositions() {
    const auto holder = std::ranges::find(_containerSettings, _orientation, &ParticleContainerSettings::orientation);
    if (holder == _containerSettings.end() || !holder->container) return;
    const auto place = std::ranges::find(holder->settings, _direction, &PositionSettings::direction);
    if (place != holder->settings.end()) holder->container->SetLocalPosition(Vec3(place->position, 0));
}

void KestruneLogView::MatchPartsToHead() {
    ForEachPart(_parts, [this](BaseItemView& part) {
        part.SetLayer(Layer());
        part.GetSpriteRenderer().SetSortingOrder(Head().SortingOrder());
    });
}

// Counted in cells: the parts, one more for the head, and room for the forward push. Three parts
// and an extremum of 0.2 give 4.2.
void KestruneLogView::UpdateMaskSize() { SetMaskLength(static_cast<float>(_parts.size() + 1) + _slide.extremum); }

void KestruneLogView::SetMaskLength(float cells) { _mask->SetLocalScale({cells, _mask->LocalScale().y, 0}); }

Routine KestruneLogView::StartMove() {
    while (_isMoving) {
        Move();
        // Checked again so that the routine ends in the frame in which Move finishes, without
        // waiting for another.
        if (_isMoving) co_await NextFrame();
    }
}

void KestruneLogView::Move() {
    _moveTime += Time::DeltaTime();
    const float speed = GetAcceleratedSpeed(_moveTime);
    const float distance = 0.5f * speed * _moveTime * _moveTime + _slide.startSpeed * _moveTime;
    _animationContainer->SetLocalPosition(
        Vec3(GetBoundedPosition(distance), _animationContainer->LocalPosition().y, 0));
    if (IsTargetReached()) FinishMove();
}

float KestruneLogView::GetAcceleratedSpeed(float time) const { return _slide.startSpeed + _slide.acceleration * time; }

// The push runs towards positive x and the slide towards negative x, hence min for one and max for
// the other. A long frame cannot overshoot: from 0 with a target of 0.2, a distance of 0.5 still
// gives 0.2.
float KestruneLogView::GetBoundedPosition(float distance) const {
    return _isInitialMove ? std::min(_startPosition + distance, _targetPosition)
                          : std::max(_startPosition - distance, _targetPosition);
}

bool KestruneLogView::IsTargetReached() const {
    return std::abs(_animationContainer->LocalPosition().x - _targetPosition) < ReachedDistance;
}

void KestruneLogView::FinishMove() {
    const float x = _targetPosition;
    const bool wasInitialMove = std::exchange(_isInitialMove, false);
    if (wasInitialMove) _startPosition = x;

    // Taking the number and leaving 0 makes each decrease count once; a call to DecreaseGradation
    // during the next stage sets a new one.
    const int count = std::exchange(_gradationsToDecrease, 0);
    if (count < 1) {
        RemoveInvisibleParts(_partsToRemove);
        ResetMoveAnimation();
        return;
    }
    _decreasedGradations += count;
    // Parts are only counted here and removed once no further slide follows, so they stay in the
    // row while it moves.
    _partsToRemove += count;
    // The slide also takes back the push: from 0.2, with 2 cells of width 1 and an extremum of
    // 0.2, the target is 0.2 - 2 - 0.2 = -2.
    _targetPosition = x - CellWidth() * static_cast<float>(count) - (wasInitialMove ? _slide.extremum : 0);
}

// Removes from the front, the end that leaves first as the row moves towards negative x. The count
// may exceed the parts, as in a last slide of 7 cells with 5 parts, so the loop also stops when
// none remain.
void KestruneLogView::RemoveInvisibleParts(int count) {
    for (; count > 0 && !_parts.empty(); --count) {
        _partPrefabFactory->Release(_parts.front().Get());
        _parts.erase(_parts.begin());
    }
    UpdateMaskSize();
}

}  // namespace hv::engine
