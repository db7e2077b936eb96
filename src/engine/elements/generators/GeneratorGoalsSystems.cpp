/*
 * Serves generators that feed a level goal directly: each hit sends a pooled item towards the
 * goal, and once the goal needs no more, the generators are switched off. The isActive flag in
 * GeneratorGoalsComponent links the steps. The collision systems serve generators while it is set
 * and clear it when the goal is complete. Clearing it wakes the switched-off systems, which give
 * one type its inactive look and destroy the other.
 */
#include "engine/elements/generators/GeneratorSystem.hpp"
#include "engine/session/GoalService.hpp"
#include "engine/views/StatefulViews.hpp"

namespace hv::engine {
namespace {

bool IsActive(const GameEntity& generator) { return generator.Get<GeneratorGoalsComponent>().isActive; }

/// Serves birdhouses too.
class GeneratorGoalsMatchSystem final : public NeighborMatchSystem {
public:
    GeneratorGoalsMatchSystem() : NeighborMatchSystem(ElementTypes::Generator, Always) {}

private:
    Entities Elements() const override { return _gameContext->With<GeneratorGoalsComponent>(); }
};

/// Sends an item to the goal of the generator's own type for each hit, until that goal needs no more.
class GeneratorGoalsCollisionSystem : public GeneratorSystem {
protected:
    using GeneratorSystem::GeneratorSystem;

    /// The item is null when its template is missing.
    virtual void FlyToGoals(PrefabItemView* item) = 0;

    Inject<GoalService> _goals{this};

private:
    bool Filter(const GameEntity& entity) const final { return GeneratorSystem::Filter(entity) && IsActive(entity); }

    // The goal is asked again after each hit. If a generator has 3 hits and the goal is complete
    // after the second, the third is dropped, and the return also skips the rest of the batch,
    // because all generators of the type are switched off together.
    void Execute(const Entities& generators) final {
        for (GameEntity* generator : generators) {
            for (int hits = GetCollisionsCount(*generator); hits > 0; --hits) {
                // When the type is no goal of the level, the hit is used up without an item.
                if (_levelController->IsGoal(Type())) GenerateGoal(*generator);
                if (_levelController->IsInstantGoalComplete(Type())) return DisableGenerators();
            }
        }
    }

    void GenerateGoal(GameEntity& generator) {
        generator.Set<InteractiveComponent>(true);
        FlyToGoals(Emit(generator, generator.Get<GeneratorGoalsComponent>().prefabName));
    }

    // Covers every generator of the type, not just those that were hit.
    void DisableGenerators() {
        for (GameEntity* generator : Generators()) {
            std::string prefabName = generator->Get<GeneratorGoalsComponent>().prefabName;
            // Replaced and not changed in place, because SwitchedOffSystem is triggered by the
            // component being added.
            generator->Replace<GeneratorGoalsComponent>(false, std::move(prefabName));
            generator->Set<InteractiveComponent>(false);
        }
    }
};

class GeneratorAimCollisionSystem final : public GeneratorGoalsCollisionSystem {
public:
    GeneratorAimCollisionSystem() : GeneratorGoalsCollisionSystem(ElementTypes::Generator) {}

private:
    void FlyToGoals(PrefabItemView* item) override {
        _sounds->Play(SoundName::GeneratorAimUse);
        _goals->MoveViewToGoal(item, Type());
    }
};

/// A bird flies for as long as its own clip lasts.
class BirdhouseCollisionSystem final : public GeneratorGoalsCollisionSystem {
public:
    BirdhouseCollisionSystem() : GeneratorGoalsCollisionSystem(ElementTypes::Birdhouse) {}

private:
    void FlyToGoals(PrefabItemView* item) override {
        // Matched at launch and before the null check, so that Execute sees the reduced need
        // straight after this call, even when there is no bird.
        _levelController->MatchInstantGoal(Type());
        // Without a bird there is no landing to wait for.
        if (!item) return CountGoal();
        const auto land = [this, bird = Handle(item)] {
            _prefabViews->Pool().Push(bird.Get());
            _sounds->Play(SoundName::TargetHit);
        };
        _goals->FlyObjectToGoal(item->Object(), Type(), item->AnimationLength(), {this, land});
    }
};

/// What becomes of a generator of goals that has been switched off.
class SwitchedOffSystem : public ElementSystem {
protected:
    using ElementSystem::ElementSystem;

private:
    // Any adding of the component triggers this; the flag test in Filter narrows it to generators
    // that are switched off.
    Triggers GetTrigger() const final { return {Added<GeneratorGoalsComponent>()}; }
    bool Filter(const GameEntity& entity) const final { return entity.Is(Type()) && !IsActive(entity); }
};

class GeneratorAimDeactivateSystem final : public SwitchedOffSystem {
public:
    GeneratorAimDeactivateSystem() : SwitchedOffSystem(ElementTypes::Generator) {}

private:
    void Execute(const Entities& generators) override {
        for (const GameEntity* generator : generators) SwitchOff(ViewOf(*generator));
    }
};

class BirdhouseDestroySystem final : public SwitchedOffSystem {
public:
    BirdhouseDestroySystem() : SwitchedOffSystem(ElementTypes::Birdhouse) {}

private:
    void Execute(const Entities& birdhouses) override {
        for (GameEntity* birdhouse : birdhouses) {
            // GeneratorSystem::Filter rejects entities with this component, so the birdhouse
            // serves no more hits while its clip plays.
            birdhouse->Set<DestroyComponent>(true);
            ViewOf(*birdhouse).SetAnimation(States::DESTROY);
            PushAfterAnimation(*birdhouse);
        }
    }
};

}  // namespace

HV_BOARD_SYSTEM(GeneratorGoalsMatchSystem);
HV_BOARD_SYSTEM(GeneratorAimCollisionSystem);
HV_BOARD_SYSTEM(GeneratorAimDeactivateSystem);
HV_BOARD_SYSTEM(BirdhouseCollisionSystem);
HV_BOARD_SYSTEM(BirdhouseDestroySystem);

}  // namespace hv::engine
