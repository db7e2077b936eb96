/*
 * Plays and dresses the mascot's jointed figure by passing each call to a figure found below its
 * own object. Every animation call goes through track 0, so the queries and the two ways of
 * starting an animation all concern the same queue.
 */
#include "level/mascot/Character.hpp"

#include "platform/animation/Figure.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::level {

HV_COMPONENT(Character);

// A failed search is not remembered, so the next call looks again.
RectTransform* Character::Rect() {
    if (!_rect) {
        if (auto* rect = Object().GetComponent<RectTransform>()) _rect = Handle<RectTransform>(*rect);
    }
    return _rect.Get();
}

Figure* Character::SkeletonGraphic() {
    // Inactive children are searched too, so a hidden figure is still found.
    if (!_figure) {
        if (auto* figure = Object().GetComponentInChildren<Figure>(Inactive::Include))
            _figure = Handle<Figure>(*figure);
    }
    return _figure.Get();
}

TrackEntryPtr Character::CurrentTrackEntry() {
    Figure* figure = AnimationState();
    return figure ? figure->Current(0) : nullptr;
}

ClipPtr Character::Animation() {
    const TrackEntryPtr entry = CurrentTrackEntry();
    return entry ? entry->clip : nullptr;
}

std::string Character::AnimationName() {
    const TrackEntryPtr entry = CurrentTrackEntry();
    return entry ? entry->name : std::string();
}

float Character::AnimationDuration() {
    const TrackEntryPtr entry = CurrentTrackEntry();
    // An entry without a clip also gives 0.
    return entry && entry->clip ? entry->Duration() : 0;
}

TrackEntryPtr Character::SetAnimation(std::string_view name, bool loop) {
    Figure* figure = AnimationState();
    return figure ? figure->SetAnimation(0, name, loop) : nullptr;
}

TrackEntryPtr Character::AddAnimation(std::string_view name, bool loop) {
    Figure* figure = AnimationState();
    return figure ? figure->AddAnimation(0, name, loop) : nullptr;
}

void Character::SetSkin(std::string_view skinName) {
    if (Figure* figure = SkeletonGraphic()) figure->SetSkin(skinName);
}

void Character::SetSlotVisible(std::string_view slot, bool visible) {
    if (Figure* figure = SkeletonGraphic()) figure->SetSlotVisible(slot, visible);
}

void Character::SetActive(bool active) { Object().SetActive(active); }

// Awake comes last, on an emptied track and a figure in its setup pose; clearing the track after
// it would drop whatever it had started there.
void Character::Reset() {
    Figure* figure = SkeletonGraphic();
    if (!figure) return;
    figure->ClearTrack(0);
    figure->SetToSetupPose();
    figure->Awake();
}

// Nothing to describe: both handles are found at run time.
void Character::Describe(Fields<Character>&) {}

}  // namespace hv::level
