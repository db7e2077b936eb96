#pragma once

#include "engine/base/FeatureEvents.hpp"
#include "engine/match/IPowerUpsService.hpp"
#include "engine/match/MatchService.hpp"
#include "engine/powerups/ColorLogicLogic.hpp"

namespace hv::engine {

class BaseItemView;
class Lightning;
class GameBoardEventsServices;
class GameBoardService;
class ItemEntityService;
class ItemViewsService;
class IvyService;
class LevelControllerService;
class PrefabViewsService;

/// What compasses and merged power-ups do. Plain rockets and bombs are played by their own systems.
class PowerUpsService : public BaseService, public IPowerUpsService {
public:
    /// The drawing order of a power-up that has grown over its neighbours.
    static constexpr int ForegroundOrder = 20;

    void MatchPowerUpCubesAnimation(BaseItemView& view, Vec3 target, Callback onDone) override;
    TaskRoutine ReplaceGraduationOfInteractiveEntities(Handle<BaseItemView> view, GameEntity* touchEntity) override;

    /// Fires a compass: alone, as the head of several, or at the end of a combination.
    void DestroyCompass(GameEntity* colorBomb);

    // The combinations, each started on its head.
    void TwoRocket(GameEntity* head);
    TaskRoutine RadialBombLineRocket(GameEntity* head);
    virtual TaskRoutine ColorCompassLineBomb(GameEntity* head);
    virtual TaskRoutine ColorCompassRadialBomb(GameEntity* head);

    /// Takes a layer off. Lanterns and logs lose only one to a blast, however many of their cells it reaches.
    static void ReplaceGradation(GameEntity& entity, DestroyHead& blast);

    void Cleanup() override;
    void Dispose() override;

protected:
    using Bolts = std::vector<Handle<Lightning>>;

    void Initialize() override;

    /// The blast over the whole board.
    virtual TaskRoutine DestroyInteractive(GameEntity* compass);
    /// A compass alone. It holds the lock on taps until it is gone.
    virtual TaskRoutine DestroySingleCompass(GameEntity* compass);

    /// Adds nothing when the target has no view, or the pool no bolt.
    void CreateLightning(const GameEntity& compass, const GameEntity& target, Bolts& bolts);
    void PushBolts(const Bolts& bolts);
    void HitTargets(const GameEntity& compass, const Entities& candidates);
    void FinishCompass(GameEntity& compass);
    BaseItemView& ViewOf(const GameEntity* entity);

    ColorLogicLogic _colorLogicLogic;
    Inject<GameBoardService> _board{this};
    Inject<ItemViewsService> _views{this};
    Inject<IvyService> _ivy{this};

private:
    void SetPowerUpsToMergeState();
    TaskRoutine AnimateDestroyCompass(GameEntity* compass);
    TaskRoutine DestroyLargeCompass(GameEntity* compass);
    TaskRoutine FireConvertedPowerUps(GameEntity* compass);
    TaskRoutine ConvertCubes(GameEntity* head);
    void ReportDailyTaskEvent(DailyTaskTypeEvent type, Vec2i cell);

    Inject<GameBoardEventsServices> _events{this};
    Inject<ItemEntityService> _factory{this};
    Inject<LevelControllerService> _levelController{this};
    Inject<MatchService> _match{this};
    Inject<PrefabViewsService> _prefabViews{this};
};

}  // namespace hv::engine
