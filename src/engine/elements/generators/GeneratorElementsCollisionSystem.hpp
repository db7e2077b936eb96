#pragma once

#include <optional>
#include <vector>

#include "engine/elements/generators/GeneratorSystem.hpp"

namespace hv::engine {

class Zirur2FinalizationServices;

/// A generator that puts a collectible on the board for each hit, but no more than the goal still needs.
class GeneratorElementsCollisionSystem : public GeneratorSystem {
protected:
    GeneratorElementsCollisionSystem(ElementTypes generatorType, ElementTypes elementType)
        : GeneratorSystem(generatorType), _elementType(elementType) {}

    void Cleanup() override;

    /// What it makes.
    ElementTypes ElementType() const { return _elementType; }
    /// Sends one on its way, if there is a cell for it.
    virtual void GenerateElement(const GameEntity& generator) = 0;
    /// Whether hits that come after the goal is covered wait for the goal to want more, or are dropped.
    virtual bool KeepsSpareHits() const { return false; }

    /// Those on the board and those on their way cover the goal.
    bool IsElementsEnoughToCompleteGoal() const;
    /// Gives the generators their inactive look, for the rest of the level.
    void DeactivateGenerators();

    /// Draws one of the cells that nothing is on its way to, and holds it until it is released.
    std::optional<Vec2i> Reserve(std::vector<Vec2i> cells);
    void Release(Vec2i cell) { std::erase(_currentlySpawning, cell); }

private:
    void Execute(const Entities& generators) final;
    /// However many blasts of one activation reach a generator, they count once.
    bool Counts(GameEntity& generator, TypeCollision hit) final;

    void OnPowerUpActive(bool active);
    void OnSuperCubesMatched();
    void GenerateElements();
    int ElementsOnField() const;

    Inject<Zirur2FinalizationServices> _finalization{this};

    ElementTypes _elementType;
    /// A generator for each element that is still to be made.
    Entities _spawnQueue;
    std::vector<Vec2i> _currentlySpawning;
    bool _isGeneratorsClosed = false;
};

}  // namespace hv::engine
