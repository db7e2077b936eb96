#pragma once

#include "framework/injection/Inject.hpp"
#include "framework/tasks/Task.hpp"

namespace hv::map {
struct MapInfoPointMeta;
}
namespace hv::rewards {
struct PostcardMeta;
}

namespace hv::game {

/// The work that the map flow hands to the features around the map, each as a task that it waits for.
class IMapFlowTasks : public virtual Injectable {
public:
    /// Plays the result of the level just left onto the map and saves it with a full upload; ends at once without one.
    virtual TaskPtr HandleLastLevelResult() = 0;
    /// The pop-ups that come before the map's own: the first-attempt offer.
    virtual TaskPtr GenericPopUps() = 0;
    /// The pop-ups of a start of the game, and those after a level.
    virtual TaskPtr LaunchPopUps() = 0;
    virtual TaskPtr RegularPopUps() = 0;
    /// The advert after a won level, where its placement has one; it ends at once without.
    virtual TaskPtr InterstitialAdLevelComplete(bool isHideAnimateRewards, bool isForceSyncCoins) = 0;
    /// A postcard just collected flies out of its info point, is shown in its window and lands on the HUD's icon,
    /// where it is counted.
    virtual TaskPtr AnimateAchievePostcard(const map::MapInfoPointMeta& infoPoint,
                                           const rewards::PostcardMeta& postcard) = 0;
};

}  // namespace hv::game
