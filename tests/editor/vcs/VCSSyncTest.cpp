#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "editor/base/FileSystemUtils.hpp"
#include "editor/base/FolderManifest.hpp"
#include "editor/document/ActiveLevelModel.hpp"
#include "editor/document/LevelSignals.hpp"
#include "editor/library/LevelBlocksService.hpp"
#include "editor/library/LevelsModel.hpp"
#include "editor/library/LevelsRepository.hpp"
#include "editor/library/SyncRecord.hpp"
#include "editor/publishing/PublishingCommands.hpp"
#include "editor/remote/StorageSyncService.hpp"
#include "editor/vcs/VCSModel.hpp"
#include "editor/vcs/VCSSignals.hpp"
#include "editor/vcs/VCSViews.hpp"
#include "platform/core/Settings.hpp"
#include "platform/core/Time.hpp"
#include "platform/records/Codecs.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Guid.hpp"
#include "tests/editor/support/StoreContext.hpp"

namespace hv::editor::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class VCSSyncTest : public testing::Test {
protected:
    /// Asks for the changes; true when the pop-up's changes came.
    bool Request(StoreContext& editor) {
        const auto requested = editor.Count<VCSChangesRequestedSignal>();
        const auto aborted = editor.Count<VCSChangesAbortedSignal>();
        editor.Raise<VCSRequestChangesSignal>();
        Pump(run, {&editor}, [&] { return *requested > 0 || *aborted > 0; });
        return *requested > 0;
    }
    /// Requests, takes one side for everything (or leaves the store's), and resolves.
    bool Sync(StoreContext& editor, std::optional<VCSChangesStatus> side = std::nullopt) {
        if (!Request(editor)) return false;
        if (side) editor.Raise<VCSSelectAllChangesSignal>(*side);
        editor.Raise<VCSResolveChangesSignal>();
        return Pump(run, {&editor}, [&] { return !editor.IsBusy(); });
    }
    /// A Sandbox block with one level, saved as the device's library.
    void CreateLevel(StoreContext& editor, const std::string& level) {
        LevelsModel& library = editor.Get<LevelsModel>();
        const std::string block = NewGuid();
        library.AddBlock(std::make_shared<BlockModel>(block, BlockModel::SandboxBlock, 1));
        library.AddLevel(std::make_shared<LevelModel>(level, block, 1));
        library.Commit();
        editor.Get<ILevelBlocksService>().SaveLocalConfig(library.GenerateConfigDTO(), [](bool, const std::string&) {});
    }
    /// The level, with `mine` as its working copy, created on the editor's device and put on the store.
    bool Publish(StoreContext& editor) {
        CreateLevel(editor, level);
        editor.SaveWorkingCopy(level, mine);
        return Sync(editor, VCSChangesStatus::Local);
    }
    std::vector<Guid> LevelsOf(StoreContext& editor) {
        std::vector<Guid> levels;
        for (const auto& level : editor.Get<LevelsModel>().Levels()) levels.push_back(level->LevelGUID);
        return levels;
    }

    hv::test::TestRun run;
    hv::test::SftpServer server;
    const std::string level = NewGuid();
    const std::string mine = PlayableLevel(12);
};

TEST_F(VCSSyncTest, ALevelResolvedAsLocalReachesTheOtherEditorByteForByte) {
    StoreContext ann(server, "Ann");
    StoreContext ben(server, "Ben");
    CreateLevel(ann, level);
    ann.SaveWorkingCopy(level, PlayableLevel(25));
    ASSERT_TRUE(Sync(ann, VCSChangesStatus::Local));
    EXPECT_THAT(ann.Failures(), IsEmpty());

    // Changed again, laid out by hand, and resolved as Local.
    const std::string changed = "{\n  " + PlayableLevel(31).substr(1);
    ann.SaveWorkingCopy(level, changed);
    ASSERT_TRUE(Sync(ann, VCSChangesStatus::Local));

    ASSERT_TRUE(Sync(ben));
    EXPECT_THAT(ben.Failures(), IsEmpty());
    EXPECT_EQ(ben.WorkingCopy(level), changed);
    EXPECT_THAT(LevelsOf(ben), ElementsAre(level));
    EXPECT_EQ(files::ReadIfExists(server.Root() / "WorkingCopy" / (level + ".json")), changed);
    // The library's JSON twin follows the library that the sync wrote.
    const auto twin = files::ReadIfExists(ben.Profile() / "Blocks" / "LevelBlocksDump.json");
    ASSERT_TRUE(twin);
    EXPECT_EQ(*twin, ben.Get<LevelsModel>().GenerateConfigDTO().ToJson());
}

