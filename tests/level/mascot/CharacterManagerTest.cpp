/*
 * Drives the mascot's two managers, one for windows and one for the HUD, through spawning, posing
 * and despawning in a started shell with a fake store of local files. A test asks a manager for
 * something, lets simulated time pass with run.RunFor, then reads the animation name, the pose
 * type or the scene tree. A spawn finishes only once its template has loaded, so the character can
 * be read only after time has run. Several tests leave that time out on purpose, to act while the
 * load is still pending.
 */
#include <gmock/gmock.h>

#include "framework/tasks/TaskScheduler.hpp"
#include "level/mascot/Character.hpp"
#include "level/mascot/CharacterManager.hpp"
#include "platform/animation/Figure.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/scene/SceneObject.hpp"
#include "tests/shell/ShellFixture.hpp"
#include "tests/support/FakeLocalData.hpp"
#include "ui/windows/UILinkStorageManager.hpp"

namespace hv::level {
namespace {

using enum CharacterAnimationType;

struct Mascot : shell::ShellFixture {
    Mascot() {
        // The fixture keeps its own pointer to the bound store, so a test can change files after
        // the start and the manager reads the change.
        Start({TypeOf<CharacterAnimationConfiguration>(), TypeOf<CharacterManager>(), TypeOf<CharacterFieldManager>(),
               TypeOf<ui::UILinkStorageManager>(), Link::Create<ManageableTaskScheduler, IManageableTaskScheduler>(),
               Link::To<persistence::ILocalDataManager>(files)});
        parent.AddComponent<RectTransform>();
    }

    /// Spawned in the parent, and loaded by now.
    CharacterManager& Spawned(CharacterManager& manager, float scale = 1) {
        // A tenth of a second is enough for the template to load and the mascot to appear under
        // the parent.
        manager.Spawn(Vec3(10, -380, 0), &parent, scale);
        run.RunFor(0.1);
        EXPECT_TRUE(manager.IsSpawned());
        return manager;
    }
    CharacterManager& Windows() { return context->Require<CharacterManager>(); }
    CharacterFieldManager& Hud() { return context->Require<CharacterFieldManager>(); }
    // Needs a spawned mascot, because the character is dereferenced unchecked.
    static std::string Playing(CharacterManager& manager) { return manager.GetCharacter()->AnimationName(); }

