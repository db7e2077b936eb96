#include "tools/gallery/MapPages.hpp"

#include <fmt/format.h>

#include "contracts/map/IMapAnimationManager.hpp"
#include "contracts/map/IMapCheatsManager.hpp"
#include "contracts/map/IMapManager.hpp"
#include "contracts/map/IMapMetaManager.hpp"
#include "contracts/map/IMapNodeManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "framework/injection/Injector.hpp"
#include "map/graph/IMapNodeRenderManager.hpp"
#include "map/graph/MapNodeViews.hpp"
#include "map/graph/MapView.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/storage/Resources.hpp"
#include "shell/assets/IPrefabManager.hpp"
#include "tools/drive/DrivenGame.hpp"

namespace hv::gallery {
namespace {

/// Where the camera looks once the map is open.
enum class Look { AtTheLevel, AtTheFoot };

/// The game's own map with a level as the highest open one and the camera on it, or on the map's foot, as a player
/// that far finds it.
void ShowReachedMap(drive::Driver& driver, int levelIndex, Look look = Look::AtTheLevel) {
    // The cities that come as downloads are there at once, as if the player had come that far by playing.
    Resources::MountAllBundles();
    const drive::StartedGame game(driver, {.rest = drive::Opening::Rest::None, .reach = levelIndex + 1});
    IContext& context = *game.FindContext();
    const auto& nodes = context.Require<map::IMapNodeManager>();
    auto& animations = context.Require<map::IMapAnimationManager>();
    if (look == Look::AtTheFoot) {
        animations.RaiseOnAnimateCameraPosition(nodes.EpisodeOrigin() - Vec3(0, 100, 0), 0.001f);
    } else if (const auto point = map::HVMapNodeExtensions::FindPoint(nodes, levelIndex)) {
        animations.RaiseOnAnimateCameraPosition(point->Bounds.Center + Vec3(0, 5, 0), 0.001f);
    }
    driver.Do("wait 1");
}

Page ReachedMapPage(std::string name, int level, Look look = Look::AtTheLevel) {
    return {std::move(name),
            [level, look](drive::Driver& driver, const std::string&) { ShowReachedMap(driver, level - 1, look); }};
}

}  // namespace

std::vector<Page> MapHudPages() {
    return {
        ReachedMapPage("hud-map", 12),
        // The last levels of a city, where the map ends at the boarding gate and its plane badge under the top bar;
        // at 1,500 the album holds 152 new postcards, one of each city passed, on its badge.
        ReachedMapPage("hud-map-level-60", 60),
        ReachedMapPage("hud-map-level-1500", 1500),
        // The first city's sign at the map's foot, under the first-attempt card of the HUD's bottom bar.
        ReachedMapPage("hud-map-foot", 3, Look::AtTheFoot),
    };
}

std::vector<Page> EpisodePages() {
    // A page for each city of the world, a few points into it: the first city has 20 levels and the others 40.
    constexpr int Cities = 66;
    std::vector<Page> pages;
    for (int city = 1; city <= Cities; ++city) {
        const int level = city == 1 ? 15 : 20 + (city - 2) * 40 + 35;
        pages.push_back({fmt::format("episode-{:02}", city),
                         [level](drive::Driver& driver, const std::string&) { ShowReachedMap(driver, level); }});
    }
    return pages;
}

}  // namespace hv::gallery