// Each designer's library starts with a Sandbox of its own; synced, they share one, with the levels of both.
TEST_F(VCSSyncTest, TwoDesignersShareOneSandbox) {
    StoreContext ann(server, "Ann");
    StoreContext ben(server, "Ben");
    ASSERT_TRUE(Publish(ann));
    const Guid his = NewGuid();
    CreateLevel(ben, his);
    ben.SaveWorkingCopy(his, mine);

    ASSERT_TRUE(Request(ben));
    for (const auto& [change, status] : ben.Get<VCSModel>().GetChangedLevels())
        ben.Raise<VCSSelectLevelChangesSignal>(
            change, change->GUID() == his ? VCSChangesStatus::Local : VCSChangesStatus::Remote);
    ben.Raise<VCSResolveChangesSignal>();
    ASSERT_TRUE(Pump(run, {&ben}, [&] { return !ben.IsBusy(); }));
    ASSERT_TRUE(Sync(ann));
    for (StoreContext* editor : {&ann, &ben}) {
        EXPECT_THAT(editor->Failures(), IsEmpty());
        const LevelsModel& library = editor->Get<LevelsModel>();
        EXPECT_EQ(std::ranges::count_if(library.Blocks(), [](const BlockPtr& block) { return block->IsSandbox(); }), 1);
        EXPECT_THAT(LevelsOf(*editor), testing::UnorderedElementsAre(level, his));
    }
}

// A block only on this device, left at the store's side while a level in it is kept, stays on both sides.
TEST_F(VCSSyncTest, ALevelKeptHereKeepsItsBlockWhateverTheBlocksRowSays) {
    StoreContext ann(server, "Ann");
    StoreContext ben(server, "Ben");
    CreateLevel(ann, level);
    ann.SaveWorkingCopy(level, mine);
    ASSERT_TRUE(Request(ann));
    for (const auto& [change, status] : ann.Get<VCSModel>().GetChangedLevels())
        ann.Raise<VCSSelectLevelChangesSignal>(change, VCSChangesStatus::Local);
    for (const auto& [block, status] : ann.Get<VCSModel>().GetChangedBlocks())
        ann.Raise<VCSSelectBlockChangesSignal>(block, VCSChangesStatus::Remote);
    ann.Raise<VCSResolveChangesSignal>();
    ASSERT_TRUE(Pump(run, {&ann}, [&] { return !ann.IsBusy(); }));
    ASSERT_TRUE(Sync(ben));
    for (StoreContext* editor : {&ann, &ben}) {
        EXPECT_THAT(editor->Failures(), IsEmpty());
        EXPECT_THAT(LevelsOf(*editor), ElementsAre(level));
        const LevelsModel& library = editor->Get<LevelsModel>();
        ASSERT_EQ(library.Levels().size(), 1U);
        EXPECT_NE(library.FindBlock(library.Levels().front()->BlockGUID), nullptr) << "a level without its block";
    }
    EXPECT_EQ(ben.WorkingCopy(level), mine);
}

