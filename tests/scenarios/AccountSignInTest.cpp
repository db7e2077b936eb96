#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <tuple>

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/events/ITreasureChestManager.hpp"
#include "contracts/map/IMapMetaManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/map/MapConsts.hpp"
#include "platform/device/Device.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Resources.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "tests/scenarios/SharedServer.hpp"

namespace hv::drive {
namespace {

int HighestLevel(Driver& driver) { return driver.Do("state")["level"].AsInt(); }

/// The back-office events sent since the last look, each as its name and parameter texts.
std::vector<std::string> EventsSent(Driver& driver) { return CallsEndingWith(driver, ".sendEvent"); }

bool AnySent(const std::vector<std::string>& events, std::initializer_list<std::string_view> parts) {
    return std::ranges::any_of(events, [&](const std::string& event) {
        return std::ranges::all_of(parts, [&](std::string_view part) { return event.find(part) != std::string::npos; });
    });
}

/// The sign-in of another device of the same address, later: until the wait for a new code is over the server sends
/// none.
void SignInLater(Driver& driver, const std::string& address) {
    driver.Do("skip 120");
    SignInByEmail(driver, address);
}

TEST(AccountSignIn, AnAddressSignedInOnASecondProfileOfTheSameServerBringsTheProgress) {
    const SharedServer server;
    {
        Driver driver(server.Player("first"));
        const StartedGame game(driver, {.reach = 9});
        EventsSent(driver);
        SignInByEmail(driver, "Traveller@Example.com");
        EXPECT_EQ(HighestLevel(driver), 9);
        const std::vector<std::string> events = EventsSent(driver);
        EXPECT_TRUE(AnySent(events, {"CorvellaLogin", "Window=SETTINGS", "Action=Start"}));
        EXPECT_TRUE(AnySent(events, {"CorvellaLogin", "Action=Complete"}));
        EXPECT_TRUE(AnySent(events, {"CIDfunnel", "Action=signIn", "TriggerId=email"}));
    }
    {
        Driver driver(server.Player("second"));
        const StartedGame game(driver, {.reach = 2});
        SignInLater(driver, "traveller@example.com");
        EXPECT_EQ(HighestLevel(driver), 9);
    }
}

/// Two profiles signed in to one account, each sending its whole progress at every start: the one that is behind
/// starts last, and the account keeps what each won, which a third profile then brings in.
TEST(AccountSignIn, TheAccountKeepsTheLevelsOfEveryProfileWhicheverStartsLastAndAThirdBringsThemAll) {
    const SharedServer server;
    {
        Driver driver(server.Player("first"));
        const StartedGame game(driver, {.reach = 9});
        SignInByEmail(driver, "traveller@example.com");
    }
    int stars = 0;
    {
        Driver driver(server.Player("second"));
        const StartedGame game(driver, {.reach = 2});
        SignInLater(driver, "traveller@example.com");
        ASSERT_EQ(HighestLevel(driver), 9);
        Step(driver, "reach 14");
        SettleOnTheMap(driver);
        ASSERT_EQ(HighestLevel(driver), 14);
        stars = game.Require<map::IMapProgressManager>().TotalStars();
    }
    {
        // The first profile, still at its ninth level, starts again.
        Driver driver(server.Player("first"));
        const StartedGame game(driver, {.rest = Opening::Rest::Settled});
        EXPECT_EQ(HighestLevel(driver), 9);
        Step(driver, "wait 5");
    }
    Driver driver(server.Player("third"));
    const StartedGame game(driver, {.reach = 2});
    SignInLater(driver, "traveller@example.com");
    EXPECT_EQ(HighestLevel(driver), 14) << "the levels of the second profile";
    EXPECT_EQ(game.Require<map::IMapProgressManager>().TotalStars(), stars) << "and their stars";
}

/// The treasure chests granted since the last look, as analytics was told of them.
int ChestsReported(Driver& driver) {
    const std::vector<std::string> events = EventsSent(driver);
    return static_cast<int>(std::ranges::count_if(events, [](const std::string& event) {
        return event.starts_with("RewardCollect|") && event.find("TreasureChest") != std::string::npos;
    }));
}

/// A profile in the week's treasure chest signs in to an account that is further on. The account's level comes first,
/// and its inventory and chests after it: no chest is granted into the inventory that the account's replaces, and each
/// of the account's chests is granted once as the player goes on, its coins staying in the inventory.
TEST(AccountSignIn, AnAccountThatIsAheadGrantsEachOfTheWeeksChestsOnceIntoItsOwnInventory) {
    const SharedServer server;
    int accountCoins = 0;
    {
        Driver driver(server.Player("first"));
        const StartedGame game(driver, {.reach = 193});
        const auto& chests = game.Require<events::ITreasureChestManager>();
        ASSERT_TRUE(chests.IsActive()) << "the week's chests from level 193 on";
        ASSERT_EQ(chests.ReceivedChests(), 0);
        SignInByEmail(driver, "traveller@example.com");
        ASSERT_EQ(HighestLevel(driver), 193);
        accountCoins = game.Require<economy::IInventoryManager>().Coins();
        Step(driver, "wait 5");
    }
    Driver driver(server.Player("second"));
    const StartedGame game(driver, {.reach = 170});
    const auto& chests = game.Require<events::ITreasureChestManager>();
    const auto& inventory = game.Require<economy::IInventoryManager>();
    ASSERT_TRUE(chests.IsActive()) << "in the week's treasure chest from level 170 on";
    ASSERT_EQ(chests.ReceivedChests(), 0);
    ChestsReported(driver);
    SignInLater(driver, "traveller@example.com");
    ASSERT_EQ(HighestLevel(driver), 193);
    EXPECT_EQ(chests.ReceivedChests(), 0) << "the account's chests, whose first stands on level 193";
    EXPECT_EQ(inventory.Coins(), accountCoins);
    EXPECT_EQ(ChestsReported(driver), 0) << "no chest of the jump went into the inventory that the account's replaced";

    for (const auto& [level, received, chestCoins] :
         {std::tuple(194, 1, 25), std::tuple(199, 2, 50), std::tuple(204, 3, 100)}) {
        const int coins = inventory.Coins();
        Step(driver, "reach " + std::to_string(level));
        EXPECT_EQ(chests.ReceivedChests(), received);
        EXPECT_EQ(inventory.Coins(), coins + chestCoins) << "the chest's coins, in the inventory";
    }
    EXPECT_EQ(ChestsReported(driver), 3) << "each chest once";
}

/// The score of each level passed, by its index.
std::vector<int> Scores(const DrivenGame& game) {
    std::vector<int> scores;
    for (const map::MapEpisodeProgress& episode : game.Require<map::IMapProgressManager>().Episodes()) {
        for (const map::MapPointProgress& point : episode.Points) {
            if (point.State != map::MapPointStates::Passed) continue;
            scores.resize(std::max<size_t>(scores.size(), point.LevelIndex + 1), -1);
            scores[point.LevelIndex] = point.Score;
        }
    }
    return scores;
}

/// Lays another text over a built-in file for as long as it lives.
class LaidOver {
public:
    LaidOver(ResourceKind kind, std::string name, std::string text)
        : _kind(kind), _name(std::move(name)), _builtIn(Resources::Read(kind, _name).value()) {
        Resources::Put(_kind, _name, std::move(text));
    }
    ~LaidOver() { Resources::Put(_kind, _name, _builtIn); }
    LaidOver(const LaidOver&) = delete;
    LaidOver& operator=(const LaidOver&) = delete;

private:
    ResourceKind _kind;
    std::string _name;
    std::string _builtIn;
};

/// How a signed-in profile loses the description of its first city, whose twenty levels it has won.
enum class Loss {
    /// Its downloaded copy is cut short, as a download that broke off leaves it, before the game starts.
    CutDownload,
    /// No copy of it can be read any more once the game is under way, as a reload of the content finds it.
    GoneAfterTheStart,
};

class DescriptionLost : public testing::TestWithParam<Loss> {};

TEST_P(DescriptionLost, ThePlayerPlaysOnAndTheAccountKeepsTheCitysLevelsForTheNextProfile) {
    const SharedServer server;
    const std::string name = std::string(map::MapConsts::EpisodesMetaRelativePath) + "Episode_1";
    std::vector<int> scores;
    {
        Driver driver(server.Player("first"));
        const StartedGame game(driver, {.reach = 21});
        SignInByEmail(driver, "traveller@example.com");
        ASSERT_EQ(HighestLevel(driver), 21) << "Amsterdam's twenty levels won, Paris open";
        scores = Scores(game);
        ASSERT_EQ(scores.size(), 20u);
    }
    const std::string description = Resources::Read(ResourceKind::Episode, name).value();
    if (GetParam() == Loss::CutDownload) {
        const auto downloads = server.Player("first").profile.value() / "CDN" / AppInfo::Version();
        files::Write(downloads / (name + ".json"), description.substr(0, 200));
    }
    {
        Driver driver(server.Player("first"));
        const StartedGame game(driver, {.rest = Opening::Rest::Settled});
        std::optional<LaidOver> unreadable;
        if (GetParam() == Loss::GoneAfterTheStart) {
            unreadable.emplace(ResourceKind::Episode, name, description.substr(0, 200));
            game.Require<map::IMapMetaManager>().EarlyInit();
            ASSERT_FALSE(game.Require<map::IMapMetaManager>().GetEpisodeById("Amsterdam"));
            // The map is entered again, as after a level lost, and its pass uploads with nothing new won.
            Step(driver, "reach 21");
        }
        EXPECT_EQ(HighestLevel(driver), 21);
        Step(driver, "road 1");
        SettleOnTheMap(driver);
        EXPECT_EQ(HighestLevel(driver), 22) << "the player plays on";
        Step(driver, "wait 5");
    }
    Driver driver(server.Player("second"));
    const StartedGame game(driver, {.reach = 2});
    SignInLater(driver, "traveller@example.com");
    EXPECT_EQ(HighestLevel(driver), 22) << "the account kept Amsterdam's levels, and has the one won since";
    std::vector<int> brought = Scores(game);
    ASSERT_EQ(brought.size(), 21u);
    brought.pop_back();
    EXPECT_EQ(brought, scores) << "the levels themselves, not stand-ins for lost ones";
}

INSTANTIATE_TEST_SUITE_P(Ways, DescriptionLost, testing::Values(Loss::CutDownload, Loss::GoneAfterTheStart),
                         [](const testing::TestParamInfo<Loss>& info) {
                             return std::string(info.param == Loss::CutDownload ? "CutDownload" : "GoneAfterTheStart");
                         });

/// The city that holds each level passed, by the level's index.
std::vector<std::string> Cities(const DrivenGame& game) {
    std::vector<std::string> cities;
    for (const map::MapEpisodeProgress& episode : game.Require<map::IMapProgressManager>().Episodes()) {
        for (const map::MapPointProgress& point : episode.Points) {
            if (point.State != map::MapPointStates::Passed) continue;
            cities.resize(std::max<size_t>(cities.size(), point.LevelIndex + 1));
            cities[point.LevelIndex] = episode.Id;
        }
    }
    return cities;
}

/// A profile that cannot read the description of its first city signs in to an account that is further on. The
/// account's levels are not placed by the level counts that are left, which would put Amsterdam's in Paris: the profile
/// keeps its own, sends nothing whole meanwhile, and the account keeps its cities for the next profile.
TEST(AccountSignIn, AnAccountThatIsAheadKeepsItsCitiesWhenTheProfileSigningInCannotReadTheFirst) {
    const SharedServer server;
    std::vector<int> scores;
    {
        Driver driver(server.Player("first"));
        const StartedGame game(driver, {.reach = 24});
        SignInByEmail(driver, "traveller@example.com");
        scores = Scores(game);
        ASSERT_EQ(scores.size(), 23u);
    }
    const std::vector<std::string> cities = [] {
        std::vector<std::string> each(20, "Amsterdam");
        each.resize(23, "Paris");
        return each;
    }();
    {
        Driver driver(server.Player("second"));
        const StartedGame game(driver, {.reach = 21});
        const std::string name = std::string(map::MapConsts::EpisodesMetaRelativePath) + "Episode_1";
        const LaidOver unreadable(ResourceKind::Episode, name,
                                  Resources::Read(ResourceKind::Episode, name).value().substr(0, 200));
        game.Require<map::IMapMetaManager>().EarlyInit();
        ASSERT_FALSE(game.Require<map::IMapMetaManager>().GetEpisodeById("Amsterdam"));
        CallsEndingWith(driver, "");
        SignInLater(driver, "traveller@example.com");
        EXPECT_EQ(Cities(game), std::vector<std::string>(20, "Amsterdam"))
            << "the profile's own levels, where they were";
        Step(driver, "pause");
        Step(driver, "resume");
        Step(driver, "wait 5");
        int pulls = 0;
        int uploads = 0;
        const Value calls = driver.Do("calls");
        for (const Value& call : calls["calls"].Items()) {
            pulls += TextOf(call, "name").ends_with("progress/all/get");
            uploads += TextOf(call, "name").ends_with("progress/all/replace");
        }
        EXPECT_EQ(pulls, 1) << "the account's progress was brought in";
        EXPECT_EQ(uploads, 0) << "and nothing whole was sent while the levels cannot be numbered";
    }
    Driver driver(server.Player("third"));
    const StartedGame game(driver, {.reach = 2});
    SignInLater(driver, "traveller@example.com");
    EXPECT_EQ(HighestLevel(driver), 24);
    EXPECT_EQ(Cities(game), cities) << "Amsterdam's levels in Amsterdam";
    EXPECT_EQ(Scores(game), scores) << "with their own scores";
}

}  // namespace
}  // namespace hv::drive
