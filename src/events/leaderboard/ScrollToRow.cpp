/*
 * Turns a row's place among its siblings into a scroll position and applies it after a delay.
 */
#include "events/leaderboard/ScrollToRow.hpp"

#include "platform/scene/SceneObject.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/widgets/controls/ScrollView.hpp"

namespace hv::events {

float VerticalPositionOf(int siblingIndex, int lastSiblingIndex) {
    if (lastSiblingIndex <= 0) return 1;
    // With five rows the last index is 4, so row 1 gives 0.75.
    return 1 - static_cast<float>(siblingIndex) / static_cast<float>(lastSiblingIndex);
}

Sequence ScrollToRowLater(Component& owner, Handle<ScrollView> scroll, Handle<SceneObject> content,
                          Handle<SceneObject> row, float delay) {
    if (!row || !scroll) return {};
    // The handles are checked again because their objects may go during the delay.
    Sequence routine = Tweens::NewSequence().AppendInterval(delay).AppendCallback(Callback(&owner, [=] {
        if (row && scroll && content)
            scroll->SetVerticalPosition(VerticalPositionOf(row->SiblingIndex(), content->ChildCount() - 1));
    }));
    routine.SetOwner(owner);
    return routine;
}

}  // namespace hv::events