// The field shows the open level as its file holds it once the sync has taken the store's copy.
TEST_F(VCSSyncTest, TheOpenLevelIsLoadedAgainWhenTheSyncTookItsFile) {
    StoreContext ann(server, "Ann");
    StoreContext ben(server, "Ben");
    ASSERT_TRUE(Publish(ann));
    ben.Commands().Unbind<LoadLevelSignal>();
    std::vector<Guid> loaded;
    Tracked listener;
    ben.Signals().Get<LoadLevelSignal>().AddListener(&listener, [&](const Guid& guid) { loaded.push_back(guid); });

    ben.Get<ActiveLevelModel>().LevelGUID = NewGuid();  // Another level open: nothing to show again.
    ASSERT_TRUE(Sync(ben));
    EXPECT_THAT(loaded, IsEmpty());
    const std::string changed = PlayableLevel(40);
    ann.SaveWorkingCopy(level, changed);
    ASSERT_TRUE(Sync(ann, VCSChangesStatus::Local));
    ben.Get<ActiveLevelModel>().LevelGUID = level;
    ASSERT_TRUE(Sync(ben));
    EXPECT_THAT(loaded, ElementsAre(level));
    EXPECT_EQ(ben.WorkingCopy(level), changed);
}

/// Says the end of a resolve that refused a file in words of its own.
class RewordedSync final : public IStorageSyncService {
public:
    explicit RewordedSync(std::shared_ptr<IStorageSyncService> inner) : _inner(std::move(inner)) {}
    void RequestChangedFiles(const std::string& directory, ChangesFound callback) override {
        _inner->RequestChangedFiles(directory, std::move(callback));
    }
    void ResolveChangedFiles(const std::string& directory, const FileChanges& changes, const Check& check,
                             Resolved complete) override {
        _inner->ResolveChangedFiles(
            directory, changes, check,
            [complete](bool success, const std::string& error, const Resolution& resolution) {
                complete(success, resolution.refused.empty() ? error : "Some files of the store were left out",
                         resolution);
            });
    }

private:
    std::shared_ptr<IStorageSyncService> _inner;
};

// The sync keeps which level's store copy it refused as the resolve hands it over, whatever words say so.
TEST_F(VCSSyncTest, ARefusedStoreCopyIsRecordedHoweverTheResolveWordsIt) {
    StoreContext ann(server, "Ann");
    StoreContext ben(server, "Ben");
    ASSERT_TRUE(Publish(ben));
    const std::filesystem::path copy = server.Root() / "WorkingCopy" / (level + ".json");
    files::WriteNow(copy, files::Read(copy) + std::string(64, ' '));

    ann.InjectionBinder().Map<IStorageSyncService>().ToValue(std::shared_ptr<IStorageSyncService>(
        std::make_shared<RewordedSync>(ann.InjectionBinder().Make<StorageSyncService>())));
    ASSERT_TRUE(Sync(ann, VCSChangesStatus::Remote));
    EXPECT_EQ(ann.LastReport(), "VCS Resolve / Some files of the store were left out");
    EXPECT_EQ(ann.WorkingCopy(level), "<none>");
    const LevelSyncRecordDTO record = LevelSyncRecordDTO::Load(ann.Get<ILocalStorageService>());
    ASSERT_NE(record.FindRefused(level), nullptr);
    EXPECT_THAT(record.FindRefused(level)->Reason, testing::StartsWith("it is larger than the"));
}

// Ben's level lost its file on the store to a cut-off upload, which kept the old file beside it: Ann's sync takes that
// copy, and her reports say that it did and which copy it was.
TEST_F(VCSSyncTest, ALevelTakenFromAKeptCopyOfItsMissingFileIsReported) {
    StoreContext ann(server, "Ann");
    StoreContext ben(server, "Ben");
    ASSERT_TRUE(Publish(ben));
    const std::string kept =
        level + ".json.previous-0b9e6d1c-2a4f-4c83-8e57-6f1d2c3b4a50-elsewhere.4242.1-" + std::string(16, 'a');
    std::filesystem::rename(server.Root() / "WorkingCopy" / (level + ".json"), server.Root() / "WorkingCopy" / kept);

    ASSERT_TRUE(Sync(ann, VCSChangesStatus::Remote));
    EXPECT_EQ(ann.WorkingCopy(level), mine);
    const std::vector<OperationReport> reports = ann.Reports();
    EXPECT_TRUE(std::ranges::any_of(reports, [&](const OperationReport& report) {
        return report.Status == OperationResultStatus::Failed && report.Description == "VCS Resolve" &&
               report.Result == "\"WorkingCopy/" + level +
                                    ".json\" is missing on the store; the device took in its place the copy that an "
                                    "upload kept, the one its manifest entry describes: " +
                                    kept;
    })) << ann.LastReport();
}

