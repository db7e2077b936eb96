/*
 * Tallies power-ups as they fire and passes the tally to BoardSignals once their play ends. Two
 * counters run side by side: a plain total of entities, and a count per kind that every path feeds
 * through Count. PlusActivatedPowerUpCount also subscribes to the end of play, and that event
 * reports both. Reporting empties the counts per kind, while the total stays until Reset or
 * Cleanup.
 */
#include "engine/session/LevelContinuousActivatedPowerUpsService.hpp"

#include <algorithm>

#include "engine/base/FeatureEvents.hpp"
#include "engine/base/IGameBoardEventsServices.hpp"
#include "engine/base/IGameBoardService.hpp"
#include "engine/model/LogChannel.hpp"
#include "engine/session/BoardSignals.hpp"
#include "engine/session/Zirur2FinalizationServices.hpp"
#include "framework/log/Log.hpp"

namespace hv::engine {
namespace {

constexpr Combination UncountedCombinations[] = {Combination::CrossFireworksAbility, Combination::RocketMakerAbility,
                                                 Combination::RadialBombLineRocket, Combination::BigRadialBomb,
                                                 Combination::BigColorCompass};

void Note(const std::string& line) {
    Log::Info(Channel::Zirur2Services, "[LevelContinuousActivatedPowerUpsService] " + line);
}

// Any type other than Bomb and ColorBomb counts as a line power-up, so callers must pass only
// power-up types.
PowerUp KindOf(ElementTypes type) {
    if (type == ElementTypes::Bomb) return PowerUp::RadialBomb;
    return type == ElementTypes::ColorBomb ? PowerUp::ColorCompass : PowerUp::LinePowerUp;
}

}  // namespace

HV_BOARD_SERVICE(LevelContinuousActivatedPowerUpsService);

void LevelContinuousActivatedPowerUpsService::Reset() {
    _activatedCount = 0;
    _activatedPowerUps.clear();
}

void LevelContinuousActivatedPowerUpsService::PlusActivatedPowerUpCount(int value) {
    _activatedCount += value;
    _boardEvents->ON_FINISH_PLAY_POWER_UP.Add(this, &LevelContinuousActivatedPowerUpsService::OnPowerUpComplete);
}

// An entity without an animation component skips the combination tests, and one without a creation
// component passes as earned. Only an origin other than Match rules it out.
void LevelContinuousActivatedPowerUpsService::TryPlusActivatedPowerUp(PowerUp kind, const GameEntity* entity) {
    if (const auto* animation = entity->Find<PowerUpAnimationComponent>()) {
        if (std::ranges::count(UncountedCombinations, animation->Combination) > 0) return;
        if (_gameBoard->SuperCubeCountCombinationType != PowerUp::None) return;
    }
    const auto* origin = entity->Find<CreatePowerUpTypeComponent>();
    if (origin && origin->Type != ElementCreateType::Match) return;

    Note("TryPlusActivatedPowerUp " + EnumName(kind));
    Count(kind, entity);
}

// Applies none of the other overload's filters: each call adds one to its kind.
void LevelContinuousActivatedPowerUpsService::TryPlusActivatedPowerUp(ElementTypes type, const GameEntity* entity) {
    Note("TryPlusActivatedPowerUp " + EnumName(type));
    Count(KindOf(type), entity);
}

void LevelContinuousActivatedPowerUpsService::TryPlusBonusMoves(int count) {
    Note("TryPlusBonusMoves count: " + std::to_string(count));
    // Kinds alternate, starting with a line power-up: a count of 5 gives 3 line power-ups and 2
    // radial bombs. With no entity, no effect is shown.
    for (int move = 0; move < count; ++move) Count(move % 2 == 0 ? PowerUp::LinePowerUp : PowerUp::RadialBomb, nullptr);
    ReportKinds();
}

void LevelContinuousActivatedPowerUpsService::Cleanup() {
    BaseService::Cleanup();
    _boardEvents->ON_FINISH_PLAY_POWER_UP.RemoveAll(this);
    Reset();
}

void LevelContinuousActivatedPowerUpsService::Count(PowerUp kind, const GameEntity* entity) {
    // The position only decides whether the effect is shown; the power-up is counted either way.
    if (entity && entity->Has<ItemPositionComponent>()) {
        Zirur2QuickBattleEvents::Instance().TaskShowEffect(kind,
                                                           _gameBoard->ConvertToLocalPosition(entity->Position()));
    }
    ++_activatedPowerUps[kind];
}

void LevelContinuousActivatedPowerUpsService::OnPowerUpComplete() {
    // The total is held back when Finish returns true, but the kinds are reported in both cases.
    if (!_finalization->Finish()) BoardSignals::Instance().ItemsDestroyed(_activatedCount);
    ReportKinds();
}

void LevelContinuousActivatedPowerUpsService::ReportKinds() {
    // The map is emptied before the first signal, so a listener that counts another power-up
    // writes to the fresh map and does not disturb this loop.
    for (const auto& [kind, count] : std::exchange(_activatedPowerUps, {}))
        BoardSignals::Instance().PowerUpActivate(kind, count);
}

}  // namespace hv::engine
