/*
 * Tests the viewer that shows a level's chosen configuration, its attempt slots and the colour
 * condition in force. A test board fires its conditions through the engine's event instance, the
 * stub bridge passes them on, and the mediator writes the panel's texts. Changes of the flow state
 * are invoked by hand to say when the level is under way. The activity button works the other way,
 * from the panel to the bridge's input block. A table at the end checks the wording of conditions
 * without a panel.
 */
#include <gmock/gmock.h>

#include "contracts/game/IGameStateFlowManager.hpp"
#include "contracts/level/ILastLevelResultManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/map/IDynamicDifficultyAdjustmentsManager.hpp"
#include "devtools/panels/DifficultyViewer.hpp"
#include "framework/injection/Injector.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Template.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "stubs/IDynamicDifficultyAdjustmentsManager.hpp"
#include "stubs/IGameStateFlowManager.hpp"
#include "stubs/ILastLevelResultManager.hpp"
#include "stubs/IWindowsManager.hpp"
#include "stubs/IZirur2Bridge.hpp"
#include "tests/support/board/TestBoard.hpp"
#include "ui/windows/BasePopUpBlurManager.hpp"

namespace hv::devtools {
namespace {

using engine::ColorConditions;
using engine::ElementColors;

/// The board's bridge as the viewer reads it: the level's alternative attempts, its colour mix, and the board's
/// colour conditions as they fire.
struct Bridge final : level::IZirur2BridgeStub, Tracked {
    // Turns the engine's shared event into the bridge's own, the one a user of the bridge contract
    // can listen to.
    Bridge() {
        engine::Zirur2Events::Instance().OnActiveColorConditionChanged.Add(
            this, [this] { OnActiveColorConditionChanged.Invoke(); });
    }
    // The shared event instance outlives this object and the callback holds its address, so the
    // subscription has to end here.
    ~Bridge() override { engine::Zirur2Events::Instance().OnActiveColorConditionChanged.RemoveAll(this); }
    // The same index that Difficulty answers for; with another one the viewer would be given -1.
    int Zirur2SelectedIndex() const override { return 7; }
    std::optional<std::vector<int>> AlternativeColorConfigsIndexes() const override { return attempts; }
    std::map<ElementColors, int> ColorOption() const override {
        return {{ElementColors::Red, 60}, {ElementColors::Blue, 40}};
    }
    void SetIsInputBlock(bool isBlocked) override { blocked = isBlocked; }
    // The slots show the base 0 ahead of these, giving 0, 3, 5. An empty optional stands for a
    // level without alternatives and leaves the 0 alone.
    std::optional<std::vector<int>> attempts = std::vector<int>{3, 5};
    bool blocked = false;
};
// The index counts along the slots with the base at 0, so 2 picks the third slot, which shows "5".
struct Difficulty final : map::IDynamicDifficultyAdjustmentsManagerStub {
    int GetConfigIndex(int levelIndex) const override { return levelIndex == 7 ? configIndex : -1; }
    int configIndex = 2;
};
struct LastLevel final : level::ILastLevelResultManagerStub {
    int Attempts() const override { return 4; }
};
struct Flow final : game::IGameStateFlowManagerStub {};
struct Windows final : ui::IWindowsManagerStub {};

// The colour mix is the same for each kind, yellow at 100, so the conditions differ in kind and
// thresholds alone.
engine::ColorCondition Condition(ColorConditions kind, std::vector<int> values) {
    return {.typeCondition = kind, .optionColor = {{ElementColors::Yellow, 100}}, .valueWeight = std::move(values)};
}

/// A level of three moves whose colour mix turns yellow once fewer than two are left, on the viewer of a level HUD.
struct DifficultyViewer : testing::Test {
    DifficultyViewer() {
        injector.Map<level::IZirur2Bridge>().ToValue(bridge);
        injector.Map<map::IDynamicDifficultyAdjustmentsManager>().ToValue(difficulty);
        injector.Map<level::ILastLevelResultManager>().ToValue(lastLevel);
        injector.Map<game::IGameStateFlowManager>().ToValue(flow);
        injector.Map<ui::BasePopUpBlurManager>().ToValue(blur);
        injector.Map<ui::IWindowsManager>().ToValue(windows);
        // Comes after the mappings, which it draws on, and before the target is set and mediation
        // starts.
        injector.Inject(*mediator);
        mediator->SetTarget(Handle<Component>(panel.RequireComponent<DDAHUDView>()));
        mediator->Mediate();
    }
    // Lets go while the bridge, the flow and the panel are still alive, since members are
    // destroyed after this body.
    ~DifficultyViewer() override { mediator->UnMediate(); }

    std::string TextAt(std::string_view path) { return panel.Find(path)->RequireComponent<Text>().GetText(); }
    /// The attempt slots that show, each with "*" when marked.
    std::vector<std::string> Attempts() {
        std::vector<std::string> shown;
        // The template must hold the slots A0 to A6, as each is dereferenced; the ones a level
        // does not use are inactive and skipped.
        for (int slot = 0; slot < 7; ++slot) {
            SceneObject& view = *panel.FindDescendant("A" + std::to_string(slot));
            if (!view.ActiveSelf()) continue;
            shown.push_back(view.Find("Number")->RequireComponent<Text>().GetText() +
                            (view.Find("Mark")->ActiveSelf() ? "*" : ""));
        }
        return shown;
    }

