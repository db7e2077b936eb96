/*
 * Checks how LevelConfigHandler finds, keeps and refuses level files. LevelFiles stands in for
 * local data and logs each name it is asked for, found or not, so the order of reads shows which
 * copy was tried and when a kept level was used. The handler gets it by injection before a test
 * calls Get().
 */
#include <gmock/gmock.h>

#include <map>

#include "contracts/persistence/config/ConfigJson.hpp"
#include "engine/config/LevelConfig.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/log/DebugLogger.hpp"
#include "game/flows/LevelConfigHandler.hpp"
#include "platform/storage/Resources.hpp"
#include "tests/support/FakeLocalData.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::game {
namespace {

using level::Zirur2GameType;

/// Level files by name, counting each reading.
struct LevelFiles final : test::FakeLocalData {
    const persistence::AppData& AppData() const override { return appData; }
    std::string LoadData(const std::string& name, bool isEncrypted, bool isFromCDN) override {
        // Logged before the lookup, so a missing file leaves its trace too.
        reads.push_back(name);
        return FakeLocalData::LoadData(name, isEncrypted, isFromCDN);
    }

    persistence::AppData appData;
    std::vector<std::string> reads;
};

struct LevelConfigHandlerTest : testing::Test {
    LevelConfigHandlerTest() {
        const std::string level = Resources::Read(ResourceKind::Level, "QuickPlay/level_0").value_or("");
        // Level 5 exists for two types, while level 6 is cut off in the middle of its JSON and
        // cannot decode.
        files.files = {{"Json/level_5", level}, {"HillClimb/level_5", level}, {"Json/level_6", "{\"width\": "}};
        injector.Map<persistence::ILocalDataManager>().ToValue(files);
        injector.Inject(handler);
    }

