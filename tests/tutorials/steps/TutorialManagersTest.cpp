/*
 * Runs the level lessons, the map lessons, the cleanup of what lessons touch, the waiting steps
 * and the hints inside a fake world, and checks what each leaves behind. A test sets the player's
 * level, windows and buttons on the world, starts a lesson or adds an action, and lets time pass
 * through the run before it looks. Results are read back from lists that the fakes fill, such as
 * opened windows and reported funnel steps. A lesson's due state depends on level, buttons and
 * earlier completions together, so the order in which a test sets them matters.
 */
#include <gmock/gmock.h>

#include "contracts/game/GameState.hpp"
#include "platform/core/Time.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "tests/support/platform/TestRun.hpp"
#include "tests/tutorials/TutorialWorld.hpp"
#include "tools/board/TutorialFollower.hpp"
#include "tutorials/hints/HintManager.hpp"
#include "tutorials/hints/HintView.hpp"
#include "tutorials/steps/TutorialSteps.hpp"
#include "tutorials/steps/TutorialViews.hpp"

namespace hv::tutorials {
namespace {

using namespace fakes;
using enum TutorialIDS;

struct Tutorials : testing::Test, Tracked {
    /// Plays the map's lesson to its end by the taps that it asks for; false when it does not end.
    bool FollowMap(double patience = 30) {
        // Patience is measured on the run's own clock and checked before each step, so a lesson
        // that asks for nothing more ends the loop with false instead of hanging the test.
        const double start = Time::Now();
        while (world.map.RunningScript()) {
            if (Time::Now() - start > patience) return false;
            run.Step();
            // The step may have ended the script, so the pointer is asked for again before it is
            // dereferenced below.
            if (!world.map.RunningScript()) break;
            // A move without a button, or no move at all, means that the lesson is waiting for
            // time to pass, and the loop just steps on.
            if (const auto move = tools::NextTutorialMove(*world.map.RunningScript(), world.links);
                move && move->button) {
                move->button->Click();
            }
        }
        // Also reached at once when no script was running to begin with, so a caller must start
        // the lesson first and check its traces afterwards.
        return true;
    }

