#pragma once

#include <memory>

#include "contracts/map/MapNode.hpp"
#include "framework/injection/Inject.hpp"
#include "platform/core/Event.hpp"

namespace hv::map {

/// The info points of the map: which are open, and the one that the player tapped.
class IInfoPointsManager : public virtual Injectable {
public:
    /// With the info point and its new progress.
    Event<const MapInfoPoint&> OnInfoPointOpenedEvent;
    Event<const MapInfoPoint&> OnInfoPointPassedEvent;

    /// The node of the info point that was tapped last, which outlives the map's tree.
    virtual std::shared_ptr<MapNode> SelectedInfoPointNode() const = 0;
    /// Opens the info points whose levels the player has reached.
    virtual void UpdateInfoPointsAvailability() = 0;
};

}  // namespace hv::map
