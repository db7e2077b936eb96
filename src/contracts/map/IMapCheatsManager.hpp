#pragma once

#include "contracts/map/MapMetaRecords.hpp"
#include "contracts/persistence/save/MapProgressRecords.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::map {

/// Moves the player over the map without playing, giving the stars that skipped levels would have earned.
class IMapCheatsManager : public virtual Injectable {
public:
    /// Passes the newest episode and opens this one with its first point.
    virtual void OpenEpisode(const MapEpisodeMeta& episodeMeta) = 0;
    /// Gives the point the state that it carries, passing the points before it in its episode.
    virtual void ChangeLevel(const MapPointProgress& point) = 0;
    /// Announces the changed progress and sets the player's level by it.
    virtual void ForceUpdate() = 0;
    /// Makes that level the open one, opening episodes as needed.
    virtual void OpenLevel(int levelIndex) = 0;

    /// A cheat panel is shown, and the map counts as busy.
    bool IsCheating = false;
};

}  // namespace hv::map
