/*
 * Finds clips by name in the component's table and hands them to a ClipQueue with no blend, which
 * Step then advances by the scaled frame time.
 */
#include "platform/animation/ClipPlayer.hpp"

#include "platform/scene/SceneObject.hpp"

namespace hv {

HV_COMPONENT(ClipPlayer);

bool ClipPlayer::Play(std::string_view name) { return Put(name, &ClipQueue::Set); }

bool ClipPlayer::PlayQueued(std::string_view name) { return Put(name, &ClipQueue::Add); }

void ClipPlayer::OnEnable() {
    if (!IsPlaying() && !Table().defaultState.empty()) Play(Table().defaultState);
    Resume();
}

void ClipPlayer::OnDisable() {
    // Disabling only the component keeps the queue, so OnEnable continues it instead of starting
    // the default.
    if (!Object().ActiveInHierarchy()) Stop();
}

bool ClipPlayer::Step() {
    if (!IsActiveAndEnabled()) return false;
    // A negative speed counts as 0.
    _queue.Advance(FrameTime() * std::max(speed, 0.f), 0);
    return IsPlaying();
}

bool ClipPlayer::Put(std::string_view name, TrackEntryPtr (ClipQueue::*put)(TrackEntry, float)) {
    const ClipPtr clip = FindOrWarn(Table().states, name);
    if (!clip) return false;
    Resume();
    (_queue.*put)({std::string(name), clip, clip->loops}, 0);
    return true;
}

}  // namespace hv