    // Three moves against a threshold of 2 leave room to see the viewer both before and after the
    // condition fires.
    test::TestBoard board{{"RRBB", "BBRR"}, {.moves = 3, .edit = [](engine::LevelConfig& level) {
                                                 level.LevelOptions.ColorConditions = {
                                                     Condition(ColorConditions::Moves, {2}),
                                                     Condition(ColorConditions::Cubes, {30, 10})};
                                             }}};
    Bridge bridge;
    Difficulty difficulty;
    LastLevel lastLevel;
    Flow flow;
    ui::BasePopUpBlurManager blur;
    Windows windows;
    Injector injector;
    std::shared_ptr<DDAHUDMediator> mediator = std::make_shared<DDAHUDMediator>();
    SceneObject& panel = Template::Load("Windows/BaseHud/Development Panels/DDA - Panel").Instantiate();
};

TEST_F(DifficultyViewer, ShowsTheChosenConfigurationOnceTheLevelIsUnderWayAndFollowsTheColourCondition) {
    flow.OnStateChangedEvent.Invoke(game::GameFlowStates::ShowGoals);
    EXPECT_EQ(TextAt("Panel/Config/Value"), "") << "nothing before the level is under way";

    flow.OnStateChangedEvent.Invoke(game::GameFlowStates::Idle);
    EXPECT_EQ(TextAt("Panel/Config/Value"), "2");
    EXPECT_EQ(TextAt("Panel/Attempt/Value"), "4");
    EXPECT_THAT(Attempts(), testing::ElementsAre("0", "3", "5*")) << "the base first, and only the chosen one marked";
    EXPECT_EQ(TextAt("Panel/Short"), "no active conditions");

    // Each tap spends a move. After the first, 2 are left, which is not below the threshold of 2;
    // after the second, 1 is left and the condition applies.
    board.Tap(0, 0);
    board.Tap(2, 0);
    ASSERT_EQ(board.Moves(), 1);
    EXPECT_EQ(TextAt("Panel/Short"), "Moves <b><</b> <color=orange>2</color>") << "as the board's condition fired";

    difficulty.configIndex = 0;
    bridge.attempts.reset();
    // The new index and the emptied attempts are picked up when Idle is announced again.
    flow.OnStateChangedEvent.Invoke(game::GameFlowStates::Idle);
    EXPECT_THAT(Attempts(), testing::ElementsAre("0")) << "a level without alternatives, and none marked";
}

TEST_F(DifficultyViewer, OpeningItBlocksTheBoardUntilItClosesOrGoes) {
    Button& activity = panel.FindDescendant("Activity")->RequireComponent<Button>();
    activity.Click();
    EXPECT_TRUE(bridge.blocked);
    activity.Click();
    EXPECT_FALSE(bridge.blocked);

    activity.Click();
    // Ends the mediation while the panel is open, so the block has to be lifted without a closing
    // press.
    mediator->UnMediate();
    EXPECT_FALSE(bridge.blocked) << "a panel that goes while open must not leave the next board blocked";
    mediator->Mediate();
    // One press has to open it. Had the mediator kept its open state from before, this press would
    // close the panel and leave the board unblocked.
    activity.Click();
    EXPECT_TRUE(bridge.blocked) << "it starts closed again";
}

TEST(DifficultyConditionLines, NameTheKindAndItsThresholdsAsTheBoardAppliesThem) {
    // Covers one and two thresholds and the two ways to a bare name: Moves has no threshold to
    // show, while MovesEqualsAndGoalsLess shows its name alone even with 3 and 50 given.
    const struct {
        ColorConditions kind;
        std::vector<int> values;
        std::string line;
    } cases[] = {
        {ColorConditions::Moves, {5}, "Moves <b><</b> <color=orange>5</color>"},
        {ColorConditions::Goals, {40}, "Goals <b>></b> <color=orange>40 %</color>"},
        {ColorConditions::Cubes,
         {30, 10},
         "Cubes <b>></b> <color=orange>30</color> and <b><</b> <color=orange>10</color>"},
        {ColorConditions::Cubes, {30}, "Cubes <b>></b> <color=orange>30</color>"},
        {ColorConditions::Moves, {}, "Moves"},
        {ColorConditions::MovesEqualsAndGoalsLess, {3, 50}, "MovesEqualsAndGoalsLess"},
    };
    for (const auto& [kind, values, line] : cases) {
        EXPECT_EQ(DDAViewHelper::GenerateConditionString({kind, values, {}}, false), line) << line;
    }
    // The flag asks for the short form, which cuts the kind to "C" and leaves the sign and
    // threshold as in the long form.
    EXPECT_EQ(DDAViewHelper::GenerateConditionString({ColorConditions::Cubes, {1}, {}}, true),
              "C <b>></b> <color=orange>1</color>");
}

}  // namespace
}  // namespace hv::devtools
