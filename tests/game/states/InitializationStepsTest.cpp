/*
 * Runs single steps of the start-up chain on a prepared map and checks what they repair or
 * complete. The fixture maps a map world and stub managers into a context, and Run hands one step
 * to that context's action manager. Steps are picked by number from the list that
 * InitializationState::Steps returns, where each action is followed by its log entry. The last
 * test pins down that layout, on which the numbering relies.
 */
#include <gtest/gtest.h>

#include "contracts/game/GenericActions.hpp"
#include "framework/actions/ActionManager.hpp"
#include "framework/context/Context.hpp"
#include "game/states/InitializationState.hpp"
#include "stubs/IHillClimbLivesManager.hpp"
#include "stubs/IKestruneTopScoresManager.hpp"
#include "stubs/ILastLevelResultManager.hpp"
#include "stubs/IPlayerManager.hpp"
#include "stubs/IPostcardManager.hpp"
#include "tests/map/MapWorld.hpp"

namespace hv::game {
namespace {

using map::MapPointStates;
using map::test::Episode;

/// A step of the start-up chain, by its number from 1.
ActionPtr Step(int number) { return InitializationState::Steps().at(2 * static_cast<size_t>(number - 1)); }

/// Amsterdam of 20 levels with an info point at level 5, Paris of 40 with one at level 2; the player has passed
/// Amsterdam and chosen Paris.
struct InitializationSteps : testing::Test {
    // Keeps what is written to it, so a test sees whether a step moved the player's level.
    struct Player final : services::IPlayerManagerStub {
        int Level() const override { return level; }
        void SetLevel(int value) override { level = value; }
        int level = 0;
    };
    struct Results final : level::ILastLevelResultManagerStub {
        level::LevelResult& Result() override { return result; }
        level::LevelResult result;
    };
    struct HillClimbLives final : events::IHillClimbLivesManagerStub {
        void RecalculateLivesCount() override {}
    };
    struct TopScores final : events::IKestruneTopScoresManagerStub {
        void TryUtilizeRewards() override { ++utilized; }
        int utilized = 0;
    };
    struct Postcards final : rewards::IPostcardManagerStub {
        std::vector<rewards::PostcardCollectionMeta> CollectionsMeta() const override { return meta; }
        std::vector<rewards::PostcardCollectionProgress> CollectionsProgress() const override { return progress; }
        // Notes only which info points were reported and in what order. The progress list stays as
        // it was, so a later run of the step reports the same postcard again.
        void ReportPostcardProgressState(const std::string& infoPointId, rewards::PostcardStates) override {
            opened.push_back(infoPointId);
        }
        std::vector<rewards::PostcardCollectionMeta> meta;
        std::vector<rewards::PostcardCollectionProgress> progress;
        std::vector<std::string> opened;
    };

    // Builds the state left by an interrupted opening: all 20 levels of Amsterdam won and Paris
    // selected, but not opened. Levels count from 0, so the player's 20 means that levels 0 to 19
    // are done and the next is the first of Paris.
    InitializationSteps() : world({Episode("Amsterdam", 1, 20, {5}), Episode("Paris", 2, 40, {2})}) {
        world.progress.CheckEmbeddedEpisodes();
        world.OpenFirstPointOfNewest();
        for (int level = 0; level < 20; ++level) world.Win();
        world.progress.SetSelectedEpisodeId("Paris");
        player.level = 20;

        root.Install(TypeOf<ExtendedActionManager>());
        root.Initialize();
        IInjector& injector = root.Injector();
        injector.Map<map::IMapProgressManager>().ToValue(world.progress);
        injector.Map<services::IPlayerManager>().ToValue(player);
        injector.Map<level::ILastLevelResultManager>().ToValue(results);
        injector.Map<events::IHillClimbLivesManager>().ToValue(hillClimbLives);
        injector.Map<events::IKestruneTopScoresManager>().ToValue(topScores);
        injector.Map<rewards::IPostcardManager>().ToValue(postcards);
    }
    // The tests check the results as soon as this returns, so it suits only steps that finish
    // without a frame passing.
    void Run(int step) { root.Require<ExtendedActionManager>().AddAction(Step(step)); }

