#include <gtest/gtest.h>

#include "level/windows/HillClimbLevelStartView.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Template.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::level {
namespace {

// The head's count lives in the lives icon, which loads on its own and may come after the first count.
TEST(HillClimbLevelTargets, ACountWrittenBeforeTheLivesIconShowsOnItsArrivalRedOnlyWhileItIsZero) {
    test::TestRun run;
    auto& head = Template::FromJson(R"({"HillClimbLevelTargetsView": {"livesContainer": "Lives"},
        "children": [{"name": "Lives"}]})")
                     .Instantiate<HillClimbLevelTargetsView>();
    head.SetLivesText("0");
    SceneObject& icon =
        Template::FromJson(R"({"children": [{"name": "Count", "Text": {"color": "#ffffff"}}]})").Instantiate();
    Text& count = *icon.FindDescendant("Count")->GetComponent<Text>();
    const Color own = count.color;
    head.AddLivesIcon(icon);
    EXPECT_EQ(count.GetText(), "0") << "held until the icon came";
    EXPECT_NE(count.color, own) << "none left reads in red";

    head.SetLivesText("5");
    EXPECT_EQ(count.GetText(), "5");
    EXPECT_EQ(count.color, own) << "refilled lives take the label's own colour again";
    head.Object().Destroy();
}

}  // namespace
}  // namespace hv::level
