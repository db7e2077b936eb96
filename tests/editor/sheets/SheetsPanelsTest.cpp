/*
 * Drives the sheet panels through their view signals and pointer clicks, and checks what reaches
 * the context's signals and the status text. Panels are loaded from templates under one scene host
 * that carries the test's context. Tests record what they hear in a list, so that the order of
 * question, answer and action is checked together. The last test shows no panel: it raises the
 * settings sync and runs frames until the operation has closed.
 */
#include <gmock/gmock.h>

#include "editor/base/Confirmation.hpp"
#include "editor/base/LifeCycleSignals.hpp"
#include "editor/document/FieldSignals.hpp"
#include "editor/library/LibraryCommands.hpp"
#include "editor/sheets/SheetsCommands.hpp"
#include "editor/sheets/SheetsViews.hpp"
#include "platform/scene/Template.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/InputField.hpp"
#include "platform/widgets/events/PointerEvents.hpp"
#include "standins/sheets/SheetBook.hpp"
#include "tests/editor/composition/EditorFixture.hpp"
#include "tests/editor/sheets/SheetsFixture.hpp"

namespace hv::editor::test {
namespace {

using testing::ElementsAre;

class SheetsPanelsTest : public SheetsTest {
protected:
    // The host is made on the first call and shared by later ones. It gets its context before the
    // template is instantiated beneath it, so the context is in place when the views are created.
    SceneObject& Show(const std::string& name) {
        if (!_host) {
            _host = &SceneObject::Create("EditorHost");
            _host->AddComponent<ViewHost>().context = &Context();
        }
        return Template::Load(name).Instantiate(_host);
    }
    // Runs before the base class lets go of its context, so the views are destroyed while the
    // context they use still exists. A test that shows no panel has no host.
    ~SheetsPanelsTest() override {
        if (_host) _host->DestroyImmediate();
    }

    // `field` names the object to start from; the input itself is looked up from there.
    void Type(SceneObject& root, const std::string& field, const std::string& text) {
        root.Resolve(field)->GetComponentInChildren<InputField>()->SetText(text);
    }

private:
    SceneObject* _host = nullptr;
};

TEST_F(SheetsPanelsTest, TheRandomiserShowsTheOutcomeInItsColourAndRefusesRowsThatAreNoNumbers) {
    SceneObject& popUp = Show("LevelEditor/Sheets/RandomizePopUp");
    auto* view = popUp.GetComponent<UISheetsRandomizePopUpView>();
    ASSERT_NE(view, nullptr);
    std::vector<RandomizeSheetDTO> asked;
    Tracked owner;
    Context().Signals().Get<RandomizeSheetSignal>().AddListener(
        &owner, [&](const RandomizeSheetDTO& dto) { asked.push_back(dto); });
    view->Show();
    Type(popUp, "Worksheet", "Flow");
    Type(popUp, "Source", "B");
    Type(popUp, "Destination", "P");
    // The one wrong entry: the other fields are filled properly, so the refusal can only come from
    // the row number.
    Type(popUp, "From", "two");
    Type(popUp, "To", "12");
    view->RandomizeClickedSignal.Invoke();
    EXPECT_TRUE(asked.empty()) << "no request for rows that are no numbers";
    EXPECT_EQ(view->StatusText(), "The first and last rows are whole numbers");

    Type(popUp, "From", "2");
    view->RandomizeClickedSignal.Invoke();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].WorksheetName, "Flow");
    EXPECT_EQ(asked[0].MinIndex, 2);
    EXPECT_EQ(asked[0].MaxIndex, 12);
    // The test runs no frames after the click, so it raises the outcomes itself. A failure shows
    // its error text unchanged, a success shows a fixed sentence.
    Context().Raise<SheetRandomizedSignal>(false, "HTTP 400 | Unable to parse range");
    EXPECT_EQ(view->StatusText(), "HTTP 400 | Unable to parse range");
    Context().Raise<SheetRandomizedSignal>(true, std::string());
    EXPECT_EQ(view->StatusText(), "Randomize successful");
}

