#include <gmock/gmock.h>

#include "editor/base/Confirmation.hpp"
#include "editor/base/OperationReport.hpp"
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

// The store's side is chosen at first: Apply then says what of this device's saved work it throws away, and asks.
TEST_F(VCSViewsTest, ApplyAsksBeforeItThrowsAwayWhatWasSavedHereAndANoKeepsAll) {
    model().AddChangedFiles({{std::make_shared<FileStateDTO>(
                                  FileStateDTO{"both", FileDTO{"both.json", "AA", 2}, FileDTO{"both.json", "BB", 2}}),
                              VCSChangesStatus::Remote}});
    editor.Raise<VCSChangesRequestedSignal>();
    EXPECT_EQ(popUp->Summary(),
              "Takes the store's copy of 1 level saved here, removes 1 level only on this device: choose \"On this "
              "device\" to keep them.");
    std::vector<std::string> asked;
    editor.Get<SignalHub>().Get<RequestConfirmationSignal>().AddListener(
        popUp, [&](const std::string& question) { asked.push_back(question); });
    const auto started = editor.Count<ContiniousOperationStartedSignal>();

    popUp->ConfirmSignal.Invoke();
    ASSERT_THAT(asked, ElementsAre("Apply will replace 1 level saved on this device with the store's copy "
                                   "(Level 2 (Sandbox)) and remove 1 level that is only on this device (Level 1 "
                                   "(Episode_2)). What was saved of them here is lost. Apply all the same?"));
    editor.Raise<ConfirmationReceivedSignal>(asked[0], false);
    Pump(run, {&editor}, [] { return false; }, 10);
    EXPECT_TRUE(popUp->Object().ActiveSelf());
    EXPECT_EQ(*started, 0);

    // Kept from the device, both go nowhere: Apply asks nothing.
    for (const int row : {0, 1}) {
        UIVCSStateView& device = popUp->LevelRows()[row]->LocalSide();
        device.SelectSignal.Invoke(device);
    }
    EXPECT_EQ(popUp->Summary(), "Apply keeps every level saved on this device.");
    popUp->ConfirmSignal.Invoke();
    EXPECT_EQ(asked.size(), 1U);
    EXPECT_TRUE(Pump(run, {&editor}, [&] { return !popUp->Object().ActiveSelf() && *started > 0; }));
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

}  // namespace
}  // namespace hv::editor::test
