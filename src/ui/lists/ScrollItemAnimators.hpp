#pragma once

#include "platform/core/Delegate.hpp"
#include "platform/tween/Curve.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/widgets/controls/ScrollView.hpp"
#include "ui/lists/AbstractUIScrollItemView.hpp"

namespace hv::ui {

/// Makes the player's own row of a leaderboard stand out. Its owner calls OnTick in every frame.
class AbstractUIScrollItemViewAnimator : public Tracked {
public:
    using Row = AbstractUIScrollItemView;

    explicit AbstractUIScrollItemViewAnimator(ScrollView& scrollRect) : _scrollRect(scrollRect) {}
    virtual ~AbstractUIScrollItemViewAnimator() = default;

    /// How it borrows a spare row, gives it back, and makes the second row look like the first.
    void RegisterCallbacks(Delegate<Row*()> getViewInstanceCallback, Delegate<void(Row&)> releaseViewInstanceCallback,
                           Delegate<void(Row&, Row&)> copyViewInstanceCallback);

    virtual void Start() {}
    virtual void OnTick() {}
    virtual void Dispose() {}
    /// The rows' data has changed in place.
    virtual void Reload() {}

    /// The scroll position, 1 at the top, that shows the content's child of that index.
    float GetScrollIndex(int siblingIndex) const;

protected:
    static void SwitchViewsVisibility(Row& from, Row& to);

    Handle<ScrollView> _scrollRect;
    Delegate<Row*()> _getViewInstance;
    Delegate<void(Row&)> _releaseViewInstance;
    Delegate<void(Row&, Row&)> _copyViewInstance;
};

/// Lifts the row, carries it from its old place to its new one while the list scrolls along, and puts it down.
class UIScrollItemViewChangePositionAnimator final : public AbstractUIScrollItemViewAnimator {
public:
    /// `maxChangePositionDuration` is the time for 50 places.
    UIScrollItemViewChangePositionAnimator(ScrollView& scrollRect, Curve changeScrollCurve, Curve changePositionCurve,
                                           float maxChangePositionDuration);

    static float GetScrollDuration(int from, int to, float maxDuration);

    /// Places count from 1. `insertItemCallback` gives the row a place and renumbers the others; it is called at once
    /// with the old place, and then in every frame of the move.
    void Configure(Row& previousView, Row& view, int previousPosition, int currentPosition,
                   Delegate<void(Row&, int)> insertItemCallback, Callback onDoneCallback);

    void Start() override;
    /// Jumps to the end.
    void Dispose() override;

private:
    Tween Scroll(float from, float to, float duration);

    Curve _changeScrollCurve;
    Curve _changePositionCurve;
    float _maxChangePositionDuration;
    Sequence _sequence;
    Delegate<void(Row&, int)> _insertItemCallback;
    Handle<Row> _previousView;
    Handle<Row> _view;
    int _previousPosition = 0;
    int _currentPosition = 0;
    Callback _onDoneCallback;
};

/// While the row is scrolled out of view, keeps a copy of it pinned to the nearer edge of the list.
class UIScrollItemViewAnchoredAnimator final : public AbstractUIScrollItemViewAnimator {
public:
    static constexpr float MOVE_ANIMATION_DURATION = 0.1f;

    UIScrollItemViewAnchoredAnimator(ScrollView& scrollRect, RectTransform& topAnchor, RectTransform& bottomAnchor)
        : AbstractUIScrollItemViewAnimator(scrollRect),
          _topAnchor(topAnchor.Object()),
          _bottomAnchor(bottomAnchor.Object()) {}

    static float CalculateTimeLerpFactor(double start, double end, double current);

    void SetRealView(Row& view);

    void Start() override { SetState(State::Standing); }
    void OnTick() override;
    void Reload() override;
    void Dispose() override;

private:
    enum class State {
        /// The copy returns onto the row.
        Standing,
        Stand,
        /// The copy moves to an edge.
        Following,
        Follow,
    };

    void SetState(State state);
    void MoveFakeView(SceneObject& parent, SceneObject& target, float scale);
    void StepMove();

    Handle<Row> _realView;
    Handle<Row> _fakeView;
    Handle<SceneObject> _topAnchor;
    Handle<SceneObject> _bottomAnchor;
    State _state = State::Standing;
    double _startTime = 0;
    double _endTime = 0;
    Vec3 _targetScale{1};
    Handle<SceneObject> _target;
};

}  // namespace hv::ui
