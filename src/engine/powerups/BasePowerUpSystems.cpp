/*
 * Handles the tap on a power-up, which either fires alone or merges with its neighbours. Execute
 * refuses the tap while another power-up plays or a booster is selected; otherwise it asks for the
 * combination, spends a move and goes to FireAlone or StartMerge. Both raise the views to the
 * power-up layer, report daily task progress and store an InputMatch on the board entity with the
 * name and cell of what happened.
 */
#include "engine/powerups/BasePowerUpSystems.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/FeatureEvents.hpp"
#include "engine/match/GameBoardEventsServices.hpp"
#include "engine/match/GameBoardService.hpp"
#include "engine/match/PowerUpEntities.hpp"
#include "engine/powerups/AbilityService.hpp"
#include "engine/powerups/LevelAbilityService.hpp"
#include "engine/powerups/Merges.hpp"
#include "engine/session/LevelContinuousActivatedPowerUpsService.hpp"
#include "engine/session/LevelControllerService.hpp"
#include "engine/views/ViewNames.hpp"
#include "engine/views/ViewPools.hpp"

namespace hv::engine {
namespace {

using Daily = DailyTaskTypeEvent;

// StartMerge looks up every combination except None here, so a new combination needs a row of its
// own.
constexpr struct MergeReport {
    Combination combination;
    DailyTaskTypeEvent task;
    NameMatch name;
} MergeReports[] = {
    {Combination::BigRadialBomb, Daily::MixBombsAndBombs, NameMatch::BigRadialBomb},
    {Combination::TwoRocket, Daily::MixRocketsAndRockets, NameMatch::TwoLineBomb},
    {Combination::RadialBombLineRocket, Daily::MixRocketsAndBombs, NameMatch::LineAndRadialBomb},
    {Combination::ColorCompassLineBomb, Daily::MixRocketAndCompasses, NameMatch::ColorAndLineBomb},
    {Combination::ColorCompassRadialBomb, Daily::MixBombsAndCompasses, NameMatch::ColorAndRadialBomb},
    {Combination::BigColorCompass, Daily::MixCompassesAndCompasses, NameMatch::BigColorBomb},
};

DailyTaskTypeEvent UseOf(NameMatch name) {
    // Any name other than LineBomb and RadialBomb is counted as a compass.
    if (name == NameMatch::LineBomb) return Daily::UseRockets;
    return name == NameMatch::RadialBomb ? Daily::UseBombs : Daily::UseCompasses;
}

/// A compass that converts cubes is counted later, when it fires.
bool IsCountedAtMerge(const GameEntity& member) {
    // A power-up without this component was made from a group and may count, as may one of type
    // Match; any other origin is left out.
    const auto* origin = member.Find<CreatePowerUpTypeComponent>();
    if (origin && origin->Type != ElementCreateType::Match) return false;
    const auto& part = member.Get<PowerUpAnimationComponent>();
    // In ColorCompassLineBomb the head is skipped and the other members count, while in TwoRocket
    // the head counts too.
    return !part.IsHead || (part.Combination != Combination::ColorCompassLineBomb &&
                            part.Combination != Combination::ColorCompassRadialBomb);
}

}  // namespace

bool BasePowerUpMatchSystem::IsTapped(const GameEntity& entity) {
    // A power-up that is already part of a merge or has been hit no longer counts as tapped, even
    // if its click mark is still set.
    return entity.Has<TouchItemComponent>() && entity.Get<TouchItemComponent>().IsClicked &&
           !entity.HasAny<PowerUpAnimationComponent, CollisionAnimationComponent>();
}

void BasePowerUpMatchSystem::Execute(const Entities& entities) {
    if (_events->IsPlayPowerUp() || _abilities->IsSelected()) {
        // Left marked, it would later pass for a tapped one, and not charge the level ability when it is set off.
        for (GameEntity* refused : entities) refused->Get<TouchItemComponent>().IsClicked = false;
        return;
    }
    if (entities.size() != 1) throw std::logic_error("More than one power-up was tapped in one frame");
    GameEntity& tapped = *entities.front();

    Entities cluster;
    // The search also fills the cluster. StartMerge relies on the tapped entity and the cluster
    // members having their PowerUpAnimationComponent after this call.
    const Combination combination = _findMerge->FindCombination(&tapped, cluster).Combination;
    // One move is spent whether the power-up fires alone or merges. A refused tap has returned
    // above and costs nothing.
    _levelController->MinusMove();
    if (combination == Combination::None) return FireAlone(tapped);
    StartMerge(tapped, cluster, combination);
}

void BasePowerUpMatchSystem::FireAlone(GameEntity& tapped) {
    // The board state and the power-up event are set before Hit, so whatever the hit sets off
    // finds the board already marked as playing a power-up.
    _board->AddState(ActiveState::PowerUp);
    _events->OnPowerUp(true);
    const NameMatch name = NameOf(tapped);
    _levelAbility->PlusPowerUpPointsByInput({name}, tapped.Position());
    Zirur2DailyTasksEvents::Instance().TaskProgressChange(UseOf(name));
    _gameContext->GameBoardEntity()->Replace<InputMatch>(TypeMatch::PowerUp, name, Vec2(tapped.Position()));
    Hit(tapped, TypeCollision::none);
    _views->Pool().Get(&tapped)->SetLayer(LayerConstants::PowerUp);
}

void BasePowerUpMatchSystem::StartMerge(GameEntity& tapped, const Entities& cluster, Combination combination) {
    // Replace writes the whole component, so the head flag is read first and carried over; the
    // final true marks this member as the tapped one.
    const bool isHead = tapped.Get<PowerUpAnimationComponent>().IsHead;
    tapped.Replace<PowerUpAnimationComponent>(combination, isHead, true);
    for (const GameEntity* member : cluster) {
        _views->Pool().Get(member)->SetLayer(LayerConstants::PowerUp);
        // Counting comes before Merge takes over the cluster, because it reads each member's type,
        // origin and part in the combination.
        if (IsCountedAtMerge(*member)) _activated->TryPlusActivatedPowerUp(member->Type(), member);
    }
    _merge->Merge(cluster);

    const MergeReport& report = *std::ranges::find(MergeReports, combination, &MergeReport::combination);
    auto& dailyTasks = Zirur2DailyTasksEvents::Instance();
    dailyTasks.TaskProgressChange(report.task);
    // Only the merge of two compasses also shows an effect, placed at the tapped cell after
    // conversion from cell to local coordinates.
    if (combination == Combination::BigColorCompass)
        dailyTasks.TaskShowEffect(report.task, _board->ConvertToLocalPosition(tapped.Position()));
    _gameContext->GameBoardEntity()->Replace<InputMatch>(TypeMatch::MergePowerUp, report.name, Vec2(tapped.Position()));
}

std::string CellText(const GameEntity& entity) {
    // Position throws for an entity that holds no cell, so that case gives empty text; an entity
    // in column 3, row 4 gives "(3, 4)".
    if (!entity.Has<ItemPositionComponent>()) return {};
    return fmt::format("({}, {})", entity.Position().x, entity.Position().y);
}

}  // namespace hv::engine
