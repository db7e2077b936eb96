#pragma once

#include "engine/powerups/PowerUpsService.hpp"
#include "level/board/AnimationPreferences.hpp"
#include "platform/core/Math.hpp"

namespace hv::engine {
class ParticleViewsService;
class PowerUpFXService;
}  // namespace hv::engine

namespace hv::level {

struct KestruneFieldHelper {
    /// The cells of a field in rings around the entry: ring r holds those at a distance above r - 1 and up to r.
    /// What lies beyond the last whole distance is in no ring.
    static std::vector<std::vector<Vec2i>> GenerateRadialCoords(Vec2i entryPoint, Vec2i bounds);
    static bool IsOutOfBounds(Vec2i position, Vec2i fieldSize);
    /// For developers who draw the rings.
    static Color ColorByRadius(int radius);
};

/// What trembles while a compass or the magnet holds it, until its tween is ended.
Tween Tremble(engine::TweenWrapper& tween, SceneObject& object);

/// The game's compasses: one shakes its targets before it takes them, and two send a wave over the board.
class KestrunePowerUpsService final : public engine::PowerUpsService {
public:
    void SetAnimationPreferences(const PowerUpsAnimationPreferences& preferences) { _preferences = preferences; }

private:
    using GameEntity = engine::GameEntity;

    void Initialize() override;
    TaskRoutine ColorCompassLineBomb(GameEntity* head) override;
    TaskRoutine ColorCompassRadialBomb(GameEntity* head) override;
    TaskRoutine DestroySingleCompass(GameEntity* compass) override;
    TaskRoutine DestroyInteractive(GameEntity* compass) override;
    void HitByWave(Vec2i cell, engine::DestroyHead& blast);

    Inject<engine::ParticleViewsService> _particles{this};
    Inject<engine::PowerUpFXService> _effects{this};

    PowerUpsAnimationPreferences _preferences;
};

}  // namespace hv::level
