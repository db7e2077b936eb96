/*
 * Runs whole chains of the level editor from their first signal: creating, opening, removing,
 * saving and playing a level. Each test raises signals and then compares three things: the files
 * in the scratch profile, the failed reports, and the order in which the overlay and the other
 * events were heard. Saves and plays need a Wait before their results can be checked. The bridge
 * to the game is a single shared instance, so a listener added to it has to be taken off by the
 * test that added it.
 */
#include <gmock/gmock.h>

#include "contracts/editor/LevelEditorBridge.hpp"
#include "editor/base/FileSystemUtils.hpp"
#include "editor/base/FolderManifest.hpp"
#include "editor/base/LifeCycleSignals.hpp"
#include "editor/document/DynamicModel.hpp"
#include "editor/document/FieldConversion.hpp"
#include "editor/document/LevelFactory.hpp"
#include "editor/goals/GoalsModel.hpp"
#include "editor/library/LevelBlocksService.hpp"
#include "editor/library/LibraryCommands.hpp"
#include "editor/spawn/DynamicSettingsModel.hpp"
#include "editor/tuning/TuningModels.hpp"
#include "editor/users/AuthModel.hpp"
#include "tests/editor/document/DocumentFixture.hpp"

namespace hv::editor::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Serves both as the owner that listeners are registered under and as the list they write to, so a
// test can compare the exact order of events.
struct Heard : Tracked {
    std::vector<std::string> lines;
};

/// A save conversion that meets an element id which names no type.
class MysterySave final : public Command<LevelDocument> {
public:
    // The signal carries the unknown id for the report, and Fail then ends the command as failed.
    void Execute(LevelDocument /*document*/) override {
        Raise<LevelSaveFailedSignal>(std::string("Mystery"));
        Fail();
    }
};

class LevelChainsTest : public DocumentTest {
protected:
    /// A library with its Sandbox block and one new level, open.
    Guid CreateLevel() {
        Context().Raise<GenerateLevelBlocksSignal>();
        Context().Raise<CreateLevelSignal>();
        return Context().Get<ActiveLevelModel>().LevelGUID;
    }
    // The listeners hold a reference to the list, so it has to stay alive and in place while
    // signals are raised. Events before this call are not recorded, which is why tests create the
    // level first.
    void Listen(Heard& heard) {
        SignalHub& hub = Context().Signals();
        hub.Get<ContiniousOperationStartedSignal>().AddListener(&heard, [&] { heard.lines.push_back("overlay"); });
        hub.Get<ContiniousOperationCompletedSignal>().AddListener(&heard, [&] { heard.lines.push_back("closed"); });
        hub.Get<LevelSavedSignal>().AddListener(&heard, [&](const Guid&) { heard.lines.push_back("saved"); });
        hub.Get<LevelEditorReadySignal>().AddListener(&heard, [&] { heard.lines.push_back("ready"); });
    }
    // The user is added before the rights are set and before becoming the active one, since both
    // later calls refer to it by guid. The mask holds AuthPermissions bits.
    void SignIn(int32_t mask) {
        AuthModel& auth = Context().Get<AuthModel>();
        auth.AddUser(User("user-guid", "designer"));
        auth.SetUserPermissions("user-guid", mask);
        auth.SetActiveUser("user-guid");
    }
};