    test::TestRun run;
    LevelFiles files;
    Injector injector;
    LevelConfigHandler handler;
};

TEST_F(LevelConfigHandlerTest, KeepsTheLastLevelForTheSameIndexAndType) {
    const auto first = handler.Get(5, Zirur2GameType::Normal);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(handler.Get(5, Zirur2GameType::Normal), first);
    // RoyalRush reads the same file name as Normal but does not share its kept level, hence the
    // second "Json/level_5".
    EXPECT_NE(handler.Get(5, Zirur2GameType::RoyalRush), nullptr);
    ASSERT_NE(handler.Get(5, Zirur2GameType::HillClimb), nullptr);
    // Debug levels are never taken from what is kept: two calls for the same index give the last
    // two reads.
    handler.Get(5, Zirur2GameType::Debug);
    handler.Get(5, Zirur2GameType::Debug);
    EXPECT_THAT(files.reads, testing::ElementsAre("Json/level_5", "Json/level_5", "HillClimb/level_5", "Json/level_5",
                                                  "Json/level_5"));
}

TEST_F(LevelConfigHandlerTest, ALevelIsReadAgainOnceTheResourcesChanged) {
    const auto first = handler.Get(5, Zirur2GameType::Normal);
    // The level's text does not change, so the second reading follows from the change to the
    // resources, not from new content.
    Resources::Put(ResourceKind::Level, "Json/level_5", files.files["Json/level_5"]);
    const auto second = handler.Get(5, Zirur2GameType::Normal);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(handler.Get(5, Zirur2GameType::Normal), second);
    EXPECT_THAT(files.reads, testing::ElementsAre("Json/level_5", "Json/level_5"));
}

TEST_F(LevelConfigHandlerTest, AMissingOrBrokenLevelGivesNothingAndIsReadAgain) {
    EXPECT_EQ(handler.Get(7, Zirur2GameType::Normal), nullptr);
    EXPECT_EQ(handler.Get(7, Zirur2GameType::Normal), nullptr);
    EXPECT_EQ(handler.Get(6, Zirur2GameType::Normal), nullptr);
    // A type outside the known ones gives nothing before any file is asked for, so level 5 is
    // absent from the reads below.
    EXPECT_EQ(handler.Get(5, static_cast<Zirur2GameType>(9)), nullptr);
    EXPECT_THAT(files.reads, testing::ElementsAre("Json/level_7", "QuickPlay/level_7", "Json/level_7",
                                                  "QuickPlay/level_7", "Json/level_6", "QuickPlay/level_6"));
}

TEST_F(LevelConfigHandlerTest, ADownloadThatDoesNotDecodeGivesWayToTheBuiltInCopyAndIsLogged) {
    DebugLogger::SetLoggerEnabled(true);
    const auto refusals = [] {
        const std::string& log = DebugLogger::GetFullLogs();
        int count = 0;
        // Searching on from one place past each match moves the scan forward, so every entry is
        // counted once.
        for (size_t at = log.find("Config deserialization error! "); at != log.npos;
             at = log.find("Config deserialization error! ", at + 1))
            ++count;
        return count;
    };
    // Earlier entries may already be in the log, so the test compares against this count instead
    // of expecting 1.
    const int before = refusals();
    files.builtIn["Json/level_11"] = files.files["Json/level_5"];
    files.files["Json/level_11"] = files.files["Json/level_5"].substr(0, 60);
    EXPECT_NE(handler.Get(11, Zirur2GameType::Normal), nullptr);
    EXPECT_EQ(refusals(), before + 1);
    files.builtIn["Json/level_11"] = "{";
    // Normal level 11 was just loaded and may be kept; asking for Debug forces a new reading of
    // both broken copies.
    EXPECT_EQ(handler.Get(11, Zirur2GameType::Debug), nullptr) << "no copy decodes";
}

TEST_F(LevelConfigHandlerTest, ALevelLargerThanTheLargestBoardIsRefusedBeforeItIsBuilt) {
    std::string row = "[null";
    // One cell is already in the row, so the loop adds 1,999 to reach 2,000; the rows are stacked
    // the same way below.
    for (int x = 1; x < 2000; ++x) row += ",null";
    row += "]";
    std::string matrix = "[" + row;
    for (int y = 1; y < 2000; ++y) matrix += "," + row;
    files.files["Json/level_9"] =
        R"({"FillElements": )" + matrix + R"(], "Moves": {"Basic": 5}, "Goals": [], "LevelOptions": {}})";
    // The pieces add up to 1 + 5 + 7 = 13 rows. The board is only one cell wide, so its height
    // alone must cause the refusal.
    files.files["Json/level_10"] = R"({"FillElements": [)" + std::string(R"([{}],)") + R"([{}],[{}],[{}],[{}],[{}],)" +
                                   R"([{}],[{}],[{}],[{}],[{}],[{}],[{}]], "Moves": {"Basic": 5}, "Goals": [],)" +
                                   R"( "LevelOptions": {"ColorOption": [{"percent": 100}]}})";
    EXPECT_EQ(handler.Get(9, Zirur2GameType::Normal), nullptr) << "2,000 by 2,000 cells";
    EXPECT_EQ(handler.Get(10, Zirur2GameType::Normal), nullptr) << "13 rows of one cell";
}

TEST_F(LevelConfigHandlerTest, TheFirstCityFallsBackOnTheQuickPlayRowUntilItsOwnFilesAreThere) {
    const std::string level = Resources::Read(ResourceKind::Level, "QuickPlay/level_0").value_or("");
    // Level 30 gets a QuickPlay file as well, so its refusal below shows the end of the range and
    // not a missing file.
    files.files["QuickPlay/level_8"] = files.files["QuickPlay/level_29"] = files.files["QuickPlay/level_30"] = level;
    EXPECT_NE(handler.Get(8, Zirur2GameType::Normal), nullptr);
    EXPECT_NE(handler.Get(29, Zirur2GameType::Normal), nullptr);
    EXPECT_EQ(handler.Get(30, Zirur2GameType::Normal), nullptr);
    // HillClimb has no such fallback: the reads end with its own name, though QuickPlay/level_8 is
    // there.
    EXPECT_EQ(handler.Get(8, Zirur2GameType::HillClimb), nullptr);
    EXPECT_THAT(files.reads, testing::ElementsAre("Json/level_8", "QuickPlay/level_8", "Json/level_29",
                                                  "QuickPlay/level_29", "Json/level_30", "HillClimb/level_8"));
}

}  // namespace
}  // namespace hv::game
