/*
 * Replaces cubes on the board with the queued power-ups, one every 0.3 seconds. TryPlacePowerUps
 * starts the SetPowerUps routine or, while items move or a power-up plays, subscribes itself to
 * both board events and tries again when one fires. The routine locks touch while it places and
 * invokes OnPowerUpsShowed at its end. If it finds no cube, the rest of the queue waits until the
 * items next stop moving.
 */
#include "engine/powerups/StartPowerUpsService.hpp"

#include <algorithm>

#include "engine/match/GameBoardEventsServices.hpp"
#include "engine/match/GameBoardService.hpp"
#include "engine/match/ItemEntityService.hpp"
#include "engine/match/IvyService.hpp"
#include "engine/match/MatchService.hpp"
#include "engine/match/PowerUpEntities.hpp"
#include "engine/views/EffectNames.hpp"
#include "engine/views/PowerUpFXService.hpp"
#include "engine/views/SoundService.hpp"
#include "engine/views/ViewNames.hpp"
#include "engine/views/ViewPools.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/core/Random.hpp"

namespace hv::engine {
namespace {

PerRun<StartPowerUpsService> instance;

// In seconds.
constexpr float PlacingInterval = 0.3f;
// A new power-up returns to the default layer after 0.1 + 0.2 = 0.3 seconds, which is also the
// interval until the next one is placed.
constexpr float EffectDelay = 0.1f;
constexpr float TimeInFront = 0.2f;

}  // namespace

HV_BOARD_SERVICE(StartPowerUpsService);

StartPowerUpsService& StartPowerUpsService::Instance() { return *instance; }

void StartPowerUpsService::TryPlacePowerUps() {
    // This method is itself the listener, so it drops both subscriptions first. If one event fires
    // while the other condition still holds, it subscribes afresh and never twice.
    StopWaitingForQuiet();
    // An empty queue is reported as well, so that whoever waits for the event can go on.
    if (!HasPowerUpsForCreate()) return OnPowerUpsShowed.Invoke();

    AbortTask(_boosterSpawnTask);
    if (_events->IsMovingItems() || _events->IsPlayPowerUp()) {
        _events->ON_STOP_MOVING_ITEMS.Add(this, &StartPowerUpsService::TryPlacePowerUps);
        _events->ON_FINISH_PLAY_POWER_UP.Add(this, &StartPowerUpsService::TryPlacePowerUps);
    } else {
        _boosterSpawnTask = ExecuteTask(SetPowerUps());
    }
}

GameEntity* StartPowerUpsService::GetReplaceableCubeAndAddToReturnedList() {
    GameEntity* cube = GetReplaceableCube();
    // Recorded cubes are passed over until Cleanup. Without the record, two calls in a row could
    // offer the same cube, as it stays on the board until it is replaced.
    if (cube) _returnedList.push_back(cube);
    return cube;
}

void StartPowerUpsService::CreatePowerUp(PowerUp id, GameEntity* cube) {
    const Vec2i cell = cube->Position();
    GameEntity* powerUp = nullptr;
    switch (id) {
        case PowerUp::RadialBomb: powerUp = _factory->CreateRadialBomb(cell); break;
        case PowerUp::LinePowerUp: powerUp = _factory->CreateLinePowerUp(cell, RandomOrientation()); break;
        case PowerUp::ColorCompass: powerUp = _factory->CreateColorPowerUp(cell, cube->CubeColor()); break;
        // Returns before anything has changed, so the cube stays.
        case PowerUp::None: return;
    }
    powerUp->Add<CreatePowerUpTypeComponent>(ElementCreateType::EventOrBuy);

    _sounds->Play(SoundName::PowerUpCreate);
    BaseItemView& view = *_views->Pool().Get(powerUp);
    view.SetLayer(LayerConstants::PowerUp);
    view.SetAnimation(ItemAnimationsConstants::BORN_ON_START);
    ExecuteTask(OnPowerUpCreated(powerUp));

    _factory->PushEntity(cube);
    OnPowerUpAdded.Invoke(id, cell);
}

void StartPowerUpsService::Cleanup() {
    BaseService::Cleanup();
    // The list holds plain pointers to the entities of one board and must not reach the next. The
    // queue of chosen power-ups is left alone.
    _returnedList.clear();
}

void StartPowerUpsService::Dispose() {
    BaseService::Dispose();
    StopWaitingForQuiet();
    _events->ON_STOP_MOVING_ITEMS.Remove(this, &StartPowerUpsService::OnMovingItemsComplete);
}

TaskRoutine StartPowerUpsService::SetPowerUps() {
    _board->SetLockTouch(true);
    // Each leaves the list as it is placed, so that a routine that is cut short places none twice.
    while (HasPowerUpsForCreate()) {
        // Looked up afresh for each power-up, since the board can change during the interval.
        GameEntity* cube = GetReplaceableCube();
        if (!cube) {
            _events->ON_STOP_MOVING_ITEMS.Add(this, &StartPowerUpsService::OnMovingItemsComplete);
            break;
        }
        const PowerUp kind = _selectedPowerUps.front();
        _selectedPowerUps.erase(_selectedPowerUps.begin());
        CreatePowerUp(kind, cube);
        co_yield PlacingInterval;
    }
    _board->SetLockTouch(false);
    OnPowerUpsShowed.Invoke();
}

void StartPowerUpsService::OnMovingItemsComplete() {
    _events->ON_STOP_MOVING_ITEMS.Remove(this, &StartPowerUpsService::OnMovingItemsComplete);
    // Touch is locked again only if something is still queued; the routine unlocks it at its end.
    _board->SetLockTouch(HasPowerUpsForCreate());
    if (HasPowerUpsForCreate()) ExecuteTask(SetPowerUps());
}

void StartPowerUpsService::StopWaitingForQuiet() {
    _events->ON_STOP_MOVING_ITEMS.Remove(this, &StartPowerUpsService::TryPlacePowerUps);
    _events->ON_FINISH_PLAY_POWER_UP.Remove(this, &StartPowerUpsService::TryPlacePowerUps);
}

GameEntity* StartPowerUpsService::GetReplaceableCube() const {
    const Entities cubes = _gameContext->With<ColorComponent, ItemPositionComponent>(
        [this](const GameEntity& cube) { return !_ivy->IsIvy(cube) && std::ranges::count(_returnedList, &cube) == 0; });
    return PickLeastUsefulCube(cubes, _match->FindSurroundingItems(_gameContext->With<PowerUpComponent>()));
}

TaskRoutine StartPowerUpsService::OnPowerUpCreated(GameEntity* powerUp) {
    co_yield EffectDelay;
    // The view is looked up again after each wait, because the power-up may have lost it by then.
    if (BaseItemView* view = _views->Pool().Get(powerUp))
        _effects->PlayFx(view->Position(), TypeParticle::PowerUpBornEffect, &view->Object());
    co_yield TimeInFront;
    if (BaseItemView* view = _views->Pool().Get(powerUp)) view->SetLayer(LayerConstants::Default);
}

}  // namespace hv::engine
