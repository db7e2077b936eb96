#include <gmock/gmock.h>

#include "editor/base/Confirmation.hpp"
#include "editor/base/OperationReport.hpp"
#include "editor/remote/RemoteLocksService.hpp"
#include "editor/vcs/LevelBlocksChanges.hpp"
#include "editor/vcs/VCSModel.hpp"
#include "editor/vcs/VCSSignals.hpp"
#include "editor/vcs/VCSViews.hpp"
#include "platform/scene/Template.hpp"
#include "tests/editor/composition/EditorFixture.hpp"
#include "tests/editor/support/StoreContext.hpp"

namespace hv::editor::test {
namespace {

using testing::ElementsAre;

BlockConfigDTO Block(const Guid& guid, const std::string& name, int32_t order, std::optional<std::string> mode) {
    return {guid, name, {{"r", order}}, std::move(mode)};
}
BlockLevelConfigDTO Level(const Guid& guid, const Guid& block, int32_t order) {
    return {{{"r", block, order}}, guid, {}};
}

class VCSViewsTest : public testing::Test {
protected:
    VCSViewsTest() {
        _host = &SceneObject::Create("EditorHost");
        _host->AddComponent<ViewHost>().context = &editor;
        popUp = Template::Load("LevelEditor/VCS/PopUp").Instantiate(_host).GetComponent<UIVCSPopUpView>();
        run.Step();

        // Sandbox on both sides; "Episode 2" only here; a level only on the store, one on both sides changed here,
        // and one only here in the new block.
        const auto sandbox = Block("sandbox", "Sandbox", 1, "");
        const auto episode = Block("episode", "Episode", 2, "Episode");
        model().AddChangedBlocks(
            {{std::make_shared<VCSBlockChangesDTO>(VCSBlockChangesDTO{sandbox, sandbox}), VCSChangesStatus::Remote},
             {std::make_shared<VCSBlockChangesDTO>(VCSBlockChangesDTO{episode, std::nullopt}),
              VCSChangesStatus::Remote}});
        model().AddChangedLevels(
            {{std::make_shared<VCSLevelChangesDTO>(VCSLevelChangesDTO{std::nullopt, Level("store-only", "sandbox", 1)}),
              VCSChangesStatus::Remote},
             {std::make_shared<VCSLevelChangesDTO>(
                  VCSLevelChangesDTO{Level("both", "sandbox", 2), Level("both", "sandbox", 2)}),
              VCSChangesStatus::Remote},
             {std::make_shared<VCSLevelChangesDTO>(VCSLevelChangesDTO{Level("new", "episode", 1), std::nullopt}),
              VCSChangesStatus::Remote}});
        model().AddChangedLocalFiles(std::vector<FileDTO>{{"both.json", "AA", 2}});
        editor.Raise<VCSChangesRequestedSignal>();
        run.Step();
    }
    ~VCSViewsTest() override { _host->DestroyImmediate(); }

    VCSModel& model() { return editor.Get<VCSModel>(); }
    /// "device | store" of each row, levels first.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (auto* row : popUp->LevelRows())
            rows.push_back(row->LocalSide().Title() + " | " + row->RemoteSide().Title());
        for (auto* row : popUp->BlockRows())
            rows.push_back(row->LocalSide().Title() + " | " + row->RemoteSide().Title());
        return rows;
    }
    /// "L" or "R" for the side marked in each row, levels first.
    std::string Marks() const {
        std::string marks;
        const auto mark = [](const UIVCSEntityView& row) {
            return row.LocalSide().IsSelected() ? (row.RemoteSide().IsSelected() ? 'B' : 'L')
                                                : (row.RemoteSide().IsSelected() ? 'R' : '-');
        };
        for (auto* row : popUp->LevelRows()) marks += mark(*row);
        for (auto* row : popUp->BlockRows()) marks += mark(*row);
        return marks;
    }

