/*
 * Checks the entity world: components on entities, groups, collectors and the reactive systems
 * built on them. A change to an entity updates the groups it belongs to and is noted by the
 * collectors whose trigger matches; a reactive system then works through what its collector holds
 * when its feature updates. Collectors note only changes made after they are activated, so the
 * tests activate them before the change that they watch. The fixture gives every test a world of
 * its own.
 */
#include <gmock/gmock.h>

#include "platform/ecs/ComponentList.hpp"
#include "platform/ecs/Context.hpp"
#include "platform/ecs/Feature.hpp"

namespace hv::ecs {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct HealthComponent {
    int value = 0;
};
struct AsleepComponent {};
struct LeaderComponent {};

using List = ComponentList<HealthComponent, AsleepComponent, LeaderComponent>;
using Creature = EntityOf<List>;
using Match = MatcherOf<List>;

struct Ecs : testing::Test {
    Creature* WithHealth(int value) {
        Creature* creature = world.CreateEntity();
        creature->Add<HealthComponent>(value);
        return creature;
    }

    // The name turns up in error texts, as in the test of unique components.
    ContextOf<Creature> world{"World"};
};

/// Halves the health of the sleepers that it is given, which collects them again.
struct Drain final : ReactiveSystem<Creature> {
    Triggers GetTrigger() const override { return {Match::AllOf<HealthComponent>().Added()}; }
    // Asked when the system runs and not when the creature is collected, so a creature that falls
    // asleep in between still passes.
    bool Filter(const Creature& creature) const override { return creature.Has<AsleepComponent>(); }
    void Execute(const std::vector<Creature*>& creatures) override {
        for (Creature* creature : creatures)
            creature->Replace<HealthComponent>(creature->Get<HealthComponent>().value / 2);
    }
};

TEST_F(Ecs, MisuseThrowsAndChangesNothing) {
    Creature* creature = WithHealth(3);
    EXPECT_THROW(creature->Add<HealthComponent>(4), EntityError);
    EXPECT_THROW(creature->Remove<AsleepComponent>(), EntityError);
    EXPECT_EQ(creature->Get<HealthComponent>().value, 3);
    // The text shows the creation index and the component names without their ending.
    EXPECT_EQ(creature->ToString(), "Entity_0(Health)");

    creature->Destroy();
    EXPECT_EQ(creature->Find<HealthComponent>(), nullptr);
    EXPECT_THROW(creature->Get<HealthComponent>(), EntityError);
    EXPECT_THROW(creature->Replace<HealthComponent>(1), EntityError);
    // The world must not hand out the destroyed object again here, or the old pointer would
    // quietly stand for a new creature.
    EXPECT_NE(world.CreateEntity(), creature);
}

TEST_F(Ecs, GroupsKeepTheOrderOfJoining) {
    Creature* first = WithHealth(1);
    Creature* second = WithHealth(2);
    Creature* third = WithHealth(3);
    const Matcher awake = Match::AllOf<HealthComponent>().AndNoneOf<AsleepComponent>();
    EXPECT_THAT(world.GetEntities(awake), ElementsAre(first, second, third));

    // Replacing keeps a creature's place, while removing and adding sends it to the end: first,
    // third, second. When third then falls asleep it leaves the awake group, and first and second
    // remain.
    first->Replace<HealthComponent>(9);
    second->Remove<HealthComponent>();
    second->Add<HealthComponent>(2);
    third->Set<AsleepComponent>(true);
    // This group is asked for only now, yet it shows the order of joining and not that of
    // creation.
    EXPECT_THAT(world.With<HealthComponent>(), ElementsAre(first, third, second));
    EXPECT_THAT(world.GetEntities(awake), ElementsAre(first, second));
    EXPECT_THAT(world.GetEntities(Match::AnyOf<AsleepComponent, LeaderComponent>()), ElementsAre(third));
}

TEST_F(Ecs, ReplacingCountsAsRemovalAndAdditionButWritingInPlaceAsNothing) {
    const struct {
        const char* name;
        void (*change)(Creature&);
        bool added;
        bool removed;
    } cases[] = {
        {"replace", [](Creature& c) { c.Replace<HealthComponent>(5); }, true, true},
        {"remove", [](Creature& c) { c.Remove<HealthComponent>(); }, false, true},
        {"destroy", [](Creature& c) { c.Destroy(); }, false, true},
        {"write", [](Creature& c) { c.Get<HealthComponent>().value = 6; }, false, false},
        {"other", [](Creature& c) { c.Set<AsleepComponent>(true); }, false, false},
    };
    for (const auto& [name, change, added, removed] : cases) {
        // The creature gets its health before the collectors start, so that this addition is not
        // counted with the change under test.
        Creature* creature = WithHealth(5);
        Collector additions;
        Collector removals;
        Collector both;
        additions.Activate(world, {Match::AllOf<HealthComponent>().Added()});
        removals.Activate(world, {Match::AllOf<HealthComponent>().Removed()});
        both.Activate(world, {Match::AllOf<HealthComponent>().AddedOrRemoved()});
        change(*creature);
        EXPECT_EQ(additions.Collected().size(), added) << name;
        EXPECT_EQ(removals.Collected().size(), removed) << name;
        // A replacement is both a removal and an addition, but the creature is collected once, so
        // the size is 1 and not 2.
        EXPECT_EQ(both.Collected().size(), added || removed) << name;
    }
}

TEST_F(Ecs, ReactiveSystemFiltersWhenItRunsAndSeesItsOwnChangesNextTime) {
    auto drain = std::make_unique<Drain>();
    // Activated before the creatures exist, so that the additions of their health are collected.
    drain->Activate(world);
    Feature feature;
    feature.Add(std::move(drain));

    Creature* awake = WithHealth(8);
    Creature* sleeper = WithHealth(8);
    sleeper->Set<AsleepComponent>(true);
    // Both creatures were collected, but only the sleeper passes the filter: 8 becomes 4. Drain's
    // own replacement collects it again for the next update.
    feature.Update();
    EXPECT_EQ(awake->Get<HealthComponent>().value, 8);
    EXPECT_EQ(sleeper->Get<HealthComponent>().value, 4);

    feature.Update();
    // The second update made 2 of 4 and collected the sleeper once more. Were the feature still
    // active, the third update would make it 1.
    feature.Deactivate();
    feature.Update();
    EXPECT_EQ(sleeper->Get<HealthComponent>().value, 2);
}

TEST_F(Ecs, AUniqueComponentHasOneEntity) {
    Creature* leader = world.SetUnique<LeaderComponent>();
    leader->Add<HealthComponent>(1);
    EXPECT_THAT([&] { world.SetUnique<LeaderComponent>(); },
                testing::ThrowsMessage<EntityError>(
                    testing::StartsWith("Could not set Leader!\nWorld already has an entity with LeaderComponent!")));
    // Replacing where a leader exists keeps the entity and gives it back, unlike setting, which
    // throws.
    EXPECT_EQ(world.ReplaceUnique<LeaderComponent>(), leader);

    // Removing the unique component destroys its whole entity, so the health that was added to it
    // goes too.
    world.RemoveUnique<LeaderComponent>();
    EXPECT_EQ(world.UniqueEntity<LeaderComponent>(), nullptr);
    EXPECT_FALSE(world.Any<HealthComponent>());
}

TEST_F(Ecs, ResetLeavesNoPointerBehindAndCollectorsGoOn) {
    Collector collector;
    collector.Activate(world, {Match::AllOf<HealthComponent>().AndNoneOf<AsleepComponent>().AddedOrRemoved()});
    WithHealth(1);
    world.Reset();
    EXPECT_EQ(world.EntityCount(), 0);
    // The collector had noted the creature, and the reset must drop it, since its pointer would
    // outlive the entity. The collector stays active and notes the next one, whose index starts
    // again at 0.
    EXPECT_THAT(collector.Collected(), IsEmpty());

    Creature* next = WithHealth(2);
    EXPECT_EQ(next->CreationIndex(), 0);
    EXPECT_THAT(collector.Collected(), ElementsAre(next));
}

}  // namespace
}  // namespace hv::ecs
