#include "contracts/map/MapPointUtil.hpp"
#include "contracts/persistence/config/EarlierSaveRecords.hpp"
#include "contracts/persistence/config/LevelConfigVO.hpp"
#include "contracts/persistence/config/RewardConfigs.hpp"
#include "contracts/persistence/config/ShopConfigs.hpp"
#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "contracts/persistence/constants/ProjectSettingsConstants.hpp"
#include "contracts/persistence/wire/TopScoresLeagueRecords.hpp"
#include "persistence/localdata/CDNManager.hpp"
#include "persistence/save/SaveFormat.hpp"
#include "platform/core/Settings.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Resources.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "tests/persistence/Install.hpp"
#include "tests/support/platform/TestFiles.hpp"

namespace hv::test {
namespace {

using testing::ElementsAre;

std::string Downloaded(const std::string& name) { return LocalPathConstants::JSON() + "/" + name; }

TEST(LocalData, ADownloadedConfigOverridesTheBuiltInOneUnlessItIsBroken) {
    Install game;
    const auto file = Folders::Persistent() / "CDN" / AppInfo::Version() / "Config.json";
    files::Write(file, R"({"MAXLIVES": 9})");
    game.localData.EarlyInit();
    EXPECT_EQ(game.localData.Config().maxLives, 9);
    EXPECT_FALSE(game.localData.Config().rateUs);

    files::Write(file, R"({"maxLives": 9, "rateUs": )");
    game.localData.EarlyInit();
    EXPECT_EQ(game.localData.Config().maxLives, 5);
    EXPECT_EQ(Install::Logged("Cannot load override config for Config | Missing file | using fallback instead"), 1);

    EXPECT_FALSE(game.localData.GetConfigOverridenByCDN<AppData>("Absent"));
    EXPECT_EQ(Install::Logged("Cannot load embedded config for Absent | Missing file"), 1);
}

TEST(LocalData, NamesCannotLeaveTheDataFolders) {
    Install game;
    const std::string secret = Folders::Persistent() / "secret";
    game.localData.SaveData(secret, "1");
    EXPECT_EQ(game.localData.LoadData(secret, /*fullpath=*/true), "1");

    const ExpectLoggedError refusal("leaves the data folder");
    EXPECT_EQ(game.localData.LoadData("../../secret"), "");
    EXPECT_EQ(game.localData.LoadData(secret), "");
    EXPECT_EQ(refusal.Count(), 2);
}

TEST(LocalData, AFailedWriteKeepsTheFileAndSaysDiskFull) {
    Install game;
    std::vector<std::string> signals;
    game.localData.OnFileSaveErrorSignal.Add([&](const std::string& text) { signals.push_back(text); });
    std::vector<bool> written;
    const auto tell = [&](bool isWritten) { written.push_back(isWritten); };
    game.localData.SaveData(Downloaded("a.json.old"), "old", false, tell);
    EXPECT_FALSE(game.localData.SaveData(Downloaded("a.json.old"), "", false, tell));
    {
        const ExpectLoggedError error("Cannot write");
        const FullDisk fullDisk;
        game.localData.SaveData(Downloaded("a.json.old"), std::string(100, 'x'), false, tell);
        game.localData.SaveBinaryData(Downloaded("b"), std::string(100, 'x'));
        EXPECT_THAT(signals, ElementsAre()) << "a write's failure is told in a later frame";
        game.run.Step();
    }
    EXPECT_EQ(files::Read(Downloaded("a.json.old")), "old");
    EXPECT_THAT(signals, ElementsAre("Disk full", "Disk full"));
    EXPECT_THAT(written, ElementsAre(true, false)) << "nothing for the empty text, which was not handed over";
}

TEST(LocalData, ARemovalThatFailsIsLogged) {
    Install game;
    // A privileged user may remove anything but a folder that is not empty.
    files::Write(Downloaded("kept.json/inside"), "1");
    const ExpectLoggedError error(Downloaded("kept.json"));
    game.localData.DeleteFile(Downloaded("kept.json"));
    game.localData.DeleteFile(Downloaded("absent"));
    game.run.Step();
    EXPECT_EQ(error.Count(), 1);
    EXPECT_TRUE(files::Exists(Downloaded("kept.json/inside")));
}

TEST(LocalData, TheWipeSparesProgressAndMarksThisVersion) {
    Install game;
    Settings::Set("version", "1.10");
    game.localData.DeleteAllFilesLoadedFromCDN();
    EXPECT_FALSE(game.prefs.IsResetCDNData()) << "there was no folder";

    for (const char* name : {"Config.json", "Json/level_1.json", "x.dat", "MyOffline.json", "notes.txt"})
        files::Write(Downloaded(name), "1");
    game.localData.DeleteAllFilesLoadedFromCDN();
    EXPECT_THAT(files::List(LocalPathConstants::JSON(), "*", files::Depth::AllFolders),
                ElementsAre(Downloaded("MyOffline.json"), Downloaded("notes.txt")));
    for (const auto& [version, isMarked] : {std::pair{"1.10", true}, {"1.1", true}, {"1.2", false}}) {
        Settings::Set("version", version);
        EXPECT_EQ(game.prefs.IsResetCDNData(), isMarked) << version;
    }
    StoredSettings::SetInt("StoreUpdate", 2);
    EXPECT_FALSE(game.prefs.IsNeedUpdateApp());
}

TEST(LocalData, TheProgressOfAnEarlierVersionIsReadAndSetAside) {
    Install game;
    const std::string path = Folders::Persistent() / "PlayerProgress";
    files::Write(path + ".json", "fP7Z+MwPAYjfMSh2UiVBVA==");
    EXPECT_EQ(game.localData.LoadData(path, true, /*useEncryption=*/true), R"({"level":12})");
    EXPECT_EQ(game.crypto.Decrypt("AAAA"), "");

    game.localData.RenameProgress();
    game.localData.SaveData(path, "a second one", /*useEncryption=*/true);
    game.localData.RenameProgress();
    EXPECT_FALSE(files::Exists(path + ".json"));
    EXPECT_EQ(files::Read(path + ".jsonLegacy"), "fP7Z+MwPAYjfMSh2UiVBVA==");
}

TEST(LocalData, ABinaryFileGivesOnlyTheRecordThatItHolds) {
    Install game;
    const RewardItem coins{economy::GeneralItemId::Coin, 50};
    const std::string bytes = SaveFormat::WriteRecord(coins);
    EXPECT_EQ(game.localData.DeserializeBinary<RewardItem>(bytes), coins);
    EXPECT_FALSE(game.localData.DeserializeBinary<AppData>(bytes));
    EXPECT_FALSE(game.localData.DeserializeBinary<RewardItem>(ToValue(SaveRecord(coins)).ToCbor()));
}

TEST(ContentState, TheManifestOutranksTheSaveAndTheFallbackFillsIn) {
    Install game;
    CDNManager content;
    game.injector.Inject(content);
    for (const auto& [manifest, revision] : {std::pair{R"({"RevisionNumber": 9})", 9}, {"{}", 1}}) {
        files::Write(Downloaded("manifest.json"), manifest);
        content.ApplySaveDTO(CDNSaveDTO{.CDNRevision = 7});
        content.EarlyInit();
        content.Init();
        EXPECT_EQ(content.CDNRevision, revision);
    }
    for (int i = 0; i < 2; ++i) content.AddEventToResetCache({EventType::TopScores, "17"});
    EXPECT_EQ(content.ResetEventCaches().size(), 1u);
    EXPECT_FALSE(content.NeedResetEventCache(EventType::TopScores, "18"));
}

/// A misspelt member would silently be a zero in the game.
template <class T>
T ReadStrictly(const char* name) {
    const auto json = Resources::ReadJson(ResourceKind::Config, name);
    return FromValue<T>(json ? *json : Value(name), {.strict = true});
}

TEST(BuiltInConfigs, AreWhatTheirReadersNeed) {
    const TestRun run;
    const auto config = ReadStrictly<ConfigJson>("Config");
    EXPECT_GT(config.singleLifeTimeRegeneration, TimeSpan());
    using namespace ProjectSettingsConstants;
    EXPECT_THAT((std::array{config.eraserTutorial, config.boxOfSodaTutorial, config.colorMagnetTutorial,
                            config.rollingPinTutorial}),
                ElementsAre(ERASER_OPEN, BOX_OF_SODA_OPEN, COLOR_MAGNET_OPEN, ROLLING_PIN_OPEN));

    EXPECT_EQ(ReadStrictly<StarChestsJson>("StarChests").AllChests.size(), 15u);
    EXPECT_EQ(ReadStrictly<CrownRushJson>("CrownRush").AllLevels.size(), 3u);
    EXPECT_EQ(ReadStrictly<TreasureChestJson>("TreasureChest").ChestsVO.size(), 3u);
    for (const ShopItemVO& item : ReadStrictly<std::vector<ShopItemVO>>("ShopData")) EXPECT_GT(item.cost, 0) << item.id;
    std::set<std::string> ids;
    for (const auto& product : ReadStrictly<BankProductConfig>("BankProductConfig").BankProductList)
        EXPECT_TRUE(ids.insert(product.id).second) << product.id;
}

TEST(WireRecords, KeepTheirShortNamesAndNulls) {
    EXPECT_EQ(ToJson(CompleteLevelRequestDTO{{{"me"}}, {{.LevelNumber = 3}}}),
              R"({"id":"me","did":-1,"i":null,"cmpl":[{"ep":0,"ln":3,"bscr":0,"stc":0,"att":0,"fatt":0,"mk":null}]})");
    const auto response = FromJson<ResponseDTOBase>(R"({"s": 3, "unknown": 1})");
    EXPECT_TRUE(response.IsFailure() && !response.Message);

    EXPECT_EQ(AdDTO().ViewsCount.size(), 3u);
    EXPECT_EQ(ToJson(FromJson<AdDTO>(R"({"providerViewsCount": [{"id": 1, "count": 4}]})").ViewsCount),
              R"([{"id":1,"count":4}])");
}

template <class Record>
std::string RoundTrip(std::string_view json) {
    return ToJson(FromJson<Record>(json));
}

TEST(EarlierRecords, KeepTheirNamesThroughJson) {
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

    LevelConfigVO level;
    level.levelName = {.episode = 2, .level = 7};
    level.steps = 25;
    const std::string written = ToJson(level);
    EXPECT_EQ(Value::ParseJson(written)["ln"].ToJson(), R"({"e":2,"l":7})");
    const auto read = FromJson<LevelConfigVO>(written);
    EXPECT_EQ(std::pair(read.levelName.level, read.steps), std::pair(7, 25));
}

TEST(TopScoresLeagueRecords, KeepTheirShortNamesThroughJson) {
    const struct {
        std::string (*roundTrip)(std::string_view);
        std::string_view json;
    } cases[] = {
        {RoundTrip<TopScoresGetProgressResponse>, R"({"s":0,"m":null,"r":[{"id":9000000000,"ext":3600}]})"},
        {RoundTrip<TopScoresInsertProgressRequest>, R"({"id":"me","did":4,"eid":9000000000,"tck":12})"},
        {RoundTrip<TopScoresGetLeaguesResponse>,
         R"({"s":0,"m":null,"r":{"tp":null,"gid":77,"plr":[{"fid":"p1","n":"QW5h","pos":1,"tck":40,"me":true}]}})"},
        {RoundTrip<TopScoresSetRewardsRequest>, R"({"id":"me","did":4,"tsrwd":{"5":true,"9000000000":false}})"},
        {RoundTrip<TopScoresGetTutorialProgressResponse>, R"({"s":0,"m":null,"r":{"welcome":2}})"},
        {RoundTrip<TopScoresSetTutorialProgressRequest>, R"({"id":"me","did":4,"trl":{"welcome":3}})"},
    };
    for (const auto& [roundTrip, json] : cases) EXPECT_EQ(roundTrip(json), json);
}

TEST(AttemptsMask, HoldsTwoDigitsACount) {
    using map::MapPointUtil;
    using enum map::AttemptMechanics;
    EXPECT_EQ(MapPointUtil::Encode({{FA, 12, 0}, {Main, 3, 1}}), "030100001200");
    EXPECT_EQ(MapPointUtil::Encode({{Main, 100, 250}}), "999900000000");
    EXPECT_THAT(MapPointUtil::DecodeAttempts("0301xy07"),
                ElementsAre(map::MapPointAttemps{Main, 3, 1}, map::MapPointAttemps{DDA, 0, 7}));
    EXPECT_THAT(MapPointUtil::DecodeAttempts("03010"), ElementsAre());
}

}  // namespace
}  // namespace hv::test
