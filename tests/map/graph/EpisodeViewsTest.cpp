/*
 * Loads one backdrop that exists and one that does not, and expects both to be announced and
 * counted alike.
 */
#include <gtest/gtest.h>

#include "map/graph/MapNodeViews.hpp"
#include "map/graph/MapPoolManager.hpp"
#include "platform/scene/SceneObject.hpp"
#include "tests/shell/ShellFixture.hpp"

namespace hv::map {
namespace {

struct EpisodeViews : shell::ShellFixture {
    EpisodeViews() {
        Start();
        context->Injector().Inject(views);
        // Names are kept in order of arrival, so the list proves that the failed load raised the
        // event too.
        views.OnViewLoadedEvent.Add(this, [this](const std::string& name, MapEpisodeView&) { loaded.push_back(name); });
    }

    MapEpisodeViewsManager views;
    std::vector<std::string> loaded;
};

TEST_F(EpisodeViews, ABackdropThatFailsToLoadIsDeliveredEmptySoTheMapStillLoads) {
    PutTemplate("Scriptable/Good", R"({"MapEpisodeView": {"size": [10.8, 40, 0]}})");
    views.LoadMapEpisodeView("Good", true, shell::PrefabPriority::High);
    views.LoadMapEpisodeView("Missing", true, shell::PrefabPriority::High);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Good", "Missing"}));
    // The empty view counts as loaded and must be unloaded as well.
    EXPECT_EQ(views.LoadedCount(), 2);

    views.UnloadAllEpisodes();
    EXPECT_EQ(views.LoadedCount(), 0);
}

}  // namespace
}  // namespace hv::map
