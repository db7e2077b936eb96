/*
 * Builds the log window from its template for each test and works it through the interfaces of its
 * parts. A part is created, given a record, and then toggled or clicked through its scene object,
 * and the listener's list shows what came out. The second test follows the static record that
 * activators share when two windows exist at once.
 */
#include <gmock/gmock.h>

#include "devtools/logs/LogWindow.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Template.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/Toggle.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::devtools {
namespace {

struct LogViewer : testing::Test, Tracked {
    // The part contracts give no way to the scene, so the cast goes across to Component. The part
    // must be non-null and its class a Component, as the cast's result is dereferenced unchecked.
    Component& ComponentOf(ILogWindowPart* part) { return *dynamic_cast<Component*>(part); }

    // Declared first, so it is set up before the template is instantiated and outlives the
    // references below.
    test::TestRun run;
    SceneObject& window = Template::Load("Windows/LogWindow/LogWindow").Instantiate();
    LogWindowView& view = window.RequireComponent<LogWindowView>();
};

TEST_F(LogViewer, RowsMadeThroughItsContractsShowTheirRecordAndReportWhatTheyShow) {
    ILogWindowLeftView& left = *view.LeftView();
    ILogWindowLeftItemView* row = left.CreateItem();
    ASSERT_NE(row, nullptr);
    row->Set({"12:00:01", "Error", "Map", 4});
    EXPECT_EQ(row->KeyLabel(), "12:00:01");
    EXPECT_EQ(row->TypeLabel(), "Error");
    EXPECT_EQ(row->ValueLabel(), "Map");
    std::vector<int> chosen;
    row->OnClick().Add(this, [&](int id) { chosen.push_back(id); });
    Toggle& toggle = ComponentOf(row).Object().RequireComponent<Toggle>();
    toggle.SetIsOn(true);
    toggle.SetIsOn(false);
    EXPECT_THAT(chosen, testing::ElementsAre(4)) << "only turning the row on reports it";

    ILogWindowRightItemView* pair = view.RightView()->CreateItem();
    ASSERT_NE(pair, nullptr);
    pair->Set({"String", "name", "Oslo", 7});
    // The record's key was "name"; relabelling before the click makes the listener receive 7 and
    // "city".
    pair->SetKeyLabel("city");
    std::vector<std::string> clicked;
    pair->OnClick().Add(this, [&](int id, const std::string& key) { clicked.push_back(std::to_string(id) + key); });
    ComponentOf(pair).Object().RequireComponent<Button>().Click();
    EXPECT_THAT(clicked, testing::ElementsAre("7city")) << "the key as it is shown now";

    ILogWindowPartPathView* node = view.CreatePartPath();
    ASSERT_NE(node, nullptr);
    node->Set({"Root", 1});
    // Adds to the list the pair already wrote to, so the last check also proves that the pair did
    // not report again.
    node->OnClick().Add(this, [&](int id, const std::string& text) { clicked.push_back(std::to_string(id) + text); });
    ComponentOf(node).Object().RequireComponent<Button>().Click();
    EXPECT_THAT(clicked, testing::ElementsAre("7city", "1Root"));
}

TEST_F(LogViewer, ASecondActivatorRemovesItselfAndTheCloseButtonLeavesTheViewerUp) {
    LogWindowActivator* first = LogWindowActivator::Recorded();
    ASSERT_NE(first, nullptr);
    SceneObject& second = Template::Load("Windows/LogWindow/LogWindow").Instantiate();
    run.RunFor(0.1);
    EXPECT_EQ(second.GetComponent<LogWindowActivator>(), nullptr);
    EXPECT_EQ(LogWindowActivator::Recorded(), nullptr) << "any activator that goes clears the one on record";
    window.FindDescendant("Close")->RequireComponent<Button>().Click();
    EXPECT_TRUE(window.ActiveSelf()) << "closing is left to a driver that nothing provides yet";
    EXPECT_TRUE(LogWindowActivator::WindowOpened());
}

}  // namespace
}  // namespace hv::devtools
