#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <set>
#include <string_view>

#include "editor/base/OperationReport.hpp"
#include "editor/composition/LevelEditorContextRoot.hpp"
#include "platform/net/Sftp.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/widgets/canvas/CanvasTree.hpp"
#include "tests/editor/support/ReportChecks.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "tests/support/platform/SftpServer.hpp"

namespace hv::drive {
namespace {

// A new block of two levels left as they were made, with random cubes and no goal, is published: both are, and the
// designer reads a report for each level that no player can win, every report whole on the screen, none over another.
TEST(LevelEditorPublish, NewLevelsWithoutGoalsArePublishedAndEachIsReportedWholeOnTheScreen) {
    for (const Vec2i size : {Vec2i(540, 960), Vec2i(1280, 720)}) {
        SCOPED_TRACE(fmt::format("{} x {}", size.x, size.y));
        const ScratchFolder data;
        Driver driver({.size = size, .settings = {"editor.data-folder=" + data.Path().string()}});
        const StartedGame game(driver);
        Step(driver, "editor");
        for (const std::string& line : EditorSignInAsRoot()) Step(driver, line);
        for (const char* line :
             {"editor new level", "wait 2.5", "editor new level", "wait 2.5", "editor episode", "tap TopBar/Settings",
              "until idle", "tap OpenPublishingTools", "until idle", "tap PublishSettings/Publish", "wait 3",
              "until idle", "tap PublishingPopUp/Box/Body/Buttons/SelectAll",
              "tap PublishingPopUp/Box/Body/Buttons/Publish", "until idle", "tap ConfirmationPopUp/Box/Confirm",
              "wait 2.5"})
            Step(driver, line);

        auto* root = Scene::FindComponent<editor::LevelEditorContextRoot>();
        ASSERT_TRUE(root && root->Context());
        std::vector<std::string> refusals;
        for (const editor::OperationReport& report :
             root->Context()->InjectionBinder().Require<editor::OperationReportsModel>().Reports()) {
            if (report.Result.find("goals") != std::string::npos)
                refusals.push_back(report.Description + " / " + report.Result);
        }
        EXPECT_THAT(refusals, testing::ElementsAre("Publish / Level 1: There is no any active goals!",
                                                   "Publish / Level 2: There is no any active goals!"));
        for (const char* level : {"level_0", "level_1"})
            EXPECT_TRUE(std::filesystem::exists(data.Path() / "Json" / (std::string(level) + ".level"))) << level;

        SceneObject& overlays = *root->Object().FindDescendant("Overlays");
        SceneObject& panel = *overlays.FindDescendant("Reports");
        EXPECT_GE(editor::test::ShownRows(panel).size(), 4u) << "the goals and the lessons of both levels";
        editor::test::ExpectReportsFit(panel, overlays.GetRectTransform().WorldBounds());
        Step(driver, "editor leave");
    }
}

// The published levels leave the list as soon as the game has them, but only a store that took them too lets the
// emptied list say that every level is published: without a store, or with one that is down, it says where they are.
TEST(LevelEditorPublish, TheEmptiedListSaysEveryLevelIsPublishedOnlyWhenTheStoreTookThemToo) {
    struct Case {
        const char* store;
        std::string line;
    };
    for (const Case& sample :
         {Case{"up", "Every listed level is published"}, Case{"down", "Published in the game, not on the store"},
          Case{"none", "Published in the game, not on the store"}}) {
        SCOPED_TRACE(sample.store);
        std::optional<hv::test::SftpServer> server;
        const ScratchFolder profile;
        const ScratchFolder data;
        if (std::string_view(sample.store) != "none") {
            server.emplace();
            for (const char* folder : {"WorkingCopy", "Published", "Linear/Json", "Blocks"})
                std::filesystem::create_directories(server->Root() / "LevelEditor" / folder);
            std::string settings =
                files::ReadIfExists(Folders::Data() / "editor" / "LevelEditorConfig.json").value_or("");
            const std::string store = fmt::format(
                R"("SMTP": {{ "PrivateKey": "{}", "UserName": "{}", "HostName": "127.0.0.1", "ServerRoot": "{}", "Port": {}, "KnownHosts": "{}" }})",
                server->PrivateKeyFile().string(), server->UserName(), server->Root().string(), server->Port(),
                server->KnownHostsFile().string());
            settings = std::regex_replace(settings, std::regex(R"("SMTP": \{[^}]*\})"), store);
            files::WriteNow(profile.Path() / "LevelEditorConfig.json", settings);
        }
        Driver driver({.profile = profile.Path(),
                       .size = {1280, 720},
                       .settings = {"editor.data-folder=" + data.Path().string()}});
        const StartedGame game(driver);
        Step(driver, "editor");
        for (const std::string& line : EditorSignInAsRoot()) Step(driver, line);
        for (const char* line : {"editor new level", "wait 2.5", "editor episode", "tap TopBar/Settings", "until idle",
                                 "tap OpenPublishingTools", "until idle", "tap PublishSettings/Publish", "wait 3",
                                 "until idle", "tap PublishingPopUp/Box/Body/Buttons/SelectAll",
                                 "tap PublishingPopUp/Box/Body/Buttons/Publish", "until idle"})
            Step(driver, line);
        // Down after the list was pulled: the publish's own writes to the store fail.
        if (std::string_view(sample.store) == "down") server->Stop();
        Step(driver, "tap ConfirmationPopUp/Box/Confirm");
        Step(driver, "wait 5");
        Step(driver, "until idle");
        EXPECT_EQ(TextOf(driver, "PublishingPopUp/Box/Body/Empty").value_or("(not shown)"), sample.line);
        Step(driver, "editor leave");
    }
}

/// The place of each of the objects in the order in which the screen draws what it shows, by the first of their own
/// widgets and their descendants' that it draws; -1 for one of which nothing shows.
std::vector<int> DrawnPlaces(const std::vector<const SceneObject*>& objects) {
    std::vector<int> places(objects.size(), -1);
    int place = 0;
    CanvasTree::Get().ForEachShown([&](Widget& widget, const Rect&) {
        for (size_t i = 0; i < objects.size(); ++i)
            if (places[i] < 0 && widget.Object().IsWithin(*objects[i])) places[i] = place;
        ++place;
    });
    return places;
}

/// The store of the editor's folders, empty; the profile's editor settings point at it. Gives the settings written.
std::string UseAnEmptyStore(const hv::test::SftpServer& server, const std::filesystem::path& profile) {
    for (const char* folder : {"WorkingCopy", "Published", "Linear/Json", "Blocks"})
        std::filesystem::create_directories(server.Root() / "LevelEditor" / folder);
    std::string settings = files::ReadIfExists(Folders::Data() / "editor" / "LevelEditorConfig.json").value_or("");
    const std::string store = fmt::format(
        R"("SMTP": {{ "PrivateKey": "{}", "UserName": "{}", "HostName": "127.0.0.1", "ServerRoot": "{}", "Port": {}, "KnownHosts": "{}" }})",
        server.PrivateKeyFile().string(), server.UserName(), server.Root().string(), server.Port(),
        server.KnownHostsFile().string());
    settings = std::regex_replace(settings, std::regex(R"("SMTP": \{[^}]*\})"), store);
    files::WriteNow(profile / "LevelEditorConfig.json", settings);
    return settings;
}

// With a store, a publish's transfers keep its overlay up while the reports of its goal-less levels come: each is
// drawn above the overlay for all the time it shows, so that the designer reads it while the work goes on.
TEST(LevelEditorPublish, AReportIsReadAboveTheOverlayOfAPublishWithAStore) {
    const hv::test::SftpServer server;
    const ScratchFolder profile;
    const ScratchFolder data;
    const std::string settings = UseAnEmptyStore(server, profile.Path());
    ASSERT_NE(settings.find(server.Root().string()), std::string::npos) << "the settings name the store";

    Driver driver(
        {.profile = profile.Path(), .size = {1280, 720}, .settings = {"editor.data-folder=" + data.Path().string()}});
    const StartedGame game(driver);
    Step(driver, "editor");
    for (const std::string& line : EditorSignInAsRoot()) Step(driver, line);
    for (const char* line :
         {"editor new level", "wait 2.5", "editor new level", "wait 2.5", "editor episode", "tap TopBar/Settings",
          "until idle", "tap OpenPublishingTools", "until idle", "tap PublishSettings/Publish", "wait 3", "until idle",
          "tap PublishingPopUp/Box/Body/Buttons/SelectAll", "tap PublishingPopUp/Box/Body/Buttons/Publish",
          "until idle", "tap ConfirmationPopUp/Box/Confirm"})
        Step(driver, line);

    auto* root = Scene::FindComponent<editor::LevelEditorContextRoot>();
    ASSERT_TRUE(root);
    SceneObject& overlays = *root->Object().FindDescendant("Overlays");
    const SceneObject& shade = *overlays.FindDescendant("Overlay")->FindDescendant("Panel");
    SceneObject& panel = *overlays.FindDescendant("Reports");
    std::set<const SceneObject*> seenUnderway;
    int framesTogether = 0;
    for (int frame = 0; frame < 400 && (framesTogether == 0 || shade.ActiveInHierarchy()); ++frame) {
        Step(driver, "wait 0.05");
        if (!shade.ActiveInHierarchy()) continue;
        const std::vector<SceneObject*> rows = editor::test::ShownRows(panel);
        std::vector<const SceneObject*> drawn{&shade};
        drawn.insert(drawn.end(), rows.begin(), rows.end());
        const std::vector<int> places = DrawnPlaces(drawn);
        ASSERT_GE(places[0], 0) << "the overlay shows";
        for (size_t i = 1; i < drawn.size(); ++i) {
            const std::string result = drawn[i]->FindDescendant("Result")->RequireComponent<Text>().GetText();
            EXPECT_GT(places[i], places[0]) << result << ": drawn under the overlay at frame " << frame;
            seenUnderway.insert(drawn[i]);
        }
        if (!rows.empty()) ++framesTogether;
    }
    EXPECT_GT(framesTogether, 0) << "no report came while the overlay showed";
    EXPECT_FALSE(seenUnderway.empty());
    Step(driver, "editor leave");
}

// A designer enters the editor with a store that holds no pictures of the elements: the start lists their folder
// once and asks for none of the two hundred, over no more connections than the store keeps.
TEST(LevelEditorPublish, AnEditorStartOverAStoreWithoutPicturesOpensNoMoreThanTheKeptConnections) {
    hv::test::SftpServer server;
    const ScratchFolder profile;
    const ScratchFolder data;
    server.PassTransfersThrough();
    UseAnEmptyStore(server, profile.Path());

    Driver driver(
        {.profile = profile.Path(), .size = {1280, 720}, .settings = {"editor.data-folder=" + data.Path().string()}});
    const StartedGame game(driver);
    Step(driver, "editor");
    for (const std::string& line : EditorSignInAsRoot()) Step(driver, line);
    Step(driver, "until idle");
    EXPECT_GT(server.SessionCount(), 0) << "the start reached the store";
    EXPECT_LE(server.SessionCount(), static_cast<int>(Sftp::MostConnections));
    constexpr int Open = 3;
    EXPECT_LT(server.RequestCount(Open), 10) << "a picture that the store's listing shows missing is not asked for";
    EXPECT_FALSE(std::filesystem::exists(server.Root() / "ElementsTextures"));
    Step(driver, "editor leave");
}

/// On the machine's clock, a loaded machine may take a tap before what it opens is ready for it, or bring what a step
/// acts on a moment after the calm frames that the step waited for: a line that finds nothing to act on yet is tried
/// again for a while, with the tap before it once more, as a player taps again what did not open. The editor's own
/// calls to the store are no request of the game's, which "until idle" waits for, so they are waited for here.
class PatientSteps {
public:
    explicit PatientSteps(Driver& driver) : _driver(driver) {}