TEST_F(LevelChainsTest, ANewLevelIsStoredListedInTheManifestAndOpened) {
    const Guid guid = CreateLevel();
    ASSERT_TRUE(Context().Get<ActiveLevelModel>().HasLevel());
    EXPECT_EQ(Context().Reports().back().Result, "Created");
    EXPECT_EQ(Context().Get<ActiveLevelModel>().Version, 1);

    const std::string text = Read("WorkingCopy/" + guid + ".json");
    const LevelConfigDTO level = LevelConfigDTO::FromJson(text);
    EXPECT_EQ(level.Moves->Basic, 50);
    EXPECT_THAT(*level.StarsScores, ElementsAre(10000, 20000, 30000));
    EXPECT_EQ(level.LevelOptions->Ability, 10);
    EXPECT_EQ(level.LevelOptions->FileChangeData->Version, 1);
    // Compared as text, so the order of the entries and the names of the fields count as well as
    // the values.
    EXPECT_THAT(text, HasSubstr("\"PowerUp\":[{\"type\":6,\"percent\":50},{\"type\":5,\"percent\":50}]"));

    const ManifestDTO manifest = FromJson<ManifestDTO>(Read("WorkingCopy/Manifest.json"));
    ASSERT_EQ(manifest.Files->size(), 1U);
    EXPECT_EQ(manifest.Files->front().Path, guid + ".json");
    // The checksum is taken over the stored text itself, so any change to the file without a new
    // manifest would show.
    EXPECT_EQ(manifest.Files->front().Checksum, FileSystemUtils::GetHashFromString(text));
    // No lower-case hex letters: the checksum has to be written in upper case.
    EXPECT_EQ(manifest.Files->front().Checksum.find_first_of("abcdef"), std::string::npos);

    const LevelsConfigDTO library = LevelsConfigDTO::FromBinary(Read("Blocks/LevelsConfig.dat"));
    ASSERT_EQ(library.Levels.size(), 1U);
    EXPECT_EQ(library.Levels[0].GUID, guid);
    // The library is stored twice, in binary and as a JSON dump, and both must describe the same
    // state.
    EXPECT_EQ(Read("Blocks/LevelBlocksDump.json"), library.ToJson());

    // The open level fills the field: nine by nine cubes of random colour.
    const FieldModel& field = Context().Get<FieldModel>();
    ASSERT_EQ(field.SizeX, 9);
    EXPECT_EQ(field.GetCell(8, 8)->GetElement(1)->Id, "Cell");
    EXPECT_EQ(field.GetCell(8, 8)->GetElement(1)->Color, ElementColor::Rnd);
}

// No blocks are generated here, so the chain stops at once. The overlay still closes, and no
// library file is written.
TEST_F(LevelChainsTest, WithoutASandboxBlockNoLevelIsCreated) {
    Heard heard;
    Listen(heard);
    Context().Raise<CreateLevelSignal>();
    EXPECT_THAT(Context().Failures(), ElementsAre("Create level / The library has no Sandbox block"));
    EXPECT_TRUE(Context().Get<LevelsModel>().Levels().empty());
    EXPECT_THAT(heard.lines, ElementsAre("overlay", "closed"));
    EXPECT_FALSE(Exists("Blocks/LevelsConfig.dat"));
}

TEST_F(LevelChainsTest, AFailedLoadLeavesNoLevelOpenSoSaveAndPlayDoNothing) {
    const Guid guid = CreateLevel();
    const std::string saved = Read("WorkingCopy/" + guid + ".json");
    // No level has this guid. The failed load also lets go of the level that was open before,
    // instead of leaving it active under a wrong selection.
    Context().Raise<SelectLevelSignal>(Guid("0f0f0f0f-0000-0000-0000-000000000001"));
    EXPECT_THAT(Context().Failures(), ElementsAre("Load level / Failed to load config from storage"));
    EXPECT_FALSE(Context().Get<ActiveLevelModel>().HasLevel());

    Heard heard;
    Listen(heard);
    Context().Raise<SaveLevelSignal>();
    Wait();
    Context().Raise<PlayLevelSignal>();
    // The reports add up over the test, so the failed load is still the first of the three.
    EXPECT_THAT(Context().Failures(), ElementsAre(HasSubstr("Load level"), "Save level / No level is open",
                                                  "Validate Level / No level is open"));
    // Both entries come from the save. Play is turned down in validation, before it opens an
    // overlay.
    EXPECT_THAT(heard.lines, ElementsAre("overlay", "closed"));
    EXPECT_EQ(Read("WorkingCopy/" + guid + ".json"), saved);
    EXPECT_FALSE(Exists("WorkingCopy/0f0f0f0f-0000-0000-0000-000000000001.json"));
}

