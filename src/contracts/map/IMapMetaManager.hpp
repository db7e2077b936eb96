#pragma once

#include <optional>
#include <string>

#include "contracts/game/Initialization.hpp"
#include "contracts/map/MapMetaRecords.hpp"

namespace hv::map {

/// The fixed description of the map's episodes.
class IMapMetaManager : public virtual game::IEarlyInitializeManager {
public:
    virtual std::optional<MapEpisodeMeta> GetEpisodeById(const std::string& id) const = 0;
};

}  // namespace hv::map
