/*
 * Follows an info point from closed to opened to passed, through the real InfoPointsManager,
 * progress and camera animation. Passing levels and updating the availability opens points; a tap
 * event on a node then makes the camera move, and the window opens when it has arrived; closing
 * the window moves on to the next fact. The stubs for windows, renderer and analytics record what
 * reaches them, and their events feed back into the manager. A test has to update the availability
 * before it builds a node, because the node copies the stored progress at that moment.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "contracts/rewards/InfoPointWindowData.hpp"
#include "framework/context/TimerManager.hpp"
#include "framework/tasks/TaskScheduler.hpp"
#include "framework/tasks/ThreadEnvironment.hpp"
#include "map/flow/InfoPointsManager.hpp"
#include "map/graph/IMapNodeRenderManager.hpp"
#include "map/graph/MapAnimationManager.hpp"
#include "stubs/IAnalyticManager.hpp"
#include "stubs/IGameManager.hpp"
#include "stubs/IMapManager.hpp"
#include "stubs/IMapNodeManager.hpp"
#include "stubs/IWindowsManager.hpp"
#include "tests/map/MapWorld.hpp"
#include "tests/support/framework/RunTicked.hpp"

namespace hv::map::test {
namespace {

using ui::WindowId;

/// The tree holds only the info points' nodes; the trunk stands at x = 0.
struct Nodes : IMapNodeManagerStub {
    Vec3 EpisodesTrunk() const override { return Vec3(0); }
    // Returns the first match in the order of adding, or null when nothing matches.
    std::shared_ptr<MapNode> GetNode(const MapNodePredicate& predicate) const override {
        for (const auto& node : nodes) {
            if (predicate(*node)) return node;
        }
        return nullptr;
    }
    std::vector<std::shared_ptr<MapNode>> nodes;
};

/// Records the view states that the nodes are drawn in; the rest of the renderer is not wanted here.
struct Renderer : IMapNodeRenderManager {
    MapBounds CameraBounds() const override { return camera; }
    // The cast relies on the tree holding nothing but info points. The state is copied at the time
    // of drawing, so later changes to the model do not alter the record.
    void UpdateNode(const std::shared_ptr<MapNode>& node) override {
        drawn.push_back(static_cast<const MapInfoPoint&>(*node->Model).State);
    }

    // Throws, so that an unexpected call fails the test. Being marked as not returning also lets
    // the overrides with a result do without a return statement.
    [[noreturn]] static void Unused() { throw std::logic_error("not used by the info points"); }
    void SetCameraBounds(MapBounds) override { Unused(); }
    const MapFrustum& CameraFrustum() const override { Unused(); }
    void SetCameraFrustum(MapFrustum) override { Unused(); }
    void DeInit() override { Unused(); }
    void SubscribeToEvents() override { Unused(); }
    void UnsubscribeFromEvents() override { Unused(); }
    void BindView(MapViewType, MapViewType) override { Unused(); }
    void BindMediator(MapViewType, MapMediatorFactory) override { Unused(); }
    IMapNodeMediator& GetMediator(MapViewType) override { Unused(); }
    void BindViewToNode(MapNodeView&, const std::shared_ptr<MapNode>&) override { Unused(); }
    void UnbindViewFromNode(MapNodeView&, const std::shared_ptr<MapNode>&) override { Unused(); }
    void RebindAllViews() override { Unused(); }
    void ClearAllViews() override { Unused(); }
    std::shared_ptr<MapNode> GetNodeByView(const MapNodeView&) const override { Unused(); }
    MapNodeView& GetViewByNode(const MapNode&) const override { Unused(); }
    std::vector<std::shared_ptr<MapNode>> FindClickedNodes(const MapRay&) const override { Unused(); }

    MapBounds camera{Vec3(0), Vec3(5.4f, 9.6f, 0)};
    std::vector<MapInfoPoint::States> drawn;
};

struct Map : IMapManagerStub {};

struct Game : game::IGameManagerStub {
    bool StateIsBusy() const override { return isBusy; }
    bool isBusy = false;
};

struct Analytics : services::IAnalyticManagerStub {
    void InformationPointTap(const std::string& id, const std::string& location) override {
        taps.push_back(id + "@" + location);
    }
    std::vector<std::string> taps;
};

/// Windows open and close on the spot.
struct Windows : ui::IWindowsManagerStub {
    // Recorded before the event is raised, so a handler of it already finds the window in the
    // list.
    void Open(WindowId id, ui::WindowDataPtr data) override {
        opened.emplace_back(id, data);
        OPEN.Invoke(id, data);
    }
    // The event is what tells listeners of the closing; the record of opened windows is left as it
    // is.
    void Close(WindowId id) override { CLOSE.Invoke(id); }
    // Always reports no open window, even between Open and Close.
    int TotalOpened() const override { return 0; }
    std::vector<std::pair<WindowId, ui::WindowDataPtr>> opened;
};

MapEpisodeMeta Amsterdam() {
    // The info points keep the order of the levels given: index 0 is level 1, index 1 level 10 and
    // index 2 level 11. Level 10 gets three facts so that moving through them can be seen; the
    // others keep their single one.
    MapEpisodeMeta meta = Episode("Amsterdam", 1, 20, {1, 10, 11});
    meta.InfoPoints[1].Facts = {"FACT_A", "FACT_B", "FACT_C"};
    // The third stands left of the trunk.
    meta.InfoPoints[2].Bounds.Center.X = -3;
    return meta;
}

struct InfoPoints : testing::Test {
    InfoPoints() : world({Amsterdam()}) {
        Injector& injector = world.injector;
        injector.Map<IMapNodeManager>().ToValue(nodes);
        injector.Map<IMapNodeRenderManager>().ToValue(renderer);
        injector.Map<IMapManager>().ToValue(map);
        injector.Map<IMapAnimationManager>().ToValue(animation);
        injector.Map<ui::IWindowsManager>().ToValue(windows);
        injector.Map<services::IAnalyticManager>().ToValue(analytics);
        injector.Map<game::IGameManager>().ToValue(game);
        injector.Map<ITimer>().ToValue(timer);
        injector.Map<TaskScheduler>().ToValue(scheduler);
        injector.Map<IManageableTaskScheduler>().ToValue(manageable);
        injector.Map<IInjector>().ToValue(injector);
        // The manageable scheduler and the manager are plain members, so both are injected by hand
        // once all the mappings exist.
        injector.Inject(manageable);
        injector.Inject(manager);
        manager.InitializeObject();
        world.progress.CheckEmbeddedEpisodes();
        world.OpenFirstPointOfNewest();
        // Subscribed after the episodes are set up, so whatever the set-up changed is not counted
        // and saves starts at 0.
        world.progress.OnChange.Add(&world.owner, [this] { ++saves; });
        manager.OnInfoPointOpenedEvent.Add(&world.owner, [this](const MapInfoPoint& point) {
            opened.push_back(point.Meta ? point.Meta->Id : "no meta");
        });
        manager.OnInfoPointPassedEvent.Add(&world.owner,
                                           [this](const MapInfoPoint& point) { passed.push_back(point.Progress->Id); });
    }
    // Disposes of the manager while the services it listens to are alive. One test has disposed of
    // it before, so a second Dispose has to do no harm.
    ~InfoPoints() override { manager.Dispose(); }

    // Wins in order from the open point: Pass(10) passes levels 1 to 10 and leaves the eleventh
    // open.
    void Pass(int levels) {
        for (int k = 0; k < levels; ++k) world.Win();
    }

    /// The node that the map would build for the info point, from its metadata and stored progress.
    std::shared_ptr<MapNode> NodeOf(const std::string& id) {
        // Metadata and progress are copied into new shared objects that belong to the node.
        // Calling this twice for one id adds two nodes, and a search finds the older one.
        auto meta = std::make_shared<MapInfoPointMeta>(world.meta.GetInfoPoint(id).value());
        auto model = std::make_shared<MapInfoPoint>(
            meta, std::make_shared<MapInfoPointProgress>(world.progress.GetInfoPoint(id).value()));
        auto node = std::make_shared<MapNode>("Node_" + id, ToNativeBounds(meta->Bounds), model);
        nodes.nodes.push_back(node);
        return node;
    }

    void Frames(int count = 20) { hv::test::RunTicked(world.run, tick, count); }

    /// Taps the node and lets the camera arrive; the window it opened, if any.
    std::shared_ptr<rewards::InfoPointWindowData> Tap(const std::shared_ptr<MapNode>& node) {
        // The count before the tap tells a new window from an earlier one. The result is null when
        // none opened, and also when the window's data is of another type.
        const size_t before = windows.opened.size();
        map.OnInfoPointClickedEvent.Invoke(node);
        Frames();
        if (windows.opened.size() == before) return nullptr;
        return std::dynamic_pointer_cast<rewards::InfoPointWindowData>(windows.opened.back().second);
    }

    // Reads the index as it stands now, so it has to be called before the window closes. An index
    // past the last fact throws.
    std::string FactShownBy(const rewards::InfoPointWindowData& data) {
        const MapInfoPoint& point = *data.InfoPoint;
        return point.Meta->Facts.at(point.Progress->NextFactIndex);
    }

    // The manager comes after the services and the schedulers, and so is destroyed before them.
    ProgressWorld world;
    TickManager tick;
    TimerManager timer{tick};
    TaskScheduler scheduler{timer, ThreadEnvironment()};
    ManageableTaskScheduler manageable;
    Nodes nodes;
    Renderer renderer;
    Map map;
    MapAnimationManager animation;
    Windows windows;
    Analytics analytics;
    Game game;
    InfoPointsManager manager;
    std::vector<std::string> opened;
    std::vector<std::string> passed;
    int saves = 0;
};

TEST_F(InfoPoints, AnInfoPointOpensOnceTheHighestPassedLevelReachesItsLevelAndIsSavedOpened) {
    manager.UpdateInfoPointsAvailability();
    EXPECT_TRUE(opened.empty()) << "before the first passed level even the first city's first sight stays closed";
    EXPECT_EQ(saves, 0);

    Pass(10);  // Level indexes 0 to 9.
    manager.UpdateInfoPointsAvailability();
    // The highest passed level is 10, which is enough for the points at 1 and 10 but not for the
    // one at 11.
    EXPECT_EQ(opened, (std::vector<std::string>{"Amsterdam_info1", "Amsterdam_info10"}));
    EXPECT_EQ(world.progress.GetInfoPoint("Amsterdam_info10").value().State, MapInfoPointStates::Opened);
    EXPECT_EQ(world.progress.GetInfoPoint("Amsterdam_info11").value().State, MapInfoPointStates::Closed);
    // Two points opened but one change was announced: the update saves them together, and the ten
    // wins did not count.
    EXPECT_EQ(saves, 1);

    manager.UpdateInfoPointsAvailability();
    EXPECT_EQ(opened.size(), 2u) << "an opened point does not open again";
    // Stands for a restart: a new world with the same episode that knows only what the saved data
    // tells it.
    ProgressWorld restarted({Amsterdam()});
    restarted.progress.ApplySaveDTO(world.progress.GetSaveDTO());
    EXPECT_EQ(restarted.progress.GetInfoPoint("Amsterdam_info10").value().State, MapInfoPointStates::Opened);
}

TEST_F(InfoPoints, TheWindowStandsOnTheSideAwayFromThePointAndTheCameraGlidesUnlessItIsAtTheRightHeight) {
    // One level more than in the test before, so that the point at level 11 is open too.
    Pass(11);
    manager.UpdateInfoPointsAvailability();
    std::vector<float> glides;
    animation.OnAnimateCameraPosition.Add(&world.owner, [&](Vec3, float duration) { glides.push_back(duration); });
    struct Case {
        std::string id;
        float cameraHeight;
        WindowId window;
        float glide;
    };
    // Both heights are cut toward zero: the first point stands at -2 and the camera at -2.6.
    const auto height = [&](const std::string& id) { return world.meta.GetInfoPoint(id)->Bounds.Center.Y; };
    // The point at 10 stands at x = 3, right of the trunk, so its window is the left one; the
    // point at 11 stands at -3 and gets the right one. For the first, point and camera both cut to
    // -2 and the glide is a token 0.001. The second stands at 0 with the camera at -3, which takes
    // a full second.
    for (const Case& tap :
         {Case{"Amsterdam_info10", height("Amsterdam_info10") - 0.6f, WindowId::INFO_POINT_LEFT, 0.001f},
          Case{"Amsterdam_info11", height("Amsterdam_info11") - 3, WindowId::INFO_POINT_RIGHT, 1}}) {
        SCOPED_TRACE(tap.id);
        renderer.camera.Center.y = tap.cameraHeight;
        const auto node = NodeOf(tap.id);
        bool wasAnimating = false;
        // The flag is read while the camera event is being raised, because by the time Tap returns
        // the animation is over.
        animation.OnAnimateCameraPosition.Add(&world.owner, [&](Vec3, float) { wasAnimating = animation.IsAnimating; });
        ASSERT_TRUE(Tap(node));
        EXPECT_EQ(windows.opened.back().first, tap.window);
        EXPECT_EQ(std::dynamic_pointer_cast<rewards::InfoPointWindowData>(windows.opened.back().second)->InfoPoint,
                  node->Model);
        EXPECT_EQ(manager.SelectedInfoPointNode(), node);
        EXPECT_FLOAT_EQ(glides.back(), tap.glide);
        EXPECT_TRUE(wasAnimating);
        EXPECT_FALSE(animation.IsAnimating) << "the map rests again before the window opens";
        windows.Close(tap.window);
        // Removes both handlers of this owner, since the second one refers to a variable of this
        // round that is about to go. The one that records the glides outlives the loop body and is
        // added again.
        animation.OnAnimateCameraPosition.RemoveAll(&world.owner);
        animation.OnAnimateCameraPosition.Add(&world.owner, [&](Vec3, float duration) { glides.push_back(duration); });
    }
    EXPECT_EQ(analytics.taps, (std::vector<std::string>{"Amsterdam_info10@Amsterdam", "Amsterdam_info11@Amsterdam"}));
    // Each of the two taps draws its node twice, first as None and then as Idle.
    EXPECT_EQ(renderer.drawn,
              (std::vector<MapInfoPoint::States>{MapInfoPoint::States::None, MapInfoPoint::States::Idle,
                                                 MapInfoPoint::States::None, MapInfoPoint::States::Idle}));
}

TEST_F(InfoPoints, TheFirstShowingPassesThePointOnceAndEachClosingMovesToTheNextFactRoundAndRound) {
    Pass(10);
    manager.UpdateInfoPointsAvailability();
    const auto node = NodeOf("Amsterdam_info10");
    std::vector<std::string> facts;
    // Four showings for three facts, so the last one proves that it starts over.
    for (int showing = 0; showing < 4; ++showing) {
        const auto shown = Tap(node);
        ASSERT_TRUE(shown);
        // Taken before the closing, which moves the index in the same progress object that the
        // window's data points to.
        facts.push_back(FactShownBy(*shown));
        windows.Close(windows.opened.back().first);
    }
    EXPECT_EQ(facts, (std::vector<std::string>{"FACT_A", "FACT_B", "FACT_C", "FACT_A"}));
    EXPECT_EQ(passed, (std::vector<std::string>{"Amsterdam_info10"})) << "passed only by the first showing";
    // The two drawings belong to the first tap; the three later taps add none.
    EXPECT_EQ(renderer.drawn.size(), 2u) << "only the first tap redraws the unseen point";

    ProgressWorld restarted({Amsterdam()});
    restarted.progress.ApplySaveDTO(world.progress.GetSaveDTO());
    const MapInfoPointProgress stored = restarted.progress.GetInfoPoint("Amsterdam_info10").value();
    EXPECT_EQ(stored.State, MapInfoPointStates::Passed);
    // Four closings move the index 0, 1, 2, 0, 1, so the saved data points at the second fact.
    EXPECT_EQ(stored.NextFactIndex, 1);
}

TEST_F(InfoPoints, ATapWhileTheGameIsBusyOrAfterDisposalOpensNothing) {
    Pass(10);
    manager.UpdateInfoPointsAvailability();
    const auto node = NodeOf("Amsterdam_info10");
    game.isBusy = true;
    // The window, the selection and the analytics all stay untouched, so the tap is dropped before
    // it has any effect.
    EXPECT_FALSE(Tap(node));
    EXPECT_FALSE(manager.SelectedInfoPointNode());
    game.isBusy = false;
    // From here on the event of a tap must find no listener, although the node and the map are
    // still there.
    manager.Dispose();
    EXPECT_FALSE(Tap(node));
    EXPECT_TRUE(analytics.taps.empty());
    // Still opened and not passed, because no window has shown the point.
    EXPECT_EQ(world.progress.GetInfoPoint("Amsterdam_info10").value().State, MapInfoPointStates::Opened);
}

}  // namespace
}  // namespace hv::map::test
