/*
 * Checks when the view loader calls back, and that the application clock counts from its
 * construction. A loaded template is passed to the callback inside LoadPrefab, whereas the handler
 * given to InitView runs only once frames have passed.
 */
#include <gmock/gmock.h>

#include "system/loading/LoadPrefabHelpManager.hpp"
#include "tests/system/SystemWindowsFixture.hpp"

namespace hv::system::test {
namespace {

struct ViewLoading : SystemWindows {
    ViewLoading() { context->Install({Link::Create<LoadPrefabHelpManager, shell::ILoadPrefabHelpManager>()}); }
    shell::ILoadPrefabHelpManager& Loader() const { return Require<shell::ILoadPrefabHelpManager>(); }
};

TEST_F(ViewLoading, ALoadedTemplateCallsBackAtOnceAndGivesItsView) {
    shell::PrefabResult* loaded = nullptr;
    Loader().LoadPrefab("kit/Button", {this, [&](shell::PrefabResult& prefab) { loaded = &prefab; }},
                        shell::PrefabPriority::Normal);
    // A null here would mean that the callback had not yet run, and the dereference below would be
    // undefined.
    ASSERT_NE(loaded, nullptr);
    Button& button = Loader().InitView<Button>(*loaded, {}, {});
    EXPECT_TRUE(button.Object().ActiveSelf());

    int placed = 0;
    Loader().InitView<Button>(*loaded, {this, [&](SceneObject&) { ++placed; }}, {});
    EXPECT_EQ(placed, 0) << "the view alone hears of its object in a task of its own";
    run.RunFrames(2);
    EXPECT_EQ(placed, 1);
}

TEST(ApplicationClock, CountsFromItsStart) {
    ::hv::test::TestRun run;
    const TimeManager clock;
    // Skipping moves the clock without waiting: 1500 ms must read as 1500 elapsed and as 1.5
    // unscaled seconds.
    Clock::Skip(std::chrono::milliseconds(1500));
    EXPECT_EQ(clock.Elapsed(), 1500);
    EXPECT_FLOAT_EQ(clock.UnscaledTime(), 1.5f);
}

}  // namespace
}  // namespace hv::system::test