    void operator()(std::string_view line) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (Sftp::PendingCount() > 0 && std::chrono::steady_clock::now() < until) _driver.Execute("wait 0.1");
        while (true) {
            const Value answer = _driver.Execute(line);
            const Value* ok = answer.Find("ok");
            if (ok && ok->IsBool() && ok->AsBool()) break;
            if (std::chrono::steady_clock::now() > until) {
                ADD_FAILURE() << line << ": " << answer.ToJson();
                break;
            }
            _driver.Execute("wait 0.5");
            if (!_lastTap.empty()) _driver.Execute(_lastTap);
            _driver.Execute("until idle");
        }
        if (line.starts_with("tap ")) _lastTap = line;
    }

private:
    Driver& _driver;
    std::string _lastTap;
};

// On the machine's clock, a publish whose upload the store holds in its replace keeps the editor drawing: no frame
// waits for the store, and the publish reports the stall when its limit is up.
TEST(LevelEditorPublish, AStoreThatHoldsAReplaceLeavesTheEditorDrawingUntilTheStallIsReported) {
    hv::test::SftpServer server;
    const ScratchFolder profile;
    const ScratchFolder data;
    server.PassTransfersThrough();
    UseAnEmptyStore(server, profile.Path());

    Driver driver({.profile = profile.Path(),
                   .size = {1280, 720},
                   .settings = {"editor.data-folder=" + data.Path().string()},
                   .isOnMachineClock = true});
    const StartedGame game(driver);
    PatientSteps patient(driver);
    patient("editor");
    for (const std::string& line : EditorSignInAsRoot()) patient(line);
    for (const char* line : {"editor new level", "wait 1", "editor episode", "tap TopBar/Settings", "until idle",
                             "tap OpenPublishingTools", "until idle", "tap PublishSettings/Publish", "wait 2",
                             "until idle", "tap PublishingPopUp/Box/Body/Buttons/SelectAll",
                             "tap PublishingPopUp/Box/Body/Buttons/Publish", "until idle"})
        patient(line);
    server.HoldNextReplace(std::chrono::seconds(30));
    patient("tap ConfirmationPopUp/Box/Confirm");

    auto* root = Scene::FindComponent<editor::LevelEditorContextRoot>();
    ASSERT_TRUE(root && root->Context());
    auto& reports = root->Context()->InjectionBinder().Require<editor::OperationReportsModel>();
    const auto stalled = [&] {
        return std::ranges::any_of(reports.Reports(), [](const editor::OperationReport& report) {
            return report.Result.find("did not answer for 20 seconds") != std::string::npos;
        });
    };
    const auto began = std::chrono::steady_clock::now();
    std::chrono::steady_clock::duration longest{};
    while (!stalled() && std::chrono::steady_clock::now() - began < std::chrono::seconds(40)) {
        const auto stepped = std::chrono::steady_clock::now();
        Step(driver, "wait 0.1");
        longest = std::max(longest, std::chrono::steady_clock::now() - stepped);
    }
    const auto reported = std::chrono::steady_clock::now() - began;
    EXPECT_TRUE(stalled()) << "the held replace is reported";
    EXPECT_LT(reported, std::chrono::seconds(30));
    // The stall is called after 20 seconds of silence: a step of seconds is a frame that waited for the store, where
    // a loaded machine's slowest frames take a fraction of one.
    EXPECT_LT(longest, std::chrono::seconds(4)) << "a frame waited for the store";
    Step(driver, "editor leave");
}

}  // namespace
}  // namespace hv::drive
