/*
 * Checks the built-in configuration resources and the JSON form of stored records. The first test
 * reads the resources strictly and compares them with constants and expected counts. The second
 * sends JSON through RoundTrip and expects the identical text back, which fixes member names,
 * their order and the way numbers and dates are written. Renaming or reordering a record's members
 * therefore shows up here.
 */
#include <gmock/gmock.h>

#include <array>

#include "contracts/persistence/config/ConfigJson.hpp"
#include "contracts/persistence/config/EarlierSaveRecords.hpp"
#include "contracts/persistence/config/LevelConfigVO.hpp"
#include "contracts/persistence/config/RewardConfigs.hpp"
#include "contracts/persistence/constants/ProjectSettingsConstants.hpp"
#include "platform/storage/Resources.hpp"
#include "tests/contracts/persistence/RoundTrip.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::test {
namespace {

using namespace persistence;
using testing::ElementsAre;

/// A misspelt member would silently be a zero in the game.
template <class T>
T ReadStrictly(const char* name) {
    // When the resource is missing, its name is passed on as a plain string value, so an empty
    // result is never dereferenced and the strict read gets something that is not a record.
    const auto json = Resources::ReadJson(ResourceKind::Config, name);
    return FromValue<T>(json ? *json : Value(name), {.strict = true});
}

TEST(BuiltInConfigs, AreWhatTheirReadersNeed) {
    const TestRun run;
    const auto config = ReadStrictly<ConfigJson>("Config");
    EXPECT_GT(config.singleLifeTimeRegeneration, TimeSpan());
    using namespace ProjectSettingsConstants;
    // The four values stand both in the resource and in the constants, so a change to one needs
    // the same change to the other. The extra parentheses keep the commas inside the braces from
    // splitting the macro's arguments.
    EXPECT_THAT((std::array{config.eraserTutorial, config.boxOfSodaTutorial, config.colorMagnetTutorial,
                            config.rollingPinTutorial}),
                ElementsAre(ERASER_OPEN, BOX_OF_SODA_OPEN, COLOR_MAGNET_OPEN, ROLLING_PIN_OPEN));

    EXPECT_EQ(ReadStrictly<StarChestsJson>("StarChests").AllChests.size(), 15u);
    EXPECT_EQ(ReadStrictly<CrownRushJson>("CrownRush").AllLevels.size(), 3u);
    EXPECT_EQ(ReadStrictly<TreasureChestJson>("TreasureChest").ChestsVO.size(), 3u);
}

TEST(EarlierRecords, KeepTheirNamesThroughJson) {
    // Each RoundTrip instance has the same signature whatever its record type, so function
    // pointers let unrelated records share one table.
    const struct {
        std::string (*roundTrip)(std::string_view);
        std::string_view json;
    } cases[] = {
        {RoundTrip<EpisodeSaveData>,
         R"({"levelCount":40,"levelItemList":[{"level":3,"score":900,"stars":2,"moves":11,"attempts":4,)"
         R"("firstCompletionAttemps":2,"starsToAdd":1}]})"},
        {RoundTrip<Failed>, R"({"numLevel":7,"count":3,"isQuickTipShow":true,"isUsedBooster":false})"},
        {RoundTrip<InfinityBoosterVO>, R"({"booster":5,"unlimitedBoosterEnding":"2020-09-13T12:26:40"})"},
        {RoundTrip<Item>, R"({"key":"sound","value":"off"})"},
        {RoundTrip<TutorialJson>, R"({"tutorial":[{"Level":12,"Complete":true}]})"},
        {RoundTrip<TutorialVO>, R"({"Episode":"Amsterdam","Level":4,"Complete":false})"},
        {RoundTrip<LevelNameVO>, R"({"e":2,"l":7})"},
    };
    for (const auto& [roundTrip, json] : cases) EXPECT_EQ(roundTrip(json), json);

    // This record is checked in parts: the level name must be written under "ln" with its own
    // short names, while the steps just have to survive the trip, whatever name they are written
    // under.
    LevelConfigVO level;
    level.levelName = {.episode = 2, .level = 7};
    level.steps = 25;
    const std::string written = ToJson(level);
    EXPECT_EQ(Value::ParseJson(written)["ln"].ToJson(), R"({"e":2,"l":7})");
    const auto read = FromJson<LevelConfigVO>(written);
    EXPECT_EQ(std::pair(read.levelName.level, read.steps), std::pair(7, 25));
}

}  // namespace
}  // namespace hv::test