    map::test::ProgressWorld world;
    Player player;
    Results results;
    HillClimbLives hillClimbLives;
    TopScores topScores;
    Postcards postcards;
    Context root;
};

TEST_F(InitializationSteps, AnEpisodeOpeningCutShortIsFinishedAtTheNextStart) {
    Run(8);
    const auto paris = world.progress.GetEpisodeById("Paris");
    // Stops the test here if Paris is missing, since its points are read next.
    ASSERT_TRUE(paris);
    EXPECT_EQ(paris->Points.front().State, MapPointStates::Opened);
    // Amsterdam takes the indexes 0 to 19, so Paris starts at 20 on the whole map.
    EXPECT_EQ(paris->Points.front().LevelIndex, 20);
    // The selection is used up by the opening, which leaves the second run below with nothing to
    // open.
    EXPECT_EQ(world.progress.SelectedEpisodeId(), "");
    EXPECT_EQ(player.level, 20);
    EXPECT_EQ(topScores.utilized, 1) << "a finished league's rewards are collected at every start";

    Run(8);
    EXPECT_EQ(world.progress.Episodes().size(), 2u) << "nothing is opened twice";
}

TEST_F(InitializationSteps, TwoRecordsOfOneEpisodeBecomeOneBeforeTheMap) {
    world.progress.OpenEpisode("Paris");
    // A copy of the save, so the duplicate enters the map only through ApplySaveDTO.
    map::MapProgressSaveDTO save = *world.progress.GetSaveDTO().As<map::MapProgressSaveDTO>();
    save.Episodes.push_back(save.Episodes.back());
    // The two records differ in their OpenIndex, so they can't be merged merely for being
    // identical.
    save.Episodes.back().OpenIndex = 3;
    world.progress.ApplySaveDTO(save);

    Run(13);
    EXPECT_EQ(world.progress.Episodes().size(), 2u);
    // The merge must not lose the opened point along with the surplus record.
    EXPECT_TRUE(world.progress.MaxOpenedPoint()) << "the player has a level to play";
}

TEST_F(InitializationSteps, APostcardLeftFarBehindOpensByItsPointsLevelOnTheWholeMap) {
    Run(8);  // Paris's info point opens at its level 2, which is level 22 of the map.
    postcards.meta = {
        {.Id = "C1", .EpisodeId = "Amsterdam", .Postcards = {{.Id = "P1", .InfoPointId = "Amsterdam_info5"}}},
        {.Id = "C2", .EpisodeId = "Paris", .Postcards = {{.Id = "P2", .InfoPointId = "Paris_info2"}}}};
    // Both postcards are in the progress with just their ids, no state being set.
    postcards.progress = {{.Id = "C1", .Postcards = {{.Id = "P1"}}}, {.Id = "C2", .Postcards = {{.Id = "P2"}}}};

    player.level = 21;  // The visible level 22: far past Amsterdam's point, not yet three past Paris's.
    Run(14);
    EXPECT_EQ(postcards.opened, (std::vector<std::string>{"Amsterdam_info5"}));

    postcards.opened.clear();
    // The visible level 26, four past Paris's point at 22, so both postcards are now due.
    player.level = 25;
    Run(14);
    EXPECT_EQ(postcards.opened, (std::vector<std::string>{"Amsterdam_info5", "Paris_info2"}));
}

TEST(InitializationState, RunsTwentyFourStepsEachWithItsLabel) {
    const std::vector<ActionPtr> chain = InitializationState::Steps();
    // Twenty-four pairs: the actions stand at the even indexes and their log entries at the odd
    // ones. The assertion guards the fixed indexes used below.
    ASSERT_EQ(chain.size(), 48u);
    std::vector<std::string> labels;
    for (size_t at = 1; at < chain.size(); at += 2)
        labels.push_back(dynamic_cast<const LogAction&>(*chain[at]).LogText);
    EXPECT_EQ(labels.front(), "InitEngineAction completed");
    // Labels count from 0, so this is the twelfth step, whose log entry is at index 23 of the
    // chain.
    EXPECT_EQ(labels[11], "Bundles load completed");
    // The map starts before the last two steps.
    EXPECT_EQ(labels[21], "SwitchGameStateAction completed");
    // Step 22 stands at 2 * (22 - 1) = 42, directly before the label checked above.
    EXPECT_NE(dynamic_cast<const SwitchGameStateAction*>(chain[42].get()), nullptr);
    EXPECT_EQ(labels.back(), "SendAnalyticsLifeAskAvailableAction completed");
}

}  // namespace
}  // namespace hv::game
