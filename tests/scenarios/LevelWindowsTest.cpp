/*
 * Drives a level's windows (start, goals, out of moves, quit, retry, complete, buy booster, logo)
 * in a running game and checks what they show and what they ask of the game. Fakes stand in for
 * the level's tasks, hints, inventory, adverts, video and booster shop; several of them write a
 * line into one shared journal when a window calls them, and the tests compare that journal with
 * the lines they expect. The fixture starts the game first and binds the tasks and hints over the
 * game's own, while a test binds the other fakes it needs before it opens a window. Taps, back
 * presses and waits go through the driver as text commands. Many tests tap twice without a wait
 * between, since a window must answer once however fast the taps come.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <array>
#include <functional>

#include "contracts/economy/IAdsManager.hpp"
#include "contracts/economy/IExtraMovesManager.hpp"
#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/game/IIconService.hpp"
#include "contracts/game/ManagerProcessors.hpp"
#include "contracts/level/ILevelTasks.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/level/LevelWindowData.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/tutorials/IHintManager.hpp"
#include "framework/tasks/Task.hpp"
#include "level/host/Zirur2Manager.hpp"
#include "level/windows/BoosterItem.hpp"
#include "level/windows/HillClimbLevelStartView.hpp"
#include "level/windows/LevelRetryQuitWindows.hpp"
#include "level/windows/LevelStartWindow.hpp"
#include "level/windows/LevelWindowSamples.hpp"
#include "level/windows/LoseWarning.hpp"
#include "level/windows/NoMoreMovesWindow.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/scene/Template.hpp"
#include "platform/widgets/canvas/Canvas.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "stubs/IAdsManager.hpp"
#include "stubs/IAdsOfferCommonRouter.hpp"
#include "stubs/IBuyBoosterRouter.hpp"
#include "stubs/IExtraMovesManager.hpp"
#include "stubs/IHintManager.hpp"
#include "stubs/IInventoryManager.hpp"
#include "stubs/ILevelTasks.hpp"
#include "stubs/ILoseWarningManager.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "ui/windows/UILinkStorageManager.hpp"

namespace hv::drive {
namespace {

using economy::GeneralItemId;
using level::BoosterItemState;
using ui::WindowId;
using Journal = std::vector<std::string>;

// A task that is there to be run and does nothing, for fakes whose callers expect a task back.
TaskPtr Nothing() {
    return std::make_shared<ActionTask>(TaskAction([] {}));
}

/// Records what the windows ask of the level's flow.
struct Tasks : level::ILevelTasksStub {
    // Holds the journal by reference, as the other recording fakes do, so lines from different
    // fakes stand in one list in the order of the calls.
    explicit Tasks(Journal& journal) : journal(journal) {}
    void AddLoseLevelAction(level::LevelEndResult result, bool) override {
        journal.push_back("lose " + EnumName(result));
    }
    // Left out of the journal on purpose of the comparisons: tests that list the whole journal
    // with ElementsAre would otherwise have to name this call too.
    TaskPtr SetCactusSkin() override { return Nothing(); }
    // Both ways to start a level write the same word, so a test reads "start LEVEL_START"
    // whichever of the two the window picks for the player.
    TaskPtr StartRegularGame(WindowId close) override { return Record("start", close); }
    TaskPtr StartFirstInitialGame(WindowId close) override { return Record("start", close); }
    // A request that names no window to close is written with UNDEFINED, which is why a retry
    // reads "restart UNDEFINED" in the tests.
    TaskPtr ReportMapProgressSilently() override { return Record("report", WindowId::UNDEFINED); }
    TaskPtr RestartGame() override { return Record("restart", WindowId::UNDEFINED); }
    TaskPtr FinishGame(WindowId close) override { return Record("finish", close); }
    // Writes the line when the task is asked for, not when it runs. The count of lines is
    // therefore the count of requests, and the window named in `close` is noted but not closed.
    TaskPtr Record(const std::string& what, WindowId close) {
        journal.push_back(what + " " + EnumName(close));
        return Nothing();
    }
    Journal& journal;
};

/// Three open boosters: two line boosters, one bomb, and as many colour bombs as videos granted.
struct Stock : economy::IInventoryManagerStub {
    // Whatever is neither a line booster nor a bomb gets the number of colour bombs, items that
    // are no boosters among them. With colorBombs at 0 IsContains therefore denies them all, and
    // after one granted video it affirms them.
    int Count(GeneralItemId item) const override {
        return item == GeneralItemId::LineBooster ? 2 : item == GeneralItemId::BombBooster ? 1 : colorBombs;
    }
    const OrderedMap<GeneralItemId, economy::BoosterModel>& Inventory() const override { return models; }
    // The friends' footer asks whether the account's connect reward is held yet.
    bool IsContains(GeneralItemId item) const override { return Count(item) > 0; }
    // A fixed answer, not worked out from Count: with two colour bombs and one bomb it still names
    // the colour bomb. So the third slot remains the one with the video offer in the cases where
    // the player already holds some.
    GeneralItemId LowestCountBooster() const override { return GeneralItemId::ColorBombBooster; }
    // As the inventory does, a choice tells every listener.
    bool TrySelectBooster(GeneralItemId item, int) override {
        // A booster that the player lacks is refused without a word to the listeners and without
        // an entry in `selected`.
        if (Count(item) < 1) return false;
        // The choice is stored before the listeners are told, so one that reads SelectedBooster
        // while it is being told already finds it.
        selected[item] = true;
        OnChange.Invoke();
        return true;
    }
    const OrderedMap<GeneralItemId, bool>& SelectedBooster() const override { return selected; }
    // Stores false and keeps the entry, while DeselectAllBoosters drops the entries. Find then
    // gives a pointer to false after the first and null after the second, and the tests rely on
    // the difference. Neither tells the listeners.
    void DeselectBooster(GeneralItemId item) override { selected[item] = false; }
    void DeselectAllBoosters() override { selected = {}; }
    void ForceSyncVisibleItems() override {}
    const std::vector<GeneralItemId>& OpenBoosters() const override { return open; }
    bool InfinityByTutorial(GeneralItemId) const override { return false; }
    // Goes by the `open` list alone, so a test locks every booster by clearing that list, whatever
    // Count says.
    bool AvailableAfterTutorial(GeneralItemId item) const override {
        return std::ranges::find(open, item) != open.end();
    }
    OrderedMap<GeneralItemId, economy::BoosterModel> models;
    OrderedMap<GeneralItemId, bool> selected;
    std::vector<GeneralItemId> open = {GeneralItemId::LineBooster, GeneralItemId::BombBooster,
                                       GeneralItemId::ColorBombBooster};
    // Starts at none, so the compass slot has nothing to select until a test sets the number or a
    // watched video raises it.
    int colorBombs = 0;
};

/// The rewarded video, which ends when the test says; a watched one grants its colour bomb first.
struct Video : economy::IAdsOfferCommonRouterStub {
    Video(Journal& journal, Stock& stock) : journal(journal), stock(stock) {}
    // Only notes the request, as "video LevelStart" for example, with " offered" after it when
    // IsShowOffer is set. The video then counts as running until the test calls End.
    void Navigate() override {
        journal.push_back(fmt::format("video {}{}", EnumName(Placement), IsShowOffer ? " offered" : ""));
    }
    // The grant comes before the event. A listener that selects the booster at once then finds
    // one: from 0 owned, a watched video makes it 1 and TrySelectBooster accepts, while a skipped
    // one leaves 0 and it refuses.
    void End(bool watched) {
        if (watched) ++stock.colorBombs;
        OnDoneEvent.Invoke(watched);
    }
    Journal& journal;
    Stock& stock;
};

// Notes the message's key and not its translated text, so the expectations hold in every language.
struct Hints : tutorials::IHintManagerStub {
    explicit Hints(Journal& journal) : journal(journal) {}
    void Notify(tutorials::HintData hint) override { journal.push_back("hint " + hint.messageKey); }
    void HideNotification() override {}
    Journal& journal;
};

// Offers a video at the level's start and nowhere else, with one colour bomb as its reward and
// none watched yet in this level.
struct Ads : economy::IAdsManagerStub {
    bool IsPlacementAvailable(economy::AdsPlacementId id) const override {
        return id == economy::AdsPlacementId::LevelStart;
    }
    void SendAvailabilityAnalytics(economy::AdsPlacementId) override {}
    std::vector<persistence::RewardItem> GetPendingRewards(economy::AdsPlacementId) const override {
        return {{GeneralItemId::ColorBombBooster, 1}};
    }
    int WatchedPlacementsOnLevel(economy::AdsPlacementId) const override { return 0; }
};

// The booster shop's flow. Purchases are refused until a test sets `accept`, and each attempt is
// written down with its outcome left out.
struct Router : economy::IBuyBoosterRouterStub {
    explicit Router(Journal& journal) : journal(journal) {}
    bool TryBuy(int id) override {
        journal.push_back(fmt::format("buy {}", id));
        return accept;
    }
    void OnCloseClicked() override { journal.push_back("leave"); }
    // Writes two lines, first the window to come back to and then the booster wanted. It does not
    // call the base's Navigate, so a test that needs what the base does calls that one by its
    // qualified name.
    void Navigate() override {
        journal.push_back("root " + EnumName(RootWindowId()));
        journal.push_back("buy " + EnumName(BoosterToBuy));
    }
    Journal& journal;
    bool accept = false;
};

/// A running crown rush: three crowns are lost with the level.
struct CrownRush : level::ILoseWarningManagerStub {
    // Takes part as a progress event and not as a lose warning; its progress of 3 is what the quit
    // window shows as "x3".
    bool IsLoseWarningAvailable() const override { return false; }
    bool IsProgressEventAvailable() const override { return true; }
    level::ProgressEventType ProgressEventType() const override { return level::ProgressEventType::CrownRush; }
    shell::AsyncSpritePtr Icon() override { return nullptr; }
    int EventProgress() const override { return 3; }
};

// A game with its level windows ready to be opened by force, in whatever order a test likes. A
// fake that only some tests need is not bound here, so the other tests meet the game's own service
// in its place.
class LevelWindows : public testing::Test {
protected:
    // `game` is a member, so the game is already running when this body begins. The bindings made
    // here serve what is injected from now on; an object that was injected earlier keeps what it
    // got until it is injected again.
    LevelWindows() {
        injector().Map<level::ILevelTasks>().ToValue(tasks);
        // The level session took its tasks when the game began.
        injector().Inject(game.Require<level::Zirur2Manager>());
        injector().Map<tutorials::IHintManager>().ToValue(hints);
        // Gives the windows a level to show without one being played: its number and goals are
        // what the tests read from the screen.
        level::ChooseSampleLevel(injector());
    }

    IInjector& injector() const { return game.FindContext()->Injector(); }

    // Opens the window past the usual flow and lets half a second go by, so that the caller's
    // first tap meets a window that has come in. Tests about a window's first moments call
    // ForceOpen themselves instead.
    void Open(WindowId id, ui::WindowDataPtr data = nullptr) {
        game.Require<ui::IWindowsManager>().ForceOpen(id, std::move(data));
        driver.Do("until window " + EnumName(id));
        driver.Do("wait 0.5");
    }

    /// What the sample level's n-th goal asks for, as a window shows it; none where the level has fewer goals.
    std::vector<std::string> GoalAmount(std::size_t n) const {
        // Reads the goals from the game, so the expected texts follow the sample level if it
        // changes. `n` counts from 0 while the slots on screen count from 1: GoalAmount(0) belongs
        // to Goal1 and GoalAmount(3) to Goal4. The empty list for a missing goal matches a hidden
        // slot, which gives no text.
        const engine::LevelGoalInfos goals = game.Require<level::IZirur2Bridge>().GoalsLevel();
        if (n >= goals.size()) return {};
        return {std::to_string(goals[n]->TargetGoal)};
    }

    /// The texts on screen whose path ends in `end`, and holds `part`.
    std::vector<std::string> Texts(std::string_view end, std::string_view part = {}) {
        std::vector<std::string> texts;
        // The reply is kept in a variable because the loop walks over items inside it; a temporary
        // would be gone before the first pass.
        const Value nodes = driver.Do("nodes");
        for (const Value& node : nodes["nodes"].Items()) {
            const std::string& path = node["path"].AsString();
            // An empty `part` is found at the start of any path, so leaving it out switches that
            // test off. Nodes without a text are passed over, and the texts come in the order of
            // the driver's list.
            if (path.ends_with(end) && path.find(part) != std::string::npos && node["text"].IsString())
                texts.push_back(node["text"].AsString());
        }
        return texts;
    }

    // The fakes outlive the game, which may still reach them as it closes its windows.
    Journal journal;
    // The order of these members matters. The journal stands before the fakes that refer to it,
    // the inventory before the video that adds to it, and the driver before the game that is
    // started with it.
    Tasks tasks{journal};
    Hints hints{journal};
    Stock inventory;
    Ads ads;
    Video video{journal, inventory};
    Router router{journal};
    CrownRush crownRush;
    Driver driver;
    const StartedGame game{driver, {.rest = Opening::Rest::None}};
};

TEST_F(LevelWindows, TheLevelStartWindowShowsItsLevelAndPlayStartsItOnce) {
    // Counts how often the window ends its step of the sequence; a second Play must raise neither
    // this nor the number of starts in the journal.
    int completed = 0;
    auto data = std::make_shared<level::LevelStartWindowData>(std::make_shared<ui::SequenceData>());
    data->Sequence->COMPLETED = [&] { ++completed; };
    // Over the board of the first session the window has no way back.
    data->DisableBack = true;
    Open(WindowId::LEVEL_START, data);

    EXPECT_THAT(Texts("TitleLabel"), testing::ElementsAre("Level 12")) << "the sample level";
    EXPECT_THAT(Texts("Goal1/Amount"), testing::ElementsAreArray(GoalAmount(0))) << "the sample level's goal";
    EXPECT_THAT(Texts("Goal4/Amount"), testing::ElementsAreArray(GoalAmount(3))) << "unused goal slots are hidden";
    EXPECT_THAT(Texts("Lives/Count"), testing::ElementsAre("5"));
    EXPECT_THAT(Texts("Close"), testing::IsEmpty()) << "no close button before the first levels are played";
    // The wait gives a closing window time to go, so finding it still open afterwards means that
    // the press was refused and not merely slow.
    driver.Do("back");
    driver.Do("wait 1");
    EXPECT_THAT(OpenWindows(driver), testing::Contains("LEVEL_START"));

    driver.Do("tap Play");
    driver.Do("tap Play");
    EXPECT_EQ(completed, 1);
    EXPECT_THAT(journal, testing::ElementsAre("start LEVEL_START"));
}

TEST_F(LevelWindows, BoosterSlotsSelectAndOfferWhatThePlayerLacks) {
    // A choice left from an earlier level, put in directly so that no listener hears of it before
    // the window opens.
    inventory.selected[GeneralItemId::BombBooster] = true;
    injector().Map<economy::IInventoryManager>().ToValue(inventory);
    injector().Map<economy::IAdsManager>().ToValue(ads);
    injector().Map<economy::IAdsOfferCommonRouter>().ToValue(video);
    Open(WindowId::LEVEL_START, std::make_shared<level::LevelStartWindowData>());

    const auto& window = *Scene::FindComponent<level::LevelStartWindowView>();
    const auto& slots = window.Body()->BoosterItemViews();
    // Passes with no entry as well as with an entry of false, since the fake inventory has both
    // ways to forget a choice.
    EXPECT_FALSE(inventory.selected.Find(GeneralItemId::BombBooster) &&
                 *inventory.selected.Find(GeneralItemId::BombBooster))
        << "a normal opening forgets the last choice";
    EXPECT_EQ(slots[0]->State(), BoosterItemState::NotSelected);
    EXPECT_EQ(slots[1]->State(), BoosterItemState::NotSelected);
    EXPECT_EQ(slots[2]->State(), BoosterItemState::Ads) << "the rarest booster offers a video";
    // What the video brings is written on the offer's pill, inside it.
    const Value nodes = driver.Do("nodes");
    // Gives x, y, width and height of the first node whose path ends so. As the end must match,
    // "Compass/Open/Free" finds the pill and not the reward inside it. A missing node fails the
    // test but still returns four zeros, so the code that unpacks them can go on.
    const auto rectOf = [&](std::string_view pathEnd) {
        for (const Value& node : nodes["nodes"].Items()) {
            if (!node["path"].AsString().ends_with(pathEnd)) continue;
            const auto& rect = node["rect"].Items();
            return std::array{rect[0].AsDouble(), rect[1].AsDouble(), rect[2].AsDouble(), rect[3].AsDouble()};
        }
        ADD_FAILURE() << "no " << pathEnd;
        return std::array{0.0, 0.0, 0.0, 0.0};
    };
    const auto [pillX, pillY, pillWidth, pillHeight] = rectOf("Compass/Open/Free");
    const auto [rewardX, rewardY, rewardWidth, rewardHeight] = rectOf("Compass/Open/Free/Reward");
    EXPECT_GE(rewardX, pillX);
    EXPECT_LE(rewardX + rewardWidth, pillX + pillWidth);
    EXPECT_GE(rewardY, pillY);
    EXPECT_LE(rewardY + rewardHeight, pillY + pillHeight);

    driver.Do("tap Rocket");
    EXPECT_EQ(slots[0]->State(), BoosterItemState::Selected);
    // The pointer can be followed at once: selecting has just written the entry, and the second
    // tap turns it to false without removing it.
    EXPECT_TRUE(*inventory.selected.Find(GeneralItemId::LineBooster));
    driver.Do("tap Rocket");
    EXPECT_EQ(slots[0]->State(), BoosterItemState::NotSelected);
    EXPECT_FALSE(*inventory.selected.Find(GeneralItemId::LineBooster));

    // The offer plays the video at once, and the slot waits for it.
    driver.Do("tap Compass/Open/Free");
    EXPECT_THAT(journal, testing::ElementsAre("video LevelStart"));
    EXPECT_EQ(slots[2]->State(), BoosterItemState::Ads) << "the slot waits for the video";
}

// Watched or not, the video takes the offered booster along when the player holds one, and the offer is not made again
// in that window; one that the player lacks after a skipped video stays empty, not chosen for nothing.
TEST_F(LevelWindows, TheFreeVideoTakesTheBoosterAlongWhenThePlayerHoldsOne) {
    injector().Map<economy::IInventoryManager>().ToValue(inventory);
    injector().Map<economy::IAdsManager>().ToValue(ads);
    injector().Map<economy::IAdsOfferCommonRouter>().ToValue(video);
    struct Case {
        int owned;
        bool watched;
        BoosterItemState shown;
        bool selected;
    };
    // The video's grant is added to what was owned, and the result decides. 0 and watched makes 1,
    // so the slot is selected; 1 and skipped stays 1, selected too; 0 and skipped stays 0, so the
    // choice is refused and the slot shows Empty.
    const Case cases[] = {{0, true, BoosterItemState::Selected, true},
                          {1, false, BoosterItemState::Selected, true},
                          {2, true, BoosterItemState::Selected, true},
                          {0, false, BoosterItemState::Empty, false}};
    for (const auto& [owned, watched, shown, selected] : cases) {
        SCOPED_TRACE(fmt::format("{} owned, {}", owned, watched ? "watched" : "skipped"));
        inventory.colorBombs = owned;
        // Each case starts with a clean journal, because the check below allows exactly one video.
        journal.clear();
        Open(WindowId::LEVEL_START, std::make_shared<level::LevelStartWindowData>());
        const auto& slots = Scene::FindComponent<level::LevelStartWindowView>()->Body()->BoosterItemViews();
        ASSERT_EQ(slots[2]->State(), BoosterItemState::Ads);
        driver.Do("tap Compass/Open/Free");
        video.End(watched);
        EXPECT_EQ(slots[2]->State(), shown);
        // Null and false both mean not chosen: a refused choice leaves no entry at all.
        const bool* isSelected = inventory.selected.Find(GeneralItemId::ColorBombBooster);
        EXPECT_EQ(isSelected && *isSelected, selected);
        EXPECT_THAT(journal, testing::ElementsAre("video LevelStart")) << "one video";

        // The window's other slots no longer offer it either, whatever the inventory says next.
        inventory.selected = {};
        // Emptying `selected` by hand tells nobody, so the event is raised here to make the slots
        // look at the inventory anew.
        inventory.OnChange.Invoke();
        EXPECT_NE(slots[2]->State(), BoosterItemState::Ads);
        game.Require<ui::IWindowsManager>().Close(WindowId::LEVEL_START);
        // The close must be over before the next case opens the same window.
        driver.Do("until idle");
    }
}

// Each slot lays its booster's art first into its open face, under the count and the marks, shows it to the lessons
// once it is there, and calls for a tap with it after the slot's own delay: the bomb first, then the compass, then the
// rocket. Choosing a booster pops its art, and only its own.
TEST_F(LevelWindows, EachBoosterSlotShowsItsArtAndDrawsTheEyeInTurn) {
    injector().Map<economy::IInventoryManager>().ToValue(inventory);
    // Not through Open, whose half second could let the first slot's call for attention pass
    // unseen.
    game.Require<ui::IWindowsManager>().ForceOpen(WindowId::LEVEL_START,
                                                  std::make_shared<level::LevelStartWindowData>());
    driver.Do("wait 0.05");
    const auto* window = Scene::FindComponent<level::LevelStartWindowView>();
    ASSERT_NE(window, nullptr);
    const auto& slots = window->Body()->BoosterItemViews();
    auto& links = game.Require<ui::UILinkStorageManager>();
    // In the order of the slots: rocket, bomb, compass. The arrays below use the same index, so 0
    // is the rocket although it calls last.
    const ui::UILinkKey keys[] = {ui::UILinkKey::LevelStart_Rocket, ui::UILinkKey::LevelStart_Bomb,
                                  ui::UILinkKey::LevelStart_ColorBomb};
    std::array<const Animator*, 3> animators{};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Handle<SceneObject>& art = slots[i]->Booster();
        ASSERT_TRUE(art);
        EXPECT_EQ(art->Parent()->Name(), "Open");
        EXPECT_EQ(art->Parent()->Children().front(), art.Get()) << "drawn under the count and the marks";
        animators[i] = art->GetComponent<Animator>();
        ASSERT_NE(animators[i], nullptr);
        EXPECT_EQ(links.GetComponent(keys[i]).Get(), slots[i].Get());
    }

    // -1 stands for a call not seen yet. Looking stops when all three have come or after three
    // seconds, and a slot that never called keeps its -1 and fails the check after the loop.
    std::array<double, 3> attracted{-1, -1, -1};
    for (double time = 0; time < 3 && std::ranges::count(attracted, -1) > 0; time += 0.05) {
        for (std::size_t i = 0; i < 3; ++i) {
            if (attracted[i] < 0 && animators[i]->CurrentState() == "AttractAttention") attracted[i] = time;
        }
        driver.Do("wait 0.05");
    }
    ASSERT_THAT(attracted, testing::Each(testing::Ge(0))) << "every slot calls for a tap";
    // The times count from the start of the loop and not from the window's opening, so only their
    // differences are compared. A call is noticed up to one step of 0.05 late: a compass that
    // follows by 0.3 may be seen at 0.35, which 0.06 still allows.
    EXPECT_NEAR(attracted[2] - attracted[1], 0.3, 0.06) << "the compass after the bomb";
    EXPECT_NEAR(attracted[0] - attracted[1], 0.6, 0.06) << "the rocket last";

    driver.Do("until idle");
    EXPECT_EQ(animators[0]->CurrentState(), "Idle") << "the call ends at rest";
    driver.Do("tap Rocket");
    EXPECT_EQ(animators[0]->CurrentState(), "RocketSelected");
    driver.Do("until idle");
    // The rocket stays chosen meanwhile, which is what makes its Idle state telling: the bomb's
    // choice reaches every slot, yet the rocket's art must not move.
    driver.Do("tap Bomb");
    EXPECT_EQ(animators[1]->CurrentState(), "BombSelected");
    EXPECT_EQ(animators[0]->CurrentState(), "Idle") << "a booster chosen before does not pop again";
    game.Require<ui::IWindowsManager>().Close(WindowId::LEVEL_START);
    driver.Do("until idle");
    EXPECT_FALSE(links.HasKey(ui::UILinkKey::LevelStart_Rocket)) << "the lessons no longer point at a closed window";
}

// A booster of unlimited use is chosen as soon as its slot shows it, shows its time left, and stays chosen when tapped;
// choosing it tells the inventory's other listeners, the slot among them, without end of telling.
TEST_F(LevelWindows, AnUnlimitedBoosterIsChosenAtOnceAndStaysChosen) {
    // The level is set first, since the boosters opened next are those that it has reached.
    game.Require<services::IPlayerManager>().CheatSetLevel(12, true);
    // The game's own inventory, which hides the fixture's fake of the same name here: the test is
    // about how the real one and the slot tell each other of the choice.
    auto& inventory = game.Require<economy::IInventoryManager>();
    inventory.OpenReachedBoosters();
    inventory.Add(GeneralItemId::InfinityLineBooster, 3600, true);
    Open(WindowId::LEVEL_START, std::make_shared<level::LevelStartWindowData>());
    const auto& slots = Scene::FindComponent<level::LevelStartWindowView>()->Body()->BoosterItemViews();
    ASSERT_EQ(slots[0]->State(), BoosterItemState::Unlimited);
    const bool* selected = inventory.SelectedBooster().Find(GeneralItemId::LineBooster);
    EXPECT_TRUE(selected && *selected);
    // The label counts down, so the test asks for exactly one text that is not empty and not for
    // its words.
    EXPECT_THAT(Texts("Rocket/Open/Timer/Label"), testing::ElementsAre(testing::Not(testing::IsEmpty())));
    driver.Do("tap Rocket");
    EXPECT_EQ(slots[0]->State(), BoosterItemState::Unlimited);
    // Looked up again after the tap, so the check does not lean on a pointer taken before the
    // selection may have changed.
    selected = inventory.SelectedBooster().Find(GeneralItemId::LineBooster);
    EXPECT_TRUE(selected && *selected);
}

TEST_F(LevelWindows, AChoiceSurvivesATripToBuyABoosterOnly) {
    injector().Map<economy::IInventoryManager>().ToValue(inventory);
    injector().Map<economy::IBuyBoosterRouter>().ToValue(router);
    // Kept in a variable because both openings of the trip must get this very object. The openings
    // are made by the same call, and only the data tells a return, which keeps the choice, from a
    // new visit, which drops it.
    const auto data = std::make_shared<level::LevelStartWindowData>();
    Open(WindowId::LEVEL_START, data);
    driver.Do("tap Rocket");
    driver.Do("tap Compass");
    EXPECT_THAT(journal, testing::ElementsAre("root LEVEL_START", "buy ColorBombBooster")) << "the empty slot buys";
    // Compares the pointers, so a copy with equal contents would not do.
    EXPECT_EQ(router.RootWindowData(), data) << "the window comes back with its own data, and so in its sequence";

    // The buy-booster flow brings the window back.
    game.Require<ui::IWindowsManager>().Close(WindowId::LEVEL_START);
    driver.Do("until idle");
    Open(WindowId::LEVEL_START, data);
    EXPECT_TRUE(*inventory.selected.Find(GeneralItemId::LineBooster));
    // A normal opening afterwards forgets the choice.
    game.Require<ui::IWindowsManager>().Close(WindowId::LEVEL_START);
    driver.Do("until idle");
    Open(WindowId::LEVEL_START, std::make_shared<level::LevelStartWindowData>());
    // No entry at all, as DeselectAllBoosters leaves it, and not an entry of false.
    EXPECT_EQ(inventory.selected.Find(GeneralItemId::LineBooster), nullptr);
}

TEST_F(LevelWindows, AnEmptyBoosterSlotBuysNothingOnceTheLevelIsUnderWay) {
    // Random play tapped the compass of a retry window closing under its Retry: the purchase opened over the
    // restarted level, under the fade of the lesson that it began with, and neither could be left.
    injector().Map<economy::IInventoryManager>().ToValue(inventory);
    injector().Map<economy::IBuyBoosterRouter>().ToValue(router);
    struct Case {
        WindowId id;
        const char* button;
        const char* compass;
    };
    const Case windows[] = {{WindowId::LEVEL_START, "Play", "Compass"},
                            {WindowId::LEVEL_RETRY, "Retry", "Boosters/Item - Booster[2]"}};
    for (const auto& [id, button, compass] : windows) {
        SCOPED_TRACE(EnumName(id));
        journal.clear();
        // The first branch is turned into the common pointer type by name, because two shared
        // pointers to different data types have no common type for the conditional to take.
        Open(id, id == WindowId::LEVEL_START ? ui::WindowDataPtr(std::make_shared<level::LevelStartWindowData>())
                                             : std::make_shared<level::LevelRetryWindowData>());
        // No wait comes between the two taps: the second has to land while the window is still on
        // screen with its level already asked for.
        driver.Do(std::string("tap ") + button);
        driver.Do(std::string("tap ") + compass);
        // Only the purchase is ruled out, since the button's own request, a start or a restart, is
        // rightly in the journal.
        EXPECT_THAT(journal, testing::Not(testing::Contains("buy ColorBombBooster")))
            << testing::PrintToString(journal);
        // The fake tasks do not close the window that they are given, so the test takes it away
        // before the next case.
        game.Require<ui::IWindowsManager>().Close(id);
        driver.Do("until idle");
    }
}

TEST_F(LevelWindows, ALockedBoosterSaysHowToOpenIt) {
    // One bomb is still counted in the inventory, so the hint answers the lock and not a lack of
    // boosters.
    inventory.open.clear();
    injector().Map<economy::IInventoryManager>().ToValue(inventory);
    Open(WindowId::LEVEL_START, std::make_shared<level::LevelStartWindowData>());
    driver.Do("tap Bomb");
    EXPECT_THAT(journal, testing::ElementsAre("hint TXT_BEATLEVEL_5"));
}

TEST_F(LevelWindows, TheLevelCompleteWindowFinishesTheLevelOnceAndHasNoWayBack) {
    Open(WindowId::LEVEL_COMPLETE);
    // Back has no effect here, as the wait and the check after it show; the window can be left by
    // Next only, and that counts once for two taps.
    driver.Do("back");
    driver.Do("wait 1");
    EXPECT_THAT(OpenWindows(driver), testing::Contains("LEVEL_COMPLETE"));
    driver.Do("tap Next");
    driver.Do("tap Next");
    EXPECT_THAT(journal, testing::ElementsAre("finish LEVEL_COMPLETE"));
}

// A player's very first win may end with an advert before the map; any later win goes straight back, since the usual
// advert after a level comes on the map.
TEST_F(LevelWindows, OnlyAFirstLevelPlayersWinShowsItsAdvertBeforeTheLevelFinishes) {
    // With an advert to be had at every placement, what differs between the two halves of the test
    // is the player's level, not the supply.
    struct AdvertsEverywhere : Ads {
        bool IsPlacementAvailable(economy::AdsPlacementId) const override { return true; }
    } adverts;
    injector().Map<economy::IAdsManager>().ToValue(adverts);
    injector().Map<economy::IAdsOfferCommonRouter>().ToValue(video);
    auto& player = game.Require<services::IPlayerManager>();
    player.CheatSetLevel(0, true);
    Open(WindowId::LEVEL_COMPLETE);
    driver.Do("tap Next");
    driver.Do("tap Next");
    EXPECT_THAT(journal, testing::ElementsAre("video LevelComplete")) << "the level waits for its advert";
    // Ended twice, as a video service might report twice; the level must finish on the first
    // report and ignore the second.
    video.End(false);
    video.End(false);
    EXPECT_THAT(journal, testing::ElementsAre("video LevelComplete", "finish LEVEL_COMPLETE"))
        << "a failed advert finishes the level too, and once";

    // The faked finish leaves the window open, so it is closed here and checked to be gone.
    // Otherwise the second half could be tapping the first half's window.
    game.Require<ui::IWindowsManager>().CloseAll();
    driver.Do("wait 1");
    ASSERT_THAT(OpenWindows(driver), testing::Not(testing::Contains("LEVEL_COMPLETE")));
    journal.clear();
    player.CheatSetLevel(12, true);
    Open(WindowId::LEVEL_COMPLETE);
    driver.Do("tap Next");
    EXPECT_THAT(journal, testing::ElementsAre("finish LEVEL_COMPLETE"));
}

// The player's close of a window opened over a level's window leaves that window as it was, to be answered.
TEST_F(LevelWindows, AWindowOpenedOverALevelWindowClosesByItsIconBackToIt) {
    // `button` is the end of the path of a button in the lower window; it must be tappable again
    // once the upper window has gone.
    struct Beneath {
        WindowId id;
        ui::WindowDataPtr data;
        const char* button;
    };
    const Beneath windows[] = {
        {WindowId::LEVEL_COMPLETE, nullptr, "LevelCompleteWindow/Frame/Content/Next"},
        {WindowId::LEVEL_START, std::make_shared<level::LevelStartWindowData>(), "LevelStartWindow/Frame/Content/Play"},
        {WindowId::LEVEL_RETRY, std::make_shared<level::LevelRetryWindowData>(), "Retry"},
        {WindowId::NO_MORE_MOVES, nullptr, "Close"},
    };
    // Asks for a node that can be tapped and not just for one that is there, since a window left
    // on screen but deaf to input would be no use to the player.
    const auto tappable = [&](std::string_view end) {
        const Value nodes = driver.Do("nodes");
        return std::ranges::any_of(nodes["nodes"].Items(), [&](const Value& node) {
            return node["path"].AsString().ends_with(end) && node["tappable"].AsBool();
        });
    };
    for (const Beneath& beneath : windows) {
        // Real strings and not literals, so that they can be joined with + and compared by their
        // letters.
        for (const std::string over : {"SETTINGS", "BANK"}) {
            SCOPED_TRACE(EnumName(beneath.id) + " under " + over);
            Open(beneath.id, beneath.data);
            Step(driver, "open " + over);
            Step(driver, "until window " + over);
            // The whole path is given because a lower window may have a Close of its own, as the
            // out-of-moves window does.
            Step(driver, over == "SETTINGS" ? "tap SettingsWindow/Frame/Close" : "tap BankWindow/Frame/Close");
            Step(driver, "until idle");
            const std::vector<std::string> open = OpenWindows(driver);
            EXPECT_THAT(open, testing::Contains(EnumName(beneath.id)));
            EXPECT_THAT(open, testing::Not(testing::Contains(over)));
            EXPECT_TRUE(tappable(beneath.button)) << "the window beneath shows again and answers";
            game.Require<ui::IWindowsManager>().CloseAll();
            Step(driver, "until idle");
        }
    }
    // The journal is never cleared in the loops, so this covers all eight pairs of windows at
    // once.
    EXPECT_THAT(journal, testing::IsEmpty()) << "nothing beneath was answered by the close";
}

// Three presses, three meanings: the first shows the warning, the second loses the level, and the
// third, made with no wait after it, must not lose it again.
TEST_F(LevelWindows, QuittingWarnsFirstThenLosesTheLevelOnceAndOpensRetry) {
    Open(WindowId::LEVEL_QUIT);
    EXPECT_THAT(Texts("Goal1/Amount"), testing::ElementsAreArray(GoalAmount(0)));
    driver.Do("tap Quit");
    EXPECT_THAT(journal, testing::ElementsAre("hint TXT_LEVEL_QUIT_LOSE_LIFE")) << "the first press only warns";
    EXPECT_THAT(OpenWindows(driver), testing::Contains("LEVEL_QUIT"));
    driver.Do("tap Quit");
    driver.Do("tap Quit");
    EXPECT_THAT(journal, testing::ElementsAre("hint TXT_LEVEL_QUIT_LOSE_LIFE", "lose Quit"));
    driver.Do("until window LEVEL_RETRY");
}

TEST_F(LevelWindows, WithAnEventAtStakeQuittingCrossesItOutThenIgnoresTheWindowUntilTheLevelIsLost) {
    // Bound last, it is still listed first.
    game.Require<game::LoseWarningManagersProcessor>().Managers.push_back(&crownRush);
    Open(WindowId::LEVEL_QUIT);
    // The check below finds one text although two things are at stake: the life's item has no
    // count, so the items themselves are counted separately.
    const std::vector<std::string> atStake = Texts("/Count", "AtStake/Items/");
    EXPECT_THAT(atStake, testing::ElementsAre("x3")) << "the crown rush, and a life, which shows no count";
    EXPECT_EQ(Scene::FindComponents<level::LoseProgressItemView>().size(), 2u);

    EXPECT_THAT(Texts("AtStake/Caption"), testing::ElementsAre("You will lose:"));
    driver.Do("tap Quit");
    EXPECT_THAT(journal, testing::IsEmpty()) << "no hint: the first press crosses out what would be lost";
    EXPECT_THAT(Texts("AtStake/Caption"), testing::ElementsAre("You will lose:")) << "the same words after the press";
    // The second press begins the loss, and PlayOn follows at once to try to take it back. The
    // journal is read only after half a second, when the loss has had time to be asked for.
    driver.Do("tap Quit");
    driver.Do("tap PlayOn");
    EXPECT_THAT(OpenWindows(driver), testing::Contains("LEVEL_QUIT"))
        << "the window takes no input while the level is lost";
    driver.Do("wait 0.5");
    EXPECT_THAT(journal, testing::ElementsAre("lose Quit"));
}

TEST_F(LevelWindows, PlayingOnClosesTheQuitWindowWithoutLosing) {
    Open(WindowId::LEVEL_QUIT);
    driver.Do("tap PlayOn");
    driver.Do("until idle");
    EXPECT_THAT(OpenWindows(driver), testing::Not(testing::Contains("LEVEL_QUIT")));
    EXPECT_THAT(journal, testing::IsEmpty());
}

/// A level window, the button that a player taps first in it, and what the level's flow hears of that tap.
struct FirstTap {
    WindowId id;
    // A function and not a ready object, so the data is made fresh at the moment its window opens.
    std::function<ui::WindowDataPtr()> data;
    const char* button;
    const char* heard;
};

TEST_F(LevelWindows, TheFirstTapOnAWindowsButtonCountsAsSoonAsTheWindowIsDrawnWhole) {
    const FirstTap cases[] = {
        {WindowId::LEVEL_START,
         [] { return std::make_shared<level::LevelStartWindowData>(std::make_shared<ui::SequenceData>()); }, "Play",
         "start LEVEL_START"},
        {WindowId::LEVEL_COMPLETE, [] { return nullptr; }, "Next", "finish LEVEL_COMPLETE"},
        {WindowId::LEVEL_RETRY, [] { return std::make_shared<level::LevelRetryWindowData>(); }, "Retry",
         "restart UNDEFINED"},
        {WindowId::LEVEL_QUIT, [] { return nullptr; }, "Quit", "hint TXT_LEVEL_QUIT_LOSE_LIFE"},
        {WindowId::NO_MORE_MOVES, [] { return nullptr; }, "Close", "hint TXT_LEVEL_QUIT_LOSE_LIFE"},
    };
    auto& windows = game.Require<ui::IWindowsManager>();
    driver.Do("until idle");  // Past the loading screen, which would take the taps.
    for (const FirstTap& window : cases) {
        SCOPED_TRACE(EnumName(window.id));
        journal.clear();
        // Opened directly, because the half second in Open would hide a window that swallows its
        // earliest taps.
        windows.ForceOpen(window.id, window.data());
        // A player taps as soon as the window has faded in and stands at its size, while it still settles.
        ASSERT_TRUE(UntilDrawnWhole(driver, game, window.id));
        // The reply is kept for the failure message, where it shows what the tap did.
        const Value tap = driver.Do(std::string("tap ") + window.button);
        driver.Do("wait 1");
        // Looks for the line among others: a window may ask for more than its button's effect.
        EXPECT_THAT(journal, testing::Contains(window.heard)) << tap.ToJson();
        windows.CloseAll();
        driver.Do("until idle");
    }
}

TEST_F(LevelWindows, RetryRestartsTheLevelWithALifeLeft) {
    Open(WindowId::LEVEL_RETRY, std::make_shared<level::LevelRetryWindowData>());
    EXPECT_THAT(Texts("Retry/Label"), testing::ElementsAre("Retry"));
    driver.Do("tap Retry");
    driver.Do("tap Retry");
    driver.Do("wait 1");
    EXPECT_THAT(OpenWindows(driver), testing::Not(testing::Contains("LEVEL_RETRY")));
    // Counts this one line instead of comparing the whole journal, so other requests on the way do
    // not disturb the test.
    EXPECT_EQ(std::ranges::count(journal, "restart UNDEFINED"), 1) << testing::PrintToString(journal);
}

// The first Close only warns, and the second loses the level. The back press comes straight after
// it, while the window may still be closing, and must add nothing.
TEST_F(LevelWindows, ClosingTheOutOfMovesWindowTwiceCostsOneLevel) {
    Open(WindowId::NO_MORE_MOVES);
    driver.Do("tap Close");
    EXPECT_THAT(journal, testing::ElementsAre("hint TXT_LEVEL_QUIT_LOSE_LIFE"));
    driver.Do("tap Close");
    driver.Do("back");
    driver.Do("wait 1");
    EXPECT_THAT(journal, testing::ElementsAre("hint TXT_LEVEL_QUIT_LOSE_LIFE", "lose Fail"))
        << "a back press after the close does not lose the level again";
}

// The back key takes the same two steps as Close: one press warns, the next loses the level.
TEST_F(LevelWindows, TheBackKeyLosesTheLevelOnceAndTakesTheOutOfMovesWindowAway) {
    Open(WindowId::NO_MORE_MOVES);
    driver.Do("back");
    driver.Do("back");
    driver.Do("wait 1");
    EXPECT_THAT(journal, testing::ElementsAre("hint TXT_LEVEL_QUIT_LOSE_LIFE", "lose Fail"));
    EXPECT_THAT(OpenWindows(driver), testing::Not(testing::Contains("NO_MORE_MOVES")))
        << "the lost level's window stayed";
}

/// The last step of the extra moves: five moves and three boosters.
struct LastStep : economy::IExtraMovesManagerStub {
    // Needs the game's icon service for the pictures of what it offers, so a test makes it once
    // the game runs and then binds it.
    explicit LastStep(game::IIconService& icons) : icons(icons) {}
    int BuyNumber() const override { return bought; }
    int Price() const override { return 340; }
    // Builds the list anew at each call, so repeated calls leave three rewards and not six. Until
    // the first call the list is empty.
    void UpdateRewardsData() override {
        rewards.clear();
        for (const GeneralItemId item :
             {GeneralItemId::LineBooster, GeneralItemId::BombBooster, GeneralItemId::ColorBombBooster})
            rewards.push_back({icons.GetGeneralItemIconOutline(item), "x1"});
    }
    const std::vector<economy::NoMoreMovesRewardVO>& Rewards() const override { return rewards; }
    int AddCount() const override { return 5; }
    bool IsExtraMoves() const override { return true; }
    shell::AsyncSpritePtr GetExtraMoveRewardSprite() override { return icons.GetExtraMoveIcon(5); }
    game::IIconService& icons;
    std::vector<economy::NoMoreMovesRewardVO> rewards;
    // How many times the moves were bought in this level. A test changes it before it opens the
    // window.
    int bought = 3;
};

/// Every video of the out-of-moves window can be watched; the first gives five moves.
struct MovesVideos : economy::IAdsManagerStub {
    // With every video available, it is the number of purchases that decides which placement the
    // window asks for.
    bool IsPlacementAvailable(economy::AdsPlacementId) const override { return true; }
    void SendAvailabilityAnalytics(economy::AdsPlacementId id) override { sent.push_back(id); }
    // Only the first placement has something to give away, five moves; for the others the empty
    // list means that there is no reward to show.
    std::vector<persistence::RewardItem> GetPendingRewards(economy::AdsPlacementId id) const override {
        if (id != economy::AdsPlacementId::ExtraMovesFirstAppearance) return {};
        return {{GeneralItemId::ExtraMoves, 5}};
    }
    int WatchedPlacementsOnLevel(economy::AdsPlacementId) const override { return 0; }
    std::vector<economy::AdsPlacementId> sent;
};

TEST_F(LevelWindows, OnlyTheLevelsFirstVideoForMovesShowsWhatItGives) {
    LastStep step(game.Require<game::IIconService>());
    MovesVideos videos;
    injector().Map<economy::IExtraMovesManager>().ToValue(step);
    injector().Map<economy::IAdsManager>().ToValue(videos);
    for (const int bought : {0, 1}) {
        // Set before the opening, so the window finds the number as it builds itself: 0 leads to
        // the first placement with its reward shown, 1 to the second with the reward hidden.
        step.bought = bought;
        Open(WindowId::NO_MORE_MOVES);
        const auto* window = Scene::FindComponent<level::NoMoreMovesWindowView>();
        ASSERT_TRUE(window);
        const SceneObject* reward = window->Object().FindDescendant("AdsReward");
        ASSERT_TRUE(reward);
        // The reward's object exists in both cases, so the test asks whether it is active along
        // with all its parents and not whether it can be found.
        EXPECT_EQ(reward->ActiveInHierarchy(), bought == 0) << bought << " bought";
        // The last placement reported belongs to the window just opened; the list grows over both
        // passes.
        EXPECT_EQ(videos.sent.back(), bought == 0 ? economy::AdsPlacementId::ExtraMovesFirstAppearance
                                                  : economy::AdsPlacementId::ExtraMovesSecondAppearance);
        game.Require<ui::IWindowsManager>().Close(WindowId::NO_MORE_MOVES);
        driver.Do("wait 1");
    }
}

TEST_F(LevelWindows, TheOutOfMovesOfferReadsAtFullSizeBesideEveryBoosterThatComesWithIt) {
    LastStep step(game.Require<game::IIconService>());
    injector().Map<economy::IExtraMovesManager>().ToValue(step);
    Open(WindowId::NO_MORE_MOVES);
    Text* offer = nullptr;
    Text* price = nullptr;
    // Goes through the Text components themselves, as the fitted font size and the overflow cannot
    // be read from the texts that Texts returns.
    for (Text* text : Scene::FindComponents<Text>()) {
        const std::string path = text->Object().Path();
        if (path.ends_with("Offer/Line/Text")) offer = text;
        if (path.ends_with("PlayOn/Label")) price = text;
    }
    ASSERT_TRUE(offer && price);
    EXPECT_EQ(offer->GetText(), "Get 5 moves + boosters");
    EXPECT_EQ(Texts("/Count", "Offer/Rewards/"), std::vector<std::string>(3, "x1"));
    EXPECT_FALSE(offer->Block().Overflows());
    // Fitting may take at most a tenth off the styled size: a text styled at 40 must still be
    // drawn at 36 or more. The next check compares it with the button's label as drawn, so at 40
    // there the offer needs 30.
    EXPECT_GE(offer->Block().FittedFontSize(), 0.9f * offer->Style().fontSize) << "the offer shrank to make room";
    EXPECT_GE(offer->Block().FittedFontSize(), 0.75f * price->Block().FittedFontSize())
        << "the offer reads far smaller than the button beneath it";

    // Throws when the title is missing, which ends the test here instead of comparing nothing with
    // nothing later.
    const std::string title = Texts("NoMoreMovesWindow/Frame/Title/TitleLabel").at(0);
    // The language changes while the window is open, so the window has to rewrite its texts in
    // place; `offer` still points to the same label afterwards.
    driver.Do("language Japanese");
    driver.Do("wait 0.5");
    EXPECT_EQ(Texts("NoMoreMovesWindow/Frame/Title/TitleLabel").at(0),
              game.Require<game::IHVLocalizationManager>().Localize("TITLE_PREFAIL", game::LocalesCategory::UI))
        << "the window keeps its title, was " << title;
    EXPECT_EQ(offer->GetText(), "5手 + ブースターを追加") << "the language puts the verb after what is offered";
}

TEST_F(LevelWindows, EveryPartOfTheWindowsThatGiveALevelUpHasAPlaceOfItsOwnInsideThePanel) {
    LastStep step(game.Require<game::IIconService>());
    MovesVideos videos;
    injector().Map<economy::IExtraMovesManager>().ToValue(step);
    injector().Map<economy::IAdsManager>().ToValue(videos);
    // Whether one rectangle lies inside another, with one unit of slack on each side so that
    // rounding in the layout does not count as leaving the panel.
    const auto within = [](const Rect& part, const Rect& whole) {
        constexpr float Slack = 1;
        return part.x >= whole.x - Slack && part.y >= whole.y - Slack &&
               part.x + part.width <= whole.x + whole.width + Slack &&
               part.y + part.height <= whole.y + whole.height + Slack;
    };
    // The two windows have different view types, so each is looked up by its own. The window must
    // be open, since the view found is used straight away.
    const auto windowRoot = [](WindowId id) -> SceneObject& {
        if (id == WindowId::NO_MORE_MOVES) return Scene::FindComponent<level::NoMoreMovesWindowView>()->Object();
        return Scene::FindComponent<level::LevelQuitWindowView>()->Object();
    };
    // A reference to the game's own list: what is added here is what the windows see at their next
    // opening, and it has to be taken out again.
    auto& listed = game.Require<game::LoseWarningManagersProcessor>().Managers;
    for (const WindowId id : {WindowId::NO_MORE_MOVES, WindowId::LEVEL_QUIT}) {
        // Carries the frame's lower edge from the pass without stakes to the pass with them. It
        // starts empty for each window, so the first pass has nothing to compare with.
        std::optional<float> frameBottom;
        for (const bool withStakes : {false, true}) {
            SCOPED_TRACE(EnumName(id) + (withStakes ? " with a crown rush at stake" : " with nothing at stake"));
            if (withStakes) listed.push_back(&crownRush);
            Open(id);
            SceneObject& window = windowRoot(id);
            const Rect panel = Canvas::ScreenRect(*window.FindDescendant("Content"));
            // The rows of the body, and the lives and goals that share its first.
            std::vector<SceneObject*> parts;
            for (SceneObject* row : window.FindDescendant("Body")->Children()) {
                // Rows that are switched off take no place, so their rectangles would say nothing.
                if (row->ActiveSelf()) parts.push_back(row);
            }
            const SceneObject* head = window.FindDescendant("Head");
            for (SceneObject* part : head->Children()) parts.push_back(part);
            // The list of stakes is found even when it is hidden, but it is among the parts only
            // when its row is active: once with the crown rush, not at all without it.
            EXPECT_EQ(std::ranges::count(parts, window.FindDescendant("AtStake")), withStakes ? 1 : 0);
            if (id == WindowId::NO_MORE_MOVES)
                EXPECT_EQ(std::ranges::count(parts, window.FindDescendant("WatchRow")), 1) << "a video is on offer";
            for (std::size_t i = 0; i < parts.size(); ++i) {
                const Rect area = Canvas::ScreenRect(*parts[i]);
                EXPECT_TRUE(within(area, panel)) << parts[i]->Name() << " leaves the panel";
                for (std::size_t j = i + 1; j < parts.size(); ++j) {
                    // The head encloses its own parts and would overlap each of them. It is left
                    // out of the pairs, while its parts are still compared with one another and
                    // with the other rows. The inner loop starts behind `i`, so each pair is
                    // looked at once.
                    if (parts[i] == head || parts[j] == head) continue;
                    EXPECT_FALSE(area.Overlaps(Canvas::ScreenRect(*parts[j])))
                        << parts[i]->Name() << " overlaps " << parts[j]->Name();
                }
            }
            // The list takes its room above: what hangs below the frame stays where it was.
            const float bottom = Canvas::ScreenRect(*window.FindDescendant("Frame")).y;
            if (frameBottom) EXPECT_NEAR(bottom, *frameBottom, 1);
            frameBottom = bottom;
            game.Require<ui::IWindowsManager>().Close(id);
            driver.Do("wait 1");
        }
        // Takes the crown rush out before the next window; otherwise that window's pass with
        // nothing at stake would show it as well.
        std::erase(listed, &crownRush);
    }
}

TEST_F(LevelWindows, TheGoalWindowClosesByItselfAfterTwoSeconds) {
    Open(WindowId::LEVEL_GOAL);
    EXPECT_THAT(Texts("/Amount", "Item - Target"), testing::Contains(GoalAmount(0).at(0)));
    // Open has already let half a second go by, so the window is checked at about 1.5 seconds,
    // when it must still be there, and at about 3, when it must be gone.
    driver.Do("wait 1");
    EXPECT_THAT(OpenWindows(driver), testing::Contains("LEVEL_GOAL"));
    driver.Do("wait 1.5");
    EXPECT_THAT(OpenWindows(driver), testing::Not(testing::Contains("LEVEL_GOAL")));
}

TEST_F(LevelWindows, TheBuyBoosterWindowBuysOnceUnlessThePurchaseWasRefused) {
    auto data = std::make_shared<level::BuyBoosterWindowData>();
    data->item = GeneralItemId::BombBooster;
    data->Router = &router;
    // The qualified name runs the base's Navigate and passes by the fake's, so the flow begins
    // without lines in the journal. Without this call Close would not write "leave", as the test
    // of the ended flow shows.
    router.economy::AbstractRouter::Navigate();
    Open(WindowId::BUY_BOOSTER, data);
    EXPECT_THAT(Texts("TitleLabel"), testing::ElementsAre("Bomb"));
    EXPECT_THAT(Texts("Count/Number"), testing::ElementsAre("x3"));

    // Four taps give three lines: two while purchases are refused, a third that is accepted, and a
    // fourth that the window no longer passes on.
    driver.Do("tap Buy");
    driver.Do("tap Buy");
    router.accept = true;
    driver.Do("tap Buy");
    driver.Do("tap Buy");
    EXPECT_THAT(journal, testing::ElementsAre("buy 5", "buy 5", "buy 5"))
        << "a refusal leaves Buy usable, a purchase not";
    driver.Do("tap Close");
    EXPECT_EQ(journal.back(), "leave");
}

// The router is handed over without having been navigated, so to the window its flow is not under
// way. Close must then take the window away by itself and ask nothing of the router.
TEST_F(LevelWindows, ABuyWindowLeftOpenByAnEndedFlowStillCloses) {
    auto data = std::make_shared<level::BuyBoosterWindowData>();
    data->item = GeneralItemId::BombBooster;
    data->Router = &router;
    Open(WindowId::BUY_BOOSTER, data);
    driver.Do("tap Close");
    driver.Do("wait 1");
    EXPECT_THAT(OpenWindows(driver), testing::Not(testing::Contains("BUY_BOOSTER")));
    EXPECT_THAT(journal, testing::IsEmpty()) << "the ended flow was asked to go on";
}

TEST_F(LevelWindows, TheUseFormTakesTheOwnedBoosterAlong) {
    injector().Map<economy::IInventoryManager>().ToValue(inventory);
    auto data = std::make_shared<level::BuyBoosterWindowData>();
    data->item = GeneralItemId::LineBooster;
    // Turns the window from buying to using. The fake inventory holds two line boosters, so the
    // choice is accepted, and the flow is left without a "buy" line.
    data->isUse = true;
    data->Router = &router;
    Open(WindowId::BUY_BOOSTER, data);
    EXPECT_THAT(Texts("Count/Number"), testing::IsEmpty()) << "the use form shows no count";
    driver.Do("tap Use");
    EXPECT_TRUE(*inventory.selected.Find(GeneralItemId::LineBooster));
    EXPECT_THAT(journal, testing::ElementsAre("leave"));
}

TEST_F(LevelWindows, TheHillClimbStartViewTalksToItsHeadOnceItHasOne) {
    // The names in the view's entry point to children of the template, so "playButton" is the
    // child called Play. The head is a separate template, because the view has to work before it
    // gets one.
    auto& view = Template::FromJson(R"({"include": "kit/Window",
        "HillClimbLevelStartWindowView": {"playButton": "Play"},
        "children": [{"name": "Play", "include": "kit/Button"}]})")
                     .Instantiate<level::HillClimbLevelStartWindowView>();
    auto& head = Template::FromJson(R"({"HillClimbLevelTargetsView": {"livesText": "Lives", "closeButton": "Shut"},
        "children": [{"name": "Lives", "Text": {}}, {"name": "Shut", "include": "kit/CloseButton"}]})")
                     .Instantiate<level::HillClimbLevelTargetsView>();
    int plays = 0;
    int closes = 0;
    view.ClickedSignal.Add([&] { ++plays; });
    view.CloseClickedSignal.Add([&] { ++closes; });
    Text& lives = *head.Object().FindDescendant("Lives")->GetComponent<Text>();

    // Without a head there is no text to write to; the call must do nothing and not fail.
    view.SetLivesText("3");
    EXPECT_EQ(lives.GetText(), "") << "no head yet";
    view.SetHead(head);
    view.SetLivesText("3");
    EXPECT_EQ(lives.GetText(), "3");
    // The button belongs to the head, but the click has to come out of the view's own signal,
    // which shows that SetHead has joined the two.
    head.CloseButton()->Click();
    EXPECT_EQ(closes, 1);

    Button& play = *view.Object().FindDescendant("Play")->GetComponent<Button>();
    play.Click();
    view.SetEnabled(false);
    play.Click();
    EXPECT_EQ(plays, 1) << "Play counts only while the view is enabled";
    // The test put both objects into the scene itself, so it also takes them out; the view's
    // signals still hold lambdas that refer to counters of this test.
    view.Object().Destroy();
    head.Object().Destroy();
}

// The logo over a won board: a tap in its first three quarters of a second does nothing, a later one skips the board's
// fireworks for a player past level 0, and either way the logo goes once it has shown.
TEST_F(LevelWindows, ALogoTapCountsOnlyAfterItsFirstMomentsAndOnlyForAPlayerPastLevelZero) {
    auto& session = game.Require<level::Zirur2Manager>();
    auto& player = game.Require<services::IPlayerManager>();
    for (const int level : {12, 0}) {
        SCOPED_TRACE("player level " + std::to_string(level));
        player.CheatSetLevel(level, true);
        // The case at level 12 leaves the flag set, so it is cleared before each case.
        session.NeedToSkip = false;
        journal.clear();
        // Opened directly to keep the time exact. The first tap comes at about 0.3 seconds, inside
        // the dead time; the half second in Open would have moved it to 0.8, when taps count.
        game.Require<ui::IWindowsManager>().ForceOpen(WindowId::GAME_LOGO, nullptr);
        Step(driver, "wait 0.3");
        ASSERT_TRUE(IsOpen(driver, "GAME_LOGO"));
        Step(driver, "tap GameLogoWindow/Frame/Content/Tap");
        Step(driver, "wait 0.1");
        EXPECT_TRUE(IsOpen(driver, "GAME_LOGO")) << "too soon to count";
        EXPECT_FALSE(session.NeedToSkip);

        // Brings the time to about 0.9 seconds, past the three quarters in which taps are ignored.
        // The result is read at about 1.3, and at about 2.3 the logo must have gone.
        Step(driver, "wait 0.5");
        ASSERT_TRUE(IsOpen(driver, "GAME_LOGO")) << "the logo stays long enough to be tapped";
        Step(driver, "tap GameLogoWindow/Frame/Content/Tap");
        Step(driver, "wait 0.4");
        EXPECT_EQ(session.NeedToSkip, level > 0);
        // At level 0 the late tap leaves the journal empty as well as the flag unset, so the
        // player is not told of a skip that does not happen.
        EXPECT_EQ(journal, level > 0 ? Journal{"hint TXT_SKIP_FINALIZATION"} : Journal{}) << "the hint says so";
        Step(driver, "wait 1");
        EXPECT_FALSE(IsOpen(driver, "GAME_LOGO")) << "it goes once it has shown";
    }
    session.NeedToSkip = false;
}

}  // namespace
}  // namespace hv::drive
