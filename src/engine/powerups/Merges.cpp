/*
 * Works out which power-ups merge when one is tapped, then plays the merge. FindCombination
 * gathers the connected cluster, picks the combination with its head, and leaves both as marks on
 * the members. Merge reads those marks, so it has to come second: it credits the cluster, flies
 * the views together and, after the flight, sets off the head alone. The two services share no
 * fields; the marked entities carry the choice from one to the other.
 */
#include "engine/powerups/Merges.hpp"

#include <algorithm>

#include "engine/match/GameBoardEventsServices.hpp"
#include "engine/match/GameBoardService.hpp"
#include "engine/match/PowerUpEntities.hpp"
#include "engine/model/LogChannel.hpp"
#include "engine/powerups/LevelAbilityService.hpp"
#include "engine/powerups/PowerUpsService.hpp"
#include "engine/session/LevelControllerService.hpp"
#include "engine/views/SoundService.hpp"
#include "engine/views/ViewPools.hpp"
#include "framework/log/Log.hpp"

namespace hv::engine {
namespace {

// Serves as both the tween length and the wait in MoveItem, so the combination starts as the views
// arrive.
constexpr float MergeFlightSeconds = 0.2f;

// Moves the entity at the cell from pool to cluster, or returns null when none stands there.
// Taking it out of the pool keeps the recursive search from visiting it twice.
GameEntity* TakeEntityAt(Entities& pool, Vec2i cell, Entities& cluster) {
    const auto found = std::ranges::find_if(pool, [cell](const GameEntity* entity) {
        return entity->Has<ItemPositionComponent>() && entity->Position() == cell;
    });
    if (found == pool.end()) return nullptr;
    cluster.push_back(*found);
    pool.erase(found);
    return cluster.back();
}

template <class Kind>
Entities MembersOf(Entities cluster) {
    std::erase_if(cluster, [](const GameEntity* member) { return !member->Has<Kind>(); });
    return cluster;
}

}  // namespace

HV_BOARD_SERVICE(FindMergeCombination);
HV_BOARD_SERVICE(MergePowerUp);

MergeCombination FindMergeCombination::FindCombination(GameEntity* current, Entities& cluster) const {
    Entities pool = _gameContext->With<PowerUpComponent>();
    cluster.clear();
    FindNeighborsWideRecursive(current, pool, cluster);

    const MergeCombination merge = Choose(current, cluster);
    for (GameEntity* member : cluster) {
        // The head is marked anew in any case, while another member keeps a mark that it already
        // carries.
        if (member == merge.Head || !member->Has<PowerUpAnimationComponent>())
            member->Replace<PowerUpAnimationComponent>(merge.Combination, member == merge.Head, false);
    }
    Log::Info(Channel::PowerUpSystem, "FindMergeCombination -> combatation " + EnumName(merge.Combination));
    return merge;
}

// The start itself is not taken first: it joins when a neighbour's search reaches back to its
// cell. With a rocket tapped at (3,3) and a bomb at (4,3), the bomb joins first and then the
// rocket. The shrinking pool ends the recursion.
void FindMergeCombination::FindNeighborsWideRecursive(const GameEntity* from, Entities& pool, Entities& cluster) {
    if (!from || !from->Has<ItemPositionComponent>()) return;
    const auto take = [&](Vec2i offset) { return TakeEntityAt(pool, from->Position() + offset, cluster); };
    const GameEntity* below = take({0, 1});
    const GameEntity* right = take({1, 0});
    const GameEntity* above = take({0, -1});
    const GameEntity* left = take({-1, 0});
    for (const GameEntity* next : {left, below, right, above}) FindNeighborsWideRecursive(next, pool, cluster);
}

// Compasses outrank bombs, and bombs outrank rockets. One compass with two rockets and a bomb
// gives ColorCompassRadialBomb, while three rockets give just TwoRocket.
MergeCombination FindMergeCombination::Choose(GameEntity* tapped, const Entities& cluster) {
    if (cluster.empty()) return {};
    const bool hasRocket = !MembersOf<RocketComponent>(cluster).empty();
    const Entities bombs = MembersOf<BombComponent>(cluster);
    const Entities compasses = MembersOf<ColorCompassComponent>(cluster);

    if (!compasses.empty()) {
        GameEntity* head = tapped->Has<ColorCompassComponent>() ? tapped : compasses.front();
        if (compasses.size() > 1) return {Combination::BigColorCompass, head};
        return {bombs.empty() ? Combination::ColorCompassLineBomb : Combination::ColorCompassRadialBomb, head};
    }
    if (bombs.empty()) return {Combination::TwoRocket, tapped};
    if (!hasRocket) return {Combination::BigRadialBomb, tapped};
    if (bombs.size() == 1) return {Combination::RadialBombLineRocket, tapped};
    // With two or more bombs and a rocket, the first bomb found leads, even if the rocket was
    // tapped.
    return {Combination::BigRadialBomb, bombs.front()};
}

void MergePowerUp::Merge(const Entities& entities) {
    std::vector<NameMatch> names;
    Entities moveList;
    GameEntity* head = nullptr;
    for (GameEntity* member : entities) {
        _levelController->AddCountStars(member->Type());
        names.push_back(NameOf(*member));
        // Stars and names count for every member, but one already due for destruction neither
        // flies nor leads.
        if (member->Has<DestroyComponent>()) continue;
        moveList.push_back(member);
        if (member->Get<PowerUpAnimationComponent>().IsHead) head = member;
    }
    if (!head) return;

    // Credits the whole cluster at once. LevelAbilityCollisionSystem passes over entities with
    // PowerUpAnimationComponent, so the head is not credited again there.
    _levelAbility->PlusPowerUpPointsByInput(names, head->Position());
    ExecuteTask(MoveItem(head, std::move(moveList)));
    head->Replace<PowerUpComponent>(true);
    _events->OnPowerUp(true);
}

// Takes the list by value because the task outlives the call to Merge.
TaskRoutine MergePowerUp::MoveItem(GameEntity* head, Entities moveList) {
    const auto touched = std::ranges::find_if(moveList, [](const GameEntity* member) {
        return member->Has<PowerUpAnimationComponent>() && member->Get<PowerUpAnimationComponent>().IsTouch;
    });
    // The views gather on the touched member, which need not be the head; without a touch mark the
    // head's own place serves.
    const Vec3 target = _views->Pool().Get(touched == moveList.end() ? head : *touched)->Position();
    for (const GameEntity* member : moveList) {
        BaseItemView* view = _views->Pool().Get(member);
        if (!view) continue;
        tween.Kill(view->Object());
        tween.Move(view->Object(), target, MergeFlightSeconds);
    }
    co_yield MergeFlightSeconds;

    for (GameEntity* member : moveList) {
        if (member != head && member->Has<PowerUpComponent>()) member->Set<DestroyComponent>(true);
    }
    _board->AddState(ActiveState::PowerUp);
    StartCombination(head);
}

void MergePowerUp::StartCombination(GameEntity* head) {
    const auto announce = [&](SoundName sound) {
        _sounds->Play(sound);
        _views->Pool().Get(head)->SetMultiplyOrder(PowerUpsService::ForegroundOrder);
    };
    switch (CombinationOf(*head)) {
        case Combination::BigRadialBomb:
            announce(SoundName::RadialPUMergeRadialPU);
            return Hit(*head, TypeCollision::none);
        // A hit is enough here: the combination stays marked on the head, where
        // PowerUpsService::AnimateDestroyCompass reads it.
        case Combination::BigColorCompass:
            announce(SoundName::ColorPUMergeColorPU);
            return Hit(*head, TypeCollision::none);
        case Combination::TwoRocket: _sounds->Play(SoundName::LinePUMergeLinePU); return _powerUps->TwoRocket(head);
        case Combination::RadialBombLineRocket:
            announce(SoundName::RadialPUMergeLinePU);
            ExecuteTask(_powerUps->RadialBombLineRocket(head));
            return;
        case Combination::ColorCompassLineBomb: ExecuteTask(_powerUps->ColorCompassLineBomb(head)); return;
        case Combination::ColorCompassRadialBomb: ExecuteTask(_powerUps->ColorCompassRadialBomb(head)); return;
        default: return;
    }
}

}  // namespace hv::engine
