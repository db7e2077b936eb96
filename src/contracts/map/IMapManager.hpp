#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/map/MapNode.hpp"
#include "framework/injection/Inject.hpp"
#include "platform/core/Event.hpp"

namespace hv::map {

/// What the game asks of the world map: its loading, its progress, and the taps on its points.
class IMapManager : public virtual Injectable {
public:
    /// Raised whenever every requested episode view has arrived.
    Event<> OnMapLoadedEvent;
    Event<> OnMapUnloadedEvent;
    Event<const std::shared_ptr<MapPoint>&> OnPointClickedEvent;
    Event<const std::shared_ptr<MapNode>&> OnInfoPointClickedEvent;
    Event<const std::shared_ptr<MapChest>&> OnChestClickedEvent;
    Event<int> OnLevelPassedEvent;
    Event<const std::string&, int> OnEpisodeOpenedEvent;

    virtual bool IsMapLoaded() const = 0;
    virtual int TotalStars() const = 0;
    virtual std::optional<MapEpisodeProgress> MaxOpenedEpisode() const = 0;
    virtual std::optional<MapPointProgress> MaxLevel() const = 0;
    virtual std::optional<MapPointProgress> MaxOpenedLevel() const = 0;
    virtual std::optional<MapPointProgress> MaxPassedLevel() const = 0;
    virtual std::vector<std::string> NextEpisodesIds() = 0;
    virtual void OpenEpisode(const std::string& id) = 0;
    virtual std::optional<MapPointProgress> GetLevelProgress(int levelIndex) const = 0;
    virtual std::optional<MapEpisodeProgress> GetEpisodeProgress(int levelIndex) const = 0;
    virtual void ReportLevelProgress(const MapPointProgress& progress) = 0;
    virtual void ReportInfoPointProgress(const MapInfoPointProgress& progress) = 0;
    virtual void RaiseOnPointClicked(const std::shared_ptr<MapPoint>& mapPoint) = 0;
    virtual void RaiseOnInfoPointClicked(const std::shared_ptr<MapNode>& node) = 0;
    virtual void RaiseOnChestClicked(const std::shared_ptr<MapChest>& mapChest) = 0;
};

/// How the map's flow builds the map when the game comes to it, and drops it when it leaves.
class IMapLoadableManager : public virtual Injectable {
public:
    virtual void Load() = 0;
    virtual void UnLoad() = 0;
};

}  // namespace hv::map