    // Members are built in this order and destroyed in reverse, so the run is there before the
    // world and outlasts it.
    test::TestRun run;
    TutorialWorld world;
};

// The level lessons' bookkeeping

TEST_F(Tutorials, AReplayOrALevelWithoutALessonCompletesInsideTheStart) {
    int completions = 0;
    world.manager.TutorialCompleted.Add(this, [&] { ++completions; });
    // The selected level lies below the player's own, which is what makes this a replay; the id -1
    // stands for it.
    world.player.level = 9;
    world.bridge.selected = 2;
    EXPECT_EQ(world.manager.CurrentTutorialID(), -1) << "a replay has no lesson";
    // No time is stepped between the starts and the check, so both completions must be raised
    // inside the calls themselves.
    world.manager.StartTutorial();
    world.manager.StartTutorial();
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(world.manager.RunningScript());

    // Levels count from zero here, and selecting the player's own level makes it a first play
    // rather than a replay.
    world.player.level = world.bridge.selected = 7;  // Level 8 has no lesson.
    world.manager.StartTutorial();
    EXPECT_TRUE(world.manager.IsTutorialComplete(7));
    const persistence::SaveRecord save = world.manager.GetSaveDTO();
    const auto* saved = save.As<GameTutorialSaveDTO>();
    ASSERT_TRUE(saved);
    EXPECT_THAT(saved->CompletedTutorials, testing::ElementsAre(-1, 7)) << "two replays record -1 once";
}

// Level 0 is complete with nothing recorded, while level 1 depends on the list: it is complete
// once a save holding 1 is applied and open again once 1 is removed.
TEST_F(Tutorials, ALossTellsTheLessonAgainAndTheFirstLevelCountsAsToldThroughout) {
    world.player.level = world.bridge.selected = 0;
    EXPECT_TRUE(world.manager.IsTutorialComplete(0));
    world.player.level = world.bridge.selected = 1;
    world.manager.ApplySaveDTO(GameTutorialSaveDTO{{1}});
    EXPECT_TRUE(world.manager.IsTutorialComplete(1));
    // 4 is not in the list, and removing it must do no harm; removing 1 afterwards is what reopens
    // the lesson.
    world.manager.RemoveTutorialFromComplete(4);
    world.manager.RemoveTutorialFromComplete(1);
    EXPECT_FALSE(world.manager.IsTutorialComplete(1));

    // TutorialSaveDTO is the record the map's manager uses. Its 1 must not end up among the level
    // lessons' completions, so the list stays empty.
    world.manager.ApplySaveDTO(TutorialSaveDTO{{1}});
    EXPECT_FALSE(world.manager.GetSaveDTO().As<GameTutorialSaveDTO>()->CompletedTutorials.size()) << "a foreign record";
}

// Cleanup

TEST_F(Tutorials, CleanupGivesButtonsAndColoursTheirFirstStateBack) {
    Button& button = world.AddButton(UILinkKey::GameHud_Hammer);
    ActionManager& actions = world.context->Require<ActionManager>();
    actions.AddAction(std::make_shared<TutorialEnableButtonAction>(false, std::vector{UILinkKey::GameHud_Hammer}));
    // The second disabling finds the button already off. If that replaced the remembered first
    // state, the cleanup further down would switch the button off again.
    actions.AddAction(std::make_shared<TutorialEnableButtonAction>(false, std::vector{UILinkKey::GameHud_Hammer}));
    EXPECT_FALSE(button.Interactable());
    actions.AddAction(std::make_shared<TutorialEnableButtonAction>(true, std::vector{UILinkKey::GameHud_Hammer}));
    EXPECT_TRUE(button.Interactable());
    world.cleanup.CleanupItem(button);
    EXPECT_TRUE(button.Interactable()) << "nothing is remembered any more";

    SpriteRenderer& renderer = SceneObject::Create("Cube").AddComponent<SpriteRenderer>();
    // The renderer is registered twice, once before it turns grey and once after. The first
    // registration has to win, or cleanup would bring back the grey.
    world.cleanup.AddForCleanup(renderer, false);
    renderer.grey = true;
    world.cleanup.AddForCleanup(renderer, true);
    SceneObject& gone = SceneObject::Create("Gone");
    SceneObject& arrow = SceneObject::Create("Arrow");
    world.cleanup.AddForCleanup(gone);
    world.cleanup.AddForCleanup(arrow);
    // One registered object goes away before the cleanup, and the step lets its destruction take
    // effect. CleanUp must pass over it and still reach the arrow.
    gone.Destroy();
    run.Step();
    world.cleanup.CleanUp();
    EXPECT_FALSE(renderer.grey) << "the colours from before the first greying";
    EXPECT_TRUE(arrow.IsDestroyPending());
    // Greying the renderer by hand and cleaning up again shows that the first CleanUp emptied its
    // list: nothing is restored a second time.
    renderer.grey = true;
    world.cleanup.CleanUp();
    EXPECT_TRUE(renderer.grey) << "the memories are gone";
}

TEST_F(Tutorials, WindowStepsWaitForTheWindowsAndOpenNoSecondCopy) {
    ActionManager& actions = world.context->Require<ActionManager>();
    // With no window open the step finishes while it is being added, without a step of the run.
    auto none = std::make_shared<TutorialWaitForAllWindowsClose>();
    actions.AddAction(none);
    EXPECT_TRUE(none->IsComplete()) << "nothing was open";

    world.windows.open = 1;
    auto wait = std::make_shared<TutorialWaitForAllWindowsClose>();
    actions.AddAction(wait);
    // Windows are looked at every 0.1 s. They close at 0.05 s, between two looks, so the step is
    // still waiting then; at 0.15 s the look at 0.1 s has come and ended it.
    run.RunFor(0.05);
    world.windows.open = 0;
    EXPECT_FALSE(wait->IsComplete());
    run.RunFor(0.1);
    EXPECT_TRUE(wait->IsComplete()) << "at the first look 0.1 s after the start";

    // This step listens for the close event of one window: closing SETTINGS leaves it waiting, and
    // closing CLANS ends it at once, with no look in between.
    auto close = std::make_shared<TutorialWaitForWindowClose>(ui::WindowId::CLANS);
    actions.AddAction(close);
    world.windows.CLOSE.Invoke(ui::WindowId::SETTINGS);
    EXPECT_FALSE(close->IsComplete());
    world.windows.CLOSE.Invoke(ui::WindowId::CLANS);
    EXPECT_TRUE(close->IsComplete());
}

// The entity does not ask for a continue button, so no tap could end the step; it has to complete
// by itself when the fade is over.
TEST_F(Tutorials, APopupWithoutItsButtonIsShownAndItsStepEndsWithoutATap) {
    TutorialPopupEntity entity;
    entity.Text = "TUTORIAL_HAMMER_STEP_1";
    entity.Position = PopupPosition::Bottom;
    auto popup = std::make_shared<TutorialShowPopupAction>(entity);
    world.context->Require<ActionManager>().AddAction(popup);
    run.RunFor(0.5);
    EXPECT_TRUE(popup->IsComplete()) << "after its 0.4 s fade";
    // The button stays registered under its link key although it is hidden, so its presence and
    // its visibility are checked apart.
    const Handle<Component> button = world.links.GetComponent(UILinkKey::TutorialContinueButton);
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->Object().ActiveInHierarchy()) << "the button is hidden";
    world.cleanup.CleanUp();
    EXPECT_FALSE(world.links.GetComponent(UILinkKey::TutorialContinueButton)) << "cleanup unregisters it";
}

TEST(TutorialPopup, ABottomPopupWithoutItsButtonTakesTheButtonsRoomAndKeepsItsLowerEdge) {
    using P = TutorialPopupMediator;
    EXPECT_EQ(P::HeightOf(PopupPosition::Top), 600);
    EXPECT_EQ(P::HeightOf(PopupPosition::Center), 108);
    EXPECT_EQ(P::HeightOf(PopupPosition::Bottom), -600);
    // The second argument says whether the popup has its button, the third gives its height; the
    // default is a popup with a button.
    EXPECT_EQ(P::HeightOf(PopupPosition::Top, false, 200), 600) << "only the bottom one moves";
    EXPECT_LT(P::HeightOf(PopupPosition::Bottom, false), -600) << "lower, off the board's last row";
    // A popup's lower edge is its centre minus half its height. It must stay put whatever the
    // height, so a popup of 330 instead of 200 has its centre 65 higher.
    for (const float height : {200.f, 330.f, 480.f})
        EXPECT_EQ(P::HeightOf(PopupPosition::Bottom, false, height) - height / 2,
                  P::HeightOf(PopupPosition::Bottom, false) - P::DefaultHeight / 2)
            << height;
}

// Hints

struct Hints : Tutorials {
    // The base fixture is complete by now, so the injector can hand the world's fakes to the
    // manager. InitializeObject has to come before the first Notify.
    Hints() {
        hints = world.context->Injector().Make<HintManager>();
        hints->InitializeObject();
    }
    HintData Message(std::string key) {
        HintData hint;
        hint.type = HintType::Message;
        hint.messageKey = std::move(key);
        // Each hint built here counts its own hiding, so the total tells whether a hint ended with
        // its callback or was taken away silently.
        hint.OnHide = {this, [this] { ++hidden; }};
        return hint;
    }
    std::string Shown() const {
        return hints->DisplayedHint() ? hints->DisplayedHint()->Data().messageKey : std::string("none");
    }

