#pragma once

#include <unordered_map>

#include "engine/elements/ElementSystems.hpp"

namespace hv::engine {

class FireworksRotationComponent;
class FireworksView;
class IvyService;
class Zirur2FinalizationServices;

/// Takes a fireworks' layers, and with the last one launches rockets at goals and blockers, or else at cubes.
/// Taps are locked from the launch until the last fireworks is done.
class FireworksFinallizationSystem : public LayerSystem {
public:
    FireworksFinallizationSystem() : LayerSystem(ElementTypes::Fireworks) {}

    void Cleanup() override;

protected:
    static constexpr float LaunchDelay = 0.2f;
    static constexpr float RocketFlyDuration = 1;

    /// One that is launching takes no more hits.
    bool Filter(const GameEntity& entity) const override;
    void Execute(const Entities& entities) override;

    /// Shows the count that a hit has left.
    virtual void ValidateSkin(FireworksView& view, int layers);
    virtual SoundName GetGradationSound() const { return SoundName::BoxChange; }
    /// Sends the rockets, and sees to it that the fireworks leaves and taps are unlocked.
    virtual void LaunchRockets(GameEntity& fireworks, FireworksView& view);

    /// Puts a rocket in the marker's place. Throws PrefabNotFoundException when there is no such template.
    FireworksRotationComponent& CreateRocket(SpriteRenderer& marker);
    /// Returns the flight's tween. The rocket goes back to its pool by itself.
    Tween Fly(FireworksRotationComponent& rocket, std::vector<Vec3> path);
    /// The height at which a rocket from `start` crosses this many columns.
    static float ArcHeight(Vec3 start, int columns);
    /// The cell that the element holds, or that the ivy covers.
    static Vec2i GetTargetPosition(const GameEntity& target);
    static bool ElementIsValidByState(const GameEntity& entity);
    /// Scores and counts an element that has no reaction of its own to a rocket, and takes it off the board.
    void RemoveAtOnce(GameEntity& target);
    bool IsAnyLaunching() const;

    Inject<IvyService> _ivy{this};

private:
    void OnLayersChanged(GameEntity& fireworks, int layers) final;

    TaskRoutine LaunchRocket(GameEntity* fireworks, Handle<FireworksView> view, Vec2i cell);
    std::vector<Vec3> GetWayPoint(Vec2i start, const GameEntity& target, const FireworksView& view) const;
    void DestroyItem(GameEntity& target);

    GameEntity* GetTargetPoint();
    Entities FindCandidates() const;
    void Reserve(GameEntity& target);
    bool IsBusy(const GameEntity* entity) const;
    bool IsIvyAndChildValid(const GameEntity& entity) const;
    bool ValidByGradation(const GameEntity& entity) const;
    bool IsValidTarget(const GameEntity& entity) const;
    bool ElementIsGoalOrBlocker(const GameEntity& entity) const;

    Inject<PrefabViewsService> _objects{this};
    Inject<Zirur2FinalizationServices> _finalization{this};
    /// Targets without layers that a rocket is flying to.
    Entities _busyList;
    /// For each chosen target with layers, the further rockets that it can take, less one.
    std::unordered_map<const GameEntity*, int> _busyGradationList;
};

}  // namespace hv::engine
