/*
 * Builds the map from its managers, with fake pools for the views, and checks what the graph
 * holds, what is shown and what a touch does. Loading makes the builder create nodes under a root;
 * the renderer then gives pooled views to nodes inside the camera's frustum and takes them back
 * when they leave. Tests mostly open episodes, load the map, set a frustum and read the bound
 * nodes. The second fixture puts a camera view and its mediator on top, so frames of input move
 * the frustum and raise clicks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <typeindex>

#include "map/graph/MapAnimationManager.hpp"
#include "map/graph/MapCamera.hpp"
#include "map/graph/MapManager.hpp"
#include "map/graph/MapNodeManager.hpp"
#include "map/graph/MapNodeMediators.hpp"
#include "map/graph/MapNodeRenderManager.hpp"
#include "map/graph/MapNodeViews.hpp"
#include "map/graph/MapStands.hpp"
#include "platform/core/Application.hpp"
#include "platform/render/Bitmap.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Display.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Template.hpp"
#include "platform/text/WorldText.hpp"
#include "stubs/IPlayerManager.hpp"
#include "stubs/ISocialServiceConnection.hpp"
#include "stubs/ITreasureChestManager.hpp"
#include "tests/map/MapWorld.hpp"

namespace hv::map::test {
namespace {

/// Views made on the spot, one world unit and a bit across, with the pool's rules for reuse.
struct FakePool : IMapPoolManager {
    // Bindings are ignored because Make picks the component by the requested type alone.
    void BindView(MapViewType, std::string) override {}
    void UnBindView(MapViewType) override {}
    void ClearViewBindings() override {}
    // Hands out the idle view returned last, or makes one, and runs the callback before it
    // returns.
    void GetNodeView(MapViewType type, std::function<void(MapNodeView&)> callback) override {
        auto& list = idle[type];
        if (!list.empty()) {
            MapNodeView& view = *list.back();
            // Taken off the list before the callback runs, so a nested request cannot be given the
            // same view.
            list.pop_back();
            return callback(view);
        }
        SceneObject& object = SceneObject::Create(type.name());
        MapNodeView* view = Make(type, object);
        // The second vector holds extents, so 0.6 makes a view 1.2 units across. The far x keeps
        // it off the screen until it is placed.
        view->SetBounds({Vec3(-10000, 0, 0), Vec3(0.6f, 0.6f, 0)});
        // Only new views are counted, not reused ones; the scrolling test reads this to see how
        // far the pool grew.
        ++created[type];
        callback(*view);
    }
    void RetrieveNodeView(MapViewType type, MapNodeView& view) override { idle[type].push_back(&view); }
    void DestroyViewInstances() override { idle.clear(); }
    // Uses find because the method is const and a question about an unknown type should not add an
    // empty list.
    int IdleCount(MapViewType type) const override {
        const auto found = idle.find(type);
        return found == idle.end() ? 0 : static_cast<int>(found->second.size());
    }

    static MapNodeView* Make(MapViewType type, SceneObject& object) {
        if (type == typeid(MapPointView)) {
            // A point view needs a child with a text for its number, so it comes from a template,
            // parsed once and instantiated for each view.
            static const Template point = Template::FromJson(
                R"({"MapPointView": {"text": "Number"}, "children": [{"name": "Number", "WorldText": {}}]})");
            // Instantiate makes its own object, so the one passed in would be left over in the
            // scene.
            object.Destroy();
            return &point.Instantiate<MapPointView>();
        }
        if (type == typeid(MapInfoPointView)) return &object.AddComponent<MapInfoPointView>();
        if (type == typeid(MapEpisodeCaptionView)) return &object.AddComponent<MapEpisodeCaptionView>();
        if (type == typeid(MapPlayerView)) return &object.AddComponent<MapPlayerView>();
        if (type == typeid(MapChestView)) return &object.AddComponent<MapChestView>();
        // Whatever type is not named above gets this view, so a new kind of node needs its own
        // line before it.
        return &object.AddComponent<MapRoyalRushHeadView>();
    }

    std::map<MapViewType, std::vector<MapNodeView*>> idle;
    std::map<MapViewType, int> created;
};

/// Backdrops that arrive at once, each with one landmark.
struct FakeEpisodeViews : IMapEpisodeViewsManager {
    // The view is entered in the map before the event is raised, so a listener that asks for the
    // count already finds it included. The event fires inside the call, which means a load is over
    // when this returns.
    void LoadMapEpisodeView(const std::string& name, bool, shell::PrefabPriority) override {
        SceneObject& object = SceneObject::Create(name);
        auto& view = object.AddComponent<MapEpisodeView>();
        SceneObject& landmark = SceneObject::Create("Windmill", &object);
        // The landmark is a child of the backdrop; the graph is expected to give it a node of its
        // own.
        landmark.SetLocalPosition(Vec3(3, 2, 0));
        landmark.AddComponent<MapDecorationView>().SetBounds({Vec3(0), Vec3(1)});
        views[name] = &view;
        OnViewLoadedEvent.Invoke(name, view);
    }
    void UnLoadMapEpisodeView(const std::string& name) override {
        MapEpisodeView& view = *views.at(name);
        views.erase(name);
        OnViewUnloadedEvent.Invoke(name, view);
    }
    void UnloadAllEpisodes() override {
        while (!views.empty()) UnLoadMapEpisodeView(views.begin()->first);
    }
    int LoadedCount() const override { return static_cast<int>(views.size()); }

    std::map<std::string, MapEpisodeView*> views;
};

// Four planes, each a normal and a distance, with the inside where dot(normal, point) + distance
// is not negative. Window(0, 19.2) keeps y from 0 to 19.2 and x from -5.4 to 5.4; z is not
// limited.
MapFrustum Window(float bottom, float top) {
    return {{{1, 0, 0}, 5.4f}, {{-1, 0, 0}, 5.4f}, {{0, 1, 0}, -bottom}, {{0, -1, 0}, top}};
}

struct MapScene : testing::Test {
    explicit MapScene(const std::vector<MapEpisodeMeta>& episodes = {Episode("Amsterdam", 1, 20, {3, 8, 13, 18}),
                                                                     Episode("Paris", 2, 40, {5})})
        : world(episodes) {
        // With a camera size of 9.6, the 960 pixels show 19.2 units, so 50 pixels make one.
        Screen::SetSize({540, 960});
        Injector& injector = world.injector;
        // All contracts are mapped before the first Inject, because the managers depend on each
        // other.
        injector.Map<IMapPoolManager>().ToValue(pool);
        injector.Map<IMapEpisodeViewsManager>().ToValue(episodeViews);
        injector.Map<IMapNodeManager>().ToValue(builder);
        injector.Map<IMapNodeRenderManager>().ToValue(renderer);
        injector.Map<IMapAnimationManager>().ToValue(animation);
        injector.Map<IMapManager>().ToValue(map);
        injector.Inject(builder);
        injector.Inject(renderer);
        injector.Inject(map);
        // Init and InitializeObject follow the injection, as they may use what it supplied.
        renderer.Init();
        map.InitializeObject();
    }

    // Bound nodes also include captions, info points and the like, so points are picked out by the
    // type of their model.
    int BoundPoints() const {
        int count = 0;
        for (const auto& node : renderer.BoundNodes()) count += dynamic_cast<MapPoint*>(node->Model.get()) != nullptr;
        return count;
    }

    // Declared first and so destroyed last, after the managers that were injected from it.
    ProgressWorld world;
    FakePool pool;
    FakeEpisodeViews episodeViews;
    KestruneMapNodeManager builder;
    KestruneMapNodeRenderManager renderer;
    MapAnimationManager animation;
    MapManager map;
};

TEST_F(MapScene, AFreshGameBuildsTheFirstCityBetweenItsCaptionAndTheBoardingGate) {
    int loaded = 0;
    map.OnMapLoadedEvent.Add(&world.owner, [&] { ++loaded; });
    map.Load();
    // The built-in episode is opened after the empty graph, so the first gate becomes its caption.
    std::vector<std::shared_ptr<MapNode>> trunk;
    // The player's token hangs on the root as well, but it is no part of the trunk.
    for (const auto& child : builder.RootNode()->ChildNodes) {
        if (!IsExactly<MapPlayer>(child->Model)) trunk.push_back(child);
    }
    // Sorted from the bottom up, so the checks do not depend on the order in which children were
    // added.
    std::ranges::sort(trunk, {}, [](const auto& node) { return node->Bounds.Center.y; });
    ASSERT_EQ(trunk.size(), 3u);
    const auto& caption = static_cast<const MapEpisodeCaption&>(*trunk[0]->Model);
    ASSERT_TRUE(caption.Meta);
    EXPECT_EQ(caption.Meta->Id, "Amsterdam");
    EXPECT_EQ(trunk[1]->Id, "Node_Episode_Amsterdam");
    EXPECT_FALSE(static_cast<const MapEpisodeCaption&>(*trunk[2]->Model).Meta) << "the boarding gate";
    EXPECT_TRUE(builder.GetPlayerNode());
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(map.IsMapLoaded());

    const auto episode = HVMapNodeExtensions::FindEpisode(builder, "Amsterdam");
    EXPECT_EQ(episode->ChildNodes.size(), 20u + 4u + 1u) << "points, info points, then the landmark";
    EXPECT_EQ(episode->ChildNodes.back()->Id, "Node_Decoration_Windmill");
    EXPECT_FLOAT_EQ(episode->Bounds.Center.x, 0);
    EXPECT_FLOAT_EQ(builder.EpisodesTrunk().y, episode->Bounds.Max().y + 1.2f) << "the gate rests on the episode";
}

// Loading raises the event once and the new episode raises it again, hence two. The caption at
// index 1 was the gate until Paris opened, and a new gate follows it.
TEST_F(MapScene, OpeningAnEpisodeTurnsTheGateIntoItsCaptionAndRaisesAllLoadedAgain) {
    int loaded = 0;
    map.OnMapLoadedEvent.Add(&world.owner, [&] { ++loaded; });
    map.Load();
    world.progress.OpenEpisode("Paris");
    const auto captions = builder.GetEpisodeCaptionNodes();
    ASSERT_EQ(captions.size(), 3u);
    EXPECT_EQ(captions[1]->Id, "Node_EpisodeCaption_Paris");
    EXPECT_TRUE(static_cast<MapEpisodeCaption&>(*captions[1]->Model).Meta);
    EXPECT_EQ(captions[2]->Id, "Node_EpisodeCaption_Airport");
    EXPECT_FALSE(static_cast<MapEpisodeCaption&>(*captions[2]->Model).Meta);
    EXPECT_EQ(loaded, 2);

    // The royal rush dresses the gate, not the caption that was a gate before, and takes only the gate back.
    builder.GenerateRoyalRushHead();
    builder.ClearRoyalRushHead();
    for (size_t i = 0; i < 2; ++i) {
        const auto& caption = static_cast<MapEpisodeCaption&>(*builder.GetEpisodeCaptionNodes()[i]->Model);
        ASSERT_TRUE(caption.Meta) << i;
        EXPECT_EQ(caption.Meta->Id, i == 0 ? "Amsterdam" : "Paris");
    }
}

// Slides a window of one screen's height, 19.2 units, up the trunk by half a unit at a time and
// checks the bound points at each stop.
TEST_F(MapScene, OnlyVisiblePointsHoldViewsAndScrollingReusesThem) {
    world.progress.CheckEmbeddedEpisodes();
    world.progress.OpenEpisode("Paris");
    map.Load();
    const float top = builder.EpisodesTrunk().y;
    int mostCreated = 0;
    // The height is computed from a whole step number, so rounding errors do not add up over the
    // climb.
    for (int step = 0; 0.5f * static_cast<float>(step) < top; ++step) {
        const float bottom = 0.5f * static_cast<float>(step);
        renderer.SetCameraFrustum(Window(bottom, bottom + 19.2f));
        for (const auto& node : renderer.BoundNodes()) {
            if (dynamic_cast<MapPoint*>(node->Model.get()))
                EXPECT_TRUE(MapNodeExtensions::IsVisible(*node, renderer.CameraFrustum())) << node->Id;
        }
        EXPECT_LE(BoundPoints(), 11) << bottom;
        // The count never falls, so the value after the last step is also the highest.
        mostCreated = pool.created[typeid(MapPointView)];
    }
    EXPECT_LE(mostCreated, 12) << "the pool grows to what one screen shows, and no further";

    // Nothing lies this far up, so every point view must be released; the idle ones then equal all
    // that were made.
    renderer.SetCameraFrustum(Window(10000, 10001));
    EXPECT_EQ(BoundPoints(), 0);
    EXPECT_EQ(pool.IdleCount(typeid(MapPointView)), mostCreated);
}

TEST_F(MapScene, APointOutsideItsEpisodesViewIsNotShown) {
    world.progress.CheckEmbeddedEpisodes();
    map.Load();
    const auto episode = HVMapNodeExtensions::FindEpisode(builder, "Amsterdam");
    const auto point = HVMapNodeExtensions::FindPoint(builder, 0);
    // The window is set around the moved point, so the point itself is in view while its episode
    // is not. A bound point here would mean that the parent's box was ignored.
    point->Bounds.Center.y = episode->Bounds.Max().y + 50;  // Out of its episode's box.
    renderer.SetCameraFrustum(Window(point->Bounds.Center.y - 1, point->Bounds.Center.y + 1));
    EXPECT_EQ(BoundPoints(), 0);
}

TEST_F(MapScene, TapsFindPointsByBoxAndInfoPointsByOutlineInTableOrder) {
    world.progress.CheckEmbeddedEpisodes();
    map.Load();
    // Only bound nodes can be hit, so the window has to cover the tapped places first.
    renderer.SetCameraFrustum(Window(0, 40));
    const auto point = HVMapNodeExtensions::FindPoint(builder, 2);
    const MapRay onPoint{{point->Bounds.Center.x, point->Bounds.Center.y, -100}};
    const auto hits = renderer.FindClickedNodes(onPoint);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0], point);

    const auto info = HVMapNodeExtensions::FindInfoPoint(builder, "Amsterdam_info3");
    // Inside the outline (2..5 units right of the column) but right of the info point's own box.
    const MapRay onOutline{{info->Bounds.Max().x + 0.4f, info->Bounds.Center.y, -100}};
    const auto outlineHits = renderer.FindClickedNodes(onOutline);
    ASSERT_EQ(outlineHits.size(), 1u);
    EXPECT_EQ(outlineHits[0], info);

    const MapRay onBackdrop{{-4, 3, -100}};
    EXPECT_TRUE(renderer.FindClickedNodes(onBackdrop).empty()) << "an episode is not clickable";
}

struct Chests final : events::ITreasureChestManagerStub {
    // Lets a test lay crates by filling `levels` and then calling GenerateChests.
    OrderedMap<rewards::ChestType, int> GetChestsLevels() const override { return levels; }
    OrderedMap<rewards::ChestType, int> levels;
};

struct PlayerAt final : services::IPlayerManagerStub {
    int Level() const override { return level; }
    int level = 0;
};

// Negative on both axes means overlap; depth is ignored and touching edges do not count. Centres 1
// apart with extents 0.6 and 0.6 give -0.2 on that axis.
bool Overlap(const MapBounds& a, const MapBounds& b) {
    const Vec3 gap = glm::abs(a.Center - b.Center) - (a.Extents + b.Extents);
    return gap.x < 0 && gap.y < 0;
}

TEST_F(MapScene, ATokenAtRestStepsAsideForACrateLaidOnItsPointAndAParkedTokenStaysParked) {
    Chests chests;
    PlayerAt player;
    world.injector.Map<events::ITreasureChestManager>().ToValue(chests);
    world.injector.Map<services::IPlayerManager>().ToValue(player);
    // The fixture injected the builder before these two contracts were mapped, so it has to be
    // injected again, and before the map is loaded.
    world.injector.Inject(builder);
    world.progress.CheckEmbeddedEpisodes();
    map.Load();
    const auto token = builder.GetPlayerNode();
    ASSERT_TRUE(token);
    auto& model = static_cast<MapPlayer&>(*token->Model);
    // The token rests on a point of the straight way, and a crate comes for that very point.
    constexpr int At = 6;
    model.LevelIndex = At;
    model.State = MapPlayer::ViewStates::Idle;
    // Taken while there is no crate, so the token stands where the new crate would collide with
    // it.
    const auto stand = MapStands::TokenAt(builder, At);
    ASSERT_TRUE(stand);
    MapNodeExtensions::SetPosition(*token, *stand);
    player.level = At - 1;
    // Crates are keyed one lower than the token's index: level 5 puts the crate at the point where
    // a LevelIndex of 6 rests.
    chests.levels = {{rewards::ChestType::TreasureWood, At - 1}};
    builder.GenerateChests();
    const auto crate = HVMapNodeExtensions::FindChestNode(builder, At - 1);
    ASSERT_TRUE(crate);
    // The token's picture is compared rather than its position, since the two are not in the same
    // place.
    EXPECT_FALSE(Overlap(MapStands::TokenPicture(MapNodeExtensions::GetPosition(*token)), crate->Bounds));
    const Vec3 point = MapNodeExtensions::GetPosition(*HVMapNodeExtensions::FindPoint(builder, At));
    EXPECT_LT(glm::distance(MapNodeExtensions::GetPosition(*token), point), 2.0f) << "it stays by its point";

    // A parked token waits at ParkedX, off the way. The next crate, for level 10, must not pull it
    // back onto the map.
    MapNodeExtensions::SetPosition(*token, Vec3(KestruneMapNodeManager::ParkedX, 0, 0));
    chests.levels = {{rewards::ChestType::TreasureSilver, At + 4}};
    builder.GenerateChests();
    ASSERT_TRUE(HVMapNodeExtensions::FindChestNode(builder, At + 4));
    EXPECT_EQ(MapNodeExtensions::GetPosition(*token).x, KestruneMapNodeManager::ParkedX);
}

struct SocialProfile final : services::ISocialServiceConnectionStub {
    // Stays false throughout, so the token must take its picture from the loaded data and not wait
    // for a connection.
    bool IsConnected() const override { return false; }
    // Null until the test fills `user`, which is the state before a profile has loaded.
    const services::UserServiceData* GetUserData() const override { return user ? &*user : nullptr; }
    std::optional<services::UserServiceData> user;
};

TEST_F(MapScene, TheTokenTakesThePlayersSocialPictureOnceTheProfileHasLoaded) {
    SocialProfile social;
    world.injector.Map<services::ISocialServiceConnection>().ToValue(social);
    // Injected again because the fixture did so before the social contract was mapped.
    world.injector.Inject(builder);
    world.progress.CheckEmbeddedEpisodes();
    map.Load();
    const auto token = builder.GetPlayerNode();
    ASSERT_TRUE(token);
    auto& model = static_cast<MapPlayer&>(*token->Model);
    EXPECT_FALSE(model.IconSprite) << "no profile yet: the fox";
    int changes = 0;
    model.OnChange.Add(&world.owner, [&] { ++changes; });

    social.user.emplace();
    // The data is filled in before the event is raised, since the listener reads it then. The odd
    // size of 8 by 6 makes the picture easy to recognise.
    social.user->photo = Bitmap(8, 6, Pixel{200, 40, 40, 255}).EncodePng();
    social.OnUserLoad.Invoke();
    ASSERT_TRUE(model.IconSprite);
    EXPECT_EQ(model.IconSprite.Size(), Vec2(8, 6));
    EXPECT_EQ(changes, 1);
    social.OnUserLoad.Invoke();
    EXPECT_EQ(changes, 1) << "one refresh, at the first load";

    // Loading again builds a new token, which must take the picture while it is made, as no
    // further event comes.
    map.UnLoad();
    map.Load();
    const auto again = builder.GetPlayerNode();
    ASSERT_TRUE(again);
    EXPECT_EQ(static_cast<MapPlayer&>(*again->Model).IconSprite.Size(), Vec2(8, 6)) << "a known profile at once";
}

// The triangle holds points with x + y below 2: (0.5, 0.5) adds up to 1 and is inside, while (1.5,
// 1.5) adds up to 3 and is outside though still within the bounding box. An empty outline contains
// nothing.
TEST(MapHitTest, TheEvenOddRuleDecidesWhatLiesInsideAnOutline) {
    const std::vector<Vec2> triangle = {{0, 0}, {2, 0}, {0, 2}};
    EXPECT_TRUE(MapNodeRenderManager::IsInsidePolygon({0.5f, 0.5f}, triangle));
    EXPECT_FALSE(MapNodeRenderManager::IsInsidePolygon({1.5f, 1.5f}, triangle));
    EXPECT_FALSE(MapNodeRenderManager::IsInsidePolygon({0.5f, 0.5f}, {}));
}

TEST_F(MapScene, UnloadingReleasesEveryViewAndSubscription) {
    int unloaded = 0;
    map.OnMapUnloadedEvent.Add(&world.owner, [&] { ++unloaded; });
    world.progress.CheckEmbeddedEpisodes();
    map.Load();
    // Binds some views first, so the unloading has something to release.
    renderer.SetCameraFrustum(Window(0, 19.2f));
    map.UnLoad();
    EXPECT_EQ(unloaded, 1);
    EXPECT_FALSE(builder.RootNode());
    EXPECT_TRUE(renderer.BoundNodes().empty());
    // Zero idle views, unlike after scrolling: unloading also empties the pool through
    // DestroyViewInstances.
    EXPECT_EQ(pool.IdleCount(typeid(MapPointView)), 0);
    EXPECT_EQ(episodeViews.LoadedCount(), 0);
    world.progress.OpenEpisode("Paris");  // No longer heard by the map.
    EXPECT_FALSE(builder.RootNode());
}

TEST_F(MapScene, PointsShowTheirProgressAndAPointWithoutProgressIsDrawnClosed) {
    world.progress.CheckEmbeddedEpisodes();
    world.OpenFirstPointOfNewest();
    world.Win(2);
    map.Load();
    renderer.SetCameraFrustum(Window(0, 19.2f));
    const auto& passed =
        static_cast<MapPointView&>(renderer.GetViewByNode(*HVMapNodeExtensions::FindPoint(builder, 0)));
    EXPECT_EQ(passed.Text(), "1");
    EXPECT_EQ(passed.ActiveStars().size(), 0u) << "the view has no star slots";

    const auto node = HVMapNodeExtensions::FindPoint(builder, 3);
    auto& point = static_cast<MapPoint&>(*node->Model);
    // The progress is taken from the model behind the renderer's back, so UpdateNode is needed
    // before the view shows it.
    point.Progress.reset();
    renderer.UpdateNode(node);
    EXPECT_EQ(static_cast<MapPointView&>(renderer.GetViewByNode(*node)).Text(), "");
}

// The saved progress names a city that the world's metadata lacks. The embedded episodes are not
// opened beforehand, so Amsterdam can only come from the load itself.
TEST_F(MapScene, AnEpisodeWithoutMetadataIsLeftOffTheMap) {
    MapEpisodeProgress gone{.Id = "Atlantis", .AssetName = "Episode_Atlantis", .OpenIndex = 1};
    gone.Points.push_back({.State = MapPointStates::Passed, .LevelIndex = 0});
    world.progress.ApplySaveDTO(MapProgressSaveDTO{.Episodes = {gone}});
    map.Load();
    EXPECT_FALSE(HVMapNodeExtensions::FindEpisode(builder, "Atlantis"));
    EXPECT_TRUE(HVMapNodeExtensions::FindEpisode(builder, "Amsterdam")) << "the built-in city still opens";
}

TEST_F(MapScene, AnInfoPointThatOpensShowsItsNewsAndARepeatKeepsTheEventsState) {
    world.progress.CheckEmbeddedEpisodes();
    map.Load();
    const auto node = HVMapNodeExtensions::FindInfoPoint(builder, "Amsterdam_info3");
    // Works on a copy, as an event would deliver it, so the node's own state changes only through
    // UpdateInfoPoint.
    MapInfoPoint opened(static_cast<const MapInfoPoint&>(*node->Model));
    opened.Progress->State = MapInfoPointStates::Opened;
    opened.State = MapInfoPoint::States::Dropped;
    renderer.UpdateInfoPoint(opened);
    // The update that opens the point overrides the state it carries: Dropped goes in and NewInfo
    // comes out. The second, equal update finds the point open already and lets Dropped through.
    EXPECT_EQ(static_cast<MapInfoPoint&>(*node->Model).State, MapInfoPoint::States::NewInfo);
    renderer.UpdateInfoPoint(opened);
    EXPECT_EQ(static_cast<MapInfoPoint&>(*node->Model).State, MapInfoPoint::States::Dropped);
    EXPECT_EQ(static_cast<MapInfoPoint&>(*node->Model).EpisodeOffset, opened.EpisodeOffset);
}

struct Camera : MapScene {
    Camera() {
        world.progress.CheckEmbeddedEpisodes();
        world.progress.OpenEpisode("Paris");
        map.Load();
        SceneObject& object = SceneObject::Create("MapCamera");
        object.SetPosition(Vec3(0, 0, -10));
        // Qualified with hv because the fixture's own name hides the camera component inside this
        // struct.
        object.AddComponent<hv::Camera>().SetOrthographicSize(9.6f);
        view = &object.AddComponent<MapCameraView>();
        mediator = std::make_shared<MapCameraMediator>();
        // The mediator gets its managers and then its view before Mediate connects them.
        world.injector.Inject(*mediator);
        mediator->SetTarget(Handle<Component>(view));
        mediator->Mediate();
        map.OnPointClickedEvent.Add(&world.owner, [this](const std::shared_ptr<MapPoint>& point) {
            // Reads the progress without a check, so it relies on points that lack one raising no
            // click.
            clicked.push_back(point->Progress->LevelIndex);
        });
    }
    // Runs before the base fixture's members are destroyed, so the mediator lets go while the map
    // and the renderer still exist.
    ~Camera() override { mediator->UnMediate(); }

    /// One frame with the finger at that screen point; `phase` is "down", "move" or "up".
    void Touch(Vec2 at, std::string_view phase) {
        view->InputPosition = at;
        // Both flags are set anew on each call, so any other word, such as "none", gives a frame
        // with neither start nor end.
        view->InputStarted = phase == "down";
        view->InputEnded = phase == "up";
        view->OnUpdate();
        world.run.Step();
    }

    /// One frame with the wheel turned by so many notches, and then a second of frames for it to glide.
    void Wheel(float notches) {
        view->WheelNotches = notches;
        world.run.Step();
        view->OnUpdate();
        // Cleared after one update; otherwise each of the sixty frames below would count as
        // another turn.
        view->WheelNotches = 0;
        for (int frame = 0; frame < 60; ++frame) {
            world.run.Step();
            view->OnUpdate();
        }
    }

    // 960 pixels over 19.2 units, which is 50.
    float PixelsPerUnit() const { return 960 / (2 * 9.6f); }

    MapCameraView* view = nullptr;
    std::shared_ptr<MapCameraMediator> mediator;
    std::vector<int> clicked;
};

TEST_F(Camera, ItStartsAtTheTopOfTheTrunkAndStopsThreeUnitsAboveIt) {
    // The position is the middle of the screen, 9.6 below its upper edge. With a trunk of 60 the
    // camera starts at 53.4 and its edge lies at 63.
    EXPECT_FLOAT_EQ(view->Position().y, builder.EpisodesTrunk().y - 9.6f + 3);
    view->UpdatePosition(view->Position() + Vec3(0, 100, 0));
    EXPECT_FLOAT_EQ(view->Bounds().Max().y, builder.EpisodesTrunk().y + 3);
    view->UpdatePosition(Vec3(0, -100, 0));
    EXPECT_FLOAT_EQ(view->Bounds().Min().y, 0) << "the lower edge comes down to the origin";
    EXPECT_GT(BoundPoints(), 0) << "each move tells the renderer what is in view";
}

// The finger's 50 pixels are one unit, and the camera goes the other way: up by 50 lowers it from
// 30 to 29. The last move ends 50 below the start of the touch, so the camera ends at 31, measured
// from where the touch began.
TEST_F(Camera, TheMapFollowsTheFingerOneToOne) {
    view->UpdatePosition(Vec3(0, 30, -10));
    const float start = view->Position().y;
    Touch({270, 300}, "down");
    Touch({270, 350}, "move");
    EXPECT_NEAR(view->Position().y, start - 50 / PixelsPerUnit(), 1e-4f);
    Touch({270, 250}, "move");
    EXPECT_NEAR(view->Position().y, start + 50 / PixelsPerUnit(), 1e-4f);
}

TEST_F(Camera, EachNotchOfTheWheelMovesTheMapAStepAndAtItsEndsTheTurnIsSpent) {
    // A notch is 15 percent of the screen's height, here 2.88 units.
    const float step = 0.15f * 2 * 9.6f;
    view->UpdatePosition(Vec3(0, 30, -10));
    const float start = view->Position().y;
    Wheel(1);
    EXPECT_NEAR(view->Position().y, start + step, 1e-3f) << "a turn away from the player shows what lies above";
    Wheel(-2);
    EXPECT_NEAR(view->Position().y, start - step, 1e-3f);

    // Far more than the way down. The part beyond the edge must be dropped, or the single notch
    // back would first have to work it off.
    Wheel(-1000);
    EXPECT_NEAR(view->Bounds().Min().y, 0, 1e-3f);
    Wheel(1);
    EXPECT_NEAR(view->Bounds().Min().y, step, 1e-3f) << "a turn back moves at once";

    // The position must be exactly the same, as a turn made meanwhile may not move the map even
    // slightly.
    view->Interactable = false;
    const float held = view->Position().y;
    Wheel(3);
    EXPECT_EQ(view->Position().y, held) << "nor while the map may not move";
}

TEST_F(Camera, ATouchThatMovesLessThanTenPixelsIsATap) {
    view->UpdatePosition(Vec3(0, 0, -10));
    const auto point = HVMapNodeExtensions::FindPoint(builder, 1);
    const Vec2 screen = view->GetCamera().WorldToScreenPoint(Vec2(point->Bounds.Center));
    const struct {
        float moved;
        bool isTap;
    } cases[] = {{9, true}, {10, false}};
    for (const auto& [moved, isTap] : cases) {
        clicked.clear();
        // Each case starts from the same camera position, as the screen point was computed for it.
        view->UpdatePosition(Vec3(0, 0, -10));
        Touch(screen, "down");
        // The finger moves sideways only, so the map does not scroll and distance alone decides: 9
        // pixels are a tap, 10 are not.
        Touch(screen + Vec2(moved, 0), "move");
        Touch(screen + Vec2(moved, 0), "up");
        EXPECT_EQ(clicked, isTap ? std::vector<int>{1} : std::vector<int>{}) << moved;
    }
}

TEST_F(Camera, APointThatTheProgressLacksTakesNoTap) {
    view->UpdatePosition(Vec3(0, 0, -10));
    const auto node = HVMapNodeExtensions::FindPoint(builder, 1);
    const Vec2 screen = view->GetCamera().WorldToScreenPoint(Vec2(node->Bounds.Center));
    // The point keeps its node and place and loses only its progress, so the touch still lands on
    // it.
    static_cast<MapPoint&>(*node->Model).Progress.reset();
    Touch(screen, "down");
    Touch(screen, "up");
    EXPECT_TRUE(clicked.empty());
}

TEST_F(Camera, NoTapOrDragWhileTheMapIsBusy) {
    view->UpdatePosition(Vec3(0, 0, -10));
    const Vec2 screen =
        view->GetCamera().WorldToScreenPoint(Vec2(HVMapNodeExtensions::FindPoint(builder, 1)->Bounds.Center));
    animation.IsAnimating = true;
    Touch(screen, "down");
    Touch(screen, "up");
    EXPECT_TRUE(clicked.empty());
    // The same touch now counts, which proves that it was the animation that held it back and not
    // a missed point.
    animation.IsAnimating = false;
    Touch(screen, "down");
    Touch(screen, "up");
    EXPECT_EQ(clicked, std::vector<int>{1});
}

TEST_F(Camera, AFlickGlidesOnAndSlowsEachFrame) {
    view->UpdatePosition(Vec3(0, 60, -10));
    view->InertiaDirection = Vec3(0, 1, 0);
    view->InertiaSpeed = 1000;
    std::vector<float> speeds;
    for (int frame = 0; frame < 6; ++frame) {
        Touch({0, 0}, "none");
        speeds.push_back(view->InertiaSpeed);
    }
    // The speed falls by a fixed 200 per frame and not by a share of what is left, so 1000 is used
    // up after five frames and then stays at 0.
    EXPECT_EQ(speeds, (std::vector<float>{800, 600, 400, 200, 0, 0}));
}

TEST_F(Camera, AReleaseInTheFrameOfTheTouchLeavesNoInertia) {
    view->UpdatePosition(Vec3(0, 30, -10));
    view->InputPosition = {270, 300};
    view->InputStarted = true;
    // OnUpdate is called directly because Touch would also step the world and let time pass. The
    // finger covers 300 pixels in no time at all, and a plain division by that time would give
    // infinity.
    view->OnUpdate();
    view->InputStarted = false;
    view->InputPosition = {270, 600};
    view->InputEnded = false;
    view->OnUpdate();
    view->InputEnded = true;
    view->OnUpdate();
    EXPECT_FALSE(std::isinf(view->InertiaSpeed));
    EXPECT_EQ(view->InertiaSpeed, 0) << "no time passed, so there is no speed";
}

}  // namespace
}  // namespace hv::map::test