    std::shared_ptr<HintManager> hints;
    int hidden = 0;
};

// FIRST comes at 0 s and SECOND at 0.5 s, while the screen is taken. At 1.3 s nothing has hidden
// yet, at 1.7 s FIRST has; a further second brings no SECOND, since a hint that arrives meanwhile
// is not queued.
TEST_F(Hints, ADefaultHintHidesAfterItsTimeAndAnotherMeanwhileNeverShows) {
    hints->Notify(Message("FIRST"));
    run.RunFor(0.5);
    EXPECT_EQ(Shown(), "FIRST");
    hints->Notify(Message("SECOND"));
    run.RunFor(0.8);
    EXPECT_EQ(hidden, 0);
    run.RunFor(0.4);
    EXPECT_EQ(hidden, 1) << "1.5 s after it came";
    EXPECT_EQ(std::ranges::count(world.sounds.played, game::AudioNames::HintCloseSound), 1);
    run.RunFor(1);
    EXPECT_EQ(Shown(), "none") << "the second was dropped, not kept";
    hints->Notify(Message("THIRD"));
    run.RunFor(0.3);
    EXPECT_EQ(Shown(), "THIRD") << "the screen is free again";
}

// The hint vanishes inside the event itself. The 2 s that follow outlast its 1.5 s of life, so a
// timer left running would show up as a call of OnHide.
TEST_F(Hints, AStateChangeTakesTheHintAwayWithoutTellingOfIt) {
    hints->Notify(Message("FIRST"));
    run.RunFor(0.5);
    world.states.CHANGE_STATE.Invoke(game::GameState::Main);
    EXPECT_EQ(Shown(), "none");
    run.RunFor(2);
    EXPECT_EQ(hidden, 0);
}

TEST_F(Hints, AHintGivenAHeightStandsThereInPlaceOfItsPosition) {
    // The lose-life warning comes over a level window and must stand above the window's title.
    for (const auto& [height, expected] : {std::pair{std::optional<float>{}, 440.f}, {std::optional{760.f}, 760.f}}) {
        HintData hint = Message("WARNING");
        hint.type = HintType::Dialogue;
        // Without a height the dialogue stands at 440, the place its position gives; with 760 it
        // stands at 760.
        hint.height = height;
        hints->Notify(std::move(hint));
        run.RunFor(0.2);
        ASSERT_TRUE(hints->DisplayedHint());
        SceneObject* container = hints->DisplayedHint()->Target()->Container();
        ASSERT_TRUE(container);
        EXPECT_FLOAT_EQ(container->GetRectTransform().AnchoredPosition().y, expected);
        // The hint is hidden and given time to leave, because a hint that arrives while another is
        // on screen is dropped and the second round would find nothing.
        hints->HideNotification();
        run.RunFor(2);
    }
}

// The map's lessons

TEST_F(Tutorials, TheMapsLessonsFallDueInTheirOrder) {
    // Sets the level and asks at once. The level stays set afterwards, and so do completions and
    // buttons, so each question builds on the ones before it.
    const auto due = [&](int level) {
        world.player.level = level;
        return world.map.GetCurrentTutorial();
    };
    EXPECT_EQ(due(2), None) << "no star chest button on the map";
    world.AddButton(UILinkKey::BaseHudRightPanel_StarChest);
    world.AddButton(UILinkKey::BaseHudLeftPanel_PostCards);
    EXPECT_EQ(due(1), None) << "the star chest waits for the second level";
    EXPECT_EQ(due(2), StarChest);
    world.map.CompleteTutorial(StarChest);
    // The second chest lesson needs the first one told and a chest ready to open. Once a chest has
    // been opened it is no longer due, although it was never completed.
    world.starChest.ready = true;
    EXPECT_EQ(due(2), StarChestOpen);
    world.starChest.opened = 1;
    EXPECT_EQ(due(2), None) << "a chest opened elsewhere";
    EXPECT_EQ(due(5), PowerUps);
    world.map.CompleteTutorial(PowerUps);
    // Completed twice on purpose: the list at the end of the test must hold PowerUps once.
    world.map.CompleteTutorial(PowerUps);
    EXPECT_EQ(due(10), Postcard);
    world.map.CompleteTutorial(Postcard);
    EXPECT_EQ(due(25), None) << "no team button on the map";
    // The button must exist and also be active: it is added, hidden and shown again, and the
    // lesson falls due at the last of these.
    Button& team = world.AddButton(UILinkKey::BaseHudBottomPanel_Team);
    team.Object().SetActive(false);
    EXPECT_EQ(due(25), None) << "a team button that the map hides, in a game without teams";
    team.Object().SetActive(true);
    EXPECT_EQ(due(25), Team);
    EXPECT_THAT(world.map.CompletedTutorials, testing::ElementsAre(StarChest, PowerUps, Postcard));
}

TEST_F(Tutorials, ForcedTutorialsTellTheMapsToldLessonsOnceMoreInTheRun) {
    world.player.level = 5;
    world.AddButton(UILinkKey::BaseHudRightPanel_StarChest);
    world.map.ApplySaveDTO(TutorialSaveDTO{{static_cast<int>(StarChest), static_cast<int>(PowerUps)}});
    EXPECT_EQ(world.map.GetCurrentTutorial(), None);
    // Forcing sets the saved list aside but keeps count of what was told in this run, so StarChest
    // and then PowerUps come up once each and then nothing is due.
    GameTutorialManager::IsCheatForceTutorial() = true;
    EXPECT_EQ(world.map.GetCurrentTutorial(), StarChest);
    world.map.CompleteTutorial(StarChest);
    EXPECT_EQ(world.map.GetCurrentTutorial(), PowerUps) << "a lesson told in this run is not due again";
    world.map.CompleteTutorial(PowerUps);
    EXPECT_EQ(world.map.GetCurrentTutorial(), None);
    EXPECT_THAT(world.map.CompletedTutorials, testing::ElementsAre(StarChest, PowerUps)) << "the save is unchanged";
}

TEST_F(Tutorials, TheStarChestLessonLiftsTheChestAndIsNotToldTwice) {
    world.player.level = 2;
    world.AddButton(UILinkKey::BaseHudRightPanel_StarChest);
    std::vector<TutorialIDS> told;
    world.map.OnTutorialComplete.Add(this, [&](TutorialIDS id) { told.push_back(id); });
    world.map.StartTutorial(StarChest);
    EXPECT_TRUE(world.windows.BackDisabled);
    run.RunFor(1);
    // After a second the chest's button has been lifted above the fade, and it is the sole one.
    EXPECT_THAT(world.fade.lifted, testing::ElementsAre(UILinkKey::BaseHudRightPanel_StarChest));
    ASSERT_TRUE(FollowMap());
    EXPECT_THAT(told, testing::ElementsAre(StarChest));
    EXPECT_THAT(world.funnel.reported, testing::ElementsAre(12));
    EXPECT_FALSE(world.windows.BackDisabled);

    // A second manager that receives nothing but the save stands for the next start of the game.
    // Which other lesson it finds due is left open; it must not be StarChest.
    MapTutorialManager restarted;
    world.context->Injector().Inject(restarted);
    restarted.ApplySaveDTO(world.map.GetSaveDTO());
    EXPECT_NE(restarted.GetCurrentTutorial(), StarChest);
}

TEST_F(Tutorials, ThePostcardLessonOpensTheAlbumAndGivesBackBack) {
    world.player.level = 10;
    // The earlier lessons are completed first, so that nothing else is due when the postcard
    // lesson ends.
    for (const TutorialIDS id : {StarChest, PowerUps}) world.map.CompleteTutorial(id);
    // The album's icon holds its button one level down: the lesson hears the player's tap on that button.
    Button& album = world.AddIcon(UILinkKey::BaseHudLeftPanel_PostCards);
    world.map.StartTutorial(Postcard);
    run.RunFor(1);
    album.Click();
    run.RunFor(0.5);
    EXPECT_THAT(world.windows.opened, testing::ElementsAre(ui::WindowId::POSTCARD_STORAGE));
    ASSERT_TRUE(FollowMap());
    // The list still has one entry: the player's tap opened the album, and the rest of the lesson
    // must not open it a second time.
    EXPECT_THAT(world.windows.opened, testing::ElementsAre(ui::WindowId::POSTCARD_STORAGE));
    EXPECT_THAT(world.funnel.reported, testing::ElementsAre(22));
    EXPECT_FALSE(world.windows.BackDisabled);
    EXPECT_EQ(world.map.GetCurrentTutorial(), None);
}

TEST_F(Tutorials, AConnectionDuringTheTeamLessonRecordsItAndTheFlowStillHearsItsEnd) {
    world.player.level = 25;
    for (const TutorialIDS id : {StarChest, PowerUps, Postcard}) world.map.CompleteTutorial(id);
    world.AddButton(UILinkKey::BaseHudBottomPanel_Team);
    world.AddButton(UILinkKey::BaseHudLeftPanel_PostCards);
    int told = 0;
    world.map.OnTutorialComplete.Add(this, [&] { ++told; });
    world.map.StartTutorial(Team);
    ASSERT_THAT(world.windows.opened, testing::ElementsAre(ui::WindowId::CLAN_JOIN_TUTORIAL));

    // The connection records the lesson and gives the back button back at once, yet the completion
    // event waits, because the lesson's script has not finished.
    world.social.OnConnect.Invoke();
    EXPECT_THAT(world.map.CompletedTutorials, testing::Contains(Team));
    EXPECT_FALSE(world.windows.BackDisabled);
    EXPECT_EQ(told, 0);

    // The test raises the close of the join window itself, and with that the lesson can go on to
    // the team window and its end.
    world.windows.CLOSE.Invoke(ui::WindowId::CLAN_JOIN_TUTORIAL);
    ASSERT_TRUE(FollowMap());
    EXPECT_EQ(told, 1);
    EXPECT_THAT(world.windows.opened, testing::ElementsAre(ui::WindowId::CLAN_JOIN_TUTORIAL, ui::WindowId::CLANS));
    EXPECT_THAT(world.funnel.reported, testing::ElementsAre(61, 62, 63, 64));
}

TEST_F(Tutorials, AMemberOfATeamIsNotAskedToJoinOneAndTheTeamLessonCountsAsTold) {
    world.player.level = 25;
    for (const TutorialIDS id : {StarChest, PowerUps, Postcard}) world.map.CompleteTutorial(id);
    world.AddButton(UILinkKey::BaseHudBottomPanel_Team);
    world.clans.hasTeam = true;
    std::vector<TutorialIDS> told;
    world.map.OnTutorialComplete.Add(this, [&](TutorialIDS id) { told.push_back(id); });
    int saves = 0;
    world.map.OnChange.Add(this, [&] { ++saves; });

    // The start itself settles the matter for a member: Team is recorded, the event is raised and
    // no script is left running, all without a step of the run.
    world.map.StartTutorial(world.map.GetCurrentTutorial());
    EXPECT_FALSE(world.map.RunningScript());
    EXPECT_THAT(told, testing::ElementsAre(Team)) << "the map's flow goes on at once";
    EXPECT_THAT(world.windows.opened, testing::IsEmpty()) << "no join window, no team window";
    EXPECT_FALSE(world.windows.BackDisabled);
    // One change is raised for the record, so the lesson is saved once.
    EXPECT_EQ(saves, 1);
    world.clans.hasTeam = false;
    EXPECT_EQ(world.map.GetCurrentTutorial(), None) << "told once: leaving the team later brings it no more";
}

}  // namespace
}  // namespace hv::tutorials
