#include <gtest/gtest.h>

#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Template.hpp"
#include "platform/storage/Resources.hpp"
#include "tests/support/platform/TestRun.hpp"
#include "ui/scene/SceneComponents.hpp"

namespace hv::ui {
namespace {

// Each visit of the map builds its HUD afresh and nothing takes a parked part back out: kept, the parts of every
// visit would pile up under the root for the rest of the session.
TEST(UIPool, AParkedHudPieceIsSwitchedOffUnderTheRootAndFreedAtTheEndOfTheFrame) {
    test::TestRun run;
    Resources::Put(ResourceKind::Template, "Test/Pool",
                   R"({"UIPoolComponent": {"root": "PoolRoot"}, "children": [{"name": "PoolRoot"}]})");
    const Handle<SceneObject> scene = Template::Load("Test/Pool").Instantiate();
    const Handle<SceneObject> hud = SceneObject::Create("Hud");
    const Handle<SceneObject> icon = SceneObject::Create("Icon", &*hud);
    SceneObject::Create("Badge", &*icon);

    scene->RequireComponent<UIPoolComponent>().Retrieve(*icon);
    EXPECT_FALSE(icon->ActiveSelf());
    EXPECT_EQ(icon->Parent(), scene->FindDescendant("PoolRoot"));
    EXPECT_TRUE(hud->Children().empty());
    const int before = Scene::ObjectCount();
    run.RunFrames(1);
    EXPECT_FALSE(icon) << "freed with what it holds";
    EXPECT_EQ(Scene::ObjectCount(), before - 2);
}

}  // namespace
}  // namespace hv::ui
