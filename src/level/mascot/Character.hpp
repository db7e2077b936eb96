#pragma once

#include <string>
#include <string_view>

#include "platform/animation/ClipQueue.hpp"
#include "platform/scene/Component.hpp"

namespace hv {
class Figure;
class RectTransform;
}  // namespace hv

namespace hv::level {

/// The mascot's own component: its rectangle and its jointed figure, on track 0 of which it plays its poses. Every
/// call does nothing, or answers empty, without a figure.
class Character final : public Component {
public:
    /// Found once, and kept.
    RectTransform* Rect();
    /// Below the component's object; found once, and kept.
    Figure* SkeletonGraphic();
    /// What plays the figure's animations: the figure itself.
    Figure* AnimationState() { return SkeletonGraphic(); }

    TrackEntryPtr CurrentTrackEntry();
    ClipPtr Animation();
    /// Empty when nothing plays.
    std::string AnimationName();
    /// 0 when nothing plays.
    float AnimationDuration();
    std::string CurrentAnimationName() { return AnimationName(); }

    /// Replaces what plays on track 0.
    TrackEntryPtr SetAnimation(std::string_view name, bool loop);
    /// After what plays on track 0.
    TrackEntryPtr AddAnimation(std::string_view name, bool loop);
    void SetSkin(std::string_view skinName);
    /// Shows or hides a slot's picture, such as the hat.
    void SetSlotVisible(std::string_view slot, bool visible);

    void SetActive(bool active);
    /// Clears track 0 and puts the figure at rest, idling and blinking as it does when it first appears.
    void Reset();

    static void Describe(Fields<Character>& f);

private:
    Handle<RectTransform> _rect;
    Handle<Figure> _figure;
};

}  // namespace hv::level
