#pragma once

#include <memory>

#include "map/graph/IMapNodeRenderManager.hpp"
#include "platform/core/Tracked.hpp"

namespace hv::map {

class MapPlayerView;

/// Number, sprite and stars of a level point by its progress, and its animation by its view state.
class MapPointMediator final : public IMapNodeMediator {
public:
    void Update(MapNodeView& view, const std::shared_ptr<MapModelBase>& model) override;
};

class MapInfoPointMediator final : public IMapNodeMediator {
public:
    void Update(MapNodeView& view, const std::shared_ptr<MapModelBase>& model) override;
};

class MapChestMediator final : public IMapNodeMediator {
public:
    void Update(MapNodeView& view, const std::shared_ptr<MapModelBase>& model) override;
};

class MapPlayerMediator final : public IMapNodeMediator, public Tracked {
public:
    void Update(MapNodeView& view, const std::shared_ptr<MapModelBase>& model) override;

private:
    void OnPlayerChanged();

    std::shared_ptr<MapPlayer> _mapPlayerModel;
    Handle<MapPlayerView> _mapPlayerView;
};

/// The episode's name, or the boarding gate above the top episode.
/// Hands the caption the term of the city's name or of the boarding gate; the view shows it in the current language.
class MapEpisodeCaptionMediator final : public IMapNodeMediator {
public:
    void Update(MapNodeView& view, const std::shared_ptr<MapModelBase>& model) override;
};

/// The episode, its decorations and the royal-rush head are placed by the renderer alone.
class MapEpisodeMediator final : public IMapNodeMediator {
public:
    void Update(MapNodeView& view, const std::shared_ptr<MapModelBase>& model) override;
};

class MapDecorationMediator final : public IMapNodeMediator {
public:
    void Update(MapNodeView& view, const std::shared_ptr<MapModelBase>& model) override;
};

class MapRoyalRushHeadMediator final : public IMapNodeMediator {
public:
    void Update(MapNodeView& view, const std::shared_ptr<MapModelBase>& model) override;
};

}  // namespace hv::map
