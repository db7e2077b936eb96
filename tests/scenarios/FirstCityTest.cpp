#include <gmock/gmock.h>

#include <functional>
#include <optional>

#include "contracts/economy/IAdsFreeManager.hpp"
#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/game/IMainStateFlowManager.hpp"
#include "contracts/map/IMapManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/tutorials/IMapTutorialManager.hpp"
#include "level/windows/BoosterItem.hpp"
#include "map/animations/FlyingViews.hpp"
#include "platform/device/Advertising.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "stubs/IStarChestManager.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "tools/drive/DrivenGame.hpp"
#include "tutorials/map/MapTutorialManager.hpp"

// A new player's road through the whole first city and into the second, by taps alone: levels are won, one is lost and
// retried, one is quit, and the game is closed and started again on the way.
namespace hv::drive {
namespace {

constexpr int FirstCityLevels = 20;

class FirstCity : public testing::Test {
protected:
    void Start() {
        driver.emplace(DriverOptions{.profile = profile.Path()});
        game.emplace(*driver);
        Do("ads watch");  // The advert after a win is closed as soon as it has been shown.
        Do("until state Main");
        SettleOnTheMap(*driver);
    }
    void Close() {
        game.reset();
        driver.reset();
    }

    Value Do(const std::string& command) {
        SCOPED_TRACE(command);
        Value answer;
        try {
            answer = driver->Do(command);
        } catch (const std::exception& error) {
            ADD_FAILURE() << command << ": " << error.what();
            throw;
        }
        EXPECT_TRUE(answer["ok"].AsBool()) << command << ": " << TextOf(answer, "error");
        return answer;
    }

    int Level() { return Do("state")["level"].AsInt(); }
    const map::IMapProgressManager& Progress() const { return game->Require<map::IMapProgressManager>(); }

    /// Plays the level on the board by the bot's taps until it is won. A level that runs out of moves is given up and
    /// retried.
    void Win() {
        for (int attempt = 0; attempt < 5; ++attempt) {
            Do("until idle");
            const Value played = Do("bot");
            const std::string window = TextOf(played, "window");
            if (window == "LEVEL_COMPLETE") {
                Do("tap Next");
                return;
            }
            ASSERT_EQ(window, "NO_MORE_MOVES") << "the bot stopped at " << window;
            LoseAndRetry();
        }
        FAIL() << "the level was lost five times";
    }

    /// Out of moves: the first close warns, the second loses the level, and retry plays it again.
    void LoseAndRetry() {
        Do("tap Frame/Close");
        Do("tap Frame/Close");
        Do("until window LEVEL_RETRY");
        Do("until idle");
        Do("tap Retry");
        Do("until idle");
    }

    /// Play on the level's start window. The first time boosters are offered, a lesson asks to take one first.
    void TapPlay() {
        Do("until idle");
        if (game->Require<tutorials::IMapTutorialManager>().GetCurrentTutorial() == tutorials::TutorialIDS::PowerUps) {
            Do("wait 1");
            Do("tap Rocket");
            Do("wait 0.5");
        }
        Do("tap Play");
        Do("until state Game");
    }

    /// On the map, the open point's start window by a tap on the point, then Play.
    void PlayFromTheMap(int visibleNumber) {
        Do("until idle");
        const auto point = FindPoint(*driver, std::to_string(visibleNumber));
        ASSERT_TRUE(point) << "point " << visibleNumber << " is not on the screen";
        Do("tap-at " + *point);
        Do("until window LEVEL_START");
        TakeNewPostcard();
        TapPlay();
    }

    /// As PlayFromTheMap, reading the start window before Play and again after the lesson's booster was taken.
    template <class Read>
    void PlayFromTheMapReading(int visibleNumber, const Read& read) {
        Do("until idle");
        Do("tap-at " + PointOf(*driver, std::to_string(visibleNumber)));
        Do("until window LEVEL_START");
        TakeNewPostcard();
        Do("until idle");
        read("start " + std::to_string(visibleNumber));
        ASSERT_EQ(game->Require<tutorials::IMapTutorialManager>().GetCurrentTutorial(),
                  tutorials::TutorialIDS::PowerUps);
        Do("wait 1");
        Do("tap Rocket");
        Do("wait 0.5");
        read("start " + std::to_string(visibleNumber) + " with the lesson's rocket");
        Do("tap Play");
        Do("until state Game");
        Win();
        Do("until state Main");
    }

