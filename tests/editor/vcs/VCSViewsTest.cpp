#include <gmock/gmock.h>

#include "editor/shell/OperationReport.hpp"
#include "editor/vcs/VCSModel.hpp"
#include "editor/vcs/VCSSignals.hpp"
#include "editor/vcs/VCSViews.hpp"
#include "platform/scene/Template.hpp"
#include "tests/editor/shell/EditorFixture.hpp"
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
    popUp->ConfirmSignal.Invoke();
    EXPECT_TRUE(Pump(run, {&editor}, [&] { return !popUp->Object().ActiveSelf(); }));
    EXPECT_TRUE(Pump(run, {&editor}, [&] { return !editor.IsBusy() && !editor.Reports().empty(); }));
    EXPECT_FALSE(wasShownAtStart);
}

}  // namespace
}  // namespace hv::editor::test
