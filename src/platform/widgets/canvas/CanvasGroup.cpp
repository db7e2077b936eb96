/*
 * Each widget here alters the Look that its subtree inherits: a group sets its alpha, a mask
 * narrows its clip. Hit-testing does not go through the Look; it calls Allows and WorldClip.
 */
#include "platform/widgets/canvas/CanvasGroup.hpp"

namespace hv {

HV_COMPONENT(CanvasGroup);
HV_COMPONENT(RectMask);

// Climbs from the object to the first enabled group that settles the matter: one with the flag
// off, or one that ignores its parents. With none, the answer is yes.
bool CanvasGroup::Allows(const SceneObject& object, bool CanvasGroup::* flag) {
    const auto* group = FindEnabled<CanvasGroup>(object);
    if (group && (group->ignoreParents || !(group->*flag))) return group->*flag;
    return !object.Parent() || Allows(*object.Parent(), flag);
}

void CanvasGroup::ChangeLook(Look& look) const { look.alpha = Clamp01(alpha) * (ignoreParents ? 1 : look.alpha); }

void CanvasGroup::Describe(Fields<CanvasGroup>& f) {
    f("alpha", &CanvasGroup::alpha);
    f("interactable", &CanvasGroup::interactable);
    f("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    f("ignoreParents", &CanvasGroup::ignoreParents);
}

Rect RectMask::WorldClip() const {
    const Vec2 min = LocalRect().Min() + Vec2(padding[0], padding[3]);
    // Y points up, so the bottom padding raises the minimum and the top padding lowers the
    // maximum.
    const Vec2 max = LocalRect().Max() - Vec2(padding[2], padding[1]);
    // Padding wider than the rectangle gives an empty clip, not an inverted one.
    return Object().LocalToWorld().Bounds(Rect::FromMinMax(min, glm::max(min, max)));
}

void RectMask::ChangeLook(Look& look) const {
    const Rect clip = look.warp.Bounds(WorldClip());
    look.clip = look.clip ? look.clip->Intersection(clip) : clip;
}

void RectMask::Describe(Fields<RectMask>& f) { f("padding", &RectMask::padding); }

}  // namespace hv