    /// A sight passed on the way shows its new postcard: a tap on the mascot's words ends them, and another takes it.
    void TakeNewPostcard() {
        for (int tap = 0; tap < 6 && IsOpen(*driver, "NEW_POSTCARD"); ++tap) {
            Do("wait 1");
            if (!IsOpen(*driver, "NEW_POSTCARD")) break;
            driver->Execute("tap NewPostcardWindow/Frame/Content/Speech");  // still settling if it fails: tapped again
        }
    }

    /// Waits for the window, doing on the way what the map asks of the player: a lesson, a new postcard, the choice
    /// of the next city, the team tournament's welcome. After a new postcard the map leaves the next level's start to
    /// the player's Play.
    void UntilWindowThroughLessons(const std::string& id) {
        // A chest that a window in front pays out is taken first.
        for (int look = 0; look < 240 && (!IsOpen(*driver, id) || IsOpen(*driver, "REWARDS")); ++look) {
            if (IsOpen(*driver, "NEW_POSTCARD")) TakeNewPostcard();
            if (IsOpen(*driver, "CHANGE_EPISODE")) ChooseTheNextCity();
            if (IsOpen(*driver, "FIRST_ATTEMPT")) {
                // The crowns won at the first try have filled a chest: the player looks and goes on.
                Do("wait 3");
                Do("tap FirstAttemptEventWindow/Frame/Content/Continue");
                Do("wait 1");
            }
            if (IsOpen(*driver, "REWARDS")) {
                // The chest that the crowns won: opened, and what it holds taken.
                Do("wait 2");
                driver->Execute("tap Open");
                Do("wait 4");
                driver->Execute("tap Claim");
                Do("wait 3");
            }
            if (IsOpen(*driver, "TOPTEAM_WELCOME")) {
                // The team tournament greets a player without a team; one who does not want to join closes it.
                Do("wait 1");
                Do("tap Frame/Close");
                Do("wait 1");
            }
            Do("lesson");
            Do("wait 0.5");
            const Value state = Do("state");
            if (id == "LEVEL_START" && TextOf(state, "mapFlow") == "Idle" && state["windows"].Items().empty()) {
                Do("wait 1");
                if (!IsOpen(*driver, id)) Do("tap Button - Play/Button");
            }
        }
        Do("until window " + id);
    }

    /// Back on the map after a win, the next level's start window opens by itself.
    void PlayTheNextOne() {
        UntilWindowThroughLessons("LEVEL_START");
        TapPlay();
    }

    /// The map's lesson that runs now, None without one.
    tutorials::TutorialIDS RunningMapLesson() const {
        const auto& lessons =
            dynamic_cast<const tutorials::MapTutorialManager&>(game->Require<tutorials::IMapTutorialManager>());
        return lessons.RunningScript() ? lessons.GetCurrentTutorial() : tutorials::TutorialIDS::None;
    }

    /// Runs frames until that lesson points at the chest's button, which alone takes taps.
    void UntilTheChestLesson(tutorials::TutorialIDS lesson) {
        for (int look = 0; look < 120 && !(RunningMapLesson() == lesson && IsTappable("Button - ChestStar/Button"));
             ++look) {
            // A sight passed on the way shows its postcard first.
            if (IsOpen(*driver, "NEW_POSTCARD")) TakeNewPostcard();
            Do("wait 0.5");
        }
        ASSERT_EQ(RunningMapLesson(), lesson);
        Do("wait 1");
    }

    /// The choice of the next city, once it stands in front of the rewards that fly in before it.
    void ChooseTheNextCity() {
        for (int wait = 0; wait < 10 && !IsTappable("One"); ++wait) Do("wait 0.5");
        Do("tap One");
    }

    bool IsTappable(std::string_view pathEnd) {
        const Value answer = Do("nodes");
        return std::ranges::any_of(answer["nodes"].Items(), [&](const Value& node) {
            return TextOf(node, "path").ends_with(pathEnd) && node["tappable"].AsBool();
        });
    }

