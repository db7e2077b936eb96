/*
 * Builds component pools from JSON templates and watches which instances they hand out. Released
 * instances wait, switched off, under the storage node and go back under the content node when
 * taken again, so identity, parent and object count together show that nothing is created or lost
 * on the way. The frame step after Dispose lets the destruction take effect.
 */
#include "platform/scene/ComponentPoolFactory.hpp"

#include <gtest/gtest.h>

#include "tests/support/platform/TestRun.hpp"

namespace hv {
namespace {

struct PooledLamp final : Component {};
struct PooledPlank final : Component {};
HV_COMPONENT(PooledLamp);
HV_COMPONENT(PooledPlank);

TEST(ComponentPool, ReusesItsInstancesOldestFirst) {
    test::TestRun run;
    auto& pool = Template::FromJson(R"({
        "ComponentPoolFactory": {"prefab": {"PooledLamp": {}}, "count": 2, "content": "Content", "poolStorage": "Storage"},
        "children": [{"name": "Content"}, {"name": "Storage"}]})")
                     .Instantiate<ComponentPoolFactory>();
    // Counted once the pool has made its two instances: taking and returning them must leave this
    // number alone.
    const int objects = Scene::ObjectCount();

    PooledLamp* first = pool.Get<PooledLamp>();
    PooledLamp* second = pool.Get<PooledLamp>();
    EXPECT_EQ(second->Object().SiblingIndex(), 1);
    pool.Release(second);
    // Released twice on purpose: if it were queued twice, the second Get below would return it
    // again instead of first.
    pool.Release(second);
    pool.Release(first);
    EXPECT_EQ(first->Object().Parent(), pool.PoolStorage());
    EXPECT_FALSE(first->Object().ActiveSelf());

    EXPECT_EQ(pool.Get<PooledLamp>(), second);
    EXPECT_EQ(pool.Get<PooledLamp>(), first);
    EXPECT_EQ(first->Object().Parent(), &pool.Content());
    EXPECT_EQ(Scene::ObjectCount(), objects);

    EXPECT_EQ(pool.Get<PooledPlank>(), nullptr);
    EXPECT_EQ(pool.CountInstances(), 2);
    pool.Dispose();
    run.Step();
    EXPECT_EQ(Scene::ObjectCount(), objects - 2);
}

TEST(ComponentPool, OfSeveralTemplatesServesEachTypeFromItsOwn) {
    test::TestRun run;
    auto& pool = Template::FromJson(
                     R"({"MultiplyComponentPoolFactory": {"prefabs": [{"PooledLamp": {}}, {"PooledPlank": {}}]}})")
                     .Instantiate<MultiplyComponentPoolFactory>();
    PooledPlank* plank = pool.Get<PooledPlank>();
    ASSERT_NE(plank, nullptr);
    // The plank is free again here, yet a request for a lamp must not be served with it.
    pool.ReleaseAllInstances();
    EXPECT_NE(&pool.Get<PooledLamp>()->Object(), &plank->Object());
    EXPECT_EQ(pool.Get<PooledPlank>(), plank);
}

}  // namespace
}  // namespace hv
