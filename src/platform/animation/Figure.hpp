#pragma once

#include <deque>

#include "platform/animation/AnimationComponent.hpp"
#include "platform/animation/ClipQueue.hpp"

namespace hv {

/// A jointed figure. Its bones are the objects below it and its slots those that bear a picture, so it works in the
/// world and in the UI alike. Animations queue on tracks, which play side by side, and fade into one another.
class Figure final : public AnimationComponent {
public:
    /// Replaces what plays and waits on the track. An unknown animation gives a warning and null.
    TrackEntryPtr SetAnimation(int track, std::string_view name, bool loop);
    /// After what plays and waits on the track.
    TrackEntryPtr AddAnimation(int track, std::string_view name, bool loop);
    /// Null when the track is empty.
    TrackEntryPtr Current(int track) const;
    // These leave the pose as it is.
    void ClearTrack(int track) { Track(track).Clear(); }
    void ClearTracks();
    /// Clears the tracks too.
    void SetToSetupPose();

    const std::string& Skin() const { return _skin; }
    /// An empty name goes back to the template's own look. An unknown skin gives a warning and false.
    bool SetSkin(std::string_view name);
    /// Shows or hides the descendant of that name; false when there is none.
    bool SetSlotVisible(std::string_view slot, bool visible);
    bool IsMirrored() const;
    void SetMirrored(bool mirrored);

    std::vector<std::string> FindProblems() const override;
    void Awake() override;

    /// Adds skins, mix (the seconds of a fade) and loops (what the tracks play at first).
    static void Describe(Fields<Figure>& f);

private:
    bool Step() override;
    ClipQueue& Track(int track);
    TrackEntryPtr Put(int track, std::string_view name, bool loop, TrackEntryPtr (ClipQueue::*put)(TrackEntry, float));

    /// A deque, because a handler of one track may add another.
    std::deque<ClipQueue> _tracks;
    NamedClips _skins;
    ClipPlayback _skinPlayback{*this};
    std::string _skin;
    std::vector<std::string> _firstLoops;
    float _mix = 0.15f;
};

}  // namespace hv