// Ann took everything from the store while its copy of level 3 was larger than its manifest entry, and had none of
// her own. Ben then put a good level 3 on the store; Ann removed her level 2 and pushed everything from her device.
TEST_F(VCSSyncTest, APushTakesTheStoresCopyOfALevelTheDeviceNeverReceivedAndDeletesOnlyWhatItRemoved) {
    const ScratchFolder data;
    Settings::Set("editor.data-folder", data.Path().string());
    StoreContext ann(server, "Ann");
    StoreContext ben(server, "Ben");
    const std::vector<Guid> levels = {NewGuid(), NewGuid(), NewGuid()};
    {
        LevelsModel& library = ben.Get<LevelsModel>();
        const std::string sandbox = NewGuid();
        const std::string episode = NewGuid();
        library.AddBlock(std::make_shared<BlockModel>(episode, "Episode", 1));
        library.FindBlock(episode)->GameMode = std::string(BlockModel::EpisodeGameMode);
        library.AddBlock(std::make_shared<BlockModel>(sandbox, BlockModel::SandboxBlock, 2));
        for (size_t i = 0; i < levels.size(); ++i) {
            library.AddLevel(std::make_shared<LevelModel>(levels[i], episode, static_cast<int32_t>(i + 1)));
            ben.SaveWorkingCopy(levels[i], PlayableLevel(20 + static_cast<int>(i)));
        }
        library.Commit();
        ben.Get<ILevelBlocksService>().SaveLocalConfig(library.GenerateConfigDTO(), [](bool, const std::string&) {});
    }
    ASSERT_TRUE(Sync(ben, VCSChangesStatus::Local));
    const std::filesystem::path third = server.Root() / "WorkingCopy" / (levels[2] + ".json");
    files::WriteNow(third, files::Read(third) + std::string(64, ' '));

    ASSERT_TRUE(Sync(ann, VCSChangesStatus::Remote));
    EXPECT_THAT(
        ann.Failures(),
        ElementsAre(testing::StartsWith("VCS Resolve / \"WorkingCopy/" + levels[2] +
                                        ".json\" on the store was not taken, and this device has no copy of it: it is "
                                        "larger than the")));
    EXPECT_EQ(ann.WorkingCopy(levels[2]), "<none>");
    EXPECT_THAT(LevelsOf(ann), testing::Contains(levels[2]));
    const LevelSyncRecordDTO record = LevelSyncRecordDTO::Load(ann.Get<ILocalStorageService>());
    ASSERT_NE(record.FindRefused(levels[2]), nullptr);
    EXPECT_THAT(record.FindRefused(levels[2])->Reason, testing::StartsWith("it is larger than the"));

    // Her publish names the level it cannot list.
    const size_t reportsBefore = ann.Reports().size();
    ann.Raise<PrepareLevelsToPublishSignal>();
    ASSERT_TRUE(Pump(run, {&ann}, [&] { return !ann.IsBusy(); }, 1000));
    const std::vector<OperationReport> reports = ann.Reports();
    std::vector<std::string> published;
    for (size_t i = reportsBefore; i < reports.size(); ++i)
        published.push_back(reports[i].Description + " / " + reports[i].Result);
    EXPECT_THAT(published, Contains(testing::StartsWith(
                               "Publishing / Level 3 (Episode_1) is not listed: this device has no working copy of "
                               "it, since the last sync did not take the store's copy (it is larger than the")));

    // Pushed from her device while the store's copy is still refused, the level stays on the store as it is.
    const std::string bloated = files::Read(third);
    ASSERT_TRUE(Sync(ann, VCSChangesStatus::Local));
    EXPECT_TRUE(files::ReadIfExists(third) == bloated);
    EXPECT_NE(LevelSyncRecordDTO::Load(ann.Get<ILocalStorageService>()).FindRefused(levels[2]), nullptr);

    const std::string good = PlayableLevel(33);
    ben.SaveWorkingCopy(levels[2], good);
    ASSERT_TRUE(Sync(ben, VCSChangesStatus::Local));
    ASSERT_TRUE(files::Read(third) == good);

    ann.Raise<RemoveLevelSignal>(levels[1]);
    ASSERT_TRUE(Pump(run, {&ann}, [&] { return !ann.IsBusy(); }));
    ASSERT_THAT(LevelsOf(ann), testing::Not(Contains(levels[1])));
    ASSERT_TRUE(Request(ann));
    const auto changed = ann.Get<VCSModel>().GetChangedLevels();
    const auto removed = std::ranges::find(changed, levels[1], [](const auto& entry) { return entry.first->GUID(); });
    ASSERT_NE(removed, changed.end());
    EXPECT_TRUE(ann.Get<VCSModel>().IsDeletedHere(*removed->first)) << "her own last sync held it";
    ann.Raise<VCSSelectAllChangesSignal>(VCSChangesStatus::Local);
    ann.Raise<VCSResolveChangesSignal>();
    ASSERT_TRUE(Pump(run, {&ann}, [&] { return !ann.IsBusy(); }));

    EXPECT_TRUE(files::ReadIfExists(third) == good) << "Ben's level 3 stays on the store";
    EXPECT_FALSE(std::filesystem::exists(server.Root() / "WorkingCopy" / (levels[1] + ".json")));
    EXPECT_TRUE(ann.WorkingCopy(levels[2]) == good);
    EXPECT_THAT(LevelsOf(ann), ElementsAre(levels[0], levels[2]));
    EXPECT_EQ(LevelSyncRecordDTO::Load(ann.Get<ILocalStorageService>()).FindRefused(levels[2]), nullptr);
    ASSERT_TRUE(Sync(ben));
    EXPECT_THAT(LevelsOf(ben), ElementsAre(levels[0], levels[2]));
    EXPECT_TRUE(ben.WorkingCopy(levels[2]) == good);
}

