/*
 * Loads and unloads the map, and stands between the progress and those who listen to the map. Load
 * subscribes, builds the graph and then waits for the renderer to report that all episodes are
 * loaded, which sets the loaded flag. When a level is passed or an episode opened, the views are
 * bound again before the news is passed on, so listeners find the map up to date. The remaining
 * methods hand their calls to the progress manager.
 */
#include "map/graph/MapManager.hpp"

#include "contracts/map/IMapNodeManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "map/graph/IMapNodeRenderManager.hpp"

namespace hv::map {
namespace {

// A cast to a reference throws std::bad_cast if the injected renderer is not the game's own, so a
// wrong binding shows at the first use and not as a null pointer later.
IKestruneMapNodeRenderManager& GameRenderer(IMapNodeRenderManager& renderer) {
    return dynamic_cast<IKestruneMapNodeRenderManager&>(renderer);
}

IKestruneMapNodeManager& GameBuilder(IMapNodeManager& builder) {
    return dynamic_cast<IKestruneMapNodeManager&>(builder);
}

}  // namespace

void MapManager::Initialize() {
    Manager::Initialize();
    // This handler stays on from Initialize to Dispose, whether or not the map is loaded; the one
    // for opened episodes lives from Load to UnLoad.
    _mapProgressManager->OnPointPassedEvent.Add(this, &MapManager::OnLevelPassed);
}

void MapManager::Dispose() {
    Manager::Dispose();
    if (_mapPoolManager) _mapPoolManager->ClearViewBindings();
    if (_mapProgressManager) _mapProgressManager->OnPointPassedEvent.Remove(this, &MapManager::OnLevelPassed);
}

// The handlers go on before the graph is built, so nothing raised during the building is missed.
// The embedded episodes are checked last, because an episode opened by that check is added to a
// graph that must already exist.
void MapManager::Load() {
    GameRenderer(*_mapNodeRenderManager).OnAllEpisodesLoadedEvent.Add(this, &MapManager::OnAllEpisodesLoaded);
    _mapNodeRenderManager->SubscribeToEvents();
    _mapProgressManager->OnEpisodeOpenedEvent.Add(this, &MapManager::OnEpisodeOpened);
    _mapNodeManager->GenerateGraph();
    _mapProgressManager->CheckEmbeddedEpisodes();
}

// The flag falls first, so the map no longer counts as loaded while it is taken apart. The
// renderer keeps its subscriptions until the graph, the pooled views and the backdrops are
// cleared, and listeners are told when all is done.
void MapManager::UnLoad() {
    _isMapLoaded = false;
    _mapNodeManager->ClearGraph();
    _mapPoolManager->DestroyViewInstances();
    _mapEpisodeViewsManager->UnloadAllEpisodes();
    _mapProgressManager->OnEpisodeOpenedEvent.Remove(this, &MapManager::OnEpisodeOpened);
    GameRenderer(*_mapNodeRenderManager).OnAllEpisodesLoadedEvent.Remove(this, &MapManager::OnAllEpisodesLoaded);
    _mapNodeRenderManager->UnsubscribeFromEvents();
    OnMapUnloadedEvent.Invoke();
}

void MapManager::OnAllEpisodesLoaded() {
    _isMapLoaded = true;
    OnMapLoadedEvent.Invoke();
}

// The existing views are bound again before the graph grows by the new episode, and listeners hear
// of it last, when its nodes have been asked for.
void MapManager::OnEpisodeOpened(const std::string& id, int openIndex) {
    _mapNodeRenderManager->RebindAllViews();
    GameBuilder(*_mapNodeManager).AddEpisode(id);
    OnEpisodeOpenedEvent.Invoke(id, openIndex);
}

void MapManager::OnLevelPassed(int levelIndex) {
    _mapNodeRenderManager->RebindAllViews();
    OnLevelPassedEvent.Invoke(levelIndex);
}

int MapManager::TotalStars() const { return _mapProgressManager->TotalStars(); }
std::optional<MapEpisodeProgress> MapManager::MaxOpenedEpisode() const {
    return _mapProgressManager->MaxOpenedEpisode();
}
std::optional<MapPointProgress> MapManager::MaxLevel() const { return _mapProgressManager->MaxPoint(); }
std::optional<MapPointProgress> MapManager::MaxOpenedLevel() const { return _mapProgressManager->MaxOpenedPoint(); }
std::optional<MapPointProgress> MapManager::MaxPassedLevel() const { return _mapProgressManager->MaxPassedPoint(); }
std::vector<std::string> MapManager::NextEpisodesIds() { return _mapProgressManager->NextEpisodesIds(); }
void MapManager::OpenEpisode(const std::string& id) { _mapProgressManager->OpenEpisode(id); }

std::optional<MapPointProgress> MapManager::GetLevelProgress(int levelIndex) const {
    return _mapProgressManager->GetPoint(levelIndex);
}

// The episode is copied out of the progress manager's pointer, so the caller's value does not
// change with later progress. A level that belongs to no episode gives an empty result.
std::optional<MapEpisodeProgress> MapManager::GetEpisodeProgress(int levelIndex) const {
    const MapEpisodeProgress* episode = _mapProgressManager->GetEpisodeByLevelIndex(levelIndex);
    return episode ? std::optional(*episode) : std::nullopt;
}

void MapManager::ReportLevelProgress(const MapPointProgress& progress) { _mapProgressManager->ReportPoint(progress); }

void MapManager::ReportInfoPointProgress(const MapInfoPointProgress& progress) {
    _mapProgressManager->ReportInfoPoint(progress);
}

}  // namespace hv::map