    hv::test::TestRun run;
    hv::test::SftpServer server;
    StoreContext editor{server, "Ann"};
    UIVCSPopUpView* popUp = nullptr;

private:
    SceneObject* _host = nullptr;
};

TEST_F(VCSViewsTest, RowsShowBothSidesWithTheLevelsChangedHereFirst) {
    EXPECT_TRUE(popUp->Object().ActiveSelf());
    EXPECT_THAT(Rows(), ElementsAre("Level 2 (Sandbox) | Level 2 (Sandbox)", "Level 1 (Episode_2) | Not Exists",
                                    "Not Exists | Level 1 (Sandbox)", "Episode 2 | Not Exists"));
    EXPECT_EQ(Marks(), "RRRR");
    EXPECT_EQ(UIVCSBlockView::FormatBlockTitle(std::nullopt), "Not Exists");
}

TEST_F(VCSViewsTest, ChoicesComeBackFromTheModel) {
    // The new level taken from the device takes its new block along; its file follows it.
    UIVCSStateView& device = popUp->LevelRows()[1]->LocalSide();
    device.SelectSignal.Invoke(device);
    EXPECT_EQ(Marks(), "RLRL");
    EXPECT_EQ(model().BlockStatus(popUp->BlockRows()[0]->BindedDTO), VCSChangesStatus::Local);

    editor.Raise<VCSSelectAllChangesSignal>(VCSChangesStatus::Remote);
    EXPECT_EQ(Marks(), "RRRR");
}

TEST_F(VCSViewsTest, ConfirmingHidesThePopUpBeforeTheResolveBegins) {
    bool wasShownAtStart = true;
    editor.Get<SignalHub>().Get<ContiniousOperationStartedSignal>().AddListener(
        popUp, [&] { wasShownAtStart = popUp->Object().ActiveSelf(); });
    std::string asked;
    editor.Get<SignalHub>().Get<RequestConfirmationSignal>().AddListener(popUp,
                                                                         [&](const std::string& q) { asked = q; });
    popUp->ConfirmSignal.Invoke();
    editor.Raise<ConfirmationReceivedSignal>(asked, true);
    EXPECT_TRUE(Pump(run, {&editor}, [&] { return !popUp->Object().ActiveSelf(); }));
    EXPECT_TRUE(Pump(run, {&editor}, [&] { return !editor.IsBusy() && !editor.Reports().empty(); }));
    EXPECT_FALSE(wasShownAtStart);
}

// An Apply against a store that moved on since the pop-up opened (here, without the sync's lock) applies nothing,
// says why, and offers to sync again; a yes opens the pop-up afresh.
TEST_F(VCSViewsTest, AnApplyTheStoreNoLongerMatchesOffersToSyncAgain) {
    std::vector<std::string> asked;
    editor.Get<SignalHub>().Get<RequestConfirmationSignal>().AddListener(
        popUp, [&](const std::string& question) { asked.push_back(question); });
    const std::string again = "The store changed since these changes were shown, and nothing was applied. Sync again?";
    popUp->ConfirmSignal.Invoke();
    if (!asked.empty()) editor.Raise<ConfirmationReceivedSignal>(asked.back(), true);
    ASSERT_TRUE(Pump(run, {&editor}, [&] { return !asked.empty() && asked.back() == again; }));
    EXPECT_THAT(editor.Failures(),
                ElementsAre("VCS Resolve / The lock VCSSyncLock was given back or ran out; nothing was applied"));
    EXPECT_FALSE(editor.IsBusy());
    EXPECT_TRUE(model().GetChangedLevels().empty());
    EXPECT_FALSE(popUp->Object().ActiveSelf());

    editor.Raise<ConfirmationReceivedSignal>(again, true);
    EXPECT_TRUE(Pump(run, {&editor}, [&] { return popUp->Object().ActiveSelf() && !editor.IsBusy(); }));
    // Closed, it gives its new lock back before the store goes.
    popUp->CloseClickedSignal.Invoke();
    EXPECT_TRUE(Pump(run, {&editor},
                     [&] { return !editor.IsBusy() && !editor.Get<IRemoteLocksService>().HeldBy("VCSSyncLock"); }));
}

// The store's side is chosen at first: Apply then says what of this device's saved work it throws away, and asks.
TEST_F(VCSViewsTest, ApplyAsksBeforeItThrowsAwayWhatWasSavedHereAndANoKeepsAll) {
    model().AddChangedFiles({{std::make_shared<FileStateDTO>(
                                  FileStateDTO{"both", FileDTO{"both.json", "AA", 2}, FileDTO{"both.json", "BB", 2}}),
                              VCSChangesStatus::Remote}});
    editor.Raise<VCSChangesRequestedSignal>();
    EXPECT_EQ(popUp->Summary(),
              "Takes the store's copy of 1 level saved here, removes 1 level and 1 block only on this device: choose "
              "\"On this device\" to keep them.");
    std::vector<std::string> asked;
    editor.Get<SignalHub>().Get<RequestConfirmationSignal>().AddListener(
        popUp, [&](const std::string& question) { asked.push_back(question); });
    const auto started = editor.Count<ContiniousOperationStartedSignal>();

    popUp->ConfirmSignal.Invoke();
    ASSERT_THAT(asked, ElementsAre("Apply will replace 1 level saved on this device with the store's copy "
                                   "(Level 2 (Sandbox)), remove 1 level that is only on this device (Level 1 "
                                   "(Episode_2)) and 1 block that is only on this device (Episode 2). What was saved "
                                   "of them here is lost. Apply all the same?"));
    editor.Raise<ConfirmationReceivedSignal>(asked[0], false);
    Pump(run, {&editor}, [] { return false; }, 10);
    EXPECT_TRUE(popUp->Object().ActiveSelf());
    EXPECT_EQ(*started, 0);

    // Kept from the device, both go nowhere: Apply asks nothing.
    for (const int row : {0, 1}) {
        UIVCSStateView& device = popUp->LevelRows()[row]->LocalSide();
        device.SelectSignal.Invoke(device);
    }
    EXPECT_EQ(popUp->Summary(), "Apply keeps every level and block saved on this device.");
    popUp->ConfirmSignal.Invoke();
    EXPECT_EQ(asked.size(), 1U);
    EXPECT_TRUE(Pump(run, {&editor}, [&] { return !popUp->Object().ActiveSelf() && *started > 0; }));
}

// A block only on this device goes at the store's side: the line names it, and a level kept in it keeps it.
TEST_F(VCSViewsTest, ABlockOnlyOnThisDeviceIsNamedAndStaysWhileALevelInItIsKept) {
    std::vector<std::string> asked;
    editor.Get<SignalHub>().Get<RequestConfirmationSignal>().AddListener(
        popUp, [&](const std::string& question) { asked.push_back(question); });
    // Keeping the changed level alone still throws the new block away with its level.
    UIVCSStateView& changed = popUp->LevelRows()[0]->LocalSide();
    changed.SelectSignal.Invoke(changed);
    EXPECT_EQ(popUp->Summary(),
              "Removes 1 level and 1 block only on this device: choose \"On this device\" to keep them.");
    popUp->ConfirmSignal.Invoke();
    ASSERT_THAT(asked, ElementsAre("Apply will remove 1 level that is only on this device (Level 1 (Episode_2)) and "
                                   "1 block that is only on this device (Episode 2). What was saved of them here is "
                                   "lost. Apply all the same?"));
    editor.Raise<ConfirmationReceivedSignal>(asked[0], false);

    // The block's store side, chosen after its level's device side, does not take the block from under the level.
    UIVCSStateView& level = popUp->LevelRows()[1]->LocalSide();
    level.SelectSignal.Invoke(level);
    EXPECT_EQ(popUp->Summary(), "Apply keeps every level and block saved on this device.");
    UIVCSStateView& block = popUp->BlockRows()[0]->RemoteSide();
    block.SelectSignal.Invoke(block);
    EXPECT_EQ(Marks(), "LLRR");
    EXPECT_EQ(popUp->Summary(),
              "Apply keeps every level and block saved on this device. Episode 2 stays with the level kept in it.");
    popUp->ConfirmSignal.Invoke();
    EXPECT_EQ(asked.size(), 1U);
}

// A level only on the store was deleted here when this device's own last sync held it, and added by another designer
// when it did not. Its store side stays chosen first, and the line says that Apply brings the deleted one back.
TEST_F(VCSViewsTest, TheLineSaysApplyBringsBackALevelDeletedHereAndNotOneAnotherDesignerAdded) {
    const std::string back =
        "brings back from the store 1 level deleted on this device (Level 1 (Sandbox)): choose \"On this device\" to "
        "leave it deleted.";
    for (const int row : {0, 1}) {
        UIVCSStateView& device = popUp->LevelRows()[row]->LocalSide();
        device.SelectSignal.Invoke(device);
    }
    EXPECT_EQ(popUp->Summary(), "Apply keeps every level and block saved on this device.") << "added by another";

    model().SetSyncRecord(LevelSyncRecordDTO{std::vector<Guid>{"both", "store-only"}, {}});
    editor.Raise<VCSChangesRequestedSignal>();
    EXPECT_EQ(Marks(), "LLRL");
    EXPECT_EQ(popUp->Summary(), "Apply keeps every level and block saved on this device, and " + back);
    editor.Raise<VCSSelectAllChangesSignal>(VCSChangesStatus::Remote);
    EXPECT_EQ(
        popUp->Summary(),
        "Removes 1 level and 1 block only on this device: choose \"On this device\" to keep them. Apply also " + back);

    // Turned to this device's side, it stays deleted, and the store loses it.
    UIVCSStateView& device = popUp->LevelRows()[2]->LocalSide();
    device.SelectSignal.Invoke(device);
    EXPECT_EQ(popUp->Summary(),
              "Removes 1 level and 1 block only on this device: choose \"On this device\" to keep them.");
}

// Where this device's last sync never held a level of the store, another designer added it: the device's side
// deletes it from the store, and the line and Apply's question say so. A level only here that this device's last
// sync held was deleted on the store, and the store's side removes it here as such.
TEST_F(VCSViewsTest, ApplyNamesTheLevelsItDeletesFromTheStoreAndThoseDeletedThere) {
    std::vector<std::string> asked;
    editor.Get<SignalHub>().Get<RequestConfirmationSignal>().AddListener(
        popUp, [&](const std::string& question) { asked.push_back(question); });
    model().SetSyncRecord(LevelSyncRecordDTO{std::vector<Guid>{"both"}, {}});
    editor.Raise<VCSSelectAllChangesSignal>(VCSChangesStatus::Local);
    EXPECT_EQ(popUp->Summary(),
              "Apply keeps every level and block saved on this device, but deletes from the store 1 level that "
              "another designer added there (Level 1 (Sandbox)): choose \"On the store\" to keep it.");
    popUp->ConfirmSignal.Invoke();
    ASSERT_THAT(asked, ElementsAre("Apply will delete from the store 1 level that another designer added there (Level "
                                   "1 (Sandbox)), which this device never held. Apply all the same?"));
    editor.Raise<ConfirmationReceivedSignal>(asked[0], false);
    Pump(run, {&editor}, [] { return false; }, 10);
    EXPECT_TRUE(popUp->Object().ActiveSelf()) << "a no applies nothing";

    // On the other side: the new level was this device's at its last sync, and the store no longer lists it.
    model().SetSyncRecord(LevelSyncRecordDTO{std::vector<Guid>{"both", "new"}, {}});
    editor.Raise<VCSSelectAllChangesSignal>(VCSChangesStatus::Remote);
    EXPECT_EQ(popUp->Summary(),
              "Removes 1 block only on this device, 1 level deleted on the store (Level 1 (Episode_2)): choose \"On "
              "this device\" to keep them.");
    popUp->ConfirmSignal.Invoke();
    ASSERT_EQ(asked.size(), 2U);
    EXPECT_EQ(asked[1],
              "Apply will remove 1 block that is only on this device (Episode 2) and remove from this device "
              "1 level deleted on the store (Level 1 (Episode_2)). What was saved of them here is lost. Apply "
              "all the same?");
}

TEST_F(VCSViewsTest, WithNothingToSyncThePopUpSaysSoAndOffersOnlyClose) {
    model().ClearChanges();
    editor.Raise<VCSChangesRequestedSignal>();
    EXPECT_THAT(Rows(), testing::IsEmpty());
    EXPECT_EQ(popUp->Summary(), "Nothing to sync: this device and the store hold the same levels.");
    for (const char* button : {"AllLocal", "AllRemote", "Confirm"})
        EXPECT_FALSE(popUp->Object().FindDescendant(button)->ActiveSelf()) << button;
    int shownRows = 0;
    for (const SceneObject* row : popUp->Object().FindDescendant("List")->Find("Rows")->Children())
        shownRows += row->ActiveSelf();
    EXPECT_EQ(shownRows, 0) << "no title of an empty list of blocks";

    // A sync with changes offers the choices again.
    model().AddChangedLevels(
        {{std::make_shared<VCSLevelChangesDTO>(VCSLevelChangesDTO{std::nullopt, Level("store-only", "sandbox", 1)}),
          VCSChangesStatus::Remote}});
    editor.Raise<VCSChangesRequestedSignal>();
    EXPECT_TRUE(popUp->Object().FindDescendant("Confirm")->ActiveSelf());
}

using Sides = std::pair<std::optional<BlockConfigDTO>, std::optional<BlockConfigDTO>>;

BlockConfigDTO Sorted(std::vector<BlockChangesSnapshotConfigDTO> history) {
    return {"episode", "Episode", std::move(history), "Episode"};
}

// What of the device's blocks the sides chosen throw away, as the line and the question name it.
TEST(VCSLocalLossesTest, NamesTheBlocksThatApplyRemovesOrPutsBackHere) {
    const auto onlyHere = Block("episode", "Episode", 2, "Episode");
    struct Case {
        const char* name;
        Sides block;
        VCSChangesStatus blockSide;
        std::optional<VCSChangesStatus> levelSide;  // of the level "new" in the block, on the block's side only
        std::vector<std::string> removed, replaced, kept;
    };
    const auto remote = VCSChangesStatus::Remote;
    const auto local = VCSChangesStatus::Local;
    const auto sortedHere = Sorted({{"mine", 3}, {"r", 2}});
    const auto unsorted = Sorted({{"r", 2}});
    const auto sortedThere = Sorted({{"theirs", 4}, {"r", 2}});
    // clang-format off
    const std::vector<Case> cases{
        {"only here, goes",                    {onlyHere, std::nullopt}, remote, std::nullopt, {"Episode 2"}, {}, {}},
        {"only here, kept",                    {onlyHere, std::nullopt}, local,  std::nullopt, {}, {}, {}},
        {"only here, its level kept",          {onlyHere, std::nullopt}, remote, local,        {}, {}, {"Episode 2"}},
        {"only on the store, its level taken", {std::nullopt, onlyHere}, local,  remote,       {}, {}, {"Episode 2"}},
        {"sorted here",                        {sortedHere, unsorted},   remote, std::nullopt, {}, {"Episode 3"}, {}},
        {"sorted here, kept",                  {sortedHere, unsorted},   local,  std::nullopt, {}, {}, {}},
        {"sorted on the store",                {unsorted, sortedThere},  remote, std::nullopt, {}, {}, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        VCSModel model;
        model.AddChangedBlocks(
            {{std::make_shared<VCSBlockChangesDTO>(VCSBlockChangesDTO{c.block.first, c.block.second}), c.blockSide}});
        if (c.levelSide) {
            const auto level = Level("new", "episode", 1);
            model.AddChangedLevels(
                {{std::make_shared<VCSLevelChangesDTO>(c.block.first ? VCSLevelChangesDTO{level, std::nullopt}
                                                                     : VCSLevelChangesDTO{std::nullopt, level}),
                  *c.levelSide}});
        }
        const VCSLocalLosses losses = FindLocalLosses(model);
        EXPECT_EQ(losses.RemovedBlocks, c.removed) << c.name;
        EXPECT_EQ(losses.ReplacedBlocks, c.replaced) << c.name;
        EXPECT_EQ(losses.KeptBlocks, c.kept) << c.name;
    }
    VCSLocalLosses sorted;
    sorted.ReplacedBlocks = {"Episode 3", "Tour 1"};
    EXPECT_EQ(DescribeLocalLosses(sorted),
              "Apply will put 2 blocks sorted on this device back in the store's order "
              "(Episode 3, Tour 1). What was saved of them here is lost. Apply all the "
              "same?");
}

// Whatever the block's row says, a library never keeps a level whose block the sync took away.
TEST(LevelBlocksChangesTest, ABlockStaysWhereALevelKeptInItStays) {
    const auto episode = Block("episode", "Episode", 2, "Episode");
    const auto level = Level("new", "episode", 1);
    struct Case {
        const char* name;
        bool onDevice;  // the block and its level are only on this device, else only on the store
        VCSChangesStatus blockSide, levelSide;
        bool deviceHasBoth, storeHasBoth;
    };
    const std::vector<Case> cases{
        {"device: block to the store's side, level kept", true, VCSChangesStatus::Remote, VCSChangesStatus::Local, true,
         true},
        {"device: both to the store's side", true, VCSChangesStatus::Remote, VCSChangesStatus::Remote, false, false},
        {"store: block to the device's side, level taken", false, VCSChangesStatus::Local, VCSChangesStatus::Remote,
         true, true},
        {"store: both to the device's side", false, VCSChangesStatus::Local, VCSChangesStatus::Local, false, false},
    };
    for (const Case& c : cases) {
        LevelsConfigDTO device;
        LevelsConfigDTO store;
        (c.onDevice ? device : store).Blocks = {episode};
        (c.onDevice ? device : store).Levels = {level};
        const auto pairOf = [&](const auto& entry) {
            using T = std::decay_t<decltype(entry)>;
            return std::make_shared<VCSEntityChangesDTO<T>>(
                VCSEntityChangesDTO<T>{c.onDevice ? std::optional<T>(entry) : std::nullopt,
                                       c.onDevice ? std::nullopt : std::optional<T>(entry)});
        };
        const VCSChangesSnapshotDTO changes{
            device, store, {{pairOf(episode), c.blockSide}}, {{pairOf(level), c.levelSide}}, {}};
        LevelBlocksChanges::Apply(changes, device, store);
        EXPECT_EQ(device.Blocks.size() == 1 && device.Levels.size() == 1, c.deviceHasBoth) << c.name;
        EXPECT_EQ(store.Blocks.size() == 1 && store.Levels.size() == 1, c.storeHasBoth) << c.name;
        EXPECT_EQ(device.Blocks.size(), device.Levels.size()) << c.name << ": a level without its block";
        EXPECT_EQ(store.Blocks.size(), store.Levels.size()) << c.name << ": a level without its block";
    }
}

}  // namespace
}  // namespace hv::editor::test
