#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <mutex>

#include "contracts/persistence/IIdentityManager.hpp"
#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "contracts/persistence/network/ServerConstants.hpp"
#include "contracts/persistence/wire/ProgressRecords.hpp"
#include "framework/util/CryptoHelper.hpp"
#include "platform/core/Console.hpp"
#include "platform/device/Device.hpp"
#include "platform/net/Http.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Resources.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "tests/support/platform/TestFiles.hpp"
#include "tests/support/platform/TestRun.hpp"
#include "tools/drive/DrivenGame.hpp"

namespace hv::drive {
namespace {

namespace fs = std::filesystem;

constexpr char Folder[] = "UIElements/Map/Episodes/Meta/";

/// The description that the game carries, as the content download would serve it.
std::string BuiltIn(const std::string& name) {
    return Resources::Read(ResourceKind::Episode, std::string(Folder) + name).value();
}

/// What a download cut off on the way leaves.
std::string CutOff(const std::string& text) { return text.substr(0, 200); }

/// The warnings that the game writes while it lives.
struct Warnings {
    std::vector<std::string> Lines() const {
        const std::scoped_lock lock(mutex);
        return lines;
    }

    mutable std::mutex mutex;
    std::vector<std::string> lines;
    const Console::Subscription subscription{[this](const ConsoleLine& line) {
        const std::scoped_lock lock(mutex);
        if (line.type == LogType::Warning) lines.push_back(line.text);
    }};
};

/// A profile that has given consent, with the downloaded copies of the map's files in its folder of downloads.
struct Profile {
    fs::path Downloaded(const std::string& name) const {
        return folder / "CDN" / AppInfo::Version() / Folder / (name + ".json");
    }
    void Publish(const std::string& name, std::string_view content) const {
        files::Write(folder / "Server" / "files" / "config" / name, content);
    }
    /// A content manifest of one revision that lists the description of an episode.
    void PublishManifest(const std::string& episode, const std::string& text) const {
        Publish("manifest.json", R"({"RevisionNumber": 5, "IsForce": false, "Files": [{"Path": ")" +
                                     std::string(Folder) + episode + R"(.json", "Hash": ")" +
                                     CryptoHelper::CreateMD5OfAscii(text) + R"("}]})");
    }

    const ScratchFolder scratch;
    const fs::path folder = scratch.Path();
};

/// Wins the level that the map offers, and comes back to the map: the player's level is one higher.
void WinTheOpenLevel(Driver& driver) {
    SettleOnTheMap(driver);
    const int level = driver.Do("state")["level"].AsInt();
    WinTheOfferedLevel(driver);
    EXPECT_EQ(driver.Do("state")["level"].AsInt(), level + 1);
}

TEST(DamagedContent, UnusableDescriptionsOfTheOpenedEpisodesAreSetAsideAndTheMapPlaysOnFromTheBuiltInOnes) {
    const Profile profile;
    {
        Driver driver({.profile = profile.folder});
        const StartedGame game(driver, {.rest = Opening::Rest::Settled, .reach = 21});
    }
    // Amsterdam's twenty levels are won and Paris is open: both descriptions are needed, and the manifest that lists
    // them is empty. Amsterdam's decodes, but every member of it would be a default: a city without levels.
    files::Write(profile.Downloaded("Episode_1"), "{}");
    files::Write(profile.Downloaded("Episode_2"), CutOff(BuiltIn("Episode_2")));
    files::Write(profile.Downloaded("EpisodesManifest"), "");

    const Warnings warnings;
    Driver driver({.profile = profile.folder});
    const DrivenGame game(driver);
    UntilTheMap(driver);
    EXPECT_EQ(driver.Do("state")["level"].AsInt(), 21);
    for (const char* name : {"Episode_1", "Episode_2", "EpisodesManifest"}) {
        EXPECT_FALSE(fs::exists(profile.Downloaded(name))) << name;
        EXPECT_EQ(std::ranges::count_if(warnings.Lines(),
                                        [&](const std::string& line) {
                                            return line.find(profile.Downloaded(name).string()) != line.npos &&
                                                   line.find("set aside") != line.npos;
                                        }),
                  1)
            << name;
    }
    WinTheOpenLevel(driver);

    // Below Paris the map goes on with Amsterdam's points.
    for (int drag = 0; drag < 3; ++drag) driver.Do("drag 270 700 270 100");
    driver.Do("wait 1");
    for (const char* number : {"1", "7"}) EXPECT_TRUE(FindPoint(driver, number)) << number;
}

