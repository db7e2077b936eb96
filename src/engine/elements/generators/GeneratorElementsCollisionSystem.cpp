/*
 * Turns hits on generators into new elements, but no more than the level goal still needs. Execute
 * queues one entry per counted hit, and GenerateElements works the queue off, at once or after a
 * super cube match or power-up has ended. Derived systems supply GenerateElement and use Reserve
 * to claim a cell; claimed cells in _currentlySpawning count towards the goal before their
 * elements exist.
 */
#include "engine/elements/generators/GeneratorElementsCollisionSystem.hpp"

#include <algorithm>

#include "engine/session/Zirur2FinalizationServices.hpp"
#include "platform/core/Random.hpp"

namespace hv::engine {
namespace {

using Self = GeneratorElementsCollisionSystem;

/// Serves all three generators of elements.
class GeneratorElementsMatchSystem final : public NeighborMatchSystem {
public:
    GeneratorElementsMatchSystem() : NeighborMatchSystem(ElementTypes::GeneratorBubble, Always) {}

private:
    // Chooses by component, so the type given to the base does not narrow the match to one kind of
    // generator.
    Entities Elements() const override { return _gameContext->With<GeneratorElementsComponent>(); }
};

/// An idle board lets power-ups trigger the generators again.
class GeneratorElementsCleanupSystem final : public BaseReactiveSystem {
    Triggers GetTrigger() const override { return {Added<GameBoardStateComponent>()}; }
    bool Filter(const GameEntity&) const override { return _gameContext->GameBoardState().State == ActiveState::None; }

    void Execute(const Entities&) override {
        for (GameEntity* generator : _gameContext->With<GeneratorElementsComponent>())
            generator->Get<GeneratorElementsComponent>().WasTriggeredByPowerUp = false;
    }
};

}  // namespace

HV_BOARD_SYSTEM(GeneratorElementsMatchSystem);
HV_BOARD_SYSTEM(GeneratorElementsCleanupSystem);

void GeneratorElementsCollisionSystem::Cleanup() {
    GeneratorSystem::Cleanup();
    _spawnQueue.clear();
    _currentlySpawning.clear();
    _isGeneratorsClosed = false;
}

void GeneratorElementsCollisionSystem::Execute(const Entities& generators) {
    if (!_finalization->Finish() && !IsElementsEnoughToCompleteGoal()) {
        // A generator hit twice gets two entries, and so two chances to produce an element.
        for (GameEntity* generator : generators)
            _spawnQueue.insert(_spawnQueue.end(), GetCollisionsCount(*generator), generator);
        if (_board->IsSuperCubeMatching) {
            _events->ON_STOP_MOVING_ITEMS.Add(this, &Self::OnSuperCubesMatched);
        } else if (_events->IsPlayPowerUp()) {
            _events->ON_ACTIVE_PLAY_POWER_UP.Add(this, &Self::OnPowerUpActive);
        } else {
            GenerateElements();
        }
    }
    // Asked again rather than reused, because GenerateElements may just have covered the goal.
    const bool isNeeded = !_finalization->Finish() && !IsElementsEnoughToCompleteGoal();
    for (GameEntity* generator : generators) generator->Set<InteractiveComponent>(isNeeded);
}

// The first power-up hit sets the flag and counts; further ones do not until the cleanup system
// resets it. Other hits count every time and leave the flag alone.
bool GeneratorElementsCollisionSystem::Counts(GameEntity& generator, TypeCollision hit) {
    const bool isPowerUp =
        hit == TypeCollision::LinePowerUp || hit == TypeCollision::RadialPowerUp || hit == TypeCollision::ColorPowerUp;
    return !isPowerUp || !std::exchange(generator.Get<GeneratorElementsComponent>().WasTriggeredByPowerUp, true);
}

void GeneratorElementsCollisionSystem::OnPowerUpActive(bool active) {
    // The event also reports the start of a power-up; the queue waits for its end.
    if (active) return;
    _events->ON_ACTIVE_PLAY_POWER_UP.Remove(this, &Self::OnPowerUpActive);
    GenerateElements();
}

void GeneratorElementsCollisionSystem::OnSuperCubesMatched() {
    _events->ON_STOP_MOVING_ITEMS.Remove(this, &Self::OnSuperCubesMatched);
    GenerateElements();
}

// With a goal of 3, one element on the field and one cell reserved, the first entry that reserves
// a cell covers the goal. The remaining entries are then cleared, or stay queued if KeepsSpareHits
// is true.
void GeneratorElementsCollisionSystem::GenerateElements() {
    while (!_spawnQueue.empty()) {
        if (IsElementsEnoughToCompleteGoal()) return _spawnQueue.clear();
        const GameEntity* generator = _spawnQueue.front();
        _spawnQueue.erase(_spawnQueue.begin());
        // An entity that has changed its type while the queue waited uses up its entry without
        // producing anything.
        if (generator->Is(Type())) GenerateElement(*generator);
        if (KeepsSpareHits() && IsElementsEnoughToCompleteGoal()) return;
    }
}

// A level without a goal for this element counts as satisfied, so nothing is produced there.
bool GeneratorElementsCollisionSystem::IsElementsEnoughToCompleteGoal() const {
    const LevelGoalInfo* goal = _levelController->FindGoal(_elementType);
    return !goal || ElementsOnField() + std::ssize(_currentlySpawning) >= goal->CountGoal;
}

int GeneratorElementsCollisionSystem::ElementsOnField() const {
    const auto isOutput = [this](const GameEntity& entity) { return entity.Is(_elementType); };
    return static_cast<int>(_gameContext->With<ElementTypeComponent>(isOutput).size());
}

void GeneratorElementsCollisionSystem::DeactivateGenerators() {
    // Runs once per board; Cleanup resets the flag.
    if (std::exchange(_isGeneratorsClosed, true)) return;
    for (GameEntity* generator : Generators()) {
        generator->Get<GeneratorElementsComponent>().IsActive = false;
        SwitchOff(ViewOf(*generator));
    }
}

// Cells already claimed are removed first, so two elements in flight cannot get the same one.
// Returns nullopt when no cell remains.
std::optional<Vec2i> GeneratorElementsCollisionSystem::Reserve(std::vector<Vec2i> cells) {
    std::erase_if(cells, [this](Vec2i cell) { return std::ranges::count(_currentlySpawning, cell) > 0; });
    if (cells.empty()) return std::nullopt;
    return _currentlySpawning.emplace_back(Random::Stream().Pick(cells));
}

}  // namespace hv::engine
