#include "tools/gallery/MapPages.hpp"

#include "contracts/map/IMapAnimationManager.hpp"
#include "contracts/map/IMapCheatsManager.hpp"
#include "contracts/map/IMapManager.hpp"
#include "contracts/map/IMapMetaManager.hpp"
#include "contracts/map/IMapNodeManager.hpp"
#include "contracts/map/IMapNodeRenderManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "framework/injection/Injector.hpp"
#include "map/graph/MapNodeViews.hpp"
#include "map/graph/MapView.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/scene/SceneObject.hpp"
#include "shell/assets/IPrefabManager.hpp"
#include "tools/drive/DrivenGame.hpp"

namespace hv::gallery {
namespace {

/// The scene's mediator lives as long as the page.
PerRun<std::shared_ptr<map::MapMediator>> shownMap;

/// Opens the map with that level open, as the map's flow does: the scene, the map, its camera on the level.
void ShowMap(drive::Driver& driver, int levelIndex) {
    const drive::DrivenGame game(driver);
    driver.Until("the game's managers", [&] { return game.FindContext() != nullptr; });
    IContext& context = *game.FindContext();
    // As start-up does once it has come so far.
    dynamic_cast<game::IInitializeManager&>(context.Require<map::IMapPoolManager>()).Init();
    dynamic_cast<game::IInitializeManager&>(context.Require<map::IMapNodeRenderManager>()).Init();
    context.Require<map::IMapMetaManager>().EarlyInit();
    auto& progress = context.Require<map::IMapProgressManager>();
    progress.CheckEmbeddedEpisodes();
    context.Require<map::IMapCheatsManager>().OpenLevel(levelIndex);

    SceneObject& scene = context.Require<shell::IPrefabManager>().Get("Map", true)->Instantiate();
    auto mediator = std::make_shared<map::MapMediator>();
    context.Injector().Inject(*mediator);
    mediator->SetTarget(Handle<Component>(scene.GetComponent<map::MapView>()));
    context.Require<map::IMapLoadableManager>().Load();
    mediator->Mediate();
    *shownMap = mediator;

    const auto point = map::HVMapNodeExtensions::FindPoint(context.Require<map::IMapNodeManager>(), levelIndex);
    if (point) {
        context.Require<map::IMapAnimationManager>().RaiseOnAnimateCameraPosition(point->Bounds.Center + Vec3(0, 5, 0),
                                                                                  0.001f);
        // The token stands over the open level, where the map's flow hops it.
        if (const auto player = context.Require<map::IMapNodeManager>().GetPlayerNode()) {
            map::MapNodeExtensions::SetPosition(*player, point->Bounds.Center + Vec3(-0.7f, 1.3f, 0));
            context.Require<map::IMapNodeRenderManager>().UpdateNode(player);
        }
    }
    driver.Frames().RunFor(1);
}

/// The map as a player a few levels in finds it, with its HUD over it.
void ShowMapHud(drive::Driver& driver) {
    const drive::DrivenGame game(driver);
    driver.Do("until state Main");
    driver.Do("reach 12");
    ShowMap(driver, 11);
    driver.Do("wait 1");
}

}  // namespace

std::vector<Page> MapHudPages() {
    return {{"hud-map", [](drive::Driver& driver, const std::string&) { ShowMapHud(driver); }}};
}

std::vector<Page> EpisodePages() {
    // The first level to show opens a few points into each city.
    const std::pair<const char*, int> cities[] = {{"Amsterdam", 15}, {"Paris", 20 + 35}, {"Rome", 60 + 35}};
    std::vector<Page> pages;
    for (const auto& [city, level] : cities) {
        pages.push_back({std::string("episode-") + city,
                         [level](drive::Driver& driver, const std::string&) { ShowMap(driver, level); }});
    }
    return pages;
}

}  // namespace hv::gallery