TEST_F(SheetsPanelsTest, TheMappingPanelShowsEveryColumnFamilyAndAsksBeforeItPulls) {
    LevelProgressionMappingModel& mapping = Context().Get<LevelProgressionMappingModel>();
    // "Goals" starts switched off, so that selecting all has something to change, and its toggle
    // must exist even while it is off.
    mapping.SetProperty("Moves", true);
    mapping.SetProperty("Goals", false);
    SceneObject& panel = Show("LevelEditor/Sheets/MappingSettings");
    auto* view = panel.GetComponent<UILevelProgressionMappingSettingsView>();
    ASSERT_NE(view->Toggle("Goals"), nullptr);

    view->SelectAllSignal.Invoke();
    EXPECT_TRUE(*mapping.Properties().Find("Goals"));
    std::vector<std::string> heard;
    Tracked owner;
    Context().Signals().Get<RequestConfirmationSignal>().AddListener(
        &owner, [&](const std::string& question) { heard.push_back(question); });
    Context().Signals().Get<PullProgressionFlowSignal>().AddListener(&owner, [&] { heard.push_back("pull"); });
    view->PullSignal.Invoke();
    // An answer carries the text of the question it belongs to. The first one is a no to the push
    // question and adds nothing; the second is a yes to the pull question and adds "pull".
    Context().Raise<ConfirmationReceivedSignal>(std::string("Do you really want to push Level Progression Mapping?"),
                                                false);
    Context().Raise<ConfirmationReceivedSignal>(std::string("Do you really want to pull Level Progression Mapping?"),
                                                true);
    EXPECT_THAT(heard, ElementsAre("Do you really want to pull Level Progression Mapping?", "pull"));
}

// The settings' flow buttons ask their own question, apart from the mapping panel's, and only a yes to it pulls or
// pushes.
TEST_F(SheetsPanelsTest, TheFlowButtonsAskTheirOwnQuestionBeforeTheyPullOrPush) {
    SceneObject& row = Show("LevelEditor/Sheets/FlowButtons");
    auto* pull = row.Resolve("Pull")->GetComponent<UIPullProgressionFlowButtonView>();
    auto* push = row.Resolve("Push")->GetComponent<UIPushProgressionFlowButtonView>();
    ASSERT_NE(pull, nullptr);
    ASSERT_NE(push, nullptr);
    // Answers are told apart by their text alone. Were the two questions equal, one yes would
    // count for the mapping panel and for this button.
    EXPECT_NE(pull->ConfirmationReason(), "Do you really want to pull Level Progression Mapping?");
    std::vector<std::string> heard;
    Tracked owner;
    Context().Signals().Get<RequestConfirmationSignal>().AddListener(
        &owner, [&](const std::string& question) { heard.push_back(question); });
    Context().Signals().Get<PullProgressionFlowSignal>().AddListener(&owner, [&] { heard.push_back("pull"); });
    Context().Signals().Get<PushProgressionFlowSignal>().AddListener(&owner, [&] { heard.push_back("push"); });

    pull->OnPointerClick(PointerEvent{});
    // A yes to the push question before push was clicked must start nothing. The list therefore
    // grows by the pull question, "pull" and the push question; the final no adds no "push".
    Context().Raise<ConfirmationReceivedSignal>(push->ConfirmationReason(), true);
    Context().Raise<ConfirmationReceivedSignal>(pull->ConfirmationReason(), true);
    push->OnPointerClick(PointerEvent{});
    Context().Raise<ConfirmationReceivedSignal>(push->ConfirmationReason(), false);
    EXPECT_THAT(heard, ElementsAre(pull->ConfirmationReason(), "pull", push->ConfirmationReason()));
}

TEST_F(SheetsPanelsTest, ASettingsSyncRebuildsAndStoresTheCatalogueThenDeclaresTheEditorReady) {
    std::vector<std::string> heard;
    Tracked owner;
    Context().Signals().Get<LevelEditorReadySignal>().AddListener(&owner, [&] { heard.push_back("ready"); });
    Context().Signals().Get<ContiniousOperationCompletedSignal>().AddListener(&owner,
                                                                              [&] { heard.push_back("closed"); });
    Context().Raise<SyncLevelEditorSignal>();
    // Waits for "closed" as the latest entry, because "ready" has to come before it. The limit is
    // 120 seconds instead of the usual 30, since the whole catalogue is rebuilt meanwhile.
    ASSERT_TRUE(RunUntil([&] { return !heard.empty() && heard.back() == "closed"; }, 120));
    EXPECT_THAT(heard, ElementsAre("ready", "closed"));
    EXPECT_EQ(Context().Catalogue().GetAvailableElements().size(), 55u);
    EXPECT_TRUE(std::filesystem::exists(persistent.Path() / "ElementsMeta" / "Bomb.dat"))
        << "the rebuilt catalogue is stored";
}

}  // namespace
}  // namespace hv::editor::test
