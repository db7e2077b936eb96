/*
 * Runs a single step of the game's initialization chain against recording managers and checks what
 * it reports, and in which order. The recorders append lines to one shared journal, so the order
 * of calls across different managers can be compared as one list. ProcessLastSession puts the
 * recorders into the injector, plants the result that the last session left behind, runs the step
 * and returns the journal. The tests vary that result: a map level abandoned, a hill climb level
 * abandoned, and a level that was not abandoned.
 */
#include <gmock/gmock.h>

#include "contracts/level/ILastLevelResultManager.hpp"
#include "framework/actions/ActionManager.hpp"
#include "game/states/InitializationState.hpp"
#include "stubs/IAnalyticManager.hpp"
#include "stubs/ICrownRushManager.hpp"
#include "stubs/IGameTutorialManager.hpp"
#include "stubs/IHillClimbLivesManager.hpp"
#include "stubs/IHillClimbManager.hpp"
#include "stubs/IKestruneTopScoresManager.hpp"
#include "stubs/ILivesManager.hpp"
#include "stubs/ITreasureChestManager.hpp"
#include "tests/scenarios/DriverSteps.hpp"

namespace hv::drive {
namespace {

using Journal = std::vector<std::string>;

struct Lives : map::ILivesManagerStub {
    explicit Lives(Journal& journal) : journal(journal) {}
    void AddLives(int count) override { journal.push_back("lives " + std::to_string(count)); }
    // Kept silent, unlike the hill climb's recount below: a recount of the map's lives leaves no
    // line, so the expected lists do not mention it.
    void RecalculateLivesCount() override {}
    Journal& journal;
};
struct HillClimbLives : events::IHillClimbLivesManagerStub {
    explicit HillClimbLives(Journal& journal) : journal(journal) {}
    void RecalculateLivesCount() override { journal.push_back("hill climb lives"); }
    Journal& journal;
};
struct HillClimb : events::IHillClimbManagerStub {
    explicit HillClimb(Journal& journal) : journal(journal) {}
    // A loss reported without the recover flag is written as "?", which no expected list contains,
    // so a wrong flag fails the test.
    void ReportLose(bool isRecover) override { journal.push_back(isRecover ? "hill climb lost" : "?"); }
    Journal& journal;
};
// Serves the managers whose ReportLose takes a level. The name given at construction starts each
// line and tells them apart, as in "crown rush lost 12".
template <class Stub>
struct Event : Stub {
    Event(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}
    void ReportLose(int level) override { journal.push_back(name + " lost " + std::to_string(level)); }
    Journal& journal;
    std::string name;
};
struct TopScores : Event<events::IKestruneTopScoresManagerStub> {
    using Event::Event;
    // Recorded because this manager is asked for its rewards in all three cases, as the last call
    // of the step.
    void TryUtilizeRewards() override { journal.push_back(name + " rewards"); }
};
struct Analytics : services::IAnalyticManagerStub {
    explicit Analytics(Journal& journal) : journal(journal) {}
    void LevelEnd(int level, services::LevelEndResult result) override {
        journal.push_back("end " + std::to_string(level) + " " + EnumName(result));
    }
    void LevelAttempt() override { journal.push_back("attempt"); }
    void HCLevelEnd(services::LevelEndResult result) override {
        journal.push_back("hill climb end " + EnumName(result));
    }
    Journal& journal;
};
struct Tutorials : tutorials::IGameTutorialManagerStub {
    explicit Tutorials(Journal& journal) : journal(journal) {}
    void RemoveTutorialFromComplete(int level) override {
        journal.push_back("tutorial again " + std::to_string(level));
    }
    Journal& journal;
};

/// Runs the chain's step for the last session alone, with the managers that it reports to.
Journal ProcessLastSession(const level::LevelResult& left) {
    Driver driver;
    const StartedGame game(driver, {.rest = Opening::Rest::None});
    // Declared ahead of the recorders, which hold it by reference and write to it.
    Journal journal;
    Lives lives(journal);
    HillClimbLives hillClimbLives(journal);
    HillClimb hillClimb(journal);
    TopScores topScores(journal, "golden ticket");
    Event<events::ICrownRushManagerStub> crownRush(journal, "crown rush");
    Event<events::ITreasureChestManagerStub> treasureChest(journal, "treasure chest");
    Analytics analytics(journal);
    Tutorials tutorials(journal);
    // The recorders must be mapped before the step is queued, or its reports would go to the
    // game's own managers and the journal would miss them.
    IInjector& injector = game.FindContext()->Injector();
    injector.Map<map::ILivesManager>().ToValue(lives);
    injector.Map<events::IHillClimbLivesManager>().ToValue(hillClimbLives);
    injector.Map<events::IHillClimbManager>().ToValue(hillClimb);
    injector.Map<events::IKestruneTopScoresManager>().ToValue(topScores);
    injector.Map<events::ICrownRushManager>().ToValue(crownRush);
    injector.Map<events::ITreasureChestManager>().ToValue(treasureChest);
    injector.Map<services::IAnalyticManager>().ToValue(analytics);
    injector.Map<tutorials::IGameTutorialManager>().ToValue(tutorials);
    // Taken by reference, so that the step reads the planted result and the check after it sees
    // what the step changed there.
    auto& result = game.Require<level::ILastLevelResultManager>().Result();
    result = left;

    // A zero-based position in the chain, 14. It has to move along when steps are added or removed
    // before it; at() throws if the chain is too short, but a shifted chain would run another
    // step.
    constexpr size_t LastSessionStep = size_t{2} * 7;
    // No frame is played between this line and the return, so the step has to make its reports
    // within this call.
    game.Require<ActionManager>().AddAction(game::InitializationState::Steps().at(LastSessionStep));
    EXPECT_FALSE(result.GameWasAbandoned) << "the result is settled";
    return journal;
}

// ElementsAre compares order as well as content: the life is taken before the events hear of the
// loss, and the rewards come last.
TEST(LastSession, ALevelAbandonedOnTheMapCostsOneLifeAndTellsEveryoneItWasClosed) {
    const Journal journal = ProcessLastSession({.Level = 12, .GameWasAbandoned = true});
    EXPECT_THAT(journal,
                testing::ElementsAre("tutorial again 0", "lives -1", "golden ticket lost 12", "crown rush lost 12",
                                     "treasure chest lost 12", "end 12 AppClose", "attempt", "golden ticket rewards"));
}

// Level 3 appears in no line, and the golden ticket, crown rush and treasure chest managers are
// not told of a loss.
TEST(LastSession, AnAbandonedHillClimbLevelCostsNoLifeOfTheMap) {
    const Journal journal = ProcessLastSession({.Level = 3, .IsLastGameHillClimb = true, .GameWasAbandoned = true});
    EXPECT_THAT(journal, testing::ElementsAre("hill climb end AppClose", "hill climb lives", "hill climb lost",
                                              "attempt", "golden ticket rewards"));
}

// The hill climb's lives are recounted and the golden ticket's rewards tried even when nothing was
// abandoned.
TEST(LastSession, ALevelThatEndedCostsNothing) {
    EXPECT_THAT(ProcessLastSession({.Level = 12}), testing::ElementsAre("hill climb lives", "golden ticket rewards"));
}

}  // namespace
}  // namespace hv::drive