    std::shared_ptr<hv::test::FakeLocalData> files = std::make_shared<hv::test::FakeLocalData>();
    SceneObject& parent = SceneObject::Create("Container");
};

// The first name is read with no time passed since the call, the last after 12 seconds, long
// enough for the whole sequence. Worry, for example, starts on worry_start and rests on worry_end,
// while LevelPrelose stays on worry_idle throughout.
TEST_F(Mascot, EachPoseStartsWithItsFirstAnimationAndSettlesOnItsLast) {
    const struct {
        CharacterAnimationType type;
        std::string first, last;
    } cases[] = {
        {Idle, "idle_01", "idle_02"},
        {LevelWin, "victory_start", "idle_01"},
        {LevelRetry, "victory_start", "idle_02"},
        {Worry, "worry_start", "worry_end"},
        {Sad, "sad_start", "sad_end"},
        {LevelPrelose, "worry_idle", "worry_idle"},
        {LevelStart, "idle_01", "idle_01"},
        {StarChest, "victory_start", "idle_01"},
        {Idle2_promo, "idle_01_promo", "idle_01_promo"},
        {Rate_us2, "rate_us2", "rate_us2"},
    };
    CharacterManager& mascot = Spawned(Windows());
    std::vector<CharacterAnimationType> raised;
    // Added after the spawn, so that only the plays in the loop are counted: ten rows, ten events.
    mascot.OnAnimation.Add(this, [&](CharacterAnimationType type) { raised.push_back(type); });
    for (const auto& [type, first, last] : cases) {
        mascot.PlayAnimation(type);
        EXPECT_EQ(Playing(mascot), first) << EnumName(type);
        EXPECT_EQ(mascot.GetCharacterAnimationType(), type);
        run.RunFor(12);
        EXPECT_EQ(Playing(mascot), last) << EnumName(type);
    }
    EXPECT_EQ(raised.size(), std::size(cases));

    // A pose without animations changes nothing.
    mascot.PlayAnimation(Thumbs);
    // Rate_us2 is the last row of the table, so a row added after it changes the value expected
    // here.
    EXPECT_EQ(mascot.GetCharacterAnimationType(), Rate_us2);
}

// While LevelPrelose is on, GoodMove is dropped entirely: neither the animation nor the reported
// type moves.
TEST_F(Mascot, AGoodMoveCheersUnlessTheMascotIsStillWorrying) {
    CharacterManager& mascot = Spawned(Windows());
    mascot.PlayAnimation(LevelPrelose);
    mascot.PlayAnimation(GoodMove);
    EXPECT_EQ(Playing(mascot), "worry_idle");
    EXPECT_EQ(mascot.GetCharacterAnimationType(), LevelPrelose);

    // Idle ends the worry, so the same GoodMove now gets through.
    mascot.PlayAnimation(Idle);
    mascot.PlayAnimation(GoodMove);
    EXPECT_EQ(Playing(mascot), "victory_start");
    run.RunFor(12);
    EXPECT_EQ(Playing(mascot), "idle_01");
}

// Both requests are made before any time runs, so they share one load: the second replaces the
// first and OnSpawned is raised once. A scale of -0.95 becomes (-0.95, 0.95, -0.95); y stays
// positive, so the mascot is mirrored sideways and not turned upside down.
TEST_F(Mascot, SpawnsOnceWhereItWasAskedLastMirroredByANegativeScale) {
    int spawned = 0;
    Windows().OnSpawned.Add(this, [&] { ++spawned; });
    SceneObject& other = SceneObject::Create("Other");
    other.AddComponent<RectTransform>();
    Windows().Spawn(Vec3(0), &other, 1);
    Windows().Spawn(Vec3(10, -380, 0), &parent, -0.95f);
    run.RunFor(0.1);

    // An assertion that stops the test, since the next line dereferences the character.
    ASSERT_EQ(spawned, 1);
    Character& fox = *Windows().GetCharacter();
    EXPECT_EQ(fox.Object().Parent(), &parent);
    EXPECT_EQ(fox.Rect()->AnchoredPosition(), Vec2(10, -380));
    EXPECT_EQ(fox.Object().LocalScale(), Vec3(-0.95f, 0.95f, -0.95f));
    EXPECT_TRUE(fox.SkeletonGraphic()->IsMirrored());
    // The link stored under Character is the parent's transform, not the mascot's own.
    EXPECT_EQ(context->Require<ui::UILinkStorageManager>().GetComponent(ui::UILinkKey::Character).Get(),
              parent.GetComponent<RectTransform>());
    EXPECT_EQ(other.ChildCount(), 0);
}

TEST_F(Mascot, TheWindowsAndTheHudHaveAMascotEach) {
    Spawned(Windows());
    Spawned(Hud());
    EXPECT_NE(Windows().GetCharacter(), Hud().GetCharacter());
    // Only the HUD's mascot changes pose; the other stays on its first idle animation.
    Hud().PlayAnimation(Worry);
    EXPECT_EQ(Playing(Windows()), "idle_01");
    EXPECT_EQ(parent.ChildCount(), 2);
}

TEST_F(Mascot, TheHudGoesBackToIdlingWhenAPoseHasPlayedOutUnlessAnotherCameFirst) {
    CharacterFieldManager& hud = Hud();
    Spawned(hud);
    // With true as the second argument the pose is followed by Idle, which by the end of the 12
    // seconds has itself reached idle_02.
    hud.PlayAnimation(Worry, true);
    run.RunFor(12);
    EXPECT_EQ(hud.GetCharacterAnimationType(), Idle);
    EXPECT_EQ(Playing(hud), "idle_02");

    hud.PlayAnimation(Worry, true);
    // Sad replaces Worry before its return to Idle is due. Were that return still pending, the
    // type would read Idle after 12 seconds.
    hud.PlayAnimation(Sad, false);
    run.RunFor(12);
    EXPECT_EQ(hud.GetCharacterAnimationType(), Sad);
    EXPECT_EQ(Playing(hud), "sad_end");
}

TEST_F(Mascot, DespawnedMidPoseItStopsThereAndComesBackIdling) {
    CharacterFieldManager& hud = Hud();
    Spawned(hud);
    hud.PlayAnimation(Worry, true);
    run.RunFor(0.2);
    // The pointer stays usable after the despawn, because the mascot is switched off and detached,
    // not destroyed.
    Character* fox = hud.GetCharacter();
    int despawned = 0;
    hud.OnDespawned.Add(this, [&] { ++despawned; });
    // Asked for right before the despawn, the skin must never be put on: it still reads empty 12
    // seconds later.
    hud.SetSkin("winter", 1);
    hud.Despawn();

    EXPECT_EQ(despawned, 1);
    EXPECT_FALSE(fox->Object().ActiveSelf());
    EXPECT_EQ(fox->Object().Parent(), nullptr);
    run.RunFor(12);
    EXPECT_EQ(hud.GetCharacterAnimationType(), Worry);  // No return to idling went off meanwhile.
    EXPECT_EQ(fox->SkeletonGraphic()->Skin(), "");

    // The second spawn reuses the same character and starts it on idle, although the type was
    // still Worry while it was away.
    Spawned(hud);
    EXPECT_EQ(hud.GetCharacter(), fox);
    EXPECT_EQ(Playing(hud), "idle_01");
}

TEST_F(Mascot, ADespawnBeforeTheTemplateHasLoadedCancelsTheSpawn) {
    int spawned = 0;
    Windows().OnSpawned.Add(this, [&] { ++spawned; });
    Windows().Spawn(Vec3(0), &parent, 1);
    // No time has run since the spawn, so the load is still pending. When it ends, it must neither
    // raise OnSpawned nor add a child.
    Windows().Despawn();
    run.RunFor(0.1);
    EXPECT_EQ(spawned, 0);
    EXPECT_EQ(parent.ChildCount(), 0);
}

TEST_F(Mascot, ThePreloadedTemplateOutlivesAnUnloadOfWhatIsUnused) {
    // As the preloading task does: out and back at once, so that no mascot is out when the scene changes.
    Windows().Spawn(Vec3(0), nullptr, 0);
    // Lets the spawn finish first; without this wait the despawn would cancel it, as in the test
    // above.
    run.RunFor(0.1);
    Windows().Despawn();
    run.RunFor(0.1);
    Prefabs().UnloadUnusedAssets();
    run.RunFor(0.1);

    Spawned(Windows());
    EXPECT_EQ(parent.ChildCount(), 1);
}

TEST_F(Mascot, ATemplateThatFailsToLoadEndsTheWaitAndTheNextSpawnTriesAgain) {
    // Read before it is replaced, so that the working template can be put back for the second try.
    const std::string shipped = Resources::Read(ResourceKind::Template, "CharacterUI").value();
    PutTemplate("CharacterUI", R"({"Character": {}, "Figure": {"controller": "no/such/clips"}})");
    {
        // The expected error is confined to this block, which ends before the working template
        // returns.
        const hv::test::ExpectLoggedError broken("no/such/clips");
        Windows().Spawn(Vec3(0), &parent, 1);
        run.RunFor(0.1);
    }
    PutTemplate("CharacterUI", shipped);
    EXPECT_FALSE(Windows().IsSpawned());
    // A failed load must clear the waiting state as well as leave no mascot.
    EXPECT_FALSE(Windows().IsLoading());

    Spawned(Windows());
    EXPECT_EQ(parent.ChildCount(), 1);
}

// The same manager goes through all the rows, so the last one also shows that a hat taken off
// comes back.
TEST_F(Mascot, TheConfigurationTakesTheHatOffAndWithoutItTheHatStays) {
    const struct {
        const char* config;
        bool hat;
    } cases[] = {{nullptr, true}, {R"({"IsHatEnable": false})", false}, {R"({"IsHatEnable": true})", true}};
    for (const auto& [config, hat] : cases) {
        // Erased first, so that the row without a file does not see one left by another row.
        files->files.erase("CharacterConfig");
        if (config) files->files["CharacterConfig"] = config;
        // Called after the file is in place and before the spawn, so that each round takes up its
        // own setting.
        Windows().EarlyInit();
        Spawned(Windows());
        // The decoration is switched off, not removed, so it can be found in every row.
        EXPECT_EQ(Windows().GetCharacter()->Object().FindDescendant("Christmas decoration")->ActiveSelf(), hat)
            << (config ? config : "no file");
        Windows().Despawn();
    }
}

}  // namespace
}  // namespace hv::level