TEST_F(LevelChainsTest, RemovingTheOpenLevelAsksForTheRightAndLeavesNoLevelOpen) {
    const Guid guid = CreateLevel();
    // Nobody is signed in yet, so the request stops at the permission check.
    Context().Raise<RemoveLevelSignal>(guid);
    EXPECT_THAT(Context().Failures(), ElementsAre("Check Permissions / Unauthorized"));

    // With the right granted, the same signal removes the level from the file folder, the library
    // model, the stored library and the manifest, and closes it.
    SignIn(static_cast<int32_t>(AuthPermissions::DeleteLevels));
    Context().Raise<RemoveLevelSignal>(guid);
    EXPECT_FALSE(Exists("WorkingCopy/" + guid + ".json"));
    EXPECT_EQ(Context().Get<LevelsModel>().FindLevel(guid), nullptr);
    EXPECT_TRUE(LevelsConfigDTO::FromBinary(Read("Blocks/LevelsConfig.dat")).Levels.empty());
    EXPECT_FALSE(Context().Get<ActiveLevelModel>().HasLevel());
    EXPECT_THAT(FromJson<ManifestDTO>(Read("WorkingCopy/Manifest.json")).Files.value(), IsEmpty());

    // A save after the removal must not bring the file back.
    Context().Raise<SaveLevelSignal>();
    Wait();
    EXPECT_FALSE(Exists("WorkingCopy/" + guid + ".json"));
    EXPECT_EQ(Context().Failures().back(), "Save level / No level is open");
}

TEST_F(LevelChainsTest, SavingWaitsThenWritesTheMetaValuesAndReportsAFailedWrite) {
    const Guid guid = CreateLevel();
    Heard heard;
    Listen(heard);
    Context().Raise<UpdateLevelVersionSignal>(7);
    const DateTime date = DateTime::Of({.year = 2026, .month = 3, .day = 4, .hour = 5});
    Context().Raise<UpdateLevelDateSignal>(date);
    // The signal carries the current difficulty and the command moves to the next one, so Default
    // leads to the Hard expected below.
    Context().Raise<ChangeLevelDifficultySignal>(LevelDifficulty::Default);
    Context().Raise<SaveLevelSignal>();
    // Only the overlay has been heard: the chain is still waiting and has written nothing that a
    // listener was told of.
    EXPECT_THAT(heard.lines, ElementsAre("overlay"));
    const std::string first = SaveOpenLevel();
    const LevelConfigDTO level = LevelConfigDTO::FromJson(first);
    EXPECT_EQ(level.LevelOptions->FileChangeData->Version, 7);
    EXPECT_EQ(level.LevelOptions->FileChangeData->Date, date);
    EXPECT_EQ(level.LevelOptions->LevelDifficulty, LevelDifficulty::Hard);
    // Saving again without a change gives identical text, so a save does not raise the version or
    // touch the date on its own.
    EXPECT_EQ(SaveOpenLevel(), first);
    EXPECT_THAT(Context().Failures(), IsEmpty());

    // A file that cannot be written is reported; the chain still ends and closes the overlay.
    std::filesystem::remove(persistent.Path() / "WorkingCopy" / (guid + ".json"));
    // A folder now stands where the file should go, and the folder inside it keeps it from being
    // empty, so it cannot simply be replaced by a file.
    std::filesystem::create_directories(persistent.Path() / "WorkingCopy" / (guid + ".json") / "blocked");
    heard.lines.clear();
    Context().Raise<SaveLevelSignal>();
    Wait();
    EXPECT_THAT(Context().Failures(), ElementsAre(HasSubstr("Save level / ")));
    // LevelSavedSignal is heard even though the write failed; the failure shows in the report
    // alone.
    EXPECT_THAT(heard.lines, ElementsAre("overlay", "saved", "closed"));
}

