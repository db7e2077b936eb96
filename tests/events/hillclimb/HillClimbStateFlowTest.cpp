/*
 * Drives the climb's state flow through entry, exit and re-entry while the test decides when each
 * template arrives. The flow asks the fake loader for a template, the loader keeps the callback,
 * and `Deliver` later hands it a real or a failed result. This lets a test put an exit or a call
 * for the marker's jump between the request and its answer. The other fakes give fixed answers
 * that describe a climb at its start, entered from the main state.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "contracts/game/GameState.hpp"
#include "events/hillclimb/HillClimbMap.hpp"
#include "events/hillclimb/HillClimbStateFlow.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "platform/scene/SceneObject.hpp"
#include "shell/assets/ILoadPrefabHelpManager.hpp"
#include "shell/assets/IPrefabManager.hpp"
#include "shell/assets/PrefabResult.hpp"
#include "stubs/IGameStateManager.hpp"
#include "stubs/IHillClimbManager.hpp"
#include "stubs/IHillClimbSkinManager.hpp"
#include "stubs/IHintManager.hpp"
#include "stubs/ISoundManager.hpp"
#include "stubs/IWindowsManager.hpp"
#include "stubs/IZirur2Bridge.hpp"
#include "tests/shell/ShellFixture.hpp"

namespace hv::events {
namespace {

/// Holds each load until the test delivers it, from the game's templates or as a failed load.
struct Loads final : shell::ILoadPrefabHelpManager {
    // Returns no result at once, so the caller hears of the template only through the callback,
    // even when it is loaded already.
    shell::PrefabResultPtr LoadPrefab(const std::string& name, PrefabCallback callback,
                                      shell::PrefabPriority) override {
        pending.emplace_back(name, std::move(callback));
        return nullptr;
    }
    void LoadSprite(const std::string&, SpriteCallback) override {}
    SceneObject& Instantiate(shell::PrefabResult& prefab) override { return prefab.Instantiate(); }
    IInjector& Injector() override { throw std::logic_error("not used"); }
    void ScheduleCallback(SceneObject&, ObjectCallback) override {}

    /// The load of that name, which must have been asked for.
    void Deliver(const std::string& name, bool fails = false) {
        // Takes the oldest waiting load of that name when there are several.
        const auto load = std::ranges::find(pending, name, &std::pair<std::string, PrefabCallback>::first);
        // A failed assertion leaves only this function, so the test goes on with the load
        // undelivered.
        ASSERT_NE(load, pending.end()) << name;
        // The entry is moved out and erased before its callback runs, because the callback may ask
        // for another load, which would change the list and invalidate the iterator.
        const std::pair<std::string, PrefabCallback> taken = std::move(*load);
        pending.erase(load);
        // A failed load is a lookup of a name that has no template; the callback then gets that
        // result instead of none.
        const shell::PrefabResultPtr prefab = prefabs->Get(fails ? "NO SUCH TEMPLATE" : name, true);
        taken.second(*prefab);
    }

    shell::IPrefabManager* prefabs = nullptr;
    std::vector<std::pair<std::string, PrefabCallback>> pending;
};

// Accepts tasks without ever running them; both start methods only hand the task back.
struct Tasks final : IManageableTaskScheduler {
    void QueueTask(const TaskPtr&) override {}
    bool TryDequeue(const TaskPtr&) override { return false; }
    TaskPtr StartListed(TaskPtr task) override { return task; }
    TaskPtr ExecuteImmediately(TaskPtr task) override { return task; }
};

struct Climb final : IHillClimbManagerStub {
    int Level() const override { return 0; }
    int LevelIndex() const override { return 0; }
    bool IsRewardReceived() const override { return false; }
    bool CanTakeReward() const override { return false; }
    bool IsLastLevelWon() const override { return false; }
    const std::vector<persistence::RewardItem>& RewardItems() const override { return rewards; }
    std::vector<persistence::RewardItem> rewards;
};
// Leaves names unthemed, which is why the tests deliver plain HILLCLIMB.
struct Skin final : IHillClimbSkinManagerStub {
    std::string GetValidSkin(const std::string& name) const override { return name; }
};
// States are compared by address, so only the one shared Main object counts as the previous state.
struct States final : game::IGameStateManagerStub {
    bool IsPreviousState(const game::GameState& state) const override { return &state == &game::GameState::Main; }
};
struct Bridge final : level::IZirur2BridgeStub {
    void SetGameType(level::Zirur2GameType) override {}
    void SetZirur2SelectedIndex(int) override {}
};
struct Windows final : ui::IWindowsManagerStub {};
struct Sounds final : game::ISoundManagerStub {};
struct Hints final : tutorials::IHintManagerStub {};

struct HillClimbFlow : shell::ShellFixture {
    HillClimbFlow() {
        Start();
        loads.prefabs = &Prefabs();
        IInjector& injector = context->Injector();
        // The fakes are mapped before the flow is injected at the end, so that it finds them in
        // place.
        injector.Map<shell::ILoadPrefabHelpManager>().ToValue(loads);
        injector.Map<IManageableTaskScheduler>().ToValue(tasks);
        injector.Map<IHillClimbManager>().ToValue(climb);
        injector.Map<IHillClimbSkinManager>().ToValue(skin);
        injector.Map<game::IGameStateManager>().ToValue(states);
        injector.Map<level::IZirur2Bridge>().ToValue(bridge);
        injector.Map<ui::IWindowsManager>().ToValue(windows);
        injector.Map<game::ISoundManager>().ToValue(sounds);
        injector.Map<tutorials::IHintManager>().ToValue(hints);
        injector.Inject(flow);
    }
    // Leaves the climb while the fakes still exist, as members are destroyed only after this body.
    // A test may have unloaded already, so a second unload has to be harmless.
    ~HillClimbFlow() override { flow.Unload(); }

    static size_t Maps() { return Scene::FindComponents<HillClimbMapView>().size(); }

    Loads loads;
    Tasks tasks;
    Climb climb;
    Skin skin;
    States states;
    Bridge bridge;
    Windows windows;
    Sounds sounds;
    Hints hints;
    // Declared last and so destroyed first, before the fakes it was injected with.
    HillClimbStateFlowManager flow;
};

TEST_F(HillClimbFlow, AMapThatArrivesAfterTheClimbWasLeftIsNotBuilt) {
    flow.Load();
    EXPECT_EQ(flow.State(), HillClimbFlowStates::LoadMap);
    flow.Unload();
    EXPECT_EQ(flow.State(), HillClimbFlowStates::Disposed);
    // Leaving did not withdraw the request: the loader still holds the callback, and the flow
    // itself has to ignore the late answer.
    loads.Deliver("HILLCLIMB");
    EXPECT_EQ(Maps(), 0u);
    EXPECT_EQ(flow.State(), HillClimbFlowStates::Disposed);

    flow.Load();
    // The first request left the list when it was delivered, so this one answers the second entry.
    loads.Deliver("HILLCLIMB");
    EXPECT_EQ(Maps(), 1u) << "the next entry builds its own";
    EXPECT_EQ(flow.State(), HillClimbFlowStates::Initialized);
}

TEST_F(HillClimbFlow, TheMarkersJumpWaitsForTheMarkerAndGoesOnWithoutOneThatCannotLoad) {
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "a marker that cannot load" : "a marker that loads");
        flow.Load();
        loads.Deliver("HILLCLIMB");
        ASSERT_NE(flow.Map(), nullptr);
        int called = 0;
        // Asked between the map's arrival and the marker's, so the callback has to be kept until
        // the marker's load ends either way.
        flow.Map()->TryAnimateIcon([&] { ++called; });
        EXPECT_EQ(called, 0) << "the marker is still on its way";
        loads.Deliver("MAPPLAYERICON", fails);
        EXPECT_EQ(called, 1);
        // Unloading lets the next pass begin with a new map and a new request for the marker.
        flow.Unload();
    }
}

}  // namespace
}  // namespace hv::events
