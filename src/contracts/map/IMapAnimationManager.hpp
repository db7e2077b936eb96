#pragma once

#include <string>

#include "contracts/persistence/save/MapProgressRecords.hpp"
#include "framework/injection/Inject.hpp"
#include "platform/core/Event.hpp"
#include "platform/core/Math.hpp"

namespace hv::map {

/// The map's one busy flag, and the camera moves that its animations ask for.
class IMapAnimationManager : public virtual Injectable {
public:
    /// Each assignment stores the value and raises OnAnimatingChangedEvent with it, also when it does not change.
    class AnimatingFlag {
    public:
        explicit AnimatingFlag(IMapAnimationManager& owner) : _owner(owner) {}
        AnimatingFlag(const AnimatingFlag&) = delete;
        AnimatingFlag& operator=(const AnimatingFlag&) = delete;
        AnimatingFlag& operator=(bool value) {
            _value = value;
            _owner.OnAnimatingChangedEvent.Invoke(value);
            return *this;
        }
        operator bool() const { return _value; }

    private:
        IMapAnimationManager& _owner;
        bool _value = false;
    };

    /// The target and the duration in seconds.
    Event<Vec3, float> OnAnimateCameraPosition;
    Event<> OnAnimateCameraPositionDoneEvent;
    Event<const std::string&> OnAnimateOpenEpisodeDoneEvent;
    Event<MapPointStates, int> OnAnimatePointStateChangeDoneEvent;
    Event<bool> OnAnimatingChangedEvent;

    /// The map holds input back while this is set. The last writer wins.
    AnimatingFlag IsAnimating{*this};

    virtual void RaiseOnAnimateCameraPosition(Vec3 newPosition, float duration) = 0;
    virtual void RaiseOnAnimateCameraPositionDone() = 0;
    virtual void RaiseOnAnimateOpenEpisodeDone(const std::string& episodeId) = 0;
    virtual void RaiseOnAnimatePointStateChangeDone(MapPointStates state, int levelIndex) = 0;
};

}  // namespace hv::map