    /// The first two levels of a new player, from the welcome to the map.
    void WinTheFirstTwo() {
        Do("until window WELCOME_MESSAGE");
        Do("wait 1");
        Do("tap Continue");
        Do("until state Game");
        Win();
        Do("until window LEVEL_START");
        Do("until idle");
        Do("tap Play");
        Do("until state Game");
        Win();
        Do("until state Main");
    }

    ScratchFolder profile;
    std::optional<Driver> driver;
    std::optional<DrivenGame> game;
};

TEST_F(FirstCity, ANewPlayerTapsThroughTheFirstCityIntoTheSecondWithALossAQuitAndARestart) {
    Start();
    // The first visit: point 1 opens, the mascot welcomes, and the first level starts from its button.
    Do("until window WELCOME_MESSAGE");
    EXPECT_EQ(Progress().FindPoint(0).value().State, map::MapPointStates::Opened);
    // The map rests in its first start until the level leaves it.
    Do("wait 1");
    Do("tap Continue");
    Do("until state Game");
    Win();
    // The second level's start comes over the board, and its back is disabled.
    Do("until window LEVEL_START");
    Do("until idle");
    EXPECT_EQ(Do("state")["state"].AsString(), "Game");
    Do("back");
    Do("wait 0.5");
    EXPECT_TRUE(IsOpen(*driver, "LEVEL_START")) << "the back key does nothing here";
    Do("tap Play");
    Do("until state Game");
    Win();
    Do("until state Main");

    for (int level = 3; level <= FirstCityLevels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        if (level == 16) {
            // The game is closed on the map, and started again where it was left.
            UntilWindowThroughLessons("LEVEL_START");
            Close();
            Start();
            EXPECT_EQ(Level(), level);
            PlayFromTheMap(level);
        } else {
            PlayTheNextOne();
        }
        if (level == 10) {
            const int lives = Do("state")["lives"].AsInt();
            Do("until idle");
            SpendTheMoves(*driver);
            LoseAndRetry();
            EXPECT_EQ(Do("state")["lives"].AsInt(), lives - 1) << "the loss cost one life";
        }
        if (level == 12) {
            // Quit from the board: the first press warns, the second gives the level up.
            Do("until idle");
            Do("back");
            Do("until window LEVEL_QUIT");
            Do("until idle");
            Do("tap Quit");
            Do("tap Quit");
            Do("until window LEVEL_RETRY");
            Do("until idle");
            Do("tap Frame/Close");
            Do("until state Main");
            EXPECT_EQ(Progress().FindPoint(level - 1).value().State, map::MapPointStates::Opened);
            // The map opens the level's start again; it is played from there.
            PlayTheNextOne();
        }
        Win();
        Do("until state Main");
        if (level < FirstCityLevels) {
            UntilWindowThroughLessons("LEVEL_START");
            EXPECT_EQ(Progress().FindPoint(level - 1).value().State, map::MapPointStates::Passed);
            EXPECT_EQ(Progress().FindPoint(level).value().State, map::MapPointStates::Opened);
        }
    }

    // The first city is done: its first-try chest, then the mascot says so, and the second city opens below the first
    // with its first point.
    UntilWindowThroughLessons("EPISODE_COMPLETED");
    // The chain of pop-ups waits for the window, so the map is not at rest.
    Do("wait 1");
    Do("tap Continue");
    UntilWindowThroughLessons("LEVEL_START");
    Do("until idle");
    EXPECT_EQ(Level(), FirstCityLevels + 1);
    const auto firstOfSecond = Progress().FindPoint(FirstCityLevels);
    ASSERT_TRUE(firstOfSecond);
    EXPECT_EQ(firstOfSecond->State, map::MapPointStates::Opened);
    EXPECT_GT(Do("state")["stars"].AsInt(), FirstCityLevels);
}

/// The world scale of the largest reward on its flight over the map (a star, a coin, a booster), 0 without one.
float LargestFlyingReward() {
    float largest = 0;
    const std::function<void(SceneObject&)> visit = [&](SceneObject& object) {
        if (!object.ActiveSelf()) return;
        if (object.GetComponent<map::SpriteView>()) largest = std::max(largest, object.WorldScale().x);
        for (SceneObject* child : object.Children()) visit(*child);
    };
    for (SceneObject* root : Scene::Roots()) visit(*root);
    return largest;
}

TEST_F(FirstCity, AWinsStarsReachThePlayerOneByOneAndTheTokenHopsToTheNextPoint) {
    Start();
    Do("reach 4");  // Level 3 opens a sight, whose postcard would come first.
    Close();
    Start();
    const int before = Do("state")["stars"].AsInt();
    PlayFromTheMap(4);
    Win();
    Do("until state Main");
    // The stars are counted as they land, one at a time, and on their way they stay the size of a star.
    std::vector<int> counts{before};
    float largestStar = 0;
    for (int i = 0; i < 60 && !IsOpen(*driver, "LEVEL_START"); ++i) {
        Do("wait 0.1");
        const int stars = Do("state")["stars"].AsInt();
        if (stars != counts.back()) counts.push_back(stars);
        largestStar = std::max(largestStar, LargestFlyingReward());
    }
    EXPECT_GT(largestStar, 0) << "no star flew";
    EXPECT_LT(largestStar, 4) << "a star the size of the screen";
    Do("until window LEVEL_START");
    const map::MapPointProgress played = Progress().FindPoint(3).value();
    EXPECT_EQ(played.State, map::MapPointStates::Passed);
    ASSERT_GT(played.StarsCount, 0);
    std::vector<int> expected;
    for (int star = 0; star <= played.StarsCount; ++star) expected.push_back(before + star);
    EXPECT_EQ(counts, expected);
    EXPECT_EQ(Progress().FindPoint(4).value().State, map::MapPointStates::Opened);
    EXPECT_EQ(Level(), 5);
}

/// A star chest that is full: a win's stars are added at once, and the map waits for the chest instead of the next
/// level.
struct ReadyChest final : rewards::IStarChestManagerStub {
    bool ReadyToOpen() const override { return true; }
    bool IsIconAvailable() const override { return false; }
    int StarChestsOpen() const override { return 1; }
    int NeedStars() const override { return 20; }
    int TotalStars() const override { return 20; }
};

TEST_F(FirstCity, WithTheChestReadyNoStarFliesAndNoStartWindowOpens) {
    ReadyChest chest;
    Start();
    Do("reach 4");
    Close();
    Start();
    game->FindContext()->Injector().Map<rewards::IStarChestManager>().ToValue(chest);
    const int before = Do("state")["stars"].AsInt();
    PlayFromTheMap(4);
    Win();
    Do("until state Main");
    Do("until idle");
    const map::MapPointProgress played = Progress().FindPoint(3).value();
    EXPECT_EQ(played.State, map::MapPointStates::Passed);
    EXPECT_EQ(Do("state")["stars"].AsInt(), before + played.StarsCount);
    Do("wait 3");
    EXPECT_FALSE(IsOpen(*driver, "LEVEL_START"));
    EXPECT_EQ(Progress().FindPoint(4).value().State, map::MapPointStates::Opened);
}

TEST_F(FirstCity, AfterTwoWinsOnlyTheStarChestTakesTapsUntilItIsTappedAndARestartDoesNotTeachItAgain) {
    using tutorials::TutorialIDS;
    Start();
    WinTheFirstTwo();
    UntilTheChestLesson(TutorialIDS::StarChest);
    EXPECT_FALSE(IsTappable("Button - Play/Button")) << "all but the chest is dimmed";
    const Value play = Do("tap Button - Play/Button");
    EXPECT_THAT(TextOf(play, "hit"), testing::Not(testing::HasSubstr("Button - Play")));
    Do("wait 0.5");
    EXPECT_FALSE(IsOpen(*driver, "LEVEL_START"));
    // The chest is not full yet: it tells how far it is, and the lesson is over once that is closed.
    const Value chest = Do("tap Button - ChestStar/Button");
    EXPECT_THAT(TextOf(chest, "hit"), testing::HasSubstr("Button - ChestStar"));
    Do("until window STAR_CHEST");
    Do("wait 1");  // The map is busy until the lesson ends.
    Do("tap StarChestWindow/Frame/Content/Continue");
    for (int look = 0; look < 40 && RunningMapLesson() != TutorialIDS::None; ++look) Do("wait 0.5");
    EXPECT_EQ(RunningMapLesson(), TutorialIDS::None);
    UntilWindowThroughLessons("LEVEL_START");

    Close();
    Start();
    Do("until idle");
    EXPECT_EQ(RunningMapLesson(), TutorialIDS::None);
    EXPECT_NE(game->Require<tutorials::IMapTutorialManager>().GetCurrentTutorial(), TutorialIDS::StarChest);
}

TEST_F(FirstCity, AFullChestIsOpenedFromItsLessonAndItsRewardsFlyIn) {
    using tutorials::TutorialIDS;
    Start();
    Do("reach 7");
    Close();
    Start();
    const auto& chest = game->Require<rewards::IStarChestManager>();
    ASSERT_LT(chest.TotalStars(), chest.NeedStars());
    // Won until the chest is full; each win's stars fly to it.
    for (int level = 7; level < 12 && !chest.ReadyToOpen(); ++level) {
        if (level == 7) {
            PlayFromTheMap(7);
        } else {
            PlayTheNextOne();
        }
        Win();
        Do("until state Main");
        // The stars count once they have flown to the chest.
        for (int look = 0; look < 20 && !chest.ReadyToOpen(); ++look) Do("wait 0.5");
    }
    ASSERT_TRUE(chest.ReadyToOpen());
    UntilTheChestLesson(TutorialIDS::StarChestOpen);
    const int coins = Do("state")["coins"].AsInt();
    Do("tap Button - ChestStar/Button");
    Do("until window REWARDS");
    for (int look = 0; look < 60 && RunningMapLesson() != TutorialIDS::None; ++look) {
        Do("wait 1");
        if (!IsOpen(*driver, "REWARDS")) continue;
        if (IsTappable("Controls/Open")) Do("tap Controls/Open");
        if (IsTappable("Controls/Claim")) Do("tap Controls/Claim");
    }
    EXPECT_EQ(RunningMapLesson(), TutorialIDS::None);
    EXPECT_EQ(chest.StarChestsOpen(), 1);
    // The coins fly to their panel, which counts them as they land.
    for (int look = 0; look < 10 && Do("state")["coins"].AsInt() <= coins; ++look) Do("wait 0.5");
    EXPECT_GT(Do("state")["coins"].AsInt(), coins) << "the chest's coins landed";
}

/// The interstitials shown since the last look.
int AdvertsShown(Driver& driver) {
    const Value calls = driver.Do("calls");
    return static_cast<int>(std::ranges::count_if(calls["calls"].Items(), [](const Value& call) {
        return call["name"].AsString() == "Ads.Show" &&
               call["arguments"].Items().front().AsInt() == static_cast<int>(AdUnit::Interstitial);
    }));
}

TEST_F(FirstCity, AWinPastTheAdvertsFirstLevelEndsWithAnAdvertWithinItsCooldownAndNoneOnceTheyAreRemoved) {
    Start();
    Do("reach 16");
    Close();
    Start();
    AdvertsShown(*driver);
    PlayFromTheMap(16);
    Win();
    UntilWindowThroughLessons("LEVEL_START");
    EXPECT_EQ(AdvertsShown(*driver), 1);

    TapPlay();
    Win();
    UntilWindowThroughLessons("LEVEL_START");
    EXPECT_EQ(AdvertsShown(*driver), 0) << "the cooldown holds the next";

    Do("skip 1300");
    game->Require<economy::IAdsFreeManager>().SetEnableAdsFree(true);
    TapPlay();
    Win();
    UntilWindowThroughLessons("LEVEL_START");
    EXPECT_EQ(AdvertsShown(*driver), 0) << "adverts are removed";
}

TEST_F(FirstCity, BackFromAnOrdinaryLevelTheMapRunsItsStatesInOrderAndTakesTapsOnlyAtRest) {
    Start();
    Do("reach 10");  // No level lesson and no sight on the way.
    Close();
    Start();
    auto& flow = game->Require<game::IMainStateFlowManager>();
    struct Recorder : Tracked {
        std::vector<game::MainFlowStates> states;
    } recorder;
    flow.OnStateChangedEvent.Add(&recorder, [&](game::MainFlowStates state) { recorder.states.push_back(state); });
    PlayFromTheMap(10);
    recorder.states.clear();
    Win();

    // The next point is tapped in every frame of the way back, until the chain of pop-ups may open its start window
    // by itself: no tap reaches the map, and none opens anything.
    struct Clicks : Tracked {
        std::vector<game::MainFlowStates> states;
    } clicks;
    game->Require<map::IMapManager>().OnPointClickedEvent.Add(
        &clicks, [&](const std::shared_ptr<map::MapPoint>&) { clicks.states.push_back(flow.State()); });
    int taps = 0;
    const auto popUpsBegan = [&] {
        return std::ranges::count(recorder.states, game::MainFlowStates::HierarchyPopUpsOpen) > 0;
    };
    for (int frame = 0; frame < 600 && !popUpsBegan(); ++frame) {
        Do("wait 0.05");
        const auto point = FindPoint(*driver, "11");
        if (!point || !Do("state")["windows"].Items().empty()) continue;
        if (popUpsBegan()) break;
        Do("tap-at " + *point);
        ++taps;
        EXPECT_FALSE(IsOpen(*driver, "LEVEL_START")) << EnumName(flow.State());
    }
    EXPECT_GT(taps, 10);
    EXPECT_TRUE(clicks.states.empty()) << EnumName(clicks.states.front());
    // The album's lesson is due from level 10 on, now that the sights of levels 3 and 8 have given postcards.
    for (int look = 0; look < 240 && flow.State() != game::MainFlowStates::Idle; ++look) {
        Do("lesson");
        Do("wait 0.5");
    }
    ASSERT_EQ(flow.State(), game::MainFlowStates::Idle);
    using enum game::MainFlowStates;
    EXPECT_THAT(recorder.states,
                testing::ElementsAre(Initialize, CheckUserIdentity, LoadMap, Initialized, DefaultStart,
                                     GenericHierarchyPopUpsOpen, GenerateMapOverlays, CheckAvailableBooster,
                                     UpdateInfoPointsAvailability, DispatchAccumulatedPostcards, SendProgressToServer,
                                     CheckTutorials, HierarchyPopUpsOpen, Idle));

    // At rest the same tap opens the level's start.
    UntilWindowThroughLessons("LEVEL_START");
    Do("until idle");
    Do("tap Frame/Close");
    Do("until idle");
    ASSERT_FALSE(IsOpen(*driver, "LEVEL_START"));
    const auto point = FindPoint(*driver, "11");
    ASSERT_TRUE(point);
    Do("tap-at " + *point);
    Do("until window LEVEL_START");
}

TEST_F(FirstCity, TheLastWinOfACityOpensTheNextWithItsFirstPoint) {
    Start();
    Do("reach 20");
    Close();
    Start();
    PlayFromTheMap(FirstCityLevels);
    Win();
    Do("until window EPISODE_COMPLETED");
    Do("wait 1");
    Do("tap Continue");
    UntilWindowThroughLessons("CHANGE_EPISODE");
    ChooseTheNextCity();
    // The camera sweeps up through the next city and back to its start, where its caption stands clear of the
    // Play button of the HUD.
    Do("wait 8");
    const auto rectOf = [this](std::string_view pathPart, std::string_view text) -> std::optional<Value::Array> {
        const Value nodes = Do("nodes");
        for (const Value& node : nodes["nodes"].Items()) {
            if (TextOf(node, "path").find(pathPart) != std::string::npos && (text.empty() || TextOf(node) == text))
                return node["rect"].Items();
        }
        return std::nullopt;
    };
    const auto caption = rectOf("MapCaptionView", "Paris");
    const auto play = rectOf("Button - Play", "");
    ASSERT_TRUE(caption && play);
    EXPECT_LE((*caption)[1].AsInt() + (*caption)[3].AsInt(), (*play)[1].AsInt()) << "the caption runs under the button";
    UntilWindowThroughLessons("LEVEL_START");
    Do("until idle");
    EXPECT_EQ(Progress().FindPoint(FirstCityLevels).value().State, map::MapPointStates::Opened);
}

/// What a pre-level booster's slot on the screen shows: its face and the number on the badge that shows, if any.
struct SlotFace {
    level::BoosterItemState state;
    std::optional<std::string> count;
};

/// The slots of the window on the screen, by the booster that each holds: the line booster's, the bomb's and the colour
/// bomb's, in this order in every window.
std::map<economy::GeneralItemId, SlotFace> SlotFaces() {
    static const economy::GeneralItemId items[] = {economy::GeneralItemId::LineBooster,
                                                   economy::GeneralItemId::BombBooster,
                                                   economy::GeneralItemId::ColorBombBooster};
    std::map<economy::GeneralItemId, SlotFace> faces;
    const std::function<void(SceneObject&)> visit = [&](SceneObject& object) {
        if (!object.ActiveSelf()) return;
        if (const auto* slot = object.GetComponent<level::BoosterItemView>(); slot && faces.size() < std::size(items)) {
            SlotFace& face = faces[items[faces.size()]] = {slot->State(), std::nullopt};
            for (const char* badge : {"Badge", "Owned"}) {
                const SceneObject* shown = object.FindDescendant(badge);
                if (shown && shown->ActiveInHierarchy())
                    face.count = shown->FindDescendant("Count")->GetComponent<Text>()->GetText();
            }
        }
        for (SceneObject* child : object.Children()) visit(*child);
    };
    for (SceneObject* root : Scene::Roots()) visit(*root);
    return faces;
}

// From the lesson that has the player take the rocket along on to the eleventh level, pressing only Play: each start
// window and the retry window show what the inventory holds at that moment, and a booster taken along as taken. The
// start window offers one more of the booster held fewest for a video, and still shows how many there are.
TEST_F(FirstCity, EveryBoosterWindowShowsTheInventorysCountsFromTheRocketsLessonOn) {
    Start();
    Do("reach 6");
    Close();
    Start();
    auto& lessons = dynamic_cast<tutorials::MapTutorialManager&>(game->Require<tutorials::IMapTutorialManager>());
    lessons.CompletedTutorials = {tutorials::TutorialIDS::StarChest};
    const auto& inventory = game->Require<economy::IInventoryManager>();
    std::vector<std::string> offers;
    const auto expectTheInventory = [&](const std::string& where) {
        const std::map<economy::GeneralItemId, SlotFace> faces = SlotFaces();
        ASSERT_EQ(faces.size(), 3u) << where;
        for (const auto& [item, face] : faces) {
            SCOPED_TRACE(where + ", " + EnumName(item));
            const bool* chosen = inventory.SelectedBooster().Find(item);
            const bool taken = chosen && *chosen;
            const int owned = inventory.Count(item);
            EXPECT_EQ(face.state == level::BoosterItemState::Selected, taken) << "taken along and shown as taken";
            if (taken) continue;
            EXPECT_EQ(face.count, owned > 0 ? std::optional(std::to_string(owned)) : std::nullopt);
            if (face.state == level::BoosterItemState::Ads) offers.push_back(where + " " + *face.count);
        }
    };
    PlayFromTheMapReading(6, expectTheInventory);
    ASSERT_EQ(inventory.Count(economy::GeneralItemId::LineBooster), 2) << "the lesson's rocket was spent";
    for (int level = 7; level <= 11; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        UntilWindowThroughLessons("LEVEL_START");
        Do("until idle");
        expectTheInventory("start " + std::to_string(level));
        TapPlay();
        if (level < 11) {
            Win();
            Do("until state Main");
        }
    }
    EXPECT_EQ(inventory.Count(economy::GeneralItemId::LineBooster), 2) << "only Play was pressed";
    // Out of moves, the level is given up, and the retry window offers the boosters again.
    Do("until idle");
    SpendTheMoves(*driver);
    Do("tap Frame/Close");
    Do("tap Frame/Close");
    Do("until window LEVEL_RETRY");
    Do("until idle");
    expectTheInventory("retry 11");
    EXPECT_FALSE(offers.empty()) << "the rocket, held fewest, was offered for a video with its count beside";
}

}  // namespace
}  // namespace hv::drive
