/*
 * Plays the build configuration window through the scripted driver, from its pop-up during
 * start-up to the Main state. Open() starts a game with the window switched on and stops there;
 * the tests then tap controls by path, read the toggles from the scene, and look at the save on
 * disk, the stored settings and the requests sent. A save made by an earlier run in the same
 * profile folder is what the window can delete or keep.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "devtools/buildconfig/BuildConfigWindow.hpp"
#include "platform/net/CallLog.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "platform/widgets/controls/Toggle.hpp"
#include "tests/scenarios/DriverSteps.hpp"

namespace hv::devtools {
namespace {

using drive::Step;

/// A run started with the testers' build configuration, at its pop-up.
struct BuildConfigWindow : testing::Test {
    void Open() {
        driver.emplace(drive::DriverOptions{.profile = profile.Path(), .settings = {"devtools.build-config=true"}});
        // The game is built on the driver, so the driver has to exist first.
        game.emplace(*driver);
        Step(*driver, "until state PreloadBuildConfiguration");
        Step(*driver, "until window PRELOAD_CONFIGURATION");
        Step(*driver, "until idle");
    }
    SceneObject& Window() { return Scene::FindComponent<PreloadBuildConfigurationView>()->Object(); }
    bool IsOn(std::string_view name) {
        // Inactive objects are searched too, so a toggle that is not showing is still found.
        return Window().FindDescendant(name)->GetComponentInChildren<Toggle>(Inactive::Include)->IsOn();
    }
    /// Whether each row's toggle below the object is on, in order.
    std::vector<bool> Rows(std::string_view name) {
        std::vector<bool> rows;
        for (Toggle* toggle : Window().FindDescendant(name)->GetComponentsInChildren<Toggle>(Inactive::Include))
            rows.push_back(toggle->IsOn());
        return rows;
    }
    /// The tags of a panel that are on, and those that are off.
    std::pair<int, int> Tags(std::string_view panel) {
        std::pair<int, int> counts;
        SceneObject& rows = *Window().FindDescendant(panel)->FindDescendant("Rows");
        for (Toggle* toggle : rows.GetComponentsInChildren<Toggle>(Inactive::Include)) {
            // The conditional picks the counter to raise; both start at zero because the pair is
            // value-initialised.
            ++(toggle->IsOn() ? counts.first : counts.second);
        }
        return counts;
    }
    std::string State() { return driver->Do("state")["state"].AsString(); }
    bool IsSent(std::string_view path) {
        // Only the end is compared, so the host in front of the path does not matter.
        return std::ranges::any_of(drive::SentRequests(),
                                   [&](const std::string& request) { return request.ends_with(path); });
    }

    // Members are destroyed in reverse order: the game, then the driver it was built on, and the
    // folder last.
    ScratchFolder profile;
    std::optional<drive::Driver> driver;
    std::optional<drive::DrivenGame> game;
};

TEST_F(BuildConfigWindow, OpensBeforeTheUpdateCheckWithTheDefaultsAndStartUpGoesOnOnceItCloses) {
    Open();
    EXPECT_EQ(State(), "PreloadBuildConfiguration");
    EXPECT_TRUE(IsOn("TimeCheat"));
    for (const char* name : {"ForceTutorial", "LevelEditor", "ResetProgress", "ClearBundles", "NoProgressSending"})
        EXPECT_FALSE(IsOn(name)) << name;
    EXPECT_THAT(Rows("GameServer"), testing::ElementsAre(true, false, false)) << "DEV, PREDPROD, PROD";
    EXPECT_THAT(Rows("Category"), testing::ElementsAre(false, false, false)) << "no category";
    // The four toggles are two pairs, and the first of each pair is on.
    EXPECT_THAT(Rows("Analytics"), testing::ElementsAre(true, false, true, false)) << "PREDPROD for both";
    EXPECT_EQ(Tags("MainTags"), std::pair(13, 0));
    EXPECT_EQ(Tags("MoreTags"), std::pair(0, 21));
    EXPECT_EQ(drive::TextOf(*driver, "Analytics/Status"), "FB status: PRODUCTION");

    Step(*driver, "tap Start");
    Step(*driver, "until state Main");
    EXPECT_FALSE(drive::IsOpen(*driver, "PRELOAD_CONFIGURATION"));
}

TEST_F(BuildConfigWindow, AnotherServerAsksFirstThenDeletesTheSaveAndIsStored) {
    // Leaves a save in the profile before the window opens; without it there would be nothing to
    // delete.
    drive::ReachInAnEarlierRun(profile.Path(), 3);
    Open();
    // Looks at the disk anew at each call, so the same question can be asked before and after
    // every tap.
    const auto saved = [] { return std::filesystem::exists(persistence::LocalPathConstants::ModelsStorePath()); };
    ASSERT_TRUE(saved());
    EXPECT_THAT(drive::TextOf(*driver, "ServerNote").value_or(""), testing::HasSubstr("asks first"));
    // The index counts from zero, so [2] is the third row, PROD.
    Step(*driver, "tap GameServer/Servers/Servers/ServerType[2]");
    Step(*driver, "tap Start");
    EXPECT_TRUE(saved()) << "nothing is deleted before the tester answers";
    EXPECT_EQ(drive::TextOf(*driver, "Buttons/Second"), "Keep DEV");
    Step(*driver, "tap Buttons/Second");
    EXPECT_TRUE(saved());
    EXPECT_TRUE(drive::IsOpen(*driver, "PRELOAD_CONFIGURATION")) << "kept, the window stays for another choice";
    EXPECT_THAT(Rows("GameServer"), testing::ElementsAre(true, false, false)) << "DEV ticked again, as kept";
    // The -1 is the fallback passed in, so getting it back shows that no server was stored.
    EXPECT_EQ(StoredSettings::GetInt("ServerType", -1), -1) << "and nothing is stored";

    Step(*driver, "tap GameServer/Servers/Servers/ServerType[2]");
    Step(*driver, "tap Start");
    Step(*driver, "tap Buttons/First");
    EXPECT_FALSE(saved());
    // The stored number is not the row's position: PROD is row [2], yet 1 is stored.
    EXPECT_EQ(StoredSettings::GetInt("ServerType"), 1) << "PROD";
    Step(*driver, "until state Main");
}

TEST_F(BuildConfigWindow, WithProgressSendingOffTheMapSendsNoProgress) {
    drive::ReachInAnEarlierRun(profile.Path(), 3);
    // The enabled pass proves that the request is sent at all, so its absence in the disabled pass
    // means something.
    for (const bool isDisabled : {false, true}) {
        SCOPED_TRACE(isDisabled ? "disabled" : "enabled");
        Open();
        if (isDisabled) Step(*driver, "tap NoProgressSending");
        // Started in each pass, just before the window is left, so that the check looks at what
        // this pass sends from there on.
        CallLog::Start();
        Step(*driver, "tap Start");
        Step(*driver, "until state Main");
        Step(*driver, "until idle");
        EXPECT_EQ(IsSent("/v1/progress/all/replace"), !isDisabled);
        // The game goes before its driver. Left to the next Open(), driver.emplace would destroy
        // the old driver while the game built on it still existed.
        game.reset();
        driver.reset();
    }
}

TEST_F(BuildConfigWindow, WithResetProgressOnItClosesAlsoWhenTheServerIsDown) {
    Open();
    // The server goes down only once the window is up, so start-up gets this far undisturbed.
    Step(*driver, "server down");
    Step(*driver, "tap ResetProgress");
    Step(*driver, "tap Start");
    // A plain wait, since the test names no state to arrive at: it asks only that the window has
    // closed and the state has moved on.
    Step(*driver, "wait 2");
    EXPECT_FALSE(drive::IsOpen(*driver, "PRELOAD_CONFIGURATION"));
    EXPECT_NE(State(), "PreloadBuildConfiguration");
}

}  // namespace
}  // namespace hv::devtools