// The store's library lists the level while its file and manifest entry are gone: taking everything from the store
// keeps the device's copy, the level's only one, and puts it back on the store.
TEST_F(VCSSyncTest, AllFromTheStoreKeepsTheOnlyCopyOfALevelBothLibrariesList) {
    StoreContext ann(server, "Ann");
    ASSERT_TRUE(Publish(ann));
    std::filesystem::remove(server.Root() / "WorkingCopy" / (level + ".json"));
    files::WriteNow(server.Root() / "WorkingCopy" / "Manifest.json", ToJson(ManifestDTO{1, std::vector<FileDTO>{}}));

    ASSERT_TRUE(Sync(ann, VCSChangesStatus::Remote));
    EXPECT_THAT(ann.Failures(), IsEmpty());
    EXPECT_THAT(LevelsOf(ann), ElementsAre(level));
    EXPECT_EQ(ann.WorkingCopy(level), mine);
    EXPECT_EQ(files::ReadIfExists(server.Root() / "WorkingCopy" / (level + ".json")), mine);
}

TEST_F(VCSSyncTest, WhileOneEditorChoosesTheOtherIsRefusedWithItsName) {
    StoreContext ann(server, "Ann");
    StoreContext ben(server, "Ben");
    ASSERT_TRUE(Request(ann));

    EXPECT_FALSE(Request(ben));
    EXPECT_EQ(ben.LastReport(), "VCS Sync Start / Locked by Ann");
    EXPECT_FALSE(ben.IsBusy());

    // Closing the pop-up frees the lock, and leaves both sides as they were.
    ann.Raise<VCSAbortChangesSignal>();
    ASSERT_TRUE(Pump(run, {&ann}, [&] { return !ann.IsBusy(); }));
    EXPECT_TRUE(ann.Get<VCSModel>().GetChangedBlocks().empty());
    EXPECT_TRUE(Request(ben));
}

