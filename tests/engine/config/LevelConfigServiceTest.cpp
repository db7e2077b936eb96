/*
 * Checks how the level service takes in a level, from text, from an object or from a file, and
 * what the rest of the engine then reads from it. A load either succeeds and reaches
 * LevelControllerService, or logs an error and leaves the earlier level in force. Both services
 * are reached through Instance(), so the tests look at the effect of a load in the controller.
 * Files in the older format are converted on the way in, and a converted level is played for one
 * move.
 */
#include <gmock/gmock.h>

#include "engine/config/LevelConfigService.hpp"
#include "engine/config/legacy/LevelConfigConverter.hpp"
#include "engine/session/LevelControllerService.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Resources.hpp"
#include "tests/support/board/TestBoard.hpp"

namespace hv::engine {
namespace {

using namespace test;

// The literals are joined by the compiler, so HALVANE_TEST_DATA has to be a string literal itself.
constexpr const char* OlderLevel = HALVANE_TEST_DATA "/older-level.json";

TEST(LevelConfigService, AFailedLoadLogsOneLineAndChangesNothing) {
    const TestRun run;
    LevelConfigService& service = LevelConfigService::Instance();
    const ExpectLoggedError errors("Error! ");

    EXPECT_FALSE(service.SetConfig(nullptr, true));
    EXPECT_FALSE(service.IsLoaded());
    EXPECT_THROW(service.GetMoves(), ServiceNotInitializedException);

    ASSERT_TRUE(service.Load(MakeLevel({"RR"}, {.moves = 7}).Write(), false, false));
    // Listening starts after the good load, so a single event heard here would come from one of
    // the failing calls.
    const Heard setUps(LevelControllerService::Instance().OnEditCountMoves);
    EXPECT_FALSE(service.Load("{", false, true));
    EXPECT_FALSE(service.SetConfig(std::make_shared<LevelConfig>(MakeLevel({"EndGoals"})), true));

    // One error for each refused call: the null level, the broken text and the level with EndGoals
    // on the board.
    EXPECT_EQ(errors.Count(), 3);
    EXPECT_EQ(setUps.Count(), 0);
    EXPECT_EQ(service.GetMoves().Basic, 7);
}

TEST(LevelConfigService, TheIndexSwitchesTheOptionsThatAreRead) {
    const TestRun run;
    LevelConfigService& service = LevelConfigService::Instance();
    auto level = std::make_shared<LevelConfig>(MakeLevel({"Wall>Cage>R Ivy>Wall"}));
    level->LevelOptions.Ability = 10;
    level->LevelOptions.AlternativeAbility = {20, 30};
    ASSERT_TRUE(service.SetConfig(level, false));

    // Index 0 is the level's own set and index n the alternative n - 1, so 2 reads the 30.
    LevelConfigService::SetConfigIndex(2);
    EXPECT_EQ(service.GetLevelAbilityTargetPoints(), 30);
    LevelConfigService::SetConfigIndex(0);
    EXPECT_EQ(service.GetLevelAbilityTargetPoints(), 10);
    // Elements are counted down the whole chain: one wall stands first in its cell, the other
    // beneath the ivy.
    EXPECT_EQ(service.ElementsCount(ElementTypes::Wall), 2);
}

TEST(LevelConfigService, NamesTheSpriteOfAnElementByItsTypeAndColour) {
    EXPECT_EQ(LevelConfigService::GenerateResourceIdFromElement(Element::Of(ElementTypes::Bomb)), "bomb");
    EXPECT_EQ(LevelConfigService::GenerateResourceIdFromElement(Element::Of(ElementTypes::Cell, ElementColors::Red)),
              "cellred");
}

TEST(LevelConfigService, ReadsBuiltInLevelsAsTheyAreAndConvertsFiles) {
    const TestRun run;
    LevelConfigService& service = LevelConfigService::Instance();
    Resources::Put(ResourceKind::Level, "Trial/level_4", MakeLevel({"RR"}, {.moves = 9}).Write());

    // The name is put together from directory and number, "Trial/" and 4 giving "Trial/level_4".
    // The streaming assets call below gets the whole path instead.
    ASSERT_TRUE(service.LoadFileAtWindow(4, "Trial/", DirectoryLoad::Resources));
    EXPECT_EQ(LevelControllerService::Instance().CountMove(), 9);
    ASSERT_TRUE(service.LoadFileAtWindow(0, OlderLevel, DirectoryLoad::StreamingAssets));
    EXPECT_EQ(LevelControllerService::Instance().CountMove(), 25);
}

TEST(OlderFormat, AConvertedLevelPlays) {
    TestRun run;
    tools::HeadlessBoard board(run, LevelConfig::Read(LevelConfigConverter::Convert(files::Read(OlderLevel))));
    board.Click({1, 8});
    board.Settle();
    // The sample starts with 25 moves, and the click spends one.
    EXPECT_EQ(TestBoard::Events().CountMove(), 24);
    EXPECT_GE(TestBoard::Events().CountStars(), 40);
}

}  // namespace
}  // namespace hv::engine