/// A served description that is not the one of the manifest's hash, each as a download meets it.
struct Damage {
    const char* name;
    std::string (*served)(const std::string& good);
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class DamagedDownload : public testing::TestWithParam<Damage> {};

TEST_P(DamagedDownload, LeavesTheCopyInUseAndIsAskedForAgainAtTheNextStart) {
    const Profile profile;
    // The copy in use: a description of Amsterdam downloaded at an earlier revision.
    const std::string old = BuiltIn("Episode_1") + "\n";
    const std::string good = BuiltIn("Episode_1") + "\n\n";
    files::Write(profile.Downloaded("Episode_1"), old);
    profile.PublishManifest("Episode_1", good);
    profile.Publish(std::string(Folder) + "Episode_1.json", GetParam().served(good));
    const auto start = [&] {
        Driver driver({.profile = profile.folder});
        const StartedGame game(driver, {.rest = Opening::Rest::Settled, .reach = 5});
        return SentRequests();
    };
    start();  // Records the revision.
    const auto asked = [](const std::vector<std::string>& requests) {
        return std::ranges::count_if(
            requests, [](const std::string& one) { return one.find("Episode_1.json") != std::string::npos; });
    };
    for (int again = 0; again < 2; ++again) {
        EXPECT_EQ(asked(start()), 1);
        EXPECT_EQ(files::ReadIfExists(profile.Downloaded("Episode_1")).value_or("no copy"), old);
    }

    profile.Publish(std::string(Folder) + "Episode_1.json", good);
    EXPECT_EQ(asked(start()), 1);
    EXPECT_EQ(files::ReadIfExists(profile.Downloaded("Episode_1")).value_or("no copy"), good);
    EXPECT_EQ(asked(start()), 0);

    Driver driver({.profile = profile.folder});
    const DrivenGame game(driver);
    UntilTheMap(driver);
    WinTheOpenLevel(driver);
}

INSTANTIATE_TEST_SUITE_P(DamagedContent, DamagedDownload,
                         testing::Values(Damage{"CutShort", [](const std::string& good) { return CutOff(good); }},
                                         Damage{"AnotherServersPage",
                                                [](const std::string&) {
                                                    return std::string("<html><body>Gateway error</body></html>");
                                                }}),
                         [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

/// The game's own copy of a description that only a download can bring, for as long as it lives.
struct NoBuiltIn {
    explicit NoBuiltIn(std::string name)
        : name(std::string(Folder) + std::move(name)), kept(*Resources::Read(ResourceKind::Episode, this->name)) {
        Resources::Put(ResourceKind::Episode, this->name, "");
    }
    ~NoBuiltIn() { Resources::Put(ResourceKind::Episode, name, kept); }
    NoBuiltIn(const NoBuiltIn&) = delete;
    NoBuiltIn& operator=(const NoBuiltIn&) = delete;

    const std::string name;
    const std::string kept;
};

TEST(DamagedContent, WithoutAnyUsableDescriptionOfAnOpenedEpisodeTheStartStopsUntilATryAgainFetchesOne) {
    const Profile profile;
    const std::string paris = BuiltIn("Episode_2");
    profile.PublishManifest("Episode_2", paris);
    profile.Publish(std::string(Folder) + "Episode_2.json", paris);
    {
        Driver driver({.profile = profile.folder});
        const StartedGame game(driver, {.rest = Opening::Rest::Settled, .reach = 21});
    }
    const NoBuiltIn downloadOnly("Episode_2");
    files::Write(profile.Downloaded("Episode_2"), CutOff(paris));

    Driver driver({.profile = profile.folder});
    driver.Do("server fail 500");
    const DrivenGame game(driver);
    {
        // A try again while the server still fails meets the same window.
        const test::ExpectLoggedError stop("no copy of Episode_2 can be read");
        driver.Do("until window CONFIRMATION_OVERLAY");
        driver.Do("wait 10");
        EXPECT_EQ(stop.Count(), 1);
        driver.Do("tap ConfirmationPopupOverlay/Frame/Content/Confirm");
        driver.Do("wait 10");
        EXPECT_EQ(stop.Count(), 2);
    }
    const Value state = driver.Do("state");
    EXPECT_EQ(state["state"].AsString(), "Initialization");
    EXPECT_THAT(OpenWindows(driver), testing::ElementsAre("CONFIRMATION_OVERLAY"));
    // Over everything, the loading screen included, where the player can read it and take its button.
    EXPECT_TRUE(Has(driver, "LoadingScreen/Frame/Content/Loading/Word"));
    EXPECT_TRUE(
        ShowsAnswerableOverlay(driver, "The map's files could not be read. Check your connection and try again."));
    EXPECT_FALSE(fs::exists(profile.Downloaded("Episode_2")));

    // Once the server answers, the try again downloads the description and the start goes on to the map.
    driver.Do("server up");
    driver.Do("tap ConfirmationPopupOverlay/Frame/Content/Confirm");
    UntilTheMap(driver);
    EXPECT_EQ(files::ReadIfExists(profile.Downloaded("Episode_2")).value_or("no copy"), paris);
    EXPECT_EQ(driver.Do("state")["level"].AsInt(), 21);
    WinTheOpenLevel(driver);
}

/// Amsterdam's own description, but for the city that it names.
std::string NamedAs(const std::string& file, const std::string& id) {
    std::string text = BuiltIn(file);
    const size_t at = text.find(R"("Id": ")");
    text.replace(at, text.find('"', at + 7) + 1 - at, R"("Id": )" + id);
    return text;
}

/// The episode under which the account holds each of its levels, by the level's index.
std::map<int, int> EpisodesOnTheServer(Driver& driver, const DrivenGame& game) {
    const auto& identity = game.Require<persistence::IIdentityManager>();
    const persistence::RequestDTOBase ids{identity.PlayerId(), identity.DeviceId()};
    HttpRequest request{
        .url = persistence::ServerConstants::GET_ALL_PROGRESS.Url(), .method = HttpMethod::POST, .body = ToJson(ids)};
    request.headers["Content-Type"] = "application/json";
    std::optional<HttpResponse> answer;
    Http::Send(std::move(request), [&answer](const HttpResponse& response) { answer = response; });
    for (int wait = 0; wait < 20 && !answer; ++wait) driver.Do("wait 0.1");
    std::map<int, int> episodes;
    if (!answer) return episodes;
    const auto progress = FromJson<persistence::GetAllProgressResponseDTO>(answer->body);
    for (const persistence::CompletedLevelDTO& level :
         progress.CompletedLevels.value_or(std::vector<persistence::CompletedLevelDTO>()))
        episodes[level.LevelNumber] = level.EpisodeID;
    return episodes;
}

TEST(DamagedContent, ADownloadedDescriptionThatNamesAnotherCityIsSetAsideAndEveryWinReachesTheAccountInItsCity) {
    const Profile profile;
    ReachInAnEarlierRun(profile.folder, 21);
    // Amsterdam's file names Paris, and Paris's a city that the game does not have.
    files::Write(profile.Downloaded("Episode_1"), NamedAs("Episode_1", R"("Paris")"));
    files::Write(profile.Downloaded("Episode_2"), NamedAs("Episode_2", R"("Atlantis")"));

    Driver driver({.profile = profile.folder});
    driver.Do("server down");
    const DrivenGame game(driver);
    UntilTheMap(driver);
    SettleOnTheMap(driver);
    EXPECT_FALSE(fs::exists(profile.Downloaded("Episode_1")));
    EXPECT_FALSE(fs::exists(profile.Downloaded("Episode_2")));
    // A win while the server is down, and one after.
    EXPECT_EQ(driver.Do("road 1")["won"].AsInt(), 1);
    driver.Do("server up");
    driver.Do("wait 10");
    EXPECT_EQ(driver.Do("road 1")["won"].AsInt(), 1);
    driver.Do("wait 5");
    const std::map<int, int> episodes = EpisodesOnTheServer(driver, game);
    EXPECT_EQ(episodes.size(), 22u);
    for (const int level : {0, 19}) EXPECT_EQ(episodes.at(level), 1) << level;
    for (const int level : {20, 21}) EXPECT_EQ(episodes.at(level), 2) << level;
}

TEST(DamagedContent, ANewPlayersStartWithTheFirstCityRenamedComesUpOnTheMap) {
    for (const char* id : {R"("Paris")", "7"}) {
        const Profile profile;
        files::Write(profile.Downloaded("Episode_1"), NamedAs("Episode_1", id));
        Driver driver({.profile = profile.folder});
        const StartedGame game(driver, {.rest = Opening::Rest::Settled});
        EXPECT_EQ(driver.Do("state")["state"].AsString(), "Main") << id;
        EXPECT_EQ(driver.Do("state")["level"].AsInt(), 1) << id;
        EXPECT_FALSE(fs::exists(profile.Downloaded("Episode_1"))) << id;
    }
}

/// The file of the level with that index, as the game carries it and as a download keeps it.
struct LevelFile {
    std::string BuiltIn() const { return Resources::Read(ResourceKind::Level, name).value(); }
    fs::path Downloaded(const Profile& profile) const {
        return profile.folder / "CDN" / AppInfo::Version() / (name + ".json");
    }

    std::string name;
};

TEST(DamagedContent, ALevelFileCutShortIsSetAsideAndTheLevelPlaysFromTheBuiltInCopy) {
    const Profile profile;
    const LevelFile level39{"Json/level_39"};
    ReachInAnEarlierRun(profile.folder, 40);
    files::Write(level39.Downloaded(profile), CutOff(level39.BuiltIn()));

    Driver driver({.profile = profile.folder});
    const StartedGame game(driver, {.rest = Opening::Rest::Settled});
    ASSERT_EQ(driver.Do("state")["level"].AsInt(), 40);
    EXPECT_EQ(driver.Do("road 1")["won"].AsInt(), 1);
    EXPECT_EQ(driver.Do("state")["level"].AsInt(), 41);
    EXPECT_FALSE(fs::exists(level39.Downloaded(profile)));
}

/// The game's own copy of a level, blanked for as long as it lives, as if the game had none that can be read.
struct NoBuiltInLevel {
    explicit NoBuiltInLevel(std::string name)
        : name(std::move(name)), kept(*Resources::Read(ResourceKind::Level, this->name)) {
        Resources::Put(ResourceKind::Level, this->name, "{\"cut");
    }
    ~NoBuiltInLevel() { Resources::Put(ResourceKind::Level, name, kept); }
    NoBuiltInLevel(const NoBuiltInLevel&) = delete;
    NoBuiltInLevel& operator=(const NoBuiltInLevel&) = delete;

    const std::string name;
    const std::string kept;
};

TEST(DamagedContent, APlayWithoutAnyUsableCopyOfItsLevelSaysSoAndItsButtonDownloadsTheLevelAgain) {
    const Profile profile;
    const LevelFile level39{"Json/level_39"};
    const std::string good = level39.BuiltIn();
    ReachInAnEarlierRun(profile.folder, 40);
    const NoBuiltInLevel blank(level39.name);
    files::Write(level39.Downloaded(profile), CutOff(good));

    Driver driver({.profile = profile.folder});
    const StartedGame game(driver, {.rest = Opening::Rest::Settled});
    const std::string message =
        "This level's file could not be read. Try again to download the game's files once more.";
    for (const char* play : {"tap Button - Play/Button", "tap-point 40"}) {
        if (std::string_view(play) == "tap-point 40")
            driver.Do("tap-at " + PointOf(driver, "40"));
        else
            driver.Do(play);
        driver.Do("until window CONFIRMATION");
        EXPECT_EQ(TextOf(driver, "ConfirmationPopup/Frame/Content/Message"), message) << play;
        EXPECT_FALSE(IsOpen(driver, "LEVEL_START"));
        driver.Do("tap YesNoButtons/No");
        driver.Do("until idle");
        EXPECT_THAT(OpenWindows(driver), testing::IsEmpty());
    }

    // Once the server offers the level, the button downloads it and the level's start window opens.
    profile.Publish("manifest.json",
                    R"({"RevisionNumber": 1, "IsForce": false, "Files": [{"Path": "Json/level_39.json", "Hash": ")" +
                        CryptoHelper::CreateMD5OfAscii(good) + R"("}]})");
    profile.Publish("Json/level_39.json", good);
    driver.Do("tap Button - Play/Button");
    driver.Do("until window CONFIRMATION");
    driver.Do("tap YesNoButtons/Yes");
    driver.Do("until window LEVEL_START");
    EXPECT_EQ(files::ReadIfExists(level39.Downloaded(profile)).value_or("no copy"), good);
}

}  // namespace
}  // namespace hv::drive
