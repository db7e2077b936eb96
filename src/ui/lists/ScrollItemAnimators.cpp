/*
 * Animates one row of a scroll list in two ways. The position animator takes its data in
 * Configure, and Start then builds a single tween sequence from it. The anchored animator is
 * driven by OnTick through four states, in which a borrowed copy replaces the row while that lies
 * beyond the anchors. RegisterCallbacks has to come before SetRealView, which borrows the copy at
 * once.
 */
#include "ui/lists/ScrollItemAnimators.hpp"

#include <cmath>

#include "platform/core/Time.hpp"
#include "platform/tween/Tweens.hpp"

namespace hv::ui {
namespace {

constexpr float LiftedScale = 1.025f;

}  // namespace

void AbstractUIScrollItemViewAnimator::RegisterCallbacks(Delegate<Row*()> getViewInstanceCallback,
                                                         Delegate<void(Row&)> releaseViewInstanceCallback,
                                                         Delegate<void(Row&, Row&)> copyViewInstanceCallback) {
    _getViewInstance = std::move(getViewInstanceCallback);
    _releaseViewInstance = std::move(releaseViewInstanceCallback);
    _copyViewInstance = std::move(copyViewInstanceCallback);
}

// Sibling 0 gives 1 and the last one 0; of 11 children, index 5 gives 0.5. One child or none gives
// 1, which avoids a division by zero.
float AbstractUIScrollItemViewAnimator::GetScrollIndex(int siblingIndex) const {
    const int last = _scrollRect->Content().Object().ChildCount() - 1;
    return last > 0 ? 1 - static_cast<float>(siblingIndex) / static_cast<float>(last) : 1;
}

// Changes only the alpha: the hidden row stays active, so OnTick can go on reading its position.
void AbstractUIScrollItemViewAnimator::SwitchViewsVisibility(Row& from, Row& to) {
    from.SetAlpha(0);
    to.SetAlpha(1);
}

UIScrollItemViewChangePositionAnimator::UIScrollItemViewChangePositionAnimator(ScrollView& scrollRect,
                                                                               Curve changeScrollCurve,
                                                                               Curve changePositionCurve,
                                                                               float maxChangePositionDuration)
    : AbstractUIScrollItemViewAnimator(scrollRect),
      _changeScrollCurve(std::move(changeScrollCurve)),
      _changePositionCurve(std::move(changePositionCurve)),
      _maxChangePositionDuration(maxChangePositionDuration) {}

// Grows with the distance in either direction and is not capped: with a maxDuration of 5, 10
// places take 1 second and 100 places take 10.
float UIScrollItemViewChangePositionAnimator::GetScrollDuration(int from, int to, float maxDuration) {
    constexpr float Places = 50;
    return maxDuration / Places * static_cast<float>(std::abs(to - from));
}

void UIScrollItemViewChangePositionAnimator::Configure(Row& previousView, Row& view, int previousPosition,
                                                       int currentPosition,
                                                       Delegate<void(Row&, int)> insertItemCallback,
                                                       Callback onDoneCallback) {
    _previousView = previousView;
    _view = view;
    _previousPosition = previousPosition;
    _currentPosition = currentPosition;
    _insertItemCallback = std::move(insertItemCallback);
    _onDoneCallback = std::move(onDoneCallback);
    // Shows the old place right away, before Start is called.
    _insertItemCallback(view, previousPosition);
}

Tween UIScrollItemViewChangePositionAnimator::Scroll(float from, float to, float duration) {
    return Tweens::Float(from, to, duration, {_scrollRect.Get(), &ScrollView::SetVerticalPosition});
}

// Both views must be alive and in their final order among the content's children, because their
// sibling indices give the scroll positions at the two ends of the move.
void UIScrollItemViewChangePositionAnimator::Start() {
    constexpr float ApproachDuration = 5;
    constexpr float Beat = 0.3f;
    Row* row = _view.Get();
    const float oldPlace = GetScrollIndex(_previousView->Object().SiblingIndex());
    const float newPlace = GetScrollIndex(_view->Object().SiblingIndex());
    const float travel = GetScrollDuration(_previousPosition, _currentPosition, _maxChangePositionDuration);
    // The tween runs through fractions, which the cast cuts off: on the way from 3 to 5, the row
    // holds place 4 until 5 is reached.
    const auto renumber = [row, insert = _insertItemCallback](float place) { insert(*row, static_cast<int>(place)); };

    // The approach takes the time to come down the list from its top to the new place, wherever the list stands.
    const float approach = GetScrollDuration(1, _currentPosition, ApproachDuration);

    // From place 60 to 10 with a maximum of 2, the approach takes 0.9 seconds, the travel 2 and
    // the four beats 1.2, so 4.1 in all. Join ties the scrolling to the Append just before it, so
    // the row and the list travel together, each on its own curve. The row has its own sorting
    // from the end of the lift until it is put down. The done callback is taken out of its field
    // before it is called, so it runs once.
    _sequence = Tweens::NewSequence();
    _sequence.Append(Scroll(_scrollRect->VerticalPosition(), oldPlace, approach))
        .AppendInterval(Beat)
        .Append(Tweens::Scale(row->Object(), LiftedScale, Beat))
        .AppendCallback({row, [row] { row->SetOverrideSorting(true); }})
        .Append(
            Tweens::Float(_previousPosition, _currentPosition, travel, {row, renumber}).SetEase(_changePositionCurve))
        .Join(Scroll(oldPlace, newPlace, travel).SetEase(_changeScrollCurve))
        .AppendInterval(Beat)
        .Append(Tweens::Scale(row->Object(), 1, Beat))
        .AppendCallback({row, [row] { row->SetOverrideSorting(false); }})
        .SetOwner(*this)
        .OnComplete({this, [this] { std::exchange(_onDoneCallback, nullptr)(); }});
}

// The field is emptied before the sequence completes, so a Dispose called from one of its
// callbacks does not complete it again.
void UIScrollItemViewChangePositionAnimator::Dispose() { std::exchange(_sequence, {}).Complete(true); }

// From 0 at the start to 1 at the end, clamped: 0.05 seconds into a move of 0.1 gives 0.5. An
// empty span gives 1, so the move is finished at once.
float UIScrollItemViewAnchoredAnimator::CalculateTimeLerpFactor(double start, double end, double current) {
    return end > start ? Clamp01(static_cast<float>((current - start) / (end - start))) : 1;
}

// Gives back the copy made for an earlier row before borrowing another. The new one hangs in the
// viewport, outside the scrolled content, and stays invisible until the row leaves the view.
void UIScrollItemViewAnchoredAnimator::SetRealView(Row& view) {
    _realView = view;
    if (_fakeView) _releaseViewInstance(*_fakeView);
    _fakeView = _getViewInstance();
    _fakeView->Object().SetParent(&_scrollRect->Viewport().Object(), Keep::Local);
    _fakeView->SetAlpha(0);
}

void UIScrollItemViewAnchoredAnimator::OnTick() {
    if (!_realView || !_fakeView) return;
    const float y = _realView->Object().Position().y;
    const bool isOutside = y > _topAnchor->Position().y || y < _bottomAnchor->Position().y;
    // Only the two resting states react to the row crossing an edge, so a move that has begun runs
    // to its end before the opposite one can start.
    if (isOutside && _state == State::Stand) SetState(State::Following);
    if (!isOutside && _state == State::Follow) SetState(State::Standing);

    if (_state == State::Stand || _state == State::Follow) return;
    // The step comes before the time check, so the last step has a factor of 1 and lands exactly
    // on the target. Before the first move _endTime is 0, and the initial Standing passes straight
    // on to Stand.
    if (_target) StepMove();
    if (Time::Now() >= _endTime) SetState(_state == State::Following ? State::Follow : State::Stand);
}

void UIScrollItemViewAnchoredAnimator::StepMove() {
    SceneObject& fake = _fakeView->Object();
    // The factor is applied to what is left of the way, not to the whole: steps at 0.25 and 0.5
    // cover 62.5 percent. The target's position is read anew each time, so a row that is still
    // scrolling is followed.
    const float t = CalculateTimeLerpFactor(_startTime, _endTime, Time::Now());
    Vec3 position = fake.Position();
    // A copy that starts above the top anchor slides in from the anchor.
    position.y = std::min(position.y, _topAnchor->Position().y);
    fake.SetPosition(Lerp(position, _target->Position(), t));
    fake.SetLocalScale(Lerp(fake.LocalScale(), _targetScale, t));
}

void UIScrollItemViewAnchoredAnimator::SetState(State state) {
    // Asking for the current state again does not restart its move.
    if (std::exchange(_state, state) == state) return;
    switch (state) {
        case State::Standing:
            _fakeView->SetOverrideSorting(false);
            // Inside the content the copy scrolls along with the rows while it shrinks back onto
            // its own.
            return MoveFakeView(_scrollRect->Content().Object(), _realView->Object(), 1);
        // The row reappears only now, when the copy has arrived on it.
        case State::Stand: return SwitchViewsVisibility(*_fakeView, *_realView);
        case State::Following: {
            // The copy gets the row's look before it becomes visible.
            _copyViewInstance(*_realView, *_fakeView);
            SwitchViewsVisibility(*_realView, *_fakeView);
            // OnTick starts this state only when the row is outside, so a row that is not above
            // the top is below the bottom.
            const bool isAbove = _realView->Object().Position().y > _topAnchor->Position().y;
            return MoveFakeView(_scrollRect->Viewport().Object(), isAbove ? *_topAnchor : *_bottomAnchor, LiftedScale);
        }
        // The copy already lies over the rows as the viewport's last child; a sorting place of its own would draw it
        // behind the window that holds the list.
        case State::Follow: return;
    }
}

void UIScrollItemViewAnchoredAnimator::MoveFakeView(SceneObject& parent, SceneObject& target, float scale) {
    // Keeping the world placement stops the copy from jumping when its parent changes.
    _fakeView->Object().SetParent(&parent, Keep::World);
    _target = target;
    _targetScale = Vec3(scale);
    _startTime = Time::Now();
    _endTime = _startTime + MOVE_ANIMATION_DURATION;
}

void UIScrollItemViewAnchoredAnimator::Reload() {
    if (_fakeView) _copyViewInstance(*_fakeView, *_fakeView);
}

void UIScrollItemViewAnchoredAnimator::Dispose() {
    if (_realView) _realView->SetAlpha(1);
    // The field is cleared before the release, so later ticks and a second Dispose find no copy
    // and do nothing.
    const Handle<Row> fake = std::exchange(_fakeView, nullptr);
    if (!fake) return;
    fake->SetAlpha(0);
    _releaseViewInstance(*fake);
}

}  // namespace hv::ui
