/*
 * Starts the game against servers that publish files from a test's folder, and checks what a start
 * asks for, keeps, refuses and shows. The scenarios cover the required update, the revisions of
 * downloaded files, the bundles that a level needs, and servers that fail, stall or send garbage.
 * Publisher is the hub: its folder is both the player's profile and the place where the servers'
 * files lie, so successive starts on it behave like one player coming back. The requests that a
 * start returns are counted to tell a download from a copy already at hand.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/game/IForceUpdateManager.hpp"
#include "contracts/persistence/ICDNManager.hpp"
#include "contracts/persistence/IIdentityManager.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/IPlayerPrefsManager.hpp"
#include "contracts/persistence/config/ConfigJson.hpp"
#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "contracts/persistence/network/ServerConstants.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/util/CryptoHelper.hpp"
#include "game/startup/AssetBundles.hpp"
#include "map/graph/MapNodeViews.hpp"
#include "platform/core/Time.hpp"
#include "platform/device/Device.hpp"
#include "platform/net/CallLog.hpp"
#include "platform/storage/BundleCache.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/storage/Resources.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "shell/assets/AssetTables.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "tests/support/platform/TestFiles.hpp"
#include "tests/support/platform/TestRun.hpp"
#include "tools/drive/DrivenGame.hpp"
#include "ui/windows/BaseWindowMediator.hpp"
#include "ui/windows/WindowTable.hpp"

namespace hv::drive {
namespace {

namespace fs = std::filesystem;

/// The update-required window, as far as the start-up sees it, while the game has none of its own.
struct UpdateRequiredMediator : ui::WindowMediatorOf<ui::BaseWindowView, game::ForceUpdateRequiredWindowData> {};

// Leaves the table alone when the row already has a class. Otherwise it adds a mediator and a
// minimal template, which has to be done before the game starts, because the start-up may open the
// window.
void EnrolUpdateWindow() {
    const ui::WindowRow& row = *ui::WindowTable::Find(ui::WindowId::FORCE_UPDATE_REQUIRED);
    if (row.Class()) return;
    ui::WindowTable::Enrol<UpdateRequiredMediator>(row.Mediator);
    Resources::Put(ResourceKind::Template, *shell::PrefabPathLibrary().Find(row.PrefabPath),
                   R"({"include": "kit/Window", "BaseWindowView": {"title": "TitleLabel", "animator": "."}})");
}

/// Whether the update-required window is open, with the back key switched off.
bool IsUpdateWindowBackDisabled(const DrivenGame& game) {
    for (const ui::WindowIdData& window : game.Require<ui::IWindowsManager>().WindowIdList()) {
        // A window without data counts as one whose back key works. False therefore means either
        // that or no such window at all.
        if (window.Id == ui::WindowId::FORCE_UPDATE_REQUIRED) return window.data && window.data->DisableBack;
    }
    return false;
}

/// A profile that has given consent, and whose servers publish what a test puts in their folder.
struct Publisher {
    // The name may contain folders, as in "config/Config.json". Publishing the same name again
    // replaces the content, which is how a test changes the server between two starts.
    void Publish(const std::string& name, std::string_view content) const {
        files::Write(folder / "Server" / "files" / name, content);
    }

    /// One start until the state, or until the game stands still in another; returns the requests it made.
    std::vector<std::string> Start(std::string_view state, const std::function<void(DrivenGame&)>& look = {},
                                   const std::string& fault = {}) const {
        // A driver of its own for each start, on the same folder, so what one start stored is
        // there for the next.
        Driver driver({.profile = folder});
        // Set before the game exists, so that its very first request already meets the fault.
        if (!fault.empty()) driver.Do(fault);
        EnrolUpdateWindow();
        StartedGame game(driver, {.state = std::string(state), .rest = Opening::Rest::Settled});
        // Runs while the game is still alive and before the requests are collected, so anything
        // that it sets off is among them.
        if (look) look(game);
        return SentRequests();
    }

    /// Makes the level the highest open one, in a start that ends on the map.
    /// What was asked of the outside world on the way.
    std::vector<std::string> Reach(int level, const std::string& fault = {}) const {
        // The fault comes before the start here too, which lets a test raise the level without the
        // downloads that the level would bring.
        Driver driver({.profile = folder});
        if (!fault.empty()) driver.Do(fault);
        const StartedGame game(driver, {.rest = Opening::Rest::Settled, .reach = level});
        return SentRequests();
    }

    // Declared first, because the folder's path is taken from it.
    const ScratchFolder scratch;
    const fs::path folder = scratch.Path();
};

/// What was asked of the outside world since the last look.
std::vector<std::string> CallNames() {
    std::vector<std::string> names;
    for (const RecordedCall& call : CallLog::Take()) names.push_back(call.name);
    return names;
}

int CountOf(const std::vector<std::string>& requests, std::string_view part) {
    // Counts the requests that contain the part anywhere, once each. Upper and lower case differ,
    // so "manifest.json" does not count a request for "AssetBundlesManifest.json".
    return static_cast<int>(
        std::ranges::count_if(requests, [&](const std::string& one) { return one.find(part) != std::string::npos; }));
}

// The start is stopped only by an entry for this platform with a readable version above the
// game's. Stopping leaves the mark for the reward, keeps the old version and asks for no manifest.
TEST(StartUpServer, AVersionBelowTheMinimumStopsTheStartUpAndTheRestPass) {
    struct Case {
        // Serves twice: as the content of the published file and as the label in a failure's
        // trace.
        const char* description;
        bool stops;
    };
    // In order: a minimum above the version, one below it, a high one for another platform, one
    // that is no version, and an answer without platforms. Only the first may stop the start.
    const Case cases[] = {
        {R"({"Platforms": [{"Platform": 11, "MinVersion": "99.0", "Rewards": []}]})", true},
        {R"({"Platforms": [{"Platform": 11, "MinVersion": "1.0", "Rewards": []}]})", false},
        {R"({"Platforms": [{"Platform": 8, "MinVersion": "99.0", "Rewards": []}]})", false},
        {R"({"Platforms": [{"Platform": 11, "MinVersion": "new", "Rewards": []}]})", false},
        {R"({"Other": 1})", false},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.description);
        const Publisher publisher;
        publisher.Publish("force_update.json", one.description);
        Driver driver({.profile = publisher.folder});
        EnrolUpdateWindow();
        // In the cases that do not stop, the game comes to stand in another state, so the state is
        // read again below and not taken for granted.
        const StartedGame game(driver, {.state = "ForceUpdate", .rest = Opening::Rest::None});
        driver.Do("wait 5");
        const std::string state = driver.Do("state")["state"].AsString();
        EXPECT_EQ(state == "ForceUpdate", one.stops);
        EXPECT_EQ(StoredSettings::GetInt("StoreUpdateReward"), one.stops ? 1 : 0);
        EXPECT_EQ(IsUpdateWindowBackDisabled(game), one.stops);
        if (one.stops) EXPECT_EQ(StoredSettings::GetString("OldVersion"), AppInfo::Version());
        if (one.stops) {
            EXPECT_EQ(CountOf(CallNames(), "manifest.json"), 0);
        }
    }
}

// The first start, with the version below the minimum, leaves the mark. The second runs as a newer
// version and finds the reward pending; collecting it must add the coins and clear the mark.
TEST(StartUpServer, AfterTheUpdateTheRewardIsGrantedOnce) {
    const Publisher publisher;
    publisher.Publish("force_update.json", R"({"Platforms": [{"Platform": 11, "MinVersion": "99.0"}]})");
    publisher.Start("ForceUpdate");

    // The published minimum is still 99.0, and 99.0.1 is above it, so this start gets past the
    // check that stopped the one before.
    Driver driver({.profile = publisher.folder, .settings = {"version=99.0.1"}});
    EnrolUpdateWindow();
    const StartedGame game(driver, {.rest = Opening::Rest::None});
    auto& forceUpdate = game.Require<game::IForceUpdateManager>();
    auto& inventory = game.Require<economy::IInventoryManager>();
    ASSERT_TRUE(forceUpdate.IsPendingRewards());
    const int coins = inventory.Coins();
    // Taken from the game's own configuration, so the test holds for whatever reward is set there,
    // as long as there is one.
    const auto& reward = game.Require<persistence::ILocalDataManager>().Config().forceUpdateReward;
    ASSERT_FALSE(reward.empty());
    forceUpdate.CollectReward();
    EXPECT_FALSE(forceUpdate.IsPendingRewards());
    // The version that was kept at the stop is replaced by "-1", so that it no longer speaks for a
    // reward.
    EXPECT_EQ(StoredSettings::GetString("OldVersion"), "-1");
    // Adds up the quantities of the coin entries and counts any other item as 0: 100 coins and 2
    // of something else give 100.
    const auto coinsOf = [](const auto& items) {
        int sum = 0;
        for (const auto& item : items) sum += item.Id == economy::GeneralItemId::Coin ? item.Quantity : 0;
        return sum;
    };
    EXPECT_EQ(inventory.Coins(), coins + coinsOf(reward));
}

// EnrolUpdateWindow is not called here, so the window is the one that the game itself provides,
// with a button that can be tapped.
TEST(StartUpServer, TheUpdateThatStopsTheStartShowsItsWindowInPlaceOfTheLoadingScreen) {
    const Publisher publisher;
    publisher.Publish("force_update.json", R"({"Platforms": [{"Platform": 11, "MinVersion": "99.0"}]})");
    Driver driver({.profile = publisher.folder});
    const StartedGame game(driver, {.state = "ForceUpdate", .rest = Opening::Rest::Settled});
    driver.Do("until window FORCE_UPDATE_REQUIRED");
    driver.Do("wait 2");
    EXPECT_FALSE(Has(driver, "LoadingScreen/Frame/Content/Loading/Word"));
    const Value nodes = driver.Do("nodes");
    // Compares the end of the path, so whatever stands above the window does not matter.
    EXPECT_TRUE(std::ranges::any_of(nodes["nodes"].Items(), [](const Value& node) {
        return TextOf(node, "path").ends_with("ForceUpdateRequiredWindow/Frame/Content/Action") &&
               node["tappable"].AsBool();
    }));
}

// The second answer is a page of HTML. The file from the first start must survive it, and the
// start must still stop on the strength of that file.
TEST(StartUpServer, AnAnswerThatIsNoDescriptionKeepsTheOneAtHand) {
    const Publisher publisher;
    publisher.Publish("force_update.json", R"({"Platforms": [{"Platform": 11, "MinVersion": "99.0"}]})");
    publisher.Start("ForceUpdate");
    publisher.Publish("force_update.json", "<html>Service unavailable</html>");
    publisher.Start("ForceUpdate", [](DrivenGame&) {
        EXPECT_THAT(files::Read(Folders::Persistent() / "force_update.json"), testing::HasSubstr("99.0"));
    });
}

// The first start learns of revision 5 and goes on with the old configuration. The second
// downloads the files and uses them. The third asks only for the one that never came.
TEST(StartUpServer, ANewRevisionDownloadsOnlyAtTheNextStartAndNothingOutsideItsFolder) {
    const Publisher publisher;
    const std::string config = R"({"coinsCreateUser": 777, "powerUpTutorial": 5})";
    const auto hash = [](std::string_view text) { return CryptoHelper::CreateMD5OfAscii(text); };
    const std::string level = R"({"width": 9})";
    publisher.Publish("config/Config.json", config);
    publisher.Publish("config/Json/level_3.json", level);
    // The two good entries carry the MD5 of their content. The third climbs two folders out of the
    // download folder and must never be asked for; the fourth is inside it, but the server does
    // not have it.
    publisher.Publish(
        "config/manifest.json",
        R"({"RevisionNumber": 5, "IsForce": false, "Files": [{"Path": "Config.json", "Hash": ")" + hash(config) +
            R"("}, {"Path": "Json/level_3.json", "Hash": ")" + hash(level) +
            R"("}, {"Path": "../../outside.json", "Hash": "0"}, {"Path": "Missing.json", "Hash": "0"}]})");
    const std::vector<std::string> first = publisher.Start("Main", [](DrivenGame& game) {
        // The published value must not show yet, since this start only reads the manifest.
        EXPECT_NE(game.Require<persistence::ILocalDataManager>().Config().coinsCreateUser, 777);
    });
    // Both requests under this address are for the manifest, so a file fetched too early would
    // raise the count to 3 or more.
    EXPECT_EQ(CountOf(first, "CDN/1"), 2) << "the manifest, twice, and no file";

    const std::vector<std::string> second = publisher.Start("Main", [](DrivenGame& game) {
        EXPECT_EQ(game.Require<persistence::ILocalDataManager>().Config().coinsCreateUser, 777);
        EXPECT_TRUE(fs::exists(fs::path(persistence::LocalPathConstants::JSON()) / "Json" / "level_3.json"));
    });
    EXPECT_EQ(CountOf(second, "Config.json"), 1);
    // A file that the server lacks is asked for once in a start and does not keep the others from
    // being used.
    EXPECT_EQ(CountOf(second, "Missing.json"), 1);
    EXPECT_EQ(CountOf(second, "outside.json"), 0);
    // Two levels above the download folder is the profile folder itself, so this is where the file
    // would have landed.
    EXPECT_FALSE(fs::exists(publisher.folder / "outside.json"));

    // Once it has the file, the same revision downloads it no more; the missing one is asked for again.
    const std::vector<std::string> third = publisher.Start("Main");
    EXPECT_EQ(CountOf(third, "Config.json"), 0);
    EXPECT_EQ(CountOf(third, "Missing.json"), 1);
}

/// A folder where the write's temporary file would go, which makes the writes of that one downloaded file fail.
struct UnwritableDownload {
    // For "Config.json" the folder is "Config.json.partial" under CDN and the version. A file
    // cannot be opened for writing where a folder of that name stands, and other downloads are not
    // touched.
    UnwritableDownload(const Publisher& publisher, const std::string& name)
        : blocker(publisher.folder / "CDN" / AppInfo::Version() / (name + ".partial")) {
        fs::create_directories(blocker);
    }
    // Gives the name free again, so that writes from the end of the scope on succeed. The folder
    // is empty, which is what remove asks for.
    ~UnwritableDownload() { fs::remove(blocker); }
    // A copy would remove the folder when it goes, while the original still counts on it.
    UnwritableDownload(const UnwritableDownload&) = delete;
    UnwritableDownload& operator=(const UnwritableDownload&) = delete;

    const fs::path blocker;
    // Declared after the blocker, from whose name it is built: stem cuts off ".partial" and leaves
    // "Config.json", the text expected in the logged error.
    const test::ExpectLoggedError refused{blocker.stem().string()};
};

// Doubled braces are plain braces to fmt. ManifestOf(5, config, "spring") lists one file with the
// MD5 of the config, and one reset of event 1 with the ID "spring".
std::string ManifestOf(int revision, const std::string& config, const std::string& resetEvent) {
    return fmt::format(R"({{"RevisionNumber": {}, "IsForce": false, "Files": [{{"Path": "Config.json", "Hash": "{}"}}],
                           "ResetEventCaches": [{{"Event": 1, "ID": "{}"}}]}})",
                       revision, CryptoHelper::CreateMD5OfAscii(config), resetEvent);
}

// Four starts: the manifest is noted, the download is asked for but cannot be written, it is asked
// for again and used, and then it is asked for no more.
TEST(StartUpServer, ADownloadedFileThatCannotBeWrittenIsAskedForAgainAtTheNextStart) {
    const Publisher publisher;
    const std::string config = R"({"coinsCreateUser": 777})";
    publisher.Publish("config/Config.json", config);
    publisher.Publish("config/manifest.json", ManifestOf(5, config, "spring"));
    publisher.Start("Main");
    {
        // Ends with the block, before the next start, which must find the way free.
        const UnwritableDownload unwritable(publisher, "Config.json");
        EXPECT_EQ(CountOf(publisher.Start("Main"), "Config.json"), 1);
        EXPECT_EQ(unwritable.refused.Count(), 1);
    }
    const std::vector<std::string> again = publisher.Start("Main", [](DrivenGame& game) {
        EXPECT_EQ(game.Require<persistence::ILocalDataManager>().Config().coinsCreateUser, 777);
    });
    EXPECT_EQ(CountOf(again, "Config.json"), 1) << "the revision that was kept does not stand for the file";
    EXPECT_EQ(CountOf(publisher.Start("Main"), "Config.json"), 0);
}

// The recorded revision, the manifest on the disk and the resets have to move together. If 6 were
// recorded while the disk still held 5, the later starts would take the new manifest as known, and
// "summer" would never be reset.
TEST(StartUpServer, ARevisionIsRecordedOnlyForAManifestThatReachedTheDisk) {
    const Publisher publisher;
    const std::string config = R"({"coinsCreateUser": 777})";
    publisher.Publish("config/Config.json", config);
    publisher.Publish("config/manifest.json", ManifestOf(5, config, "spring"));
    publisher.Start("Main");

    using persistence::EventType, persistence::ResetEventCache;
    const auto look = [](int revision, const std::vector<ResetEventCache>& resets) {
        // Captures copies, because the check runs later, when the arguments of the call that made
        // it are gone.
        return [=](DrivenGame& game) {
            EXPECT_EQ(game.Require<persistence::IPlayerPrefsManager>().LastCDNRevision(), revision);
            EXPECT_EQ(game.Require<persistence::ICDNManager>().ResetEventCaches(), resets);
        };
    };
    // The same configuration under a new revision, so only the number and the reset event tell the
    // two manifests apart.
    publisher.Publish("config/manifest.json", ManifestOf(6, config, "summer"));
    {
        const UnwritableDownload unwritable(publisher, "manifest.json");
        // Revision 6 is offered but cannot be stored, so 5 has to stay, with nothing to reset.
        publisher.Start("Main", look(5, {}));
        EXPECT_EQ(unwritable.refused.Count(), 2) << "the manifest is fetched twice";
    }
    // A start without the server reads the manifest on the disk, which is the revision recorded.
    publisher.Start("Main", look(5, {}), "server fail 200");
    // Now the manifest can be written: 6 is recorded, and its event 1 arrives as a reset of
    // TopScores.
    publisher.Start("Main", look(6, {{EventType::TopScores, "summer"}}));
}

// A forced revision throws away what was downloaded, and the resets it names must not be lost
// along with it.
TEST(StartUpServer, AForcedRevisionDiscardsTheDownloadsAndStillResetsItsEventCaches) {
    const Publisher publisher;
    const std::string config = R"({"coinsCreateUser": 777})";
    const auto manifest = [&](int revision, bool isForce, const std::string& event) {
        return R"({"RevisionNumber": )" + std::to_string(revision) + R"(, "IsForce": )" + (isForce ? "true" : "false") +
               R"(, "Files": [{"Path": "Config.json", "Hash": ")" + CryptoHelper::CreateMD5OfAscii(config) +
               R"("}], "ResetEventCaches": [{"Event": 1, "ID": ")" + event + R"("}]})";
    };
    publisher.Publish("config/Config.json", config);
    publisher.Publish("config/manifest.json", manifest(5, false, "spring"));
    publisher.Start("Main");
    // Shows that the download is in use. Without this, the later check for a value other than 777
    // would pass even if nothing had ever been downloaded.
    publisher.Start("Main", [](DrivenGame& game) {
        EXPECT_EQ(game.Require<persistence::ILocalDataManager>().Config().coinsCreateUser, 777);
    });

    publisher.Publish("config/manifest.json", manifest(6, true, "summer"));
    publisher.Start("Main", [](DrivenGame& game) {
        EXPECT_NE(game.Require<persistence::ILocalDataManager>().Config().coinsCreateUser, 777) << "discarded";
        const auto& resets = game.Require<persistence::ICDNManager>().ResetEventCaches();
        EXPECT_THAT(resets,
                    testing::Contains(persistence::ResetEventCache{persistence::EventType::TopScores, "summer"}));
    });
}

// Takes any text as the hash, so that a test can also publish one that is none. FileSize is a
// fixed figure and is not measured from the pack.
std::string BundlesManifest(std::string_view hash) {
    return R"({"Bundles": [{"Name": "episodes_pack_1", "Hash": ")" + std::string(hash) +
           R"(", "FileSize": 12900000}]})";
}

// The pack is downloaded once, when level 381 is reached. Later starts must take it from the
// cache, under the name and the hash that the manifest gives.
TEST(StartUpServer, ABundleThatTheLevelNeedsIsDownloadedWithProgressAndThenComesFromTheCache) {
    const Publisher publisher;
    // One template with a child of a telling name. Finding that child in the scene later proves
    // that the city was built from this pack.
    const std::string pack = test::PackOf(
        {{"Episodes/Episode_11/Episode_11.template",
          R"({"MapEpisodeView": {"size": [10.8, 85.85, 0]}, "children": [{"name": "Eleven's ground"}]})"}});
    publisher.Publish("bundles/episodes_pack_1", pack);
    publisher.Publish("bundles/AssetBundlesManifest.json", BundlesManifest(Hash128::Of(pack).ToString()));
    // This start brings the bundles' manifest into the profile, before the level that needs a pack
    // is reached.
    publisher.Start("Main");
    // The map shows the city of that level as soon as it is reached, so its pack comes then.
    const std::vector<std::string> reaching = publisher.Reach(381);
    EXPECT_EQ(CountOf(reaching, "bundles/episodes_pack_1"), 0) << "the bundles' own address";
    // Counts only GET requests for the pack in the HD folder, so that other entries of the log
    // which mention its name do not add to the number.
    const auto downloads = std::ranges::count_if(reaching, [](const std::string& request) {
        return request.starts_with("GET ") && request.find("AssetBundles/1/Android/HD/episodes_pack_1") != request.npos;
    });
    EXPECT_EQ(downloads, 1);
    const std::vector<std::string> second = publisher.Start("Main", [&](DrivenGame& game) {
        EXPECT_TRUE(BundleCache::IsVersionCached("episodes_pack_1", Hash128::Of(pack)));
        // The start-up hands the bundle on, so that the map finds the city's backdrop in it at once.
        const std::vector<map::MapEpisodeView*> views = Scene::FindComponents<map::MapEpisodeView>();
        const auto eleven = std::ranges::find(views, "Episode_11", [](auto* view) { return view->Object().Name(); });
        // Must stop the test, because the next line dereferences the iterator.
        ASSERT_NE(eleven, views.end());
        EXPECT_NE((*eleven)->Object().FindDescendant("Eleven's ground"), nullptr);
    });
    EXPECT_EQ(CountOf(second, "HD/episodes_pack_1"), 0);

    const std::vector<std::string> third = publisher.Start("Main");
    EXPECT_EQ(CountOf(third, "HD/episodes_pack_1"), 0);
    // Without the server, the bundle in the cache does.
    publisher.Start("Main", {}, "server down");
}

// The text from the manifest would become the version of the bundle, so one that is no hash must
// lead to no request at all. The start then cannot get the pack that level 381 needs, and stays
// where it is.
TEST(StartUpServer, ABundleWhoseVersionIsNoHashIsNeverAskedFor) {
    const Publisher publisher;
    publisher.Publish("bundles/AssetBundlesManifest.json", BundlesManifest("../../settings"));
    publisher.Start("Main");
    publisher.Reach(381);
    Driver driver({.profile = publisher.folder});
    // A game that is not led to the map, because this start is meant to stop before it.
    DrivenGame game(driver);
    driver.Do("until state Initialization");
    driver.Do("wait 10");
    EXPECT_EQ(driver.Do("state")["state"].AsString(), "Initialization") << "it waits for the player to retry";
    EXPECT_EQ(CountOf(CallNames(), "HD/episodes_pack_1"), 0);
}

/// The confirmation windows, whose buttons the test presses.
/// A way that the bundle that the player needs fails to come, how the window says so, and how it comes right.
struct BundleFault {
    std::string_view name;
    // What the driver is told to do to the server. Empty means that the server works but delivers
    // a pack that does not match the manifest.
    std::string_view fault;
    std::string_view says;
};

// GoogleTest finds this by its name and prints the short name in its messages in place of the raw
// bytes.
void PrintTo(const BundleFault& fault, std::ostream* out) { *out << fault.name; }

class StartUpBundleFault : public testing::TestWithParam<BundleFault> {};

// The check runs while the loading screen covers the game, and stops the start with a window over it.
TEST_P(StartUpBundleFault, StopsTheStartWithOneWindowOverTheLoadingScreenWhoseButtonTriesAgain) {
    const BundleFault& param = GetParam();
    const Publisher publisher;
    // Reached while the pack cannot be fetched, so that the map does not fetch it on the way.
    publisher.Reach(381, "server fail 500");
    const std::string pack = test::PackOf({{"Episodes/Episode_11/Episode_11.template", R"({"name": "Eleven"})"}});
    // All cases name the hash of the good pack, so the same manifest serves both the failing
    // download and the retry.
    publisher.Publish("bundles/AssetBundlesManifest.json", BundlesManifest(Hash128::Of(pack).ToString()));
    // A broken download: the pack that comes is not the one that the manifest names.
    publisher.Publish("bundles/episodes_pack_1", param.fault.empty() ? "not a pack" : pack);

    Driver driver({.profile = publisher.folder});
    if (!param.fault.empty()) driver.Do(std::string(param.fault));
    const DrivenGame game(driver);
    driver.Do("until window CONFIRMATION_OVERLAY");
    // Time in which a second failure could open another window; the exact list below allows just
    // one.
    driver.Do("wait 5");
    EXPECT_EQ(driver.Do("state")["state"].AsString(), "Initialization");
    EXPECT_THAT(OpenWindows(driver), testing::ElementsAre("CONFIRMATION_OVERLAY"));
    // The loading screen must still be there beneath the window, since the start has been stopped
    // and not ended.
    EXPECT_TRUE(Has(driver, "LoadingScreen/Frame/Content/Loading/Word"));
    EXPECT_TRUE(ShowsAnswerableOverlay(driver, param.says));

    // Once the pack can be had and the game sees the server again, the button's retry gets it and the start goes on to
    // the map.
    driver.Do("server up");
    // Replaces the content that was no pack. In the other cases the file was good already, and
    // this writes the same again.
    publisher.Publish("bundles/episodes_pack_1", pack);
    // Lets the game notice that the server is back before the button is pressed.
    driver.Do("wait 5");
    driver.Do("tap " + std::string(OverlayConfirm));
    UntilTheMap(driver);
    // The start ends with the player's own level, so the failed download has cost no progress.
    EXPECT_EQ(driver.Do("state")["level"].AsInt(), 381);
}

// The last argument takes the name of a case for the test's name, so names must differ and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    StartUpServer, StartUpBundleFault,
    testing::Values(BundleFault{"ServerFails", "server fail 500",
                                "Part of the game could not be downloaded. Check your connection and try again."},
                    BundleFault{"ServerSendsGarbage", "server garbage",
                                "Part of the game could not be downloaded. Check your connection and try again."},
                    BundleFault{"ServerDown", "server down",
                                "Part of the game could not be downloaded. Check your connection and try again."},
                    BundleFault{"BrokenBundle", "",
                                "Part of the game could not be downloaded. Check your connection and try again."}),
    [](const testing::TestParamInfo<BundleFault>& info) { return std::string(info.param.name); });

// Four loads, each with its own list of outcomes: a good pack, the same one again without server
// or cache, a hash that is none, and a download that stalls.
TEST(StartUpServer, ABundleLoadEndsWithOneOutcome) {
    const Publisher publisher;
    const std::string pack = test::PackOf({{"Episodes/Episode_11/Episode_11.template", R"({"name": "Eleven"})"}});
    publisher.Publish("bundles/episodes_pack_1", pack);
    Driver driver({.profile = publisher.folder});
    const StartedGame game(driver);

    // Collects whatever is reported and not just the last state, so a list of exactly one element
    // shows that no second outcome came.
    struct Outcomes : Tracked {
        std::vector<game::AssetBundleState> states;
    };
    // Starts the load and returns. The outcome arrives while the driver waits, so the list must
    // live until after the wait that follows each call.
    const auto load = [&](const std::string& hash, Outcomes& outcomes) {
        const auto task = std::make_shared<game::LoadAssetBundleTask>(
            game.FindContext()->Injector(),
            game::BundleLoadingData{.FileName = "episodes_pack_1",
                                    .Path = persistence::ServerConstants::ASSET_BUNDLES_PATH.Url() + "episodes_pack_1",
                                    .StrHash128 = hash});
        task->OnLoadingFinished.Add(&outcomes, [&](game::AssetBundleState state) { outcomes.states.push_back(state); });
        game.Require<IManageableTaskScheduler>().ExecuteImmediately(task);
    };
    using enum game::AssetBundleState;

    Outcomes good;
    load(Hash128::Of(pack).ToString(), good);
    driver.Do("wait 1");
    EXPECT_THAT(good.states, testing::ElementsAre(Success));
    // The loaded bundle was handed on: loading it again asks nobody.
    BundleCache::Clear();
    // With the cache empty and the server away, the success can only come from the bundle that was
    // kept when it was first loaded.
    driver.Do("server down");
    Outcomes again;
    load(Hash128::Of(pack).ToString(), again);
    driver.Do("wait 1");
    EXPECT_THAT(again.states, testing::ElementsAre(Success));
    driver.Do("server up");

    Outcomes badHash;
    load("../../settings", badHash);
    driver.Do("wait 1");
    EXPECT_THAT(badHash.states, testing::ElementsAre(Error));

    // A server that takes the request and then sends nothing: the download is given up after 30 seconds.
    BundleCache::Clear();
    driver.Do("server stall");
    Outcomes stalled;
    // Another hash under the same name, so the bundle that is already loaded cannot answer and the
    // server has to be asked.
    load(Hash128::Of(pack + " of another version").ToString(), stalled);
    // Checks both sides of the limit: nothing after 29 seconds, and the time-out, once, after 31.
    driver.Do("wait 29");
    EXPECT_TRUE(stalled.states.empty());
    driver.Do("wait 2");
    EXPECT_THAT(stalled.states, testing::ElementsAre(BundleLoadingTimeOut));
    driver.Do("server up");
}

// Runs with a player of level 21 and with a new one. Neither may wait for the silent server longer
// than the limit, and what was missed has to be made up at the next start.
TEST(StartUpServer, AServerThatTakesRequestsAndNeverAnswersHoldsTheMapBackAFewSeconds) {
    const Publisher publisher;
    publisher.Reach(21);
    // Published after the level was reached, so the profile does not have it yet. The minimum is
    // low enough not to stop the start.
    publisher.Publish("force_update.json", R"({"Platforms": [{"Platform": 11, "MinVersion": "0.0.1"}]})");
    for (const bool isFirstStart : {false, true}) {
        SCOPED_TRACE(isFirstStart ? "a new player" : "a player of level 21");
        const ScratchFolder fresh;
        // The new player gets an empty folder, the other one the folder with the level. The fresh
        // one lasts for one pass of the loop.
        Driver driver({.profile = isFirstStart ? fresh.Path() : publisher.folder});
        driver.Do("server stall");
        // Taken after the stall is set and before the game is made, so the measured time covers
        // the whole way to the map.
        const TimeSpan before = Clock::Uptime();
        const StartedGame game(driver, {.rest = Opening::Rest::None});
        EXPECT_LT(Clock::Uptime() - before, std::chrono::seconds(12)) << "from the start to the map";
        SettleOnTheMap(driver);
        EXPECT_EQ(driver.Do("state")["mapFlow"].AsString(), isFirstStart ? "FirstStart" : "Idle");
        driver.Do("server up");
    }
    // What the stalled start could not fetch comes at the next.
    const auto minimum = [&] { return files::ReadIfExists(publisher.folder / "force_update.json").value_or(""); };
    // A file that does not exist reads as an empty text, so this holds whether there is none or an
    // older one.
    EXPECT_THAT(minimum(), testing::Not(testing::HasSubstr("0.0.1")));
    publisher.Start("Main");
    EXPECT_THAT(minimum(), testing::HasSubstr("0.0.1"));
}

// An answer that carries an error must not be taken for content: no file is written from it, and
// no identity is read out of it.
TEST(StartUpServer, AServerThatAnswersOnlyErrorsLeavesEveryCopyAndTheIdentityAsTheyWere) {
    const Publisher publisher;
    Driver driver({.profile = publisher.folder});
    driver.Do("server fail 200");
    const StartedGame game(driver);
    // An error names no account: solving it would have adopted the device id 0.
    EXPECT_EQ(game.Require<persistence::IIdentityManager>().DeviceId(), -1);
    EXPECT_FALSE(fs::exists(publisher.folder / "force_update.json"));
    // The two manifests would be stored in this folder. Their absence shows that the error's body
    // was not kept in the place of either.
    EXPECT_FALSE(fs::exists(fs::path(persistence::LocalPathConstants::JSON()) / "manifest.json"));
    EXPECT_FALSE(fs::exists(fs::path(persistence::LocalPathConstants::JSON()) / "AssetBundlesManifest.json"));
}

}  // namespace
}  // namespace hv::drive
