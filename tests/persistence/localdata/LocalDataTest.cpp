/*
 * Checks how local data is chosen, read, written and removed: a downloaded copy goes before the
 * one built into the game, unless it cannot be used. Each test sets up an Install and puts files
 * straight into its folders, then looks at the values, the log and the files left behind. Removals
 * and the news of a failed write are finished in a later frame, so a test calls game.run.Step()
 * before it checks them. The last test covers the content revision and the list of event caches to
 * reset.
 */
#include "contracts/map/MapMetaRecords.hpp"
#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "persistence/localdata/CDNManager.hpp"
#include "persistence/save/SaveFormat.hpp"
#include "platform/core/Settings.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Resources.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "tests/support/persistence/Install.hpp"
#include "tests/support/platform/TestFiles.hpp"

namespace hv::test {
namespace {

using testing::ElementsAre;

// The name may contain subfolders and must bring its own extension, as nothing is added to it.
std::string Downloaded(const std::string& name) { return LocalPathConstants::JSON() + "/" + name; }

TEST(LocalData, ADownloadedConfigOverridesTheBuiltInOneUnlessItIsBroken) {
    Install game;
    // The folder carries the app's version, so a download made for one version is not picked up by
    // another.
    const auto file = Folders::Persistent() / "CDN" / AppInfo::Version() / "Config.json";
    // The key is written in capitals and still fills maxLives, so names are matched without regard
    // to case.
    files::Write(file, R"({"MAXLIVES": 9})");
    game.localData.EarlyInit();
    EXPECT_EQ(game.localData.Config().maxLives, 9);
    EXPECT_FALSE(game.localData.Config().rateUs);

    // The text is cut off after "rateUs". Although maxLives 9 could be read from it, the file is
    // refused as a whole and the built-in 5 comes back.
    files::Write(file, R"({"maxLives": 9, "rateUs": )");
    game.localData.EarlyInit();
    EXPECT_EQ(game.localData.Config().maxLives, 5);
    EXPECT_EQ(Install::Logged("Cannot load override config for Config | Missing file | using fallback instead"), 1);

    EXPECT_FALSE(game.localData.GetConfigOverridenByCDN<AppData>("Absent"));
    // A name with neither a download nor a built-in copy gives an empty result and a log entry,
    // and does not throw.
    EXPECT_EQ(Install::Logged("Cannot load embedded config for Absent | Missing file"), 1);
}

/// A data file with the copy that the game carries, how it is read (what it gives, as JSON), and copies of it that a
/// download can leave and that cannot be used.
struct DataFile {
    const char* name;
    const char* builtIn;
    std::function<std::optional<std::string>(LocalDataManager&)> read;
    std::vector<const char*> unusable;
};

// Hides the record type T behind one function type, so that different kinds of file fit into a
// single table. T cannot be deduced and has to be given by the caller. The lambda copies the
// checks but keeps only the pointer to the name, which must therefore outlive it, as a string
// literal does.
template <class T, class... Check>
std::function<std::optional<std::string>(LocalDataManager&)> Reads(const char* name, Check... check) {
    return [=](LocalDataManager& data) -> std::optional<std::string> {
        if (const std::optional<T> record = data.GetDataOverridenByCDN<T>(name, check...)) return ToJson(*record);
        return std::nullopt;
    };
}

TEST(LocalData, ADownloadedDataFileThatIsEmptyOrDamagedIsSetAsideForTheBuiltInOne) {
    Install game;
    using Names = std::vector<std::string>;
    // Binds the asset name that the file must carry. The last unusable copy below is a sound
    // description, but of Episode_2, and only this check can turn it down.
    const auto episode = [](const map::MapEpisodeMeta& meta) { map::CheckEpisodeFile(meta, "Episode_9"); };
    const DataFile cases[] = {
        {"Tests/Names",
         R"(["built-in"])",
         Reads<Names>("Tests/Names"),
         {"", R"(["cut off)", R"({"Names": ["an object"]})", "null"}},
        {"Tests/Episode_9",
         R"({"Id": "Amsterdam", "AssetName": "Episode_9", "Points": [{"LevelNumber": 1}]})",
         Reads<map::MapEpisodeMeta>("Tests/Episode_9", episode),
         {"{}", R"({"Id": "Amsterdam", "AssetName": "Episode_9"})",
          R"({"Id": "Amsterdam", "AssetName": "Episode_9", "Points": []})",
          R"({"AssetName": "Episode_9", "Points": [{"LevelNumber": 1}]})",
          R"({"Id": "Paris", "AssetName": "Episode_2", "Points": [{"LevelNumber": 1}]})"}},
        {"Tests/EpisodesManifest",
         R"(["Episode_1", "Episode_2"])",
         Reads<std::vector<Value>>("Tests/EpisodesManifest", map::CheckEpisodesManifest),
         {"[1, 2]", R"(["Episode_1", null])", R"({"Names": ["Episode_1"]})"}},
    };
    for (const DataFile& data : cases) {
        Resources::Put(ResourceKind::Config, data.name, data.builtIn);
        // Read while there is no download yet, so this is the built-in copy's content and the
        // measure for every damaged file that follows.
        const std::optional<std::string> builtIn = data.read(game.localData);
        ASSERT_TRUE(builtIn) << data.name;
        const std::string file = Downloaded(std::string(data.name) + ".json");
        for (const char* damaged : data.unusable) {
            files::Write(file, damaged);
            EXPECT_EQ(data.read(game.localData), builtIn) << damaged;
            // The read only arranges for the bad file to go; it is gone after the next frame.
            // Otherwise every later start would stumble over it again.
            game.run.Step();
            EXPECT_FALSE(files::Exists(file)) << damaged;
        }
    }
    const std::string file = Downloaded("Tests/Names.json");
    files::Write(file, R"(["downloaded"])");
    EXPECT_EQ(game.localData.GetDataOverridenByCDN<Names>("Tests/Names"), Names{"downloaded"});
    // A download that decodes is used and left where it is.
    EXPECT_TRUE(files::Exists(file));

    // Without a copy that decodes there is nothing.
    Resources::Put(ResourceKind::Config, "Tests/Names", "[");
    files::Write(file, "");
    EXPECT_FALSE(game.localData.GetDataOverridenByCDN<Names>("Tests/Names"));

    // A configuration keeps its download, which the content download compares with the manifest.
    const std::string config = Downloaded("Config.json");
    files::Write(config, R"({"maxLives": )");
    game.localData.EarlyInit();
    game.run.Step();
    EXPECT_TRUE(files::Exists(config));
}

TEST(LocalData, NamesCannotLeaveTheDataFolders) {
    Install game;
    const std::string secret = Folders::Persistent() / "secret";
    // Writes to an absolute path outside the download folder, and reading it back needs the
    // full-path flag. Without the flag the same path is refused below.
    game.localData.SaveData(secret, "1");
    EXPECT_EQ(game.localData.LoadData(secret, /*fullpath=*/true), "1");

    const ExpectLoggedError refusal("leaves the data folder");
    EXPECT_EQ(game.localData.LoadData("../../secret"), "");
    // An absolute path is refused just like one that climbs with "..". Both give empty text and
    // one logged error each, so a caller sees no exception.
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
    // Empty text is turned down at once: the call returns false and the callback is never run, so
    // a caller that waits for it has to look at the return value.
    EXPECT_FALSE(game.localData.SaveData(Downloaded("a.json.old"), "", false, tell));
    {
        const ExpectLoggedError error("Cannot write");
        // The disk counts as full only inside this block. The step is taken before the block ends,
        // so the failures are reported while it still holds.
        const FullDisk fullDisk;
        game.localData.SaveData(Downloaded("a.json.old"), std::string(100, 'x'), false, tell);
        // This save has no callback. That is why two failures give two signals but only one false
        // in the written list.
        game.localData.SaveBinaryData(Downloaded("b"), std::string(100, 'x'));
        EXPECT_THAT(signals, ElementsAre()) << "a write's failure is told in a later frame";
        game.run.Step();
    }
    // The old content is still whole: a failed write leaves neither a shortened file nor an empty
    // one.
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
    // With nothing to wipe, the version is not marked either.
    EXPECT_FALSE(game.prefs.IsResetCDNData()) << "there was no folder";

    // The wipe takes .json and .dat files, in subfolders too. MyOffline.json stays in spite of its
    // extension, as does notes.txt, which is of another kind.
    for (const char* name : {"Config.json", "Json/level_1.json", "x.dat", "MyOffline.json", "notes.txt"})
        files::Write(Downloaded(name), "1");
    game.localData.DeleteAllFilesLoadedFromCDN();
    EXPECT_THAT(files::List(LocalPathConstants::JSON(), "*", files::Depth::AllFolders),
                ElementsAre(Downloaded("MyOffline.json"), Downloaded("notes.txt")));
    // The mark was set under 1.10 and holds for 1.1 as well, as it does when both are read as
    // decimal numbers. Version 1.2 differs and would be wiped again.
    for (const auto& [version, isMarked] : {std::pair{"1.10", true}, {"1.1", true}, {"1.2", false}}) {
        Settings::Set("version", version);
        EXPECT_EQ(game.prefs.IsResetCDNData(), isMarked) << version;
    }
    // The loop has left the version at 1.2, which is what this check runs under.
    StoredSettings::SetInt("StoreUpdate", 2);
    EXPECT_FALSE(game.prefs.IsNeedUpdateApp());
}

TEST(LocalData, TheProgressOfAnEarlierVersionIsReadAndSetAside) {
    Install game;
    const std::string path = Folders::Persistent() / "PlayerProgress";
    files::Write(path + ".json", "fP7Z+MwPAYjfMSh2UiVBVA==");
    // The path is given without an extension, and the encrypted file is found under the same name
    // with .json added.
    EXPECT_EQ(game.localData.LoadData(path, true, /*useEncryption=*/true), R"({"level":12})");
    EXPECT_EQ(game.crypto.Decrypt("AAAA"), "");

    game.localData.RenameProgress();
    game.localData.SaveData(path, "a second one", /*useEncryption=*/true);
    // The second renaming finds a set-aside file already there. The current file goes away, but
    // the older one keeps its content and is not replaced by the newer.
    game.localData.RenameProgress();
    EXPECT_FALSE(files::Exists(path + ".json"));
    EXPECT_EQ(files::Read(path + ".jsonLegacy"), "fP7Z+MwPAYjfMSh2UiVBVA==");
}

TEST(LocalData, ABinaryFileGivesOnlyTheRecordThatItHolds) {
    Install game;
    const RewardItem coins{economy::GeneralItemId::Coin, 50};
    const std::string bytes = SaveFormat::WriteRecord(coins);
    EXPECT_EQ(game.localData.DeserializeBinary<RewardItem>(bytes), coins);
    // The bytes know which record they hold. Asking for another type gives nothing, and not a
    // record with default values.
    EXPECT_FALSE(game.localData.DeserializeBinary<AppData>(bytes));
    // The same reward as bare CBOR, without what WriteRecord adds, is refused too.
    EXPECT_FALSE(game.localData.DeserializeBinary<RewardItem>(ToValue(SaveRecord(coins)).ToCbor()));
}

TEST(ContentState, TheManifestOutranksTheSaveAndTheFallbackFillsIn) {
    Install game;
    CDNManager content;
    game.injector.Inject(content);
    // The save says 7 in both rounds. A manifest with a number wins over it with 9; a manifest
    // without one gives 1, so the saved number is not used there either.
    for (const auto& [manifest, revision] : {std::pair{R"({"RevisionNumber": 9})", 9}, {"{}", 1}}) {
        files::Write(Downloaded("manifest.json"), manifest);
        content.ApplySaveDTO(CDNSaveDTO{.CDNRevision = 7});
        content.EarlyInit();
        content.Init();
        EXPECT_EQ(content.CDNRevision, revision);
    }
    for (int i = 0; i < 2; ++i) content.AddEventToResetCache({EventType::TopScores, "17"});
    // The same event added twice is kept once, so its cache is reset a single time.
    EXPECT_EQ(content.ResetEventCaches().size(), 1u);
    // The type alone is not enough for a match: event 17 is listed, and 18 of the same type is
    // not.
    EXPECT_FALSE(content.NeedResetEventCache(EventType::TopScores, "18"));
}

}  // namespace
}  // namespace hv::test
