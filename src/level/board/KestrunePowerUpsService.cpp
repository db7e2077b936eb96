/*
 * A single compass marks its targets one by one with lightning and a tremble, then hits them
 * together. The interactive blast instead sorts cells into rings around its entry and hits ring
 * after ring while the wave particle plays. Both are coroutines that yield their waits, so the
 * board can change between steps. The two bomb combinations add an animation and leave the work to
 * the engine.
 */
#include "level/board/KestrunePowerUpsService.hpp"

#include "engine/match/GameBoardService.hpp"
#include "engine/match/IvyService.hpp"
#include "engine/match/PowerUpEntities.hpp"
#include "engine/views/BaseItemView.hpp"
#include "engine/views/EffectNames.hpp"
#include "engine/views/PowerUpFXService.hpp"
#include "engine/views/ViewNames.hpp"
#include "engine/views/ViewPools.hpp"

namespace hv::level {
namespace {

using namespace engine;
using States = ItemAnimationsConstants;

// In seconds.
constexpr float BoltInterval = 0.1f;
constexpr float PauseBeforeHit = 0.7f;
// An upper bound that must outlast the bolts and the pause, as the compass trembles from the
// start; 10 seconds cover about 93 targets.
constexpr float LongestTremble = 10;

}  // namespace

std::vector<std::vector<Vec2i>> KestruneFieldHelper::GenerateRadialCoords(Vec2i entryPoint, Vec2i bounds) {
    const Vec2i farthest = glm::max(glm::abs(entryPoint), glm::abs(bounds - 1 - entryPoint));
    // The length is rounded down. From (0, 0) in a 3 by 3 field the farthest corner is 2.83 away,
    // which gives two rings.
    std::vector<std::vector<Vec2i>> rings(static_cast<size_t>(glm::length(Vec2(farthest))));
    for (int x = 0; x < bounds.x; ++x) {
        for (int y = 0; y < bounds.y; ++y) {
            // Distances round up: (1, 1) is 1.41 away and falls in ring 2, while (2, 2) would need
            // ring 3 and is dropped there. The entry itself is ring 0 and is left out too.
            const auto ring = static_cast<size_t>(std::ceil(glm::length(Vec2(Vec2i(x, y) - entryPoint))));
            if (ring > 0 && ring <= rings.size()) rings[ring - 1].emplace_back(x, y);
        }
    }
    return rings;
}

bool KestruneFieldHelper::IsOutOfBounds(Vec2i position, Vec2i fieldSize) {
    return position.x < 0 || position.x >= fieldSize.x || position.y < 0 || position.y >= fieldSize.y;
}

Color KestruneFieldHelper::ColorByRadius(int radius) {
    constexpr uint32_t Cycle[] = {0xD6EAF8, 0xDAF7A6, 0xFFC300, 0xFF5733, 0xC70039, 0x900C3F};
    constexpr int ColoredRings = 18;
    // Six colours repeat three times over the 18 rings, so radius 7 takes index 1; a negative
    // radius or one from 18 up is white.
    return Color::FromRgb(radius >= 0 && radius < ColoredRings ? Cycle[radius % std::ssize(Cycle)] : 0xFFFFFF);
}

Tween Tremble(TweenWrapper& tween, SceneObject& object) {
    return tween.ShakePosition(object, LongestTremble, {.strength = Vec3(0.05f), .vibrato = 20, .fadeOut = false});
}

void KestrunePowerUpsService::Initialize() {
    PowerUpsService::Initialize();
    _particles->Pool().Reserve({{TypeParticle::WaveExplodeParticle, 1}});
}

TaskRoutine KestrunePowerUpsService::ColorCompassLineBomb(GameEntity* head) {
    // This is no coroutine itself, so the animation starts at the call and not when the returned
    // routine first runs.
    ViewOf(head).SetAnimation(States::ACTIVATE);
    return PowerUpsService::ColorCompassLineBomb(head);
}

TaskRoutine KestrunePowerUpsService::ColorCompassRadialBomb(GameEntity* head) {
    ViewOf(head).SetAnimation(States::ACTIVATE);
    return PowerUpsService::ColorCompassRadialBomb(head);
}

TaskRoutine KestrunePowerUpsService::DestroySingleCompass(GameEntity* compass) {
    ViewOf(compass).SetAnimation(States::ACTIVATE);
    ViewOf(compass).SetLayer(LayerConstants::PowerUpEffect);
    // Ivy and elements already in a collision animation are left out before the bolts as well as
    // the hits.
    const Entities candidates = OrderByColumns(_gameContext->With<ElementTypeComponent>(
        [this](const GameEntity& it) { return !it.Has<CollisionAnimationComponent>() && !_ivy->IsIvy(it); }));

    Bolts bolts;
    std::vector<Tween> shakes = {Tremble(tween, ViewOf(compass).Object())};
    for (const GameEntity* candidate : candidates) {
        if (!_colorLogicLogic.IsCompassTarget(*compass, *candidate)) continue;
        CreateLightning(*compass, *candidate, bolts);
        shakes.push_back(Tremble(tween, ViewOf(candidate).Object()));
        co_yield BoltInterval;
    }
    co_yield PauseBeforeHit;

    // The tremble does not fade and could run on for seconds, so each is ended before its object
    // is hit.
    for (const Tween& shake : shakes) shake.Complete();
    HitTargets(*compass, candidates);
    PushBolts(bolts);
    ViewOf(compass).SetAnimation(States::DESTROY);
    co_yield ViewOf(compass).AnimationLength();
    FinishCompass(*compass);
}

TaskRoutine KestrunePowerUpsService::DestroyInteractive(GameEntity* compass) {
    // The field is larger than the board, so that the wave takes about as long wherever it starts.
    const Vec2i entry = compass->Position();
    const auto rings = KestruneFieldHelper::GenerateRadialCoords(
        entry, 2 * Vec2i(_board->GameBoard().Rows, _board->GameBoard().Columns));
    const float duration =
        _effects->PlayFx(Vec3(_board->ConvertToLocalPosition(entry), 0), TypeParticle::WaveExplodeParticle);
    co_yield _preferences.initialDelay;

    // With a duration of 2, an initial delay of 0.2 and 12 rings, each ring gets 0.15 seconds plus
    // the offset.
    const float ringDelay =
        (duration - _preferences.initialDelay) / static_cast<float>(rings.size()) + _preferences.perWaveOffset;
    _effects->ShakeField();
    // One head serves the whole wave, so all its rings count as the same blast.
    DestroyHead blast;
    for (const std::vector<Vec2i>& ring : rings) {
        for (const Vec2i cell : ring) HitByWave(cell, blast);
        // A negative offset may outweigh the share; the rings then follow without a wait.
        co_yield std::max(ringDelay, 0.f);
    }
}

void KestrunePowerUpsService::HitByWave(Vec2i cell, DestroyHead& blast) {
    // Ivy takes the hit for its cell, and what lies beneath is left alone.
    if (GameEntity* ivy = _ivy->GetIvy(cell)) return ivy->Set<DestroyComponent>(true);
    GameEntity* entity = _gameContext->GetEntityWithItemPosition(cell);
    if (!entity || !entity->Has<ElementTypeComponent>()) return;
    entity->Has<GradationComponent>() ? ReplaceGradation(*entity, blast) : Hit(*entity, TypeCollision::ColorPowerUp);
}

}  // namespace hv::level
