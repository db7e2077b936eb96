/*
 * Takes a colour compass from the tap or hit to its removal, in three systems that hand over by
 * components. One accepts a tapped compass that is still interactive, one reacts to an added
 * CollisionAnimationComponent and starts the effect through PowerUpsService, and the last logs a
 * compass that carries DestroyComponent and gives it back to the factory. IsActive on the compass
 * is the state that keeps the effect from starting twice.
 */
#include "engine/match/GameBoardService.hpp"
#include "engine/match/ItemEntityService.hpp"
#include "engine/model/LogChannel.hpp"
#include "engine/powerups/BasePowerUpSystems.hpp"
#include "engine/powerups/PowerUpsService.hpp"
#include "engine/session/LevelContinuousActivatedPowerUpsService.hpp"
#include "engine/views/SoundService.hpp"
#include "framework/log/Log.hpp"

namespace hv::engine {
namespace {

class ColorCompassMatchSystem final : public BasePowerUpMatchSystem {
    bool Filter(const GameEntity& entity) const override {
        return IsTapped(entity) && entity.Has<ColorCompassComponent, InteractiveComponent>();
    }
};
HV_BOARD_SYSTEM(ColorCompassMatchSystem);

/// Fires a compass that has been tapped or hit.
class ColorCollisionAnimationDestroySystem final : public BaseReactiveSystem {
    Triggers GetTrigger() const override { return {Added<CollisionAnimationComponent>()}; }

    bool Filter(const GameEntity& entity) const override {
        return entity.Has<CollisionAnimationComponent, ColorCompassComponent>();
    }

    void Execute(const Entities& compasses) override {
        _activated->PlusActivatedPowerUpCount(static_cast<int>(compasses.size()));
        for (GameEntity* compass : compasses) {
            // The exchange sets the flag and returns its old value in one step. A compass that is
            // hit again while at work is skipped here, so its board state, sound and destruction
            // are not started a second time.
            if (std::exchange(compass->Get<ColorCompassComponent>().IsActive, true)) continue;
            Log::Info(Channel::PowerUpSystem, "ColorCollisionAnimationDestroySystem -> active - " + CellText(*compass));
            _activated->TryPlusActivatedPowerUp(PowerUp::ColorCompass, compass);
            _board->AddState(ActiveState::PowerUp);
            // Without InteractiveComponent the compass no longer passes the filter of
            // ColorCompassMatchSystem, so a tap cannot set it off again.
            compass->RemoveIfPresent<InteractiveComponent, MovableComponent>();
            compass->Replace<PowerUpComponent>(true);
            _sounds->Play(SoundName::ColorPUUse);
            _powerUps->DestroyCompass(compass);
        }
    }

    Inject<GameBoardService> _board{this};
    Inject<LevelContinuousActivatedPowerUpsService> _activated{this};
    Inject<PowerUpsService> _powerUps{this};
    Inject<SoundService> _sounds{this};
};
HV_BOARD_SYSTEM(ColorCollisionAnimationDestroySystem);

class ColorDestroySystem final : public BasePowerUpDestroySystem {
    bool Filter(const GameEntity& entity) const override {
        return entity.Has<DestroyComponent, ColorCompassComponent>();
    }

    void Destroy(GameEntity* compass) override {
        const std::string cell = CellText(*compass);
        // A compass without a cell gets a prefix that names no position.
        const std::string start =
            cell.empty() ? "ColorDestroySystem - > " : "ColorDestroySystem  position -> " + cell + " color ";
        Log::Info(Channel::PowerUpSystem, start + EnumName(compass->Get<ColorCompassComponent>().Value));
        // Comes last because the log text is read from the compass, which is given up here.
        _factory->PushEntity(compass);
    }

    Inject<ItemEntityService> _factory{this};
};
HV_BOARD_SYSTEM(ColorDestroySystem);

}  // namespace
}  // namespace hv::engine
