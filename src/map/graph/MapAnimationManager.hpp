#pragma once

#include "contracts/map/IMapAnimationManager.hpp"

namespace hv::map {

/// Carries the map's busy flag and relays the camera moves that animations ask for; it keeps no queue.
class MapAnimationManager final : public IMapAnimationManager {
public:
    void RaiseOnAnimateCameraPosition(Vec3 newPosition, float duration) override {
        OnAnimateCameraPosition.Invoke(newPosition, duration);
    }
    void RaiseOnAnimateCameraPositionDone() override { OnAnimateCameraPositionDoneEvent.Invoke(); }
    void RaiseOnAnimateOpenEpisodeDone(const std::string& episodeId) override {
        OnAnimateOpenEpisodeDoneEvent.Invoke(episodeId);
    }
    void RaiseOnAnimatePointStateChangeDone(MapPointStates state, int levelIndex) override {
        OnAnimatePointStateChangeDoneEvent.Invoke(state, levelIndex);
    }
};

}  // namespace hv::map
