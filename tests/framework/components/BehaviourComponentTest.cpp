/*
 * Checks when a view redraws for its model: not before its start, and no longer for a model that
 * has been replaced.
 */
#include "framework/components/BehaviourComponent.hpp"

#include <gtest/gtest.h>

#include "platform/scene/SceneObject.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv {
namespace {

struct CountingView : BehaviourWithModel<Observable> {
    void OnModelChanged(Observable&) override { ++redraws; }

    int redraws = 0;
};

TEST(BehaviourWithModel, ObservesOneModelFromItsStartOn) {
    test::TestRun run;
    const auto first = std::make_shared<Observable>(), second = std::make_shared<Observable>();
    auto& view = SceneObject::Create("View").AddComponent<CountingView>();
    view.SetModel(first);
    first->SetChanged();
    EXPECT_EQ(view.redraws, 0);

    run.Step();
    first->SetChangedAndCommit();
    // The step that starts the view and the commit make two redraws between them.
    EXPECT_EQ(view.redraws, 2);
    EXPECT_FALSE(first->IsChanged);

    view.SetModel(second);
    first->SetChanged();
    // Swapping the model and then changing the old one add one redraw in all.
    EXPECT_EQ(view.redraws, 3);
}

}  // namespace
}  // namespace hv
