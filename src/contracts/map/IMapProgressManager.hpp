#pragma once

#include <optional>
#include <vector>

#include "contracts/map/MapProgressRecords.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"
#include "contracts/persistence/wire/ProgressGroups.hpp"

namespace hv::map {

/// The player's progress over the map. Everything that it hands out is a copy.
class IMapProgressManager : public virtual persistence::ISavableManager {
public:
    /// In the order of opening.
    virtual std::vector<MapEpisodeProgress> Episodes() const = 0;
    virtual std::optional<MapPointProgress> MaxOpenedPoint() const = 0;
    virtual std::optional<MapPointProgress> MaxPassedPoint() const = 0;

    virtual std::optional<MapPointProgress> FindPoint(int levelIndex) const = 0;
    virtual std::vector<MapPointProgress> GetNotSyncedLevels() const = 0;
    virtual void ApplyAllPointsSyncFlag(bool value) = 0;
    /// One entry for every passed level.
    virtual std::vector<persistence::CompletedLevelDTO> GenerateServerProgress() const = 0;
    /// Replaces the progress. False when the loaded episodes cannot hold the levels.
    virtual bool ConvertAndApplyServerProgress(const std::vector<persistence::CompletedLevelDTO>& completed) = 0;
};

}  // namespace hv::map
