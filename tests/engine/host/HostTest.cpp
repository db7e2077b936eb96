/*
 * Checks how a level is put together, what it leaves behind when it ends and how its events reach
 * the facade. The pipeline tests build a second systems context over a board's services and
 * compare the names of its systems. The host tests end a level by closing an inner scope while the
 * TestRun outside lives on, so that what is left over can be looked at or met by a second level.
 * The facade is reached through Instance(), so listeners can be attached before a level exists and
 * stay attached after it.
 */
#include <gmock/gmock.h>

#include "engine/base/BaseSystem.hpp"
#include "engine/host/ApplicationBehaviourService.hpp"
#include "engine/host/GameBoardSystemsContext.hpp"
#include "engine/host/Zirur2StartBehaviour.hpp"
#include "engine/powerups/AbilityService.hpp"
#include "engine/powerups/LevelAbilityService.hpp"
#include "engine/powerups/StartPowerUpsService.hpp"
#include "engine/session/FlyService.hpp"
#include "engine/session/LevelControllerService.hpp"
#include "engine/session/TutorialServices.hpp"
#include "engine/views/PowerUpFXService.hpp"
#include "platform/core/Application.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/SceneState.hpp"
#include "tests/support/board/TestBoard.hpp"

namespace hv::engine {
namespace {

using namespace test;
using namespace testing;

// Builds the pipeline without running it. The returned string views outlive both the pipeline and
// the board, so the names must lie in storage that belongs to neither.
std::vector<std::string_view> SystemsFor(const Rows& rows, const LevelSetup& setup = {}) {
    TestBoard board(rows, setup);
    GameBoardSystemsContext pipeline(Contexts::SharedInstance(), board.Services());
    pipeline.Build();
    return pipeline.AddedSystems();
}

/// What stands between the fixed head and the fixed tail.
std::vector<std::string_view> FamiliesFor(const Rows& rows, const LevelSetup& setup = {}) {
    const auto systems = SystemsFor(rows, setup);
    // The numbers are the lengths of head and tail: 31 systems in all give an empty result. A
    // system added to either end has to change them here and in the test below.
    return {systems.begin() + 13, systems.end() - 18};
}

TEST(Pipeline, ACubesOnlyLevelRunsInputEventsHeadAndTail) {
    const auto systems = SystemsFor({"RGB"});
    // Three plain cubes bring in no family, so head and tail are all there is.
    ASSERT_THAT(systems, SizeIs(13 + 18));
    EXPECT_EQ(systems[2], "CubeMatchSystem");
    EXPECT_EQ(systems.back(), "OnSystemsUpdated");

    // The list of a running host is a different one: it opens with the input and event systems,
    // whereas index 2 above is already a match system.
    TestBoard board({"RGB"});
    auto running = board.Host().Systems()->SystemNames();
    running.resize(5);
    EXPECT_THAT(running, ElementsAre("EmitTouchSystem", "InputGameFieldSystem", "InputItemSystem",
                                     "EntitiAtGameBoardEventSystem", "ItemPositionEventSystem"));
}

TEST(Pipeline, AFamilyEntersOnceWhereItIsFirstNeeded) {
    // The types go into the obstacle settings and not onto the board, which holds a single cube. A
    // family therefore has to enter for what may still appear during play.
    const auto spawning = [](const std::vector<ElementTypes>& types) {
        return LevelSetup{.edit = [types](LevelConfig& level) {
            for (const ElementTypes type : types) level.LevelOptions.ObstacleSettings.push_back({.type = type});
        }};
    };
    using enum ElementTypes;
    // ColoredBall2 brings the plain ball systems along before its own, and Pump brings those of
    // the generator.
    EXPECT_THAT(FamiliesFor({"R"}, spawning({ColoredBall2, Pump})),
                ElementsAre("BallMatchSystem", "BallFinalizationSystem", "ColoredBall2MatchSystem",
                            "ColoredBall2FinalizationSystem", "GeneratorElementsMatchSystem",
                            "GeneratorElementsCleanupSystem", "PumpCollisionSystem"));
    EXPECT_THAT(FamiliesFor({"R"}, spawning({PopCorn})), ElementsAre("BallMatchSystem", "BallFinalizationSystem"));
    EXPECT_THAT(FamiliesFor({"R"}, spawning({ClayAim, Clay})), SizeIs(7));
    // Ivy is listed first, yet its systems come last, so the pipeline's own order counts and not
    // that of the settings.
    EXPECT_THAT(FamiliesFor({"R"}, spawning({Ivy, Mole})),
                ElementsAre("ConsistentMatchableMatchSystem", "ConsistentMatchableActivitySystem",
                            "MoleFinalizationSystem", "IvyMatchSystem", "IvyDestroySystem"));
}

TEST(Pipeline, AReplacementTakesTheSystemsPlace) {
    struct QuietFall final : BaseSystem {};
    // The test calls just Build, so the override takes effect because Build reaches it.
    struct Custom : GameBoardSystemsContext {
        using GameBoardSystemsContext::GameBoardSystemsContext;
        void ReplaceSystems() override { ReplaceReactiveSystem<QuietFall>("FallSystem"); }
    };
    TestBoard board({"R"});
    Custom pipeline(Contexts::SharedInstance(), board.Services());
    pipeline.Build();

    const auto names = pipeline.SystemNames();
    const auto fill = std::ranges::find(names, "FillSystem");
    ASSERT_NE(fill, names.end());
    // The substitute has to sit directly before FillSystem. The name is matched in part because
    // QuietFall is a local type, whose full name may include its surroundings.
    EXPECT_THAT(fill[-1], HasSubstr("QuietFall"));
    EXPECT_THAT(names, Not(Contains("FallSystem")));
}

TEST(Host, ALevelLeavesNothingToTheNextButTheFacadesListeners) {
    // Declared before the boards, the run outlives them both, and the listeners below are attached
    // before the first level starts.
    TestRun run;
    Zirur2Events& events = Zirur2Events::Instance();
    const Heard moves(events.OnEditCountMoves);
    const Heard disposals(events.OnZirur2Disposed);
    bool hasLanded = false;
    {
        tools::HeadlessBoard first(run, MakeLevel({"RRG"}, {.moves = 5, .goals = "R=2"}));
        // The flight lasts half a second but the level ends after five frames, so the flyer is
        // still in the air. Its callback must not fire then, nor while the second level runs.
        first.Services().Get<FlyService>().FlyTo({3, 3}, SceneObject::Create("Flyer"), 0.5f, Ease::Linear,
                                                 [&] { hasLanded = true; });
        first.Click({0, 0});
        run.RunFrames(5);
    }
    EXPECT_EQ(disposals.Count(), 1);
    // Both levels use the same shared contexts, so an entity left here would turn up in the second
    // one.
    EXPECT_EQ(Contexts::SharedInstance().game.EntityCount(), 0);
    EXPECT_EQ(Contexts::SharedInstance().input.EntityCount(), 0);

    tools::HeadlessBoard second(run, MakeLevel({"BBG"}, {.moves = 9, .goals = "R=2"}));
    second.Click({0, 0});
    second.Settle();
    // Each level reports one move from its own budget: 5 - 1 = 4, then 9 - 1 = 8. The second value
    // also shows that the listener attached before the first level still hears.
    EXPECT_THAT(moves.values, ElementsAre(4, 8));
    // The second level's click takes blue cubes, so its red goal still asks for 2. A count carried
    // over from the first level would show here.
    EXPECT_EQ(events.LevelGoal().front()->CountGoal, 2);
    EXPECT_FALSE(hasLanded);
}

TEST(Host, ADeadBoardIsNotReportedAgainAtTearDown) {
    TestRun run;
    const Heard noMoves(Zirur2Events::Instance().OnNoMoves);
    {
        // Three different cubes leave nothing to tap, and the board reports that once as it
        // settles. Closing the scope must not raise the event a second time.
        tools::HeadlessBoard board(run, MakeLevel({"RGB"}));
        board.Settle();
        EXPECT_EQ(noMoves.Count(), 1);
    }
    EXPECT_EQ(noMoves.Count(), 1);
}

TEST(Host, AQuitDuringALaterLevelStopsItsSoundsWhileTheirObjectIsThere) {
    // The sounds' object comes with the first level, and the end of a run frees the oldest objects first.
    TestRun run;
    {
        const tools::HeadlessBoard first(run, MakeLevel({"RRG"}));
    }
    const tools::HeadlessBoard second(run, MakeLevel({"BBG"}));
    // The quit comes before everything is destroyed and while the second level is still alive.
    // There is no expectation to check: the test passes if both calls get through.
    Application::Quitting().Invoke();
    SceneState::Get().DestroyEverything();
}

TEST(Host, TellsTheLevelOfPauseAndResume) {
    TestBoard board({"RG"});
    const Heard pauses(board.Service<ApplicationBehaviourService>().PAUSE);
    const Heard resumes(board.Service<ApplicationBehaviourService>().RESUME);
    Application::SetPaused(true);
    // Comparing both counts at once also shows that a pause doesn't raise the resume event, and
    // the other way round.
    EXPECT_EQ(std::pair(pauses.Count(), resumes.Count()), std::pair(1, 0));
    Application::SetPaused(false);
    EXPECT_EQ(std::pair(pauses.Count(), resumes.Count()), std::pair(1, 1));
}

TEST(Facade, AnswersBeforeAnyLevel) {
    // A run without a board, so no level stands behind the facade.
    TestRun run;
    Zirur2Events& events = Zirur2Events::Instance();
    // Without a level the setting has no effect, and the facade goes on answering that sounds are
    // muted.
    events.SetIsSoundsMuted(false);
    EXPECT_TRUE(events.IsSoundsMuted());
    EXPECT_FALSE(events.IsAbilityActive() || events.IsAllInstantGoalComplete() || events.IsMovingItems());
    EXPECT_EQ(events.FinalCountStars(), 0);
    // The queries above have an answer without a level, but finalization needs one and fails with
    // this message.
    EXPECT_EQ(ErrorOf([&] { events.ManualFinalization(); }), "No level has been started");
}

/// One event of a level's service, and how often the facade's event has passed it on.
struct Relayed {
    std::string name;
    std::function<void()> raise;
    std::function<int()> heard;
    // The facade's event gets this owner as a raw pointer, so the relay holds it to keep it alive
    // as long as the count is read.
    std::shared_ptr<Lifeline> listener;
};

// Ties a source event to the facade's event that should repeat it. The two have separate argument
// packs because their signatures may differ. The source is captured by reference, so the service
// that owns it must outlive the relay, while the counter is shared by the listener and the
// function that reads it.
template <class... From, class... To, class... Values>
Relayed Relay(std::string name, OneListener<From...>& from, OneListener<To...>& to, Values... values) {
    auto count = std::make_shared<int>(0);
    auto listener = std::make_shared<Lifeline>();
    to.Add(listener.get(), [count] { ++*count; });
    return {std::move(name), [&from, values...] { from.Invoke(values...); }, [count] { return *count; }, listener};
}

TEST(Facade, PassesOnEveryEventOfTheLevelsServicesUntilTheLevelEnds) {
    TestBoard board({"RG"});
    Zirur2Events& events = board.Events();
    LevelControllerService& controller = LevelControllerService::Instance();
    auto& levelAbility = board.Service<LevelAbilityService>();
    auto& boosters = board.Service<AbilityService>();
    auto& startPowerUps = board.Service<StartPowerUpsService>();
    const LevelGoalInfos goals;
    const std::vector<PowerUp> remaining{PowerUp::RadialBomb};
    // The relays count calls but ignore what comes with them, so this one keeps the values.
    const Heard moves(events.OnEditCountMoves);

    std::vector<Relayed> relays;
    relays.push_back(Relay("finish", controller.OnFinishLevel, events.OnFinishGame));
    relays.push_back(Relay("moves ended", controller.OnEndedMoves, events.OnEndedMoves));
    relays.push_back(Relay("moves", controller.OnEditCountMoves, events.OnEditCountMoves, 3));
    relays.push_back(Relay("score for", controller.OnAddScoreForElement, events.OnAddScoreForElement,
                           ElementTypes::Cell, TypeStar::RegularElement));
    // Relay takes its values by copy, so std::cref passes the list on as a reference. The list
    // must then outlive the relays, which is why it is declared above them.
    relays.push_back(Relay("goals", controller.OnUpdateLevelGoals, events.OnUpdateLevelGoal, std::cref(goals)));
    relays.push_back(Relay("score", controller.OnUpdateCountStars, events.OnUpdateCountStars, 40));
    relays.push_back(Relay("no move", controller.OnPossibleMovesEnded, events.OnEndedPossibleMoves));
    relays.push_back(Relay("all goals", controller.OnCompleteGoal, events.OnAllGoalsComplete));
    relays.push_back(Relay("instant goals", controller.OnCompleteInstantGoal, events.OnAllInstantGoalsComplete));
    relays.push_back(
        Relay("click", board.Service<TutorialServices>().OnClikPosition, events.OnClikPosition, Vec2i(1, 0)));
    relays.push_back(
        Relay("charge", levelAbility.LevelAbilityProgressChange, events.OnUpdateLevelAbilityProgress, 0.5f));
    relays.push_back(Relay("ability made", levelAbility.LevelAbilityCreated, events.OnAbilityCreated));
    relays.push_back(Relay("ability starts", levelAbility.LevelAbilityStart, events.OnLevelAbilityStart));
    relays.push_back(Relay("booster starts", boosters.StartAbility, events.OnStartAbility, AbilityId::Hammer));
    relays.push_back(Relay("booster done", boosters.CompleteAbility, events.OnAbilityCompleted, AbilityId::Hammer));
    relays.push_back(Relay("booster dropped", boosters.OnAbilityUnSelected, events.OnAbilityUnSelected));
    relays.push_back(Relay("placed", startPowerUps.OnPowerUpsShowed, events.OnPowerUpsSet));
    relays.push_back(Relay("one placed", startPowerUps.OnPowerUpAdded, events.OnStartPowerUpAdded, PowerUp::RadialBomb,
                           Vec2i(0, 0)));
    relays.push_back(Relay("left over", startPowerUps.OnRemainingStartPowerUps, events.OnRemainingStartPowerUps,
                           std::cref(remaining)));
    relays.push_back(Relay("shake", board.Service<PowerUpFXService>().OnFieldShake, events.OnFieldShake));

    // Everything is raised once with the facade connected and once after Dispose, while the
    // services still exist. A count of 1 thus proves both halves: 0 would mean that the event
    // wasn't passed on, 2 that it still was after the end.
    for (const Relayed& relay : relays) relay.raise();
    events.Dispose();
    for (const Relayed& relay : relays) relay.raise();
    for (const Relayed& relay : relays) EXPECT_EQ(relay.heard(), 1) << relay.name;
    EXPECT_THAT(moves.values, ElementsAre(3));
}

TEST(Tutorial, OnlyTheListedCellsTakeATap) {
    TestBoard board({"RRGG"});
    const Heard clicks(board.Events().OnClikPosition);
    // From here a tap counts just at column 3. The pair of reds at column 0 could be played
    // otherwise, so the unchanged picture is due to the list.
    board.Events().SetPositionForClick({{3, 0}});
    board.Tap(0, 0);
    EXPECT_EQ(board.Picture(), Rows{"RRGG"});
    board.Tap(3, 0);
    EXPECT_EQ(board.Picture(), Rows{"RRPP"});
    // The refused tap must not be reported either.
    EXPECT_THAT(clicks.values, ElementsAre(Vec2i(3, 0)));

    // Switching the tutorial off lifts the restriction, and the same tap on the reds now works.
    board.Events().SetActiveTutorial(false);
    board.Tap(0, 0);
    EXPECT_EQ(board.Picture(), Rows{"PPPP"});
}

}  // namespace
}  // namespace hv::engine
