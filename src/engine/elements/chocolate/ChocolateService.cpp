/*
 * Spreads chocolate to a neighbouring cell, at most once between two changes of the move count.
 * Spread clears the cell, puts a mock chocolate there and starts Grow, keeping both in _tasks. The
 * growth ends either in Grow, which swaps the mock for real chocolate, or in CancelChocolateSpawn;
 * both go through EndGrowth, so whichever comes first takes the entry and the other finds nothing.
 */
#include "engine/elements/chocolate/ChocolateService.hpp"

#include <algorithm>

#include "engine/base/ElementTypesExtension.hpp"
#include "engine/base/LogService.hpp"
#include "engine/match/CellClaims.hpp"
#include "engine/match/GameBoardService.hpp"
#include "engine/match/ItemEntityService.hpp"
#include "engine/match/IvyService.hpp"
#include "engine/match/MatchService.hpp"
#include "engine/session/LevelControllerService.hpp"
#include "engine/views/EffectNames.hpp"
#include "engine/views/PowerUpFXService.hpp"
#include "engine/views/SoundService.hpp"
#include "engine/views/ViewPools.hpp"
#include "platform/core/Random.hpp"

namespace hv::engine {
namespace {

bool IsBusy(const GameEntity* chocolate) {
    return chocolate->HasAny<CollisionAnimationComponent, DestroyComponent, ForceDestroyComponent>() ||
           !chocolate->Has<InteractiveComponent>();
}

}  // namespace

HV_BOARD_SERVICE(ChocolateService);

void ChocolateService::Initialize() {
    BaseService::Initialize();
    _levelController->OnEditCountMoves.Add(this, &ChocolateService::OnMovesChange);
    _logs->OnLogPartDestroyed.Add(this, &ChocolateService::TryAddChocolate);
}

void ChocolateService::Cleanup() {
    BaseService::Cleanup();
    _tasks.clear();
}

void ChocolateService::Dispose() {
    BaseService::Dispose();
    _levelController->OnEditCountMoves.RemoveAll(this);
    _logs->OnLogPartDestroyed.RemoveAll(this);
}

void ChocolateService::OnMovesChange(int) {
    // A change in the move count opens the next chance to spread.
    ChocolateWasCreate = false;
    ChocolateWasDestroy = false;
}

void ChocolateService::TryAddChocolate() {
    if (ChocolateWasCreate || ChocolateWasDestroy) return;
    Entities chocolates = _gameContext->With<ChocolateComponent>();
    // Tested before the ivy filter, so a busy chocolate under ivy also holds back the spread.
    if (std::ranges::any_of(chocolates, IsBusy)) return;
    // Chocolate under ivy stays on the board but cannot be a source.
    std::erase_if(chocolates, [this](const GameEntity* chocolate) { return _ivy->IsIvy(*chocolate); });
    Spread(chocolates);
}

void ChocolateService::Spread(const Entities& chocolateList) {
    const auto candidates = _match->FindChocolateSurroundingItems(chocolateList);
    if (candidates.empty()) return;
    const auto& [appearance, occupant, source] = Random::Stream().Pick(candidates);
    // The cell has to be read before Displace, which removes the occupant's position. An occupant
    // that has already left its cell is found by its previous one.
    const Vec2i cell =
        occupant->Has<ItemPositionComponent>() ? occupant->Position() : occupant->Get<ItemPreviousPosition>().Value;
    GameEntity* eaten = Displace(*occupant);

    BaseItemView& view = *_views->Pool().Pop(ToLower(ElementTypes::Chocolate));
    GameEntity* chocolate = view.Entity();
    chocolate->Add<MockComponent>(ElementTypes::Chocolate);
    chocolate->Add<GameBoardElementComponent>(TypeCell::notMovable);
    chocolate->Add<TempChocolateComponent>(true);
    // Displace has taken the old occupant off the cell, so the mock can claim it and hold it
    // during the growth.
    TakeCell(*_gameContext, *chocolate, cell);
    view.SetOrder(-source->Position().y);
    // The mock is drawn from the source's place, although it already holds the new cell; the
    // picked appearance animates the way across.
    view.SetPosition(Vec3(source->LocalPosition(), 0));
    view.SetAnimation(appearance);

    ChocolateWasCreate = true;
    // The goal grows as soon as the spread begins, so a growth that fails has to match it again.
    _levelController->AddGoal(ElementTypes::Chocolate);
    _tasks.push_back({chocolate, cell, eaten, ExecuteTask(Grow(chocolate, view.AnimationLength()))});
}

// Takes the occupant off its cell. A coloured cube also loses its colour, so that it can no longer
// be matched, and is returned to stay in view until EndGrowth pushes it; for other occupants the
// result is null.
GameEntity* ChocolateService::Displace(GameEntity& occupant) {
    occupant.RemoveIfPresent<ItemPositionComponent>();
    if (!occupant.Has<ColorComponent>()) return nullptr;
    occupant.Remove<ColorComponent>();
    occupant.Replace<GameBoardElementComponent>(TypeCell::notMovable);
    return &occupant;
}

TaskRoutine ChocolateService::Grow(GameEntity* chocolate, float seconds) {
    _sounds->Play(SoundName::ChocolateSpread);
    co_yield seconds;
    // Must be read before EndGrowth, which pushes the mock back.
    const bool hasKeptItsCell = chocolate->Has<ItemPositionComponent>();
    const auto growth = EndGrowth(chocolate);
    if (growth && hasKeptItsCell) {
        _factory->CreateChocolate(growth->cell, {}, ElementCreateType::Match);
    } else if (growth) {
        // The mock lost its cell during the wait, so no chocolate appears and the goal added in
        // Spread is matched instead.
        _levelController->MatchGoal(ElementTypes::Chocolate);
    }
}

void ChocolateService::CancelChocolateSpawn(const Entities& entities) {
    for (GameEntity* chocolate : entities) {
        const auto growth = EndGrowth(chocolate);
        // Entities that are not growing are passed over, so a mixed or repeated list does no harm.
        if (!growth) continue;
        // EndGrowth has removed the entry but the task is still waiting, so it is stopped here.
        AbortTask(growth->Task);
        _effects->PlayFx(Vec3(_board->ConvertToLocalPosition(growth->cell), 0), TypeParticle::ChocolateDestroyFX);
        _levelController->MatchGoal(ElementTypes::Chocolate);
    }
}

std::optional<ChocolateService::CancelSpawnChocolateComponent> ChocolateService::EndGrowth(GameEntity* chocolate) {
    const auto found = std::ranges::find(_tasks, chocolate, &CancelSpawnChocolateComponent::chocolate);
    if (found == _tasks.end()) return std::nullopt;
    // Moved out first, as erasing the entry invalidates the iterator.
    CancelSpawnChocolateComponent growth = std::move(*found);
    _tasks.erase(found);
    _factory->PushEntity(growth.DestroyEntityByChocolate);
    _factory->PushEntity(chocolate);
    return growth;
}

}  // namespace hv::engine
