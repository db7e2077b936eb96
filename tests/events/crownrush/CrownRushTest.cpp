/*
 * Drives a KestruneCrownRushManager against stubbed neighbours and a canned server answer, and
 * checks how wins and losses move its level. The fixture serves the answer, sets the
 * configuration, asks for activity and lets a pass go by, so a test begins with a running event at
 * level 0. Tests then report wins and losses straight to the manager and read back its level, its
 * boosters and the last level posted. What kind of win is reported depends on shared fields of the
 * last-level stub and the Hill Climb neighbour, which a test sets before the report.
 */
#include <gtest/gtest.h>

#include "contracts/events/ManagerHelper.hpp"
#include "events/crownrush/KestruneCrownRushManager.hpp"
#include "stubs/ILastLevelResultManager.hpp"
#include "tests/events/WeeklyWorld.hpp"

namespace hv::events {
namespace {

using namespace fakes;
using economy::GeneralItemId;

struct LastLevel : level::ILastLevelResultManagerStub {
    using Contract = level::ILastLevelResultManager;
    // Hands out a reference to the public field, so a test can change the game mode between two
    // reports.
    level::LevelResult& Result() override { return result; }
    int FirstCompletionAttempts() const override { return firstCompletionAttempts; }
    level::LevelResult result;
    // Zero lets a win count; a test sets 2 to make the same win a replay.
    int firstCompletionAttempts = 0;
};

// Three crown levels with one list each: level 3 takes the third list, which holds three boosters.
// The player's level 20 in the fixture lies well above StartLevel 5.
persistence::CrownRushJson Crowns() {
    persistence::CrownRushJson config{.Enabled = true, .StartLevel = 5};
    config.AllLevels = {
        {{{GeneralItemId::LineBooster, 1}}},
        {{{GeneralItemId::LineBooster, 1}, {GeneralItemId::BombBooster, 1}}},
        {{{GeneralItemId::LineBooster, 1}, {GeneralItemId::BombBooster, 1}, {GeneralItemId::ColorBombBooster, 1}}}};
    return config;
}

struct CrownRush : Weekly {
    CrownRush() {
        Link(lastLevel);
        player->level = 20;
        // The answer has to be in place before RequestActivity asks for it. Its 86400 is the span
        // the last test steps over to find the event ended.
        Serve("reward/crownrush/get", R"({"cr": {"crl": 0, "t": 86400, "w": 52, "r": [1, 7]}})");
        context->Injector().Map<ICrownRushManager>().ToValue(crown);
        Join(crown);
        crown.SetConfig(Crowns());
        crown.Init();
        crown.RequestActivity();
        Pass();
    }
    // Reads the number that follows the key in the last body sent. The key with its quotes and
    // colon is six characters, hence at + 6, and stoi stops at the first character that is no
    // digit. A missing key gives -1, which cannot be confused with a sent level 0.
    int SentLevel() const {
        const std::string body = network->LastBody("reward/crownrush/userlevel/set");
        const size_t at = body.find(R"("crl":)");
        return at == std::string::npos ? -1 : std::stoi(body.substr(at + 6));
    }
    std::shared_ptr<LastLevel> lastLevel = std::make_shared<LastLevel>();
    KestruneCrownRushManager crown;
};

TEST_F(CrownRush, FirstCompletionsClimbToThreeReplaysChangeNothingAndALossDropsToZero) {
    ASSERT_TRUE(crown.IsActive());
    // Four wins for three crown levels: the fourth must leave the level at 3.
    for (int level = 1; level <= 4; ++level) {
        crown.ReportWin(level);
        Pass();
    }
    EXPECT_EQ(crown.CurrentLevel(), 3);
    EXPECT_EQ(SentLevel(), 3);
    EXPECT_EQ(crown.BoostersToSpawn().size(), 3u) << "the third list";
    const size_t sent = network->posts.size();
    crown.ReportWin(5);
    Pass();
    EXPECT_EQ(network->posts.size(), sent) << "at the top a win sends nothing";

    crown.ReportLose(6);
    Pass();
    EXPECT_EQ(crown.CurrentLevel(), 0);
    EXPECT_EQ(crown.PreviousLevel(), 3);
    EXPECT_EQ(SentLevel(), 0);
    EXPECT_TRUE(crown.BoostersToSpawn().empty());

    // Each obstacle is undone before the next is set. One left in place would also block the win
    // on level 8, which has to count.
    lastLevel->firstCompletionAttempts = 2;
    crown.ReportWin(3);
    EXPECT_EQ(crown.CurrentLevel(), 0) << "a replay";
    lastLevel->firstCompletionAttempts = 0;
    lastLevel->result.LastGameMode = level::Zirur2GameType::RoyalRush;
    crown.ReportWin(500);
    EXPECT_EQ(crown.CurrentLevel(), 0) << "a royal rush step replays a level of the map";
    lastLevel->result.LastGameMode = level::Zirur2GameType::Normal;
    hillClimb->isHillClimb = true;
    crown.ReportWin(7);
    crown.ReportLose(7);
    EXPECT_EQ(crown.CurrentLevel(), 0) << "Hill Climb counts for nothing";
    hillClimb->isHillClimb = false;
    crown.ReportWin(8);
    EXPECT_EQ(crown.CurrentLevel(), 1);
    crown.ReportVisualizeProgress();
    EXPECT_EQ(crown.PreviousLevel(), 1);
}

TEST_F(CrownRush, ALevelFromOutsideIsKeptToTheLevelsThatExist) {
    // Level 9 lies above the top crown level and comes back as 3; the -4 below is raised to 0 in
    // the same way.
    crown.ApplyServerSaveDTO(persistence::CrownRushDTO{.CrownRushLevel = 9, .CrownRushExpTime = 600, .WeekNumber = 52},
                             false);
    EXPECT_EQ(crown.CurrentLevel(), 3);
    EXPECT_EQ(crown.BoostersToSpawn().size(), 3u);
    CrownRushSaveDTO save;
    save.Level = -4;
    save.ExpireTimeStamp = ManagerHelper::Now() + 60;
    crown.ApplySaveDTO(save);
    EXPECT_EQ(crown.CurrentLevel(), 0);
    EXPECT_EQ(crown.PreviousLevel(), 0);

    persistence::CrownRushJson short_ = Crowns();
    short_.AllLevels.resize(1);
    crown.SetConfig(short_);
    // Level 2 needs the second list, but only one is left, so the answer must be an empty set and
    // not a read past the end.
    crown.ApplyServerSaveDTO(persistence::CrownRushDTO{.CrownRushLevel = 2, .CrownRushExpTime = 600, .WeekNumber = 52},
                             false);
    EXPECT_TRUE(crown.BoostersToSpawn().empty()) << "a crown level without an entry puts nothing on the board";
}

TEST_F(CrownRush, WithoutAConfigurationOrCrownLevelsTheEventIsUnavailable) {
    persistence::CrownRushJson noLevels = Crowns();
    noLevels.AllLevels.clear();
    crown.SetConfig(noLevels);
    EXPECT_FALSE(crown.IsAvailable());
    EXPECT_FALSE(crown.IsActive());
    // The event was running before the configuration changed, so an empty level list alone must
    // stop wins from counting.
    crown.ReportWin(1);
    EXPECT_EQ(crown.CurrentLevel(), 0);
    EXPECT_TRUE(crown.BoostersToSpawn().empty());
    EXPECT_FALSE(KestruneCrownRushManager().IsAvailable()) << "no configuration";
}

TEST_F(CrownRush, AnEventThatIsOverCountsNothingAndTheLocalSaveShowsNoChange) {
    crown.ReportWin(1);
    const persistence::SaveRecord saved = crown.GetSaveDTO();
    // This manager gets no Init and no RequestActivity, so its level can come from the save alone.
    KestruneCrownRushManager restarted;
    Join(restarted);
    restarted.SetConfig(Crowns());
    restarted.ApplySaveDTO(saved);
    EXPECT_EQ(restarted.CurrentLevel(), 1);
    EXPECT_EQ(restarted.PreviousLevel(), 1) << "the window shows no change after a restart";
    run.Step(86400);
    Pass();
    crown.ReportWin(2);
    EXPECT_EQ(crown.CurrentLevel(), 1) << "over";
    EXPECT_FALSE(crown.IsActive());
}

}  // namespace
}  // namespace hv::events
