/*
 * Checks how prefab names are turned into paths and bundles, and how built-in prefabs are loaded,
 * reused, collected and reported when they fail. The tables are read on their own, while the other
 * tests put small templates into the resources and start a context with a task scheduler.
 * Asynchronous loads move on only as frames are run, so the tests can state in which frame a
 * handler is called. The last test sends a missing prefab through a whole loading flow.
 */
#include <locale>

#include "contracts/game/ILoadingManager.hpp"
#include "framework/tasks/TaskCompositions.hpp"
#include "framework/tasks/TaskScheduler.hpp"
#include "platform/core/Time.hpp"
#include "platform/storage/Resources.hpp"
#include "shell/tasks/LoadingTasks.hpp"
#include "tests/shell/ShellFixture.hpp"

namespace hv::shell {
namespace {

using testing::HasSubstr;

struct AssetTest : ShellFixture {
    AssetTest() {
        for (const char* path : {"Test/A", "Test/B", "Test/C"}) PutTemplate(path);
        Start({TypeOf<ManageableTaskScheduler>()});
    }
};

TEST(AssetTables, HoldEveryRow) {
    test::TestRun run;
    EXPECT_EQ(PrefabPathLibrary().Rows().size(), 745u);
    const PrefabBundlesLibrary bundles;
    // Rows without a bundle are in the table too, so only those that name one are counted.
    EXPECT_EQ(std::ranges::count_if(bundles.Rows(), [](const auto& row) { return !row.second.empty(); }), 381);
    // The name in the table ends in a space and has capitals. Asked for without either, it gives
    // an empty string and not an error.
    EXPECT_EQ(bundles.BundleOf("Melbourne_Luna_Park "), "episodes_pack_4");
    EXPECT_EQ(bundles.BundleOf("melbourne_luna_park"), "");
}

// A template that the table places elsewhere in its own folder is never found by its name. (Those that code loads by
// their path, such as the device's own views, lie outside the folders of the table.)
TEST(AssetTables, RouteEveryBuiltInTemplateToAPathThatHoldsOne) {
    test::TestRun run;
    const PrefabPathLibrary paths;
    std::vector<std::string> astray;
    for (const std::string& name : Resources::List(ResourceKind::Template)) {
        // "Windows/Settings/SettingsWindow" is looked up as "SettingsWindow" and compared within
        // "Windows/". For a name without a slash both searches wrap round to 0, so the whole name
        // is looked up and the empty folder fits any path.
        const std::string* path = paths.Find(name.substr(name.rfind('/') + 1));
        const std::string_view folder = std::string_view(name).substr(0, name.find('/') + 1);
        if (path && path->starts_with(folder) && !Resources::Exists(ResourceKind::Template, *path))
            astray.push_back(name + " is asked for as " + *path);
    }
    EXPECT_THAT(astray, testing::IsEmpty());
}

/// Lowers "I" to a dotless letter, as Turkish does.
struct TurkishLowering : std::ctype<char> {
    char do_tolower(char c) const override { return c == 'I' ? '\xFD' : std::ctype<char>::do_tolower(c); }
};

TEST_F(AssetTest, NamesAreRoutedByTheFirstRuleThatFits) {
    // Under this locale, lowering that followed the global locale would spoil names such as
    // "SETTINGSWINDOW" and miss their rows. The locale owns the facet, so nothing here deletes it.
    std::locale::global(std::locale(std::locale::classic(), new TurkishLowering));
    // Case can decide the rule: "BallDestroyFX" is taken as audio, while "balldestroyfx" falls
    // through to the table of paths. The prefix "fb_" is cut off, and a name that no rule changes
    // is its own path.
    const std::pair<const char*, const char*> cases[] = {
        {"LobbyMusic", "Audio/LobbyMusic"},
        {"BallDestroyFX", "Audio/BallDestroyFX"},
        {"balldestroyfx", "Zirur2/Elements/Blockers/Ball/BallDestroyFX"},
        {"SETTINGSWINDOW", "Windows/Settings/SettingsWindow"},
        {"FireWorks", "Zirur2/Elements/Blockers/Fireworks/Fireworks"},
        {"popcorn", "Zirur2/Elements/Blockers/Popcorn/Popcorn"},
        {"pumpballflytailfx", "Zirur2/Elements/Blockers/Pump/PumpBallFlyTailFX"},
        {"fb_42", "42"},
        {"Zirur2/Zirur2Config", "Zirur2/Zirur2Config"},
        {"ICON_COIN", "Scriptable/ICON_COIN"},
        {"Episode_12", "Episode_12"},
    };
    for (const auto& [name, path] : cases) EXPECT_EQ(Prefabs().Get(name, false)->PrefabPath, path);
    EXPECT_EQ(Prefabs().GetBundleName("Episode_12"), "episodes_pack_1");
    // The locale is global to the process and has to be put back for the tests that follow. The
    // checks above are expectations, not assertions, so that this line is reached even when one
    // fails.
    std::locale::global(std::locale::classic());
}

TEST_F(AssetTest, HigherLevelsGoFirstAndLoadedFollowsCompleteByATick) {
    std::string notes;
    // Makes a handler that writes the frame, the event and the last letter of the prefab's name,
    // such as "1:completeB". The event's name is captured by value because the handler outlives
    // this call.
    const auto note = [&](const char* what) {
        return [&, what](PrefabResult& prefab) {
            notes += fmt::format("{}:{}{} ", Time::FrameCount(), what, prefab.Name().back());
        };
    };
    Prefabs().LOADED.Add(note("loaded"));
    Prefabs().Get("Test/A", false)->COMPLETE.Add(note("complete"));
    Prefabs().Get("Test/B", false, PrefabPriority::High)->COMPLETE.Add(note("complete"));
    // A synchronous request for something already being loaded returns it still loading, and even
    // at high priority it does not bring A ahead of B.
    EXPECT_TRUE(Prefabs().Get("Test/A", true, PrefabPriority::High)->IsLoading());
    EXPECT_TRUE(Prefabs().Get("Test/C", true)->IsCompleted());
    run.RunFrames(6);
    // B goes first although A was asked for earlier, and each LOADED comes one frame after its
    // COMPLETE. C, loaded synchronously, leaves no note.
    EXPECT_EQ(notes, "1:completeB 2:loadedB 3:completeA 4:loadedA ");
    EXPECT_EQ(Prefabs().LoadingCount(), 0);
}

TEST_F(AssetTest, ReleasedInstancesAreReusedAndUnusedAssetsCollected) {
    const PrefabResultPtr prefab = Prefabs().Get("Test/A", true);
    const Handle<SceneObject> first = prefab->Instantiate(), second = prefab->Instantiate();
    Prefabs().Release(*first);
    Prefabs().Release(*second);
    EXPECT_FALSE(first->ActiveSelf());
    // Destroyed while it waits for reuse, this instance has to be passed over, so the next one
    // handed out is the first.
    second->Destroy();
    EXPECT_EQ(&prefab->Instantiate(), first.Get());
    EXPECT_TRUE(first->ActiveSelf());

    Prefabs().Collect();
    EXPECT_EQ(Prefabs().Get("Test/A", true), prefab);
    Prefabs().Release(*first);
    // Now no instance is out, so the asset goes together with the one kept for reuse, whose handle
    // is empty after a step. The old result is still held here, so its address cannot be taken by
    // the new one and the comparison means something.
    Prefabs().Collect();
    run.Step();
    EXPECT_FALSE(first);
    EXPECT_NE(Prefabs().Get("Test/A", true), prefab);
}

TEST_F(AssetTest, EveryFailedLoadHasAnErrorAndStopsNoOther) {
    Resources::Put(ResourceKind::Sound, "Test/Damaged", "no sound");
    // This template does exist under that path, so its failure below comes from the name being
    // refused and not from a missing resource.
    PutTemplate("../Test/A");
    const PrefabResultPtr good = Prefabs().Get("Test/A", false);
    for (const bool sync : {true, false}) {
        for (const char* name : {"Test/Missing", "Test/Damaged", "../Test/A", "/Test/A", "a\\..\\b"}) {
            std::string error;
            const PrefabResultPtr prefab = Prefabs().Get(name, sync);
            // Has to be called for a load that has already failed, as the synchronous ones have,
            // as well as for one that fails in a later frame.
            prefab->WhenDone([&] { error = prefab->Error(); });
            run.RunFrames(2);
            EXPECT_THAT(error, HasSubstr(name));
            EXPECT_FALSE(prefab->IsCompleted());
            EXPECT_EQ(test::ErrorOf([&] { prefab->Instantiate(); }), error);
        }
    }
    EXPECT_TRUE(good->IsCompleted());
}

TEST_F(AssetTest, CompleteHandlersMayAskUnloadAndThrow) {
    test::ExpectLoggedError expected("broken handler");
    const PrefabResultPtr first = Prefabs().Get("Test/A", false), second = Prefabs().Get("Test/B", false);
    PrefabResultPtr third;
    first->COMPLETE.Add([] { throw std::runtime_error("broken handler"); });
    // Runs although the handler before it threw. It unloads the very prefab that is reporting,
    // drops one still waiting and asks for another, all while the loader is in the middle of its
    // work.
    first->COMPLETE.Add([&] {
        first->Unload(true);
        second->Unload(true);
        third = Prefabs().Get("Test/C", false);
    });
    run.RunFrames(3);
    EXPECT_FALSE(second->IsCompleted());
    EXPECT_TRUE(third->IsCompleted());
}

struct FakeLoadingScreen : game::ILoadingManager {
    void Show(std::shared_ptr<system::LoadingWindowData>, bool) override { shownAt = Time::Now(); }
    void Hide(bool) override { hiddenAt = Time::Now(); }
    void SetCustomTip(const std::string&) override {}
    void SetNotice(const std::string&) override {}

    double shownAt = -1;
    double hiddenAt = -1;
};

TEST_F(AssetTest, ALoadingFlowGetsPastATemplateThatIsMissing) {
    const auto screen = std::make_shared<FakeLoadingScreen>();
    context->Install(Link::To<game::ILoadingManager>(screen));
    // The failed preload counts as finished, so the queue goes on to hide the screen instead of
    // leaving it up.
    const auto preload = std::make_shared<PreloadPrefabTask>(Prefabs(), "Test/Missing");
    const TaskPtr flow = context->Require<ManageableTaskScheduler>().ExecuteImmediately(std::make_shared<TaskQueue>(
        std::vector<TaskPtr>{std::make_shared<ShowLoadingAsyncTask>(context->Injector()), preload,
                             std::make_shared<HideLoadingAsyncTask>(context->Injector())}));
    ASSERT_TRUE(run.RunUntil([&] { return flow->IsCompleted(); }, 2));
    EXPECT_TRUE(preload->Result->IsError());
    // The screen stays for 0.5 to 0.6 seconds even though there was nothing to load.
    EXPECT_NEAR(screen->hiddenAt - screen->shownAt, 0.55, 0.05);
}

}  // namespace
}  // namespace hv::shell
