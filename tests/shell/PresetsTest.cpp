/*
 * Records two presets of one object with StateMachine, sends them through JSON and checks that
 * applying them by name restores the fill amount and the active flag, while an unknown name
 * changes nothing.
 */
#include <gtest/gtest.h>

#include "platform/widgets/graphics/Image.hpp"
#include "shell/presets/StateMachine.hpp"
#include "tests/support/platform/TestCanvas.hpp"

namespace hv::shell {
namespace {

TEST(Presets, RestoreOnlyWhatDiffersAlsoFromTheirStoredForm) {
    test::TestCanvas canvas(R"({"name": "Badge", "Rect": {}, "Image": {"amount": 0.25}, "StateMachine": {}})");
    auto& machine = canvas.Get<StateMachine>("Badge");
    auto& image = canvas.Get<Image>("Badge");
    SceneObject& badge = canvas.Node("Badge");
    machine.AddNewState("low");
    image.fillAmount = 0.75f;
    badge.SetActive(false);
    machine.AddNewState("high");

    const std::string stored = ToValue(machine.States).ToJson();
    machine.Clear();
    machine.States = FromValue<std::vector<StateInfo>>(Value::ParseJson(stored));

    // Both presets were recorded with the same alpha, so it is no part of their difference and the
    // 0.5 set here outlives ApplyState.
    image.SetAlpha(0.5f);
    machine.ApplyState("low");
    EXPECT_EQ(image.fillAmount, 0.25f);
    EXPECT_TRUE(badge.ActiveSelf());
    EXPECT_EQ(image.Alpha(), 0.5f) << "no preset differs in colour";

    machine.ApplyState("unknown");
    EXPECT_EQ(image.fillAmount, 0.25f);
    machine.ApplyState("high");
    EXPECT_EQ(image.fillAmount, 0.75f);
    EXPECT_FALSE(badge.ActiveSelf());
}

}  // namespace
}  // namespace hv::shell
