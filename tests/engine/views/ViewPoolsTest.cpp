/*
 * Checks the life of pooled views over a few small prefabs: Pop hands out a view with an entity,
 * the test changes it, Push or PushAll takes it back, and a later Pop must give it out as if new.
 * A second pool built with the same context and names goes on with the views the first one left.
 * Views and plain objects answer misuse with an exception that names the fault, while the particle
 * pool returns null.
 */
#include "engine/views/ViewPools.hpp"

#include <gtest/gtest.h>

#include "engine/views/LayeredViews.hpp"
#include "engine/views/ParticleViews.hpp"
#include "engine/views/PrefabServices.hpp"
#include "engine/views/StatefulViews.hpp"
#include "platform/storage/Resources.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::engine {
namespace {

// "ball" has an item view and no particle view, and "puff" the reverse, so each is unfit for the
// other's pool. "lost" leads to a path where nothing is put, which makes its load fail.
class TestPrefabs final : public PrefabServices {
public:
    TestPrefabs() {
        Resources::Put(ResourceKind::Template, "t/Ball", R"({"PrefabItemView": {}, "SpriteRenderer": {},
            "Animator": {"states": {"Destroy": {"length": 1, "tracks": {"Trim:alpha": 0}}}},
            "children": [{"name": "Trim", "SpriteRenderer": {"order": 2}}]})");
        Resources::Put(ResourceKind::Template, "t/Puff", R"({"ParticleItemView": {}, "ParticleSystem": {"count": 3}})");
    }

private:
    StringMap<std::string> GetPrefabPaths() const override {
        return {{"ball", "t/Ball"}, {"puff", "t/Puff"}, {"lost", "t/Lost"}};
    }
};

class ViewPoolsTest : public testing::Test {
protected:
    ViewsPool NewViewsPool() { return {prefabs, Contexts::SharedInstance().game, "Views", "Zirur2Pool"}; }

    // Declared before the prefabs, whose constructor puts templates into the resources: the run
    // has to be set up first and taken down last.
    test::TestRun run;
    TestPrefabs prefabs;
};

TEST_F(ViewPoolsTest, AViewThatGoesBackStripsItsEntityAndServesTheNextLevelAsNew) {
    ViewsPool pool = NewViewsPool();
    BaseItemView* view = pool.Pop("ball");
    GameEntity* entity = view->Entity();
    entity->Add<ItemPositionComponent>(Vec2i(1, 1));
    // The first ball is in use, so a second one is made. Both go back with PushAll.
    EXPECT_NE(pool.Pop("ball"), view);
    EXPECT_EQ(pool.Get<PrefabItemView>(entity), view);
    view->SetSprite(Sprite::Load("kit/panel"));
    view->SetMultiplyOrder(40);
    view->SetScale(Vec3(3));
    view->SetSpeed(2);
    // This animation takes the trim's alpha to 0, and the check for 1 further down shows that
    // reuse undoes it.
    view->SetAnimation("Destroy");
    view->SetActiveView(false);

    pool.PushAll();
    EXPECT_FALSE(entity->Has<ItemPositionComponent>());
    EXPECT_TRUE(entity->IsCell(TypeCell::empty));
    EXPECT_EQ(pool.Get(entity), nullptr);
    EXPECT_EQ(Tweens::ActiveCount(), 0);

    ViewsPool next = NewViewsPool();
    // Two balls are there from the first pool, so a reserve of 3 adds one more and the parent
    // holds 3 children, not 5.
    next.Reserve({{"ball", 3}});
    EXPECT_EQ(next.GetParentForViews().ChildCount(), 3);
    ASSERT_EQ(next.Pop("ball"), view);
    view->SetOrder(-1);
    const auto& trim = view->Object().Child(0).RequireComponent<SpriteRenderer>();
    EXPECT_NE(view->Entity(), entity);
    // The trim has order 2 of its own, and -1 times 10 plus 2 is -8. The multiplier of 40 set in
    // the first life would have given -38.
    EXPECT_EQ(trim.SortingOrder(), -8);
    EXPECT_EQ(trim.Alpha(), 1);
    EXPECT_FALSE(view->GetSprite());
    EXPECT_TRUE(view->GetSpriteRenderer().IsActiveAndEnabled());
    EXPECT_EQ(view->Scale(), Vec3(1));
    EXPECT_EQ(view->AnimationSpeed(), 1);
}

TEST_F(ViewPoolsTest, ADestroyedViewIsForgotten) {
    ViewsPool pool = NewViewsPool();
    GameEntity* entity = pool.Pop("ball")->Entity();
    // The object goes behind the pool's back. Push must still strip the entity, and the next Pop
    // must not hand out the dead view.
    pool.Get(entity)->Object().DestroyImmediate();
    pool.Push(entity);
    EXPECT_TRUE(entity->IsCell(TypeCell::empty));
    EXPECT_TRUE(pool.Pop("ball")->IsAlive());
}

TEST_F(ViewPoolsTest, MisuseIsNamed) {
    ViewsPool pool = NewViewsPool();
    GameObjectViewsPool objects(prefabs, "GameObjects", "Zirur2Pool");
    auto* stranger = pool.Get<PrefabItemView>(pool.Pop("ball")->Entity());
    // The name is set by hand so that the object pool looks the view up under "Ball". It first
    // fails because the pool has no such name, and after Create because the name is known but this
    // view is not among its objects.
    stranger->PrefabName = "Ball";
    EXPECT_THROW(pool.Pop("unknown"), std::invalid_argument);
    EXPECT_EQ(test::ErrorOf([&] { pool.Pop("lost"); }), "Prefab lost not found by path t/Lost.");
    EXPECT_EQ(test::ErrorOf([&] { pool.Pop("puff"); }), "View not found on puff object");
    EXPECT_EQ(test::ErrorOf([&] { pool.Get<CageView>(stranger->Entity()); }),
              "Cant cast view of type BaseItemView to type CageView");
    EXPECT_EQ(test::ErrorOf([&] { objects.Push(stranger); }), "Objects with name Ball not contains in the pool.");
    objects.Create("Ball");
    EXPECT_EQ(test::ErrorOf([&] { objects.Push(stranger); }), "View Ball not present in the pool.");
}

TEST_F(ViewPoolsTest, EffectsAreReusedAndAMissingOneIsOnlyLeftOut) {
    ParticleViewsPool pool(prefabs, "Particles", "Zirur2Pool");
    // Reserving four of a prefab that cannot be loaded does not throw and does not stop the entry
    // after it.
    pool.Reserve({{"Lost", 4}, {"Puff", 1}});
    for (const char* unfit : {"Lost", "Unknown", "Ball"}) EXPECT_EQ(pool.Pop(unfit), nullptr) << unfit;

    ParticleItemView* effect = pool.Pop("Puff");
    // The effect leaves the pool's parent here, so the single child counted after PushAll shows
    // that it was brought back.
    effect->Object().SetParent(&SceneObject::Create("Carrier"));
    run.Step();
    EXPECT_EQ(effect->HeadParticleSystem().ParticleCount(), 3);
    EXPECT_EQ(effect->Layer(), "PowerUpEfect");
    pool.PushAll();
    EXPECT_FALSE(effect->HeadParticleSystem().IsPlaying());
    EXPECT_EQ(pool.GetParentForViews().ChildCount(), 1);
    EXPECT_EQ(pool.Pop("Puff"), effect);
}

}  // namespace
}  // namespace hv::engine
