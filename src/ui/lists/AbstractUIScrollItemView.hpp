#pragma once

#include "platform/scene/RectTransform.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::ui {

/// A row of a list that can be moved, faded and raised above its neighbours. To be raised, its node needs a Canvas
/// with a higher order than the list's.
class AbstractUIScrollItemView : public Component {
public:
    /// Takes over another rectangle's anchors, pivot, place and size.
    void SetRectTransform(const RectTransform& other);
    float Alpha() const;
    void SetAlpha(float alpha);
    bool OverrideSorting() const;
    void SetOverrideSorting(bool isRaised);

    /// A UIDynamicLayout leaves it where it is.
    bool IgnoreLayout = false;
};

}  // namespace hv::ui
