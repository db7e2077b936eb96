#pragma once

#include "engine/base/BaseService.hpp"

namespace hv::engine {

class IGameBoardEventsServices;
class IGameBoardService;
class GoalService;
class IItemEntityService;
class LevelContinuousActivatedPowerUpsService;
class LevelControllerService;
class PowerUpFXService;
class SoundService;
class ViewHud;

/// Ends the level. After a win it turns the moves that are left into power-ups and fires them; when the moves run
/// out first, it reports that once the board has come to rest.
class Zirur2FinalizationServices final : public BaseService {
public:
    /// The goals are complete and the level is ending.
    bool Finish() const { return _finish; }
    /// The bonus round is running.
    bool IsActiveFinalization() const { return _isActiveFinalization; }

    /// Null until the game has handed it over.
    engine::ViewHud* ViewHud() const { return _viewHud.Get(); }
    void SetView(engine::ViewHud& viewHud);

    /// Starts the bonus round, as soon as the board is still.
    void ManualFinalization();
    /// Skips the bonus round, or the rest of it.
    void ForceDestroy();

    /// The score with the bonus still to come. It does not change once the goals are complete.
    int GetFinalScore() const;

    void Cleanup() override;
    void Dispose() override;

private:
    /// One left-over move on its way to the cube that it turns into a power-up.
    struct BonusFlight {
        GameEntity* target = nullptr;
        bool isBomb = false;
        bool isLast = false;
        Handle<SceneObject> effect;
    };

    void Initialize() override;
    void FinishLevel();

    void TryStartManualFinalization();
    void OnStopMovingField();
    TaskRoutine StartFinalizationSystem();
    Entities ChooseTargets() const;
    void Launch(BonusFlight flight);
    void Land(const BonusFlight& flight);
    GameEntity* TurnIntoPowerUp(GameEntity* cube, bool isBomb);
    void ScoreBonusMove();

    void StartFiring();
    TaskRoutine DestroyPowerUp();
    void DestroySentinel();
    void FinishAtNextStop();
    TaskRoutine FinishIfNothingMoves();
    void OpenWindowFinishLevel();
    bool IsBoardBusy() const;

    void OnEditCountMoves(int count);
    void StartDelay();
    TaskRoutine DelayedOpenNoMoves();
    void TryOpenNoMoves();

    Inject<IGameBoardEventsServices> _boardEvents{this};
    Inject<IGameBoardService> _gameBoard{this};
    Inject<GoalService> _goals{this};
    Inject<IItemEntityService> _itemEntity{this};
    Inject<LevelContinuousActivatedPowerUpsService> _activatedPowerUps{this};
    Inject<LevelControllerService> _levelController{this};
    Inject<PowerUpFXService> _effects{this};
    Inject<SoundService> _sound{this};

    Handle<engine::ViewHud> _viewHud;
    bool _finish = false;
    bool _isActiveFinalization = false;
    /// The skip has run.
    bool _finishFinalization = false;
    /// Left-over moves that have not been scored yet.
    int _bonusMoves = 0;
    TaskPtr _startFinalizationSystem;
    TaskPtr _iDestroy;
    std::vector<Handle<SceneObject>> _effectsInFlight;
};

}  // namespace hv::engine
