#include "events/leaderboard/ListOverButton.hpp"

#include <algorithm>

#include "platform/scene/RectTransform.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::events {

void ListOverButton::Fit(SceneObject* list, const SceneObject* button, bool buttonShown) {
    const RectTransform* buttonRect = button ? button->FindRectTransform() : nullptr;
    if (!list || !buttonRect) return;
    RectTransform& rect = list->GetRectTransform();
    if (!_authoredBottom) _authoredBottom = rect.OffsetMin().y;
    rect.SetOffsetMin({rect.OffsetMin().x, *_authoredBottom});
    if (buttonShown) return;
    // Measured in the world, as the list and the button need not share their anchors; the window's own scale, which
    // its opening animates, is taken out again.
    const float scale = list->Parent() ? list->Parent()->WorldScale().y : 1.0f;
    if (scale <= 0) return;
    const float reach = (rect.WorldBounds().Min().y - buttonRect->WorldBounds().Min().y) / scale;
    rect.SetOffsetMin({rect.OffsetMin().x, *_authoredBottom - std::max(0.0f, reach)});
}

}  // namespace hv::events
