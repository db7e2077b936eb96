#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Clip.hpp"

namespace hv {

class Component;

/// Plays one clip at a time on the tree below a component. It remembers what a property was when a clip first took
/// it over, and gives that rest value back when a clip follows that leaves the property alone.
///
/// Events and activations call into the game, which may start another clip or destroy the owner; the call that is
/// under way then ends there.
class ClipPlayback {
public:
    explicit ClipPlayback(Component& owner) : _owner(owner) {}

    /// What of the clip leads nowhere below `root`, a line each.
    static std::vector<std::string> FindProblems(const Clip& clip, SceneObject& root);

    /// Shows the clip at `time` and fires the events of that very moment; fades over in `blend` seconds.
    void Start(const ClipPtr& clip, bool loop, float time = 0, float blend = 0);
    /// Returns whether the clip came to its end, or to the end of a loop, and is still the one that plays.
    bool Advance(float seconds);
    /// Ends the clip and leaves the pose.
    void Stop();
    /// Ends the clip and puts everything at rest.
    void Reset();

    /// Whether more time would change anything.
    bool IsRunning() const;
    bool Loops() const { return _loops; }
    /// Seconds since the start of the first loop.
    double Time() const { return _time; }

private:
    static constexpr int Unbound = -1;

    /// A property that some clip has animated.
    struct Slot {
        Property property;
        /// The parts that are away from rest, and those of them that the present clip does not animate.
        Property::Parts held = 0;
        Property::Parts released = 0;
        Vec4 rest{0};
        Vec4 blendFrom{0};
        /// The rest value of a property that is not numeric.
        std::shared_ptr<void> saved;
    };
    struct Binding {
        int slot = Unbound;
        Property::Parts parts = 0;
        /// Of a property that is not numeric.
        size_t shownKey = 0;
    };
    struct BoundClip {
        ClipPtr clip;
        /// One for each track.
        std::vector<Binding> bindings;
    };

    size_t Bind(const ClipPtr& clip);
    int SlotOf(const Property& property);
    /// Lets go of the present clip; returns the serial of what follows.
    unsigned Interrupt();
    void TakeOver(std::vector<Binding>& bindings);
    void ShowReleased(float weight);
    void Show();
    void ShowTrack(size_t index, float time, float weight);
    void FireEvents(double until);
    bool IsCurrent(unsigned serial) const;

    Component& _owner;
    std::vector<Slot> _slots;
    std::vector<BoundClip> _bound;
    const Clip* _clip = nullptr;
    size_t _boundIndex = 0;
    double _time = 0;
    double _loopStart = 0;
    size_t _nextEvent = 0;
    float _blendLength = 0;
    float _blendLeft = 0;
    unsigned _serial = 0;
    bool _loops = false;
    bool _hasEnded = false;
};

}  // namespace hv