// Two designers signed in under one name: each editor holds its lock under an identity of its own, so one closing
// its pop-up never frees the other's lock, and an Apply made against a store that changed since it was shown is
// refused and changes nothing.
TEST_F(VCSSyncTest, TwoDesignersAsOneUserHoldTheirLocksApartAndAStaleApplyChangesNothing) {
    StoreContext ann(server, "root");
    StoreContext ben(server, "root");
    ASSERT_TRUE(Publish(ann));

    ASSERT_TRUE(Request(ann));
    EXPECT_FALSE(Request(ben));
    EXPECT_EQ(ben.LastReport(), "VCS Sync Start / Locked by root");
    ben.Raise<VCSAbortChangesSignal>();
    ASSERT_TRUE(Pump(run, {&ben}, [&] { return !ben.IsBusy(); }));
    EXPECT_FALSE(Request(ben)) << "the other designer's close left this lock as it was";

    // The lock runs out while Ann chooses, and Ben syncs in between: the store no longer holds the level.
    Clock::Skip(std::chrono::minutes(16));
    ASSERT_TRUE(Sync(ben, VCSChangesStatus::Local));
    const std::filesystem::path storeLibrary = server.Root() / "Blocks" / "LevelsConfig.dat";
    const std::string hisLibrary = files::Read(storeLibrary);
    const std::string annsLibrary = files::Read(ann.Profile() / "Blocks" / "LevelsConfig.dat");

    const auto outdated = ann.Count<VCSChangesOutdatedSignal>();
    ann.Raise<VCSResolveChangesSignal>();
    ASSERT_TRUE(Pump(run, {&ann}, [&] { return !ann.IsBusy(); }));
    EXPECT_EQ(ann.LastReport(), "VCS Resolve / The lock VCSSyncLock was given back or ran out; nothing was applied");
    EXPECT_EQ(*outdated, 1);
    EXPECT_EQ(files::Read(storeLibrary), hisLibrary);
    EXPECT_EQ(files::Read(ann.Profile() / "Blocks" / "LevelsConfig.dat"), annsLibrary);
    EXPECT_EQ(ann.WorkingCopy(level), mine);
    EXPECT_TRUE(ann.Get<VCSModel>().GetChangedLevels().empty());
}

/// The address sanitizer finds the transfer library's session of a connection cut in the middle of a read unfreed.
constexpr bool IsACutReadsSessionLeftUnfreed() {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#endif
#endif
    return false;
}

// A store that stops answering while Apply reads its library applies nothing, and says that it did not answer.
TEST_F(VCSSyncTest, AnApplyWhoseCheckTheStoreDoesNotAnswerSaysSo) {
    if (IsACutReadsSessionLeftUnfreed())
        GTEST_SKIP() << "the transfer library leaves the session of a read cut by a stall unfreed";
    server.PassTransfersThrough();
    StoreContext ann(server, "Ann");
    CreateLevel(ann, level);
    ann.SaveWorkingCopy(level, mine);
    ASSERT_TRUE(Request(ann));
    Tracked listener;
    std::optional<VCSOutdatedCause> cause;
    ann.Signals().Get<VCSChangesOutdatedSignal>().AddListener(&listener, [&](VCSOutdatedCause why) { cause = why; });
    server.HoldNextOpen("LevelsConfig.dat", std::chrono::seconds(23));
    ann.Raise<VCSResolveChangesSignal>();
    ASSERT_TRUE(Pump(run, {&ann}, [&] { return !ann.IsBusy(); }, 100000));
    EXPECT_THAT(ann.LastReport(), testing::StartsWith("VCS Resolve / No answer: cannot read"));
    EXPECT_THAT(ann.LastReport(), testing::HasSubstr("did not answer for 20 seconds"));
    EXPECT_EQ(cause, VCSOutdatedCause::Unanswered);
    EXPECT_EQ(UIVCSPopUpMediator::SyncAgainQuestion(*cause),
              "The store did not answer when Apply checked it, and nothing was applied. Sync again?");
    EXPECT_EQ(ann.WorkingCopy(level), mine);
}

