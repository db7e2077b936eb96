/*
 * Checks sprite lookup and preloading by the lines they leave in the log and on the console. The
 * first test asks for sprites that cannot be had and compares the kept errors, and the second sets
 * a level configuration and counts the names that the preload mentions. Each test opens its own
 * TestRun before it touches the shared service instances.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/config/LevelConfigService.hpp"
#include "engine/views/SpriteServices.hpp"
#include "framework/log/Log.hpp"
#include "framework/log/Loggers.hpp"
#include "platform/core/Console.hpp"
#include "platform/storage/Resources.hpp"
#include "tests/support/board/TestBoard.hpp"

namespace hv::engine {
namespace {

using namespace test;

/// The kept lines of one kind, in order.
std::vector<std::string> Kept(LogType type) {
    std::vector<std::string> lines;
    for (const LogData& entry : Log::Current()->Entries()) {
        if (entry.Type == type) lines.push_back(entry.Data);
    }
    return lines;
}

TEST(SpriteServices, AMissingRecordAndARecordWithoutItsPictureAreTwoErrorsAndNeitherIsKept) {
    const TestRun run;
    // The record is put under an upper-case key with a rect and no picture. The request for
    // "Broken" reaches it all the same, which is why its error speaks of the sprite and not of the
    // record.
    Resources::Put(ResourceKind::Sprite, std::string(SpriteServices::SPRITE_PATH) + "/BROKEN", R"({"rect":[0,0,4,4]})");
    SpriteServices& sprites = SpriteServices::Instance();
    for (int ask = 0; ask < 2; ++ask) {
        EXPECT_FALSE(sprites.GetSprite("Nowhere"));
        EXPECT_FALSE(sprites.GetSprite("Broken"));
    }
    // Two rounds over two names give four lines; a remembered miss would leave only the first two.
    EXPECT_THAT(Kept(LogType::Error),
                testing::ElementsAre("ScriptableObject of sprite Nowhere not found!", "Sprite Broken not found!",
                                     "ScriptableObject of sprite Nowhere not found!", "Sprite Broken not found!"))
        << "nothing is kept, so each request tries again";
}

// Cubes whose colour is drawn later name that colour's sprites once, with a line on the console, and the level's
// colours and the ordinary ones are asked for once each.
TEST(SpriteServices, APreloadNamesADrawnColourOnceWithItsConsoleLine) {
    const TestRun run;
    std::vector<std::string> console;
    // Listening must begin before SetConfig, since the lines are written during that call. The
    // vector is declared first and so outlives the subscription that refers to it.
    const Console::Subscription listening{[&](const ConsoleLine& line) { console.push_back(line.text); }};
    // Four cells of this level are drawn later, yet each count below is 1, so the names are
    // gathered without repeats before they are asked for.
    ASSERT_TRUE(LevelConfigService::Instance().SetConfig(
        std::make_shared<LevelConfig>(MakeLevel({"?R?", "R??"}, {.refill = "R"})), false));
    EXPECT_EQ(std::ranges::count(console, " v.color Rnd"), 1);
    const std::vector<std::string> missing = Kept(LogType::Warning);
    EXPECT_EQ(std::ranges::count(missing, "CellRnd"), 1) << "the drawn colour's cubes are asked for once";
    EXPECT_EQ(std::ranges::count(missing, "ColorCellRnd"), 1);
}

}  // namespace
}  // namespace hv::engine
