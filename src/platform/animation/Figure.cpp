/*
 * Turns animation names into clips and plays them on numbered tracks, each a ClipQueue with its
 * own current and waiting entries. Setting and adding both go through Put, which finds the clip in
 * the state table and makes the track on first use. Step then advances the tracks by the frame's
 * time, while a skin plays apart from them.
 */
#include "platform/animation/Figure.hpp"

#include <algorithm>

#include "platform/scene/SceneObject.hpp"

namespace hv {

HV_COMPONENT(Figure);

TrackEntryPtr Figure::SetAnimation(int track, std::string_view name, bool loop) {
    return Put(track, name, loop, &ClipQueue::Set);
}

TrackEntryPtr Figure::AddAnimation(int track, std::string_view name, bool loop) {
    return Put(track, name, loop, &ClipQueue::Add);
}

TrackEntryPtr Figure::Current(int track) const {
    return track >= 0 && track < std::ssize(_tracks) ? _tracks[track].Current() : nullptr;
}

void Figure::ClearTracks() {
    for (ClipQueue& track : _tracks) track.Clear();
}

void Figure::SetToSetupPose() {
    for (size_t i = _tracks.size(); i-- > 0;) _tracks[i].Reset();
}

bool Figure::SetSkin(std::string_view name) {
    if (name.empty()) {
        _skinPlayback.Reset();
    } else if (const ClipPtr skin = FindOrWarn(_skins, name)) {
        _skinPlayback.Start(skin, false);
    } else {
        // An unknown skin leaves the look and the stored name as they were.
        return false;
    }
    _skin = name;
    return true;
}

bool Figure::SetSlotVisible(std::string_view slot, bool visible) {
    SceneObject* object = Object().FindDescendant(slot);
    if (object) object->SetActive(visible);
    return object != nullptr;
}

bool Figure::IsMirrored() const { return Object().LocalScale().x < 0; }

void Figure::SetMirrored(bool mirrored) {
    // Only the sign of x turns, so the size stays: (2, 1, 1) becomes (-2, 1, 1).
    if (mirrored != IsMirrored()) Object().SetLocalScale(Object().LocalScale() * Vec3(-1, 1, 1));
}

std::vector<std::string> Figure::FindProblems() const {
    std::vector<std::string> problems = AnimationComponent::FindProblems();
    AddProblems(_skins, problems);
    for (const std::string& name : _firstLoops) {
        if (!HasClip(name)) problems.push_back("there is no animation \"" + name + "\"");
    }
    return problems;
}

void Figure::Awake() {
    for (int track = 0; track < std::ssize(_firstLoops); ++track) {
        // A track that was given an animation before this keeps it.
        if (!Current(track)) SetAnimation(track, _firstLoops[track], true);
    }
}

void Figure::Describe(Fields<Figure>& f) {
    f.Base<AnimationComponent>();
    f("skins", &Figure::_skins);
    f("mix", &Figure::_mix);
    f("loops", &Figure::_firstLoops);
}

bool Figure::Step() {
    if (!IsActiveAndEnabled()) return false;
    // By index, with the size and IsAlive asked anew each time: a handler run by Advance may add a
    // track, which invalidates a deque's iterators, or destroy the figure.
    for (size_t i = 0; i < _tracks.size() && IsAlive(); ++i)
        _tracks[i].Advance(FrameTime() * std::max(speed, 0.f), _mix);
    return std::ranges::any_of(_tracks, [](const ClipQueue& track) { return track.IsPlaying(); });
}

// Fills the gap up to the track: asking for 2 on an empty figure makes 0, 1 and 2. A negative
// number makes none, and at() throws.
ClipQueue& Figure::Track(int track) {
    while (std::ssize(_tracks) <= track) _tracks.emplace_back(*this);
    return _tracks.at(track);
}

TrackEntryPtr Figure::Put(int track, std::string_view name, bool loop,
                          TrackEntryPtr (ClipQueue::*put)(TrackEntry, float)) {
    // Looked up before the track is touched, so an unknown name changes nothing there.
    const ClipPtr clip = FindOrWarn(Table().states, name);
    if (!clip) return nullptr;
    Resume();
    return (Track(track).*put)({std::string(name), clip, loop}, _mix);
}

}  // namespace hv
