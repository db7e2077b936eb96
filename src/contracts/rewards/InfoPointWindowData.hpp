#pragma once

#include <memory>

#include "contracts/map/MapNode.hpp"
#include "contracts/ui/WindowData.hpp"

namespace hv::rewards {

/// The info point that was tapped, for the windows in which the mascot tells its facts.
struct InfoPointWindowData : ui::WindowData {
    InfoPointWindowData() = default;
    explicit InfoPointWindowData(std::shared_ptr<map::MapInfoPoint> infoPoint) : InfoPoint(std::move(infoPoint)) {}

    std::shared_ptr<map::MapInfoPoint> InfoPoint;
};

}  // namespace hv::rewards