// Under its own lock, an Apply still finds out that the store was changed by hand since its changes were shown.
TEST_F(VCSSyncTest, AStoreChangedUnderTheLockIsNotOverwrittenAndTheLockIsGivenBack) {
    StoreContext ann(server, "Ann");
    CreateLevel(ann, level);
    ann.SaveWorkingCopy(level, mine);
    ASSERT_TRUE(Request(ann));
    const std::filesystem::path storeLibrary = server.Root() / "Blocks" / "LevelsConfig.dat";
    const std::string handMade = LevelBlocksFactory::CreateLevelsConfig(true).ToBinary();
    files::WriteNow(storeLibrary, handMade);

    ann.Raise<VCSResolveChangesSignal>();
    ASSERT_TRUE(Pump(run, {&ann}, [&] { return !ann.IsBusy(); }));
    EXPECT_EQ(ann.LastReport(),
              "VCS Resolve / The store's library or levels changed since these changes were shown; nothing was "
              "applied");
    EXPECT_EQ(files::Read(storeLibrary), handMade);
    EXPECT_FALSE(std::filesystem::exists(server.Root() / "WorkingCopy" / (level + ".json")));
    StoreContext ben(server, "Ben");
    EXPECT_TRUE(Request(ben)) << "the lock was given back";
}

// A working copy on the store cut short, its manifest entry made to match: the sync refuses it, naming it, and the
// device keeps its good copy, which still opens.
TEST_F(VCSSyncTest, ADamagedWorkingCopyOnTheStoreIsRefusedAndTheDeviceKeepsItsOwn) {
    StoreContext ann(server, "Ann");
    StoreContext ben(server, "Ben");
    ASSERT_TRUE(Publish(ann));
    ASSERT_TRUE(Sync(ben));
    ASSERT_EQ(ben.WorkingCopy(level), mine);

    const std::string cut = mine.substr(0, mine.size() / 2);
    files::WriteNow(server.Root() / "WorkingCopy" / (level + ".json"), cut);
    files::WriteNow(
        server.Root() / "WorkingCopy" / "Manifest.json",
        ToJson(ManifestDTO{1, std::vector<FileDTO>{{level + ".json", FileSystemUtils::GetHashFromString(cut),
                                                    static_cast<int64_t>(cut.size())}}}));
    ASSERT_TRUE(Sync(ben));
    EXPECT_THAT(ben.Failures(), ElementsAre(testing::StartsWith("VCS Resolve / \"WorkingCopy/" + level +
                                                                ".json\" on the store was not taken, and the device "
                                                                "keeps its own: it is no level the game can read")));
    EXPECT_EQ(ben.WorkingCopy(level), mine);
    EXPECT_NE(ben.Get<ILevelsRepository>().GetWorkingCopyLevel(level), nullptr);
}

TEST_F(VCSSyncTest, AStoreStoppedMidSyncIsReportedAndLosesNoLocalLevel) {
    StoreContext ann(server, "Ann");
    CreateLevel(ann, level);
    ann.SaveWorkingCopy(level, mine);
    ASSERT_TRUE(Request(ann));
    // Left at Remote, a level that is only on the device would go; the store is gone before that happens.
    server.Stop();
    ann.Raise<VCSResolveChangesSignal>();
    ASSERT_TRUE(Pump(run, {&ann}, [&] { return !ann.IsBusy(); }));

    EXPECT_THAT(ann.Failures(), Contains(testing::StartsWith("VCS Resolve / ")));
    EXPECT_EQ(ann.WorkingCopy(level), mine);
    EXPECT_THAT(LevelsOf(ann), ElementsAre(level));
}

// The store's library is written first; when the store refuses it, the level files wait for the next sync, so a
// level that is only on the device (left at Remote) is not deleted for a library that never arrived.
TEST_F(VCSSyncTest, ALibraryTheStoreRefusesLeavesTheFilesAsTheyWere) {
    StoreContext ann(server, "Ann");
    CreateLevel(ann, level);
    ann.SaveWorkingCopy(level, mine);
    ASSERT_TRUE(Request(ann));
    std::filesystem::remove_all(server.Root() / "Blocks");
    files::WriteNow(server.Root() / "Blocks", "a file where the folder should be");
    ann.Raise<VCSResolveChangesSignal>();
    ASSERT_TRUE(Pump(run, {&ann}, [&] { return !ann.IsBusy(); }));

    EXPECT_THAT(ann.Failures(), Contains(testing::StartsWith("VCS Resolve / ")));
    EXPECT_EQ(ann.WorkingCopy(level), mine);
    EXPECT_FALSE(std::filesystem::exists(server.Root() / "WorkingCopy" / "Manifest.json"));
    EXPECT_THAT(LevelsOf(ann), ElementsAre(level));
}

