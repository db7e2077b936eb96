/*
 * Times the frames of a moving map around one level, near the start and at the end of a very long
 * map. PutLongMap writes the extra cities into the resources, then MapScroll launches the game,
 * brings the map's managers up by hand and attaches a mediator to the scene. Each pass moves the
 * camera and steps the runtime once. The results are the thread's time per frame and the number of
 * views active after the last one.
 */
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <optional>
#include <stdexcept>

#include "benchmarks/Budget.hpp"
#include "contracts/map/IMapCheatsManager.hpp"
#include "contracts/map/IMapManager.hpp"
#include "contracts/map/IMapMetaManager.hpp"
#include "contracts/map/IMapNodeManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/map/MapConsts.hpp"
#include "framework/injection/Injector.hpp"
#include "game/composition/HalvaneStartBehaviour.hpp"
#include "map/graph/IMapNodeRenderManager.hpp"
#include "map/graph/MapCamera.hpp"
#include "map/graph/MapNodeRenderManager.hpp"
#include "map/graph/MapNodeViews.hpp"
#include "map/graph/MapView.hpp"
#include "platform/core/RealClock.hpp"
#include "platform/records/Codecs.hpp"
#include "platform/scene/Runtime.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/storage/Resources.hpp"
#include "shell/assets/IPrefabManager.hpp"
#include "standins/device/StandIns.hpp"

namespace hv::bench {
namespace {

constexpr double Patience = 10;
/// 2,600 levels in copies of the first city, so that level 20 and level 2,600 both stand at the top of one.
constexpr int Cities = 130;

/// Makes the later cities from the first one, each under a name and a backdrop of its own.
void PutLongMap() {
    const std::string folder = map::MapConsts::EpisodesMetaRelativePath;
    const std::optional<std::string> firstCity = Resources::Read(ResourceKind::Episode, folder + "Episode_1");
    const std::optional<std::string> firstBackdrop =
        Resources::Read(ResourceKind::Template, "UIElements/Map/Episodes/Episode_1");
    // Both files are checked before anything is put, so a missing one leaves the resources as they
    // were.
    if (!firstCity || !firstBackdrop) throw std::runtime_error("the first city's files are missing");
    const std::string& amsterdam = *firstCity;
    const std::string& backdrop = *firstBackdrop;
    std::vector<std::string> manifest = {"Episode_1"};
    for (int number = 2; number <= Cities; ++number) {
        // Parsing the text again on each turn gives every city a document of its own to rename.
        Value meta = Value::ParseJson(amsterdam);
        const std::string name = fmt::format("Bench_{}", number);
        meta.Set("Id", name);
        meta.Set("AssetName", name);
        meta.Set("OpenOrder", number);
        Resources::Put(ResourceKind::Episode, folder + name, meta.ToJson());
        Resources::Put(ResourceKind::Template, "Scriptable/" + name, backdrop);
        manifest.push_back(name);
    }
    // The manifest lists 130 names, Episode_1 and then Bench_2 to Bench_130, in the same order as
    // the OpenOrder values set above.
    Resources::Put(ResourceKind::Episode, folder + map::MapConsts::EpisodesManifest, ToJson(manifest));
}

/// One frame of a finger that drags the map up and down around the open level, with everything else that a frame
/// of the game does, drawing aside.
void MapScroll(benchmark::State& state) {
    const auto level = static_cast<int>(state.range(0));
    Runtime run;
    standins::InstallStandIns();
    // The cities have to be in place before the map managers below read their episodes.
    PutLongMap();
    const Handle<game::HalvaneStartBehaviour> root = game::HalvaneStartBehaviour::Launch();
    if (!run.RunUntil([&] { return root->Initialized(); }, Patience)) return Fail(state, "the game did not start");
    IContext& context = *root->GetContext();
    // A cast to a reference throws std::bad_cast if the manager does not implement
    // IInitializeManager, so a wrong binding stops the run here.
    dynamic_cast<game::IInitializeManager&>(context.Require<map::IMapPoolManager>()).Init();
    dynamic_cast<game::IInitializeManager&>(context.Require<map::IMapNodeRenderManager>()).Init();
    context.Require<map::IMapMetaManager>().EarlyInit();
    context.Require<map::IMapProgressManager>().CheckEmbeddedEpisodes();
    // The argument counts from one and the managers are given one less: 20 becomes 19 here and in
    // FindPoint below, so the opened level is also the one the camera circles.
    context.Require<map::IMapCheatsManager>().OpenLevel(level - 1);

    SceneObject& scene = context.Require<shell::IPrefabManager>().Get("Map", true)->Instantiate();
    const auto mediator = std::make_shared<map::MapMediator>();
    context.Injector().Inject(*mediator);
    mediator->SetTarget(Handle<Component>(scene.GetComponent<map::MapView>()));
    context.Require<map::IMapLoadableManager>().Load();
    mediator->Mediate();
    const auto point = map::HVMapNodeExtensions::FindPoint(context.Require<map::IMapNodeManager>(), level - 1);
    if (!point) return Fail(state, "the level is not on the map");
    map::MapCameraView& camera = *scene.FindDescendant("MapCamera")->GetComponent<map::MapCameraView>();
    const Vec3 centre = point->Bounds.Center;
    // These frames run before the clock starts, which keeps the first work after mediation out of
    // the average.
    run.RunFrames(10);

    int frame = 0;
    const double start = RealClock::ThreadSeconds();
    for (auto _ : state) {
        // Half a unit a frame, over and back across six units: views come and go at both edges of the screen.
        const float offset = static_cast<float>(std::abs((frame++ % 24) - 12) - 6) * 0.5f;
        // Only the height changes. Frame 0 gives (12 - 6) * 0.5 = 3, frame 12 gives -3, frame 23
        // gives 2.5, and frame 24 is back at 3, so the path repeats without a jump.
        camera.UpdatePosition(Vec3(centre.x, centre.y + offset, camera.Position().z));
        run.Step();
    }
    ReportCount(state, "frame_ms", MillisecondsEach(state, start), 1);
    const auto& renderer = dynamic_cast<map::MapNodeRenderManager&>(context.Require<map::IMapNodeRenderManager>());
    // This counts bound nodes whose view is active where the camera stopped, not the highest
    // number seen during the scroll.
    const auto shown = std::ranges::count_if(
        renderer.BoundNodes(), [&](const auto& node) { return renderer.GetViewByNode(*node).IsActive(); });
    ReportCount(state, "views", static_cast<double>(shown), 200);
    mediator->UnMediate();
}
// Both levels end a 20-level city, so a difference between the two runs points to the length of
// the map rather than to the scenery.
BENCHMARK(MapScroll)->Arg(20)->Arg(2600)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hv::bench