TEST_F(LevelChainsTest, ASaveThatMeetsAnUnknownElementWritesNothingAndClosesTheOverlay) {
    const Guid guid = CreateLevel();
    const std::string before = Read("WorkingCopy/" + guid + ".json");
    Context().Commands().Bind<SaveLevelComponentsSignal>().To<MysterySave>();
    // Version 9 exists only in the model. Had any part of the document been written, the
    // comparison with the earlier text would show it.
    Context().Raise<UpdateLevelVersionSignal>(9);
    Heard heard;
    Listen(heard);
    SaveOpenLevel();
    EXPECT_THAT(Context().Failures(), ElementsAre("Save level / No element type is named Mystery"));
    // "saved" is missing, unlike after a failed write: the chain breaks off in the conversion,
    // before it reaches that signal.
    EXPECT_THAT(heard.lines, ElementsAre("overlay", "closed"));
    EXPECT_EQ(Read("WorkingCopy/" + guid + ".json"), before);
}

// Every conversion that turns an element id into a type stops the whole save the same way.
TEST_F(LevelChainsTest, EveryConversionThatMeetsAnUnknownIdWritesNothingAndClosesTheOverlay) {
    // Each case puts the unknown id into a different model, and so reaches a different conversion
    // of the save. It is planted after the level was created, so the text read before it is a good
    // save.
    const std::vector<std::pair<std::string, std::function<void(DocumentContext&)>>> cases{
        {"goal",
         [](DocumentContext& c) {
             c.Get<GoalsModel>().SetGoalsMaxCount(4);
             c.Get<GoalsModel>().Add("Mystery", ElementColor::None, 3, 0);
             c.Get<GoalsModel>().Activate("Mystery", ElementColor::None);
         }},
        {"power-up",
         [](DocumentContext& c) { c.Get<PowerUpSettingsModel>().Add("Mystery", std::make_shared<PowerUpSetting>()); }},
        {"spawn element",
         [](DocumentContext& c) {
             c.Get<DynamicModel>().GetCell({0, 2})->AddElement(MakeElement("Mystery", ElementColor::None, 1),
                                                               DynamicCellModel::Layer);
         }},
        {"spawn setting",
         [](DocumentContext& c) {
             c.Get<DynamicSettingsModel>().Add("Mystery", DynamicSettingFactory::CreateSettingByDeveloperId("Mystery"));
         }},
    };
    for (const auto& [name, plant] : cases) {
        SCOPED_TRACE(name);
        // A new context for each case, so that neither the planted id nor the earlier reports
        // carry over. The folder is the same one. The new context is fully built before the old
        // one is destroyed.
        context = std::make_unique<DocumentContext>(persistent.Path());
        const Guid guid = CreateLevel();
        const std::string before = Read("WorkingCopy/" + guid + ".json");
        plant(Context());
        Context().Raise<UpdateLevelVersionSignal>(9);
        Heard heard;
        Listen(heard);
        SaveOpenLevel();
        EXPECT_THAT(Context().Failures(), ElementsAre("Save level / No element type is named Mystery"));
        EXPECT_THAT(heard.lines, ElementsAre("overlay", "closed"));
        // Compared inside EXPECT_TRUE, so a failure prints the short message and not two whole
        // documents.
        EXPECT_TRUE(Read("WorkingCopy/" + guid + ".json") == before) << "the stored level stays as it was";
    }
}

// Default leads to Hard, Hard to SuperHard and SuperHard back to Default. A value outside the
// enum, such as 7, also ends at Default.
TEST_F(LevelChainsTest, TheDifficultyButtonGoesRound) {
    std::vector<LevelDifficulty> shown;
    Tracked owner;
    Context().Signals().Get<LevelDifficultyChangedSignal>().AddListener(
        &owner, [&](LevelDifficulty difficulty) { shown.push_back(difficulty); });
    for (const LevelDifficulty from :
         {LevelDifficulty::Default, LevelDifficulty::Hard, LevelDifficulty::SuperHard, static_cast<LevelDifficulty>(7)})
        Context().Raise<ChangeLevelDifficultySignal>(from);
    EXPECT_THAT(shown, ElementsAre(LevelDifficulty::Hard, LevelDifficulty::SuperHard, LevelDifficulty::Default,
                                   LevelDifficulty::Default));
}