TEST_F(VCSSyncTest, AStoreThatCannotBeReadIsNoEmptyStore) {
    const std::pair<const char*, const char*> broken[] = {
        {"WorkingCopy/Manifest.json", "VCS Sync Start / The manifest"},
        {"Blocks/LevelsConfig.dat", "VCS Sync Start / The library"}};
    for (const auto& [file, report] : broken) {
        StoreContext ann(server, "Ann");
        CreateLevel(ann, level);
        ann.SaveWorkingCopy(level, mine);
        files::WriteNow(server.Root() / file, "{ not readable");

        EXPECT_FALSE(Request(ann)) << file;
        EXPECT_THAT(ann.LastReport(), testing::StartsWith(report));
        EXPECT_FALSE(ann.IsBusy());
        EXPECT_EQ(ann.WorkingCopy(level), mine);
        // The lock was given back: a second designer may sync as soon as the file is mended.
        std::filesystem::remove(server.Root() / file);
        StoreContext ben(server, "Ben");
        EXPECT_TRUE(Request(ben)) << file;
        ben.Raise<VCSAbortChangesSignal>();
        ASSERT_TRUE(Pump(run, {&ben}, [&] { return !ben.IsBusy(); }));
    }
}

// A GUID names the level's files. One that climbs out of the editor's folders, in a library that a store holds, is
// refused before "All from store" takes it, and removing that level then reaches no file outside.
TEST_F(VCSSyncTest, AStoresLevelKnownByAPathIsRefusedAndRemovesNothingOutside) {
    const ScratchFolder outside;
    files::WriteNow(outside.Path() / "victim.json", "kept");
    const std::string climbing = "../../../../../../../../../" + (outside.Path() / "victim").relative_path().string();
    LevelsConfigDTO store = LevelBlocksFactory::CreateLevelsConfig(true);
    BlockLevelConfigDTO broken;
    broken.GUID = climbing;
    broken.Changes.push_back({NewGuid(), store.Blocks[0].GUID, 1});
    store.Levels.push_back(broken);
    files::WriteNow(server.Root() / "Blocks" / "LevelsConfig.dat", store.ToBinary());

    StoreContext ben(server, "Ben");
    CreateLevel(ben, level);
    const std::filesystem::path library = ben.Profile() / "Blocks" / "LevelsConfig.dat";
    const std::string before = files::Read(library);
    EXPECT_FALSE(Sync(ben, VCSChangesStatus::Remote));
    EXPECT_THAT(ben.LastReport(), testing::StartsWith("VCS Sync Start / The library on the store cannot be read: the "
                                                      "level library names a level \"../"));
    EXPECT_FALSE(ben.IsBusy());
    EXPECT_EQ(files::Read(library), before);
    EXPECT_THAT(LevelsOf(ben), ElementsAre(level));

    {
        hv::test::ExpectLoggedError refused("would name a file outside the editor's folders");
        ben.Raise<RemoveLevelSignal>(climbing);
        ASSERT_TRUE(Pump(run, {&ben}, [&] { return !ben.IsBusy(); }));
    }
    EXPECT_EQ(files::ReadIfExists(outside.Path() / "victim.json"), "kept");
}

TEST_F(VCSSyncTest, AFailedReleaseIsTriedAgainThenToldOnce) {
    StoreContext ann(server, "Ann");
    ASSERT_TRUE(Request(ann));
    server.Stop();
    ann.Raise<VCSAbortChangesSignal>();
    ASSERT_TRUE(Pump(run, {&ann}, [&] { return !ann.IsBusy(); }));
    const auto failures = ann.Failures();
    EXPECT_EQ(std::ranges::count_if(failures, [](const std::string& f) { return f.starts_with("VCS Sync Finish"); }),
              1);
}

}  // namespace
}  // namespace hv::editor::test
