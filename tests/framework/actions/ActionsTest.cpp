/*
 * Checks how a parent action and its children finish, fail and outlive one another. The fixture
 * starts a parent whose second child does not finish by itself, then empties the journal, so a
 * test begins with B waiting and C not yet run. Completing B or the parent by hand drives the
 * rest, and the journal and the outcomes show what followed.
 */
#include <gmock/gmock.h>

#include "framework/actions/ActionManager.hpp"
#include "tests/framework/ContextFixture.hpp"

namespace hv {
namespace {

using test::ContextTest;
using test::Journal;
using testing::ElementsAre;

struct Step : ActionBase {
    Step(std::string name, bool finishesAtOnce) : name(std::move(name)), finishesAtOnce(finishesAtOnce) {}

    bool Do() override {
        journal->push_back(name);
        if (work) work();
        return finishesAtOnce;
    }
    void SuccessCompleteHandler() override { journal->push_back(name + " ok"); }
    void CancelCompleteHandler() override { journal->push_back(name + " failed"); }

    std::string name;
    bool finishesAtOnce;
    std::function<void()> work;
    Inject<Journal> journal{this};
};

/// A parent with the children A, B and C, of which B finishes later. The test holds none of them.
struct ActionTest : ContextTest {
    ActionTest() {
        root.Install(TypeOf<ExtendedActionManager>());
        root.Initialize();
        const auto chain = std::make_shared<Step>("P", true);
        const auto first = std::make_shared<Step>("A", true), slow = std::make_shared<Step>("B", false);
        // The raw pointer avoids a cycle: a shared one stored in the action's own work would keep
        // it alive. A completes inside its own Do, which then also returns true, yet "A ok" is
        // noted once.
        first->work = [self = first.get()] { self->Complete(); };
        chain->AddActions({first, slow, std::make_shared<Step>("C", true)});
        chain->COMPLETE.Add([this](bool result) { outcomes.push_back(result); });
        parent = chain.get();
        b = slow.get();
        root.Require<ExtendedActionManager>().AddAction(chain);
        EXPECT_THAT(std::exchange(journal, {}), ElementsAre("P", "A", "A ok", "B"));
    }

    // The handles own nothing, so an empty one shows that the action has been let go.
    Handle<Step> parent;
    Handle<Step> b;
    std::vector<bool> outcomes;
};

TEST_F(ActionTest, TheChainWaitsForAnAsynchronousChild) {
    b->Complete();
    EXPECT_THAT(journal, ElementsAre("B ok", "C", "C ok", "P ok"));
    EXPECT_THAT(outcomes, ElementsAre(true));
    EXPECT_FALSE(parent);
}

TEST_F(ActionTest, AFailedChildFailsTheParentAndTheRestNeverRun) {
    b->Complete(false);
    EXPECT_THAT(journal, ElementsAre("B failed", "P failed"));
    EXPECT_THAT(outcomes, ElementsAre(false));
}

TEST_F(ActionTest, TheChildrenOfACancelledParentGoOnAndEndItAgain) {
    // The parent leaves the manager at once, but B still leads on to C and to a second completion
    // of the parent, hence two outcomes.
    parent->Complete(false);
    EXPECT_TRUE(root.Require<ExtendedActionManager>().Actions().empty());
    b->Complete();
    EXPECT_THAT(journal, ElementsAre("P failed", "B ok", "C", "C ok", "P ok"));
    EXPECT_THAT(outcomes, ElementsAre(false, true));
    EXPECT_FALSE(parent);
}

TEST_F(ActionTest, AChildOfAnEndedActionRunsOnItsOwn) {
    // Held here because completing B would otherwise release the parent before the late child is
    // added.
    const ActionPtr ended = parent->shared_from_this();
    b->Complete();
    ended->AddAction(std::make_shared<Step>("late", false));
    EXPECT_EQ(journal.back(), "late");
    EXPECT_EQ(root.Require<ExtendedActionManager>().Actions().size(), 1u);
}

}  // namespace
}  // namespace hv