TEST_F(LevelChainsTest, PlayNeedsAnActiveGoalThenHandsTheLastSaveToTheGame) {
    const Guid guid = CreateLevel();
    Heard heard;
    Listen(heard);
    Context().Raise<PlayLevelSignal>();
    EXPECT_THAT(Context().Failures(), ElementsAre("Validate Level / There is no any active goals!"));
    // Validation comes before the overlay, so a refused play leaves no trace on the screen.
    EXPECT_THAT(heard.lines, IsEmpty());

    GoalsModel& goals = Context().Get<GoalsModel>();
    // The goals are set in the model and never saved, so validation looks at the open models and
    // not at the stored file.
    goals.SetGoalsMaxCount(4);
    goals.Add("Cell", ElementColor::Red, 10, 1);
    goals.Activate("Cell", ElementColor::Red);
    Context().Raise<UpdateLevelAttemptsSignal>(3);
    Context().Raise<UpdateLevelVersionSignal>(5);
    int plays = 0;
    LevelEditorBridge& bridge = LevelEditorBridge::Instance();
    // The bridge outlives the test, and this listener refers to the local counter; it is removed
    // at the end for that reason.
    bridge.OnPlayEvent.Add(&heard, [&] { ++plays; });
    Context().Raise<PlayLevelSignal>();
    Wait();
    EXPECT_EQ(plays, 1);
    EXPECT_TRUE(bridge.IsEditorPlaying);
    EXPECT_EQ(bridge.Attempts, 3);
    EXPECT_EQ(bridge.SelectedLevelIndex, 0);
    EXPECT_EQ(bridge.ConfigName, guid + ".json");
    EXPECT_EQ(bridge.ConfigPath, (persistent.Path() / "WorkingCopy" / (guid + ".json")).string());
    // The version was changed after the last save: the game plays the save.
    EXPECT_EQ(bridge.ConfigJson, Read("WorkingCopy/" + guid + ".json"));
    // The overlay stays open for as long as the game is playing.
    EXPECT_THAT(heard.lines, ElementsAre("overlay"));

    // Returning twice must close the overlay and report ready just once. The chain takes its
    // listener off the bridge after the first return, so the count below is 0.
    bridge.RaiseOnEdit();
    bridge.RaiseOnEdit();
    Wait();
    EXPECT_THAT(heard.lines, ElementsAre("overlay", "closed", "ready"));
    EXPECT_EQ(bridge.OnEditEvent.Count(), 0);
    // Without this the bridge would keep a callback to variables that end with the test.
    bridge.OnPlayEvent.RemoveAll(&heard);
}

TEST_F(LevelChainsTest, ADocumentTheGameRefusesIsReportedInsteadOfPlayed) {
    const Guid guid = CreateLevel();
    // A level without moves is written through the repository, over the stored file of the open
    // level. The editor's models do not change, so validation passes with the goal below, and the
    // refusal comes only when the document is read for the game.
    LevelConfigDTO broken = LevelFactory::CreateLevel(9, 9);
    broken.Moves->Basic = 0;
    Context().Get<ILevelsRepository>().SaveLevel(guid, broken, [](bool, const std::string&) {});
    GoalsModel& goals = Context().Get<GoalsModel>();
    goals.SetGoalsMaxCount(4);
    goals.Add("Cell", ElementColor::Red, 10, 1);
    goals.Activate("Cell", ElementColor::Red);
    Heard heard;
    Listen(heard);
    Context().Raise<PlayLevelSignal>();
    Wait();
    ASSERT_EQ(Context().Failures().size(), 1U);
    EXPECT_THAT(Context().Failures()[0], HasSubstr("Play level / "));
    // The overlay had already opened by then, and the refusal closes it again.
    EXPECT_THAT(heard.lines, ElementsAre("overlay", "closed"));
    EXPECT_FALSE(LevelEditorBridge::Instance().IsEditorPlaying);
}

}  // namespace
}  // namespace hv::editor::test
