/*
 * Brings a level to its end along one of two paths. When the goals are complete, left-over moves
 * fly to cubes and turn them into power-ups, which are fired one after another until a pass finds
 * none; the level closes at the board's next stop. ForceDestroy cuts this short and closes the
 * level from wherever the round stands. When the moves run out first, timed checks wait for a
 * still board before that is reported. The paths share _finish, which silences the second one, and
 * _bonusMoves, which holds the moves still to be scored.
 */
#include "engine/session/Zirur2FinalizationServices.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/CameraHelper.hpp"
#include "engine/base/Config.hpp"
#include "engine/base/IGameBoardEventsServices.hpp"
#include "engine/base/IGameBoardService.hpp"
#include "engine/base/IItemEntityService.hpp"
#include "engine/base/Zirur2AnalyticsEvents.hpp"
#include "engine/model/Element.hpp"
#include "engine/model/LogChannel.hpp"
#include "engine/session/FlyService.hpp"
#include "engine/session/GoalService.hpp"
#include "engine/session/LevelContinuousActivatedPowerUpsService.hpp"
#include "engine/session/LevelControllerService.hpp"
#include "engine/views/PowerUpFXService.hpp"
#include "engine/views/SoundService.hpp"
#include "engine/views/ViewHud.hpp"
#include "framework/log/Log.hpp"
#include "platform/core/Random.hpp"

namespace hv::engine {
namespace {

using namespace std::chrono_literals;
using Self = Zirur2FinalizationServices;

constexpr auto DelayBeforeCheckField = 700ms;
constexpr auto DelayBeforeNoMoves = 500ms;
constexpr auto DelayBetweenBonusFlights = 70ms;
constexpr auto DelayBeforeFiring = 1s;
constexpr int WidestBulge = 4;

void Note(std::string line) { Log::Info(Channel::Zirur2Services, std::move(line)); }

bool IsBeingDestroyed(const GameEntity& entity) { return entity.HasAny<DestroyComponent, ForceDestroyComponent>(); }

bool CanBecomePowerUp(const GameEntity& cube) {
    return cube.Has<ItemPositionComponent, InteractiveComponent, MovableComponent>() &&
           !cube.Has<CollisionAnimationComponent>() && !IsBeingDestroyed(cube);
}

/// False when the power-up is gone, or something else has set it off.
bool TryFire(GameEntity* powerUp) {
    const bool isOnBoard = powerUp->Has<GameBoardElementComponent>() && !powerUp->IsCell(TypeCell::empty);
    if (!isOnBoard || powerUp->HasAny<CollisionAnimationComponent, DestroyComponent>()) return false;
    // This component sets the power-up off. DestroyPowerUp waits for it to go away again, and
    // while it is there a second call returns false.
    powerUp->Add<CollisionAnimationComponent>(TypeCollision::none);
    return true;
}

}  // namespace

HV_BOARD_SERVICE(Zirur2FinalizationServices);

void Zirur2FinalizationServices::Initialize() {
    BaseService::Initialize();
    _levelController->OnCompleteGoal.Add(this, &Self::FinishLevel);
    _levelController->OnEditCountMoves.Add(this, &Self::OnEditCountMoves);
}

void Zirur2FinalizationServices::Cleanup() {
    BaseService::Cleanup();
    _goals->OnFinishMovingGoals.RemoveAll(this);
    // The list is emptied before the loop. Land does not take its handle out, so effects that have
    // already been destroyed are met here too.
    for (const auto& effect : std::exchange(_effectsInFlight, {})) {
        if (effect) effect->Destroy();
    }
}

void Zirur2FinalizationServices::Dispose() {
    BaseService::Dispose();
    _levelController->OnCompleteGoal.RemoveAll(this);
    _levelController->OnEditCountMoves.RemoveAll(this);
}

void Zirur2FinalizationServices::SetView(engine::ViewHud& viewHud) { _viewHud = viewHud; }

// Moves not yet scored count 1500 each. With 4000 points and 3 such moves this gives 8500; once
// one of them has been scored it is 5500 + 3000, the same 8500.
int Zirur2FinalizationServices::GetFinalScore() const {
    return _levelController->CountStars() + static_cast<int>(TypeStar::FinishLevel) * std::max(_bonusMoves, 0);
}

void Zirur2FinalizationServices::FinishLevel() {
    _finish = true;
    _gameBoard->SetLockTouch(true);
    _levelController->OnCompleteGoal.Remove(this, &Self::FinishLevel);
    // Copied because Land lowers the controller's count through MinusMove, while this one goes
    // down only when a move is scored.
    _bonusMoves = _levelController->CountMove();
    Note("Zirur2Finalization -> FinishLevel");
}

// The bonus round

void Zirur2FinalizationServices::ManualFinalization() {
    if (_finishFinalization) {
        Zirur2AnalyticsEvents::Instance().OnAnimationSkip();
        return;
    }
    Note("ManualFinalization ");
    _isActiveFinalization = true;
    if (_levelController->CountMove() < 1) {
        _levelController->FinishLevel();
    } else {
        TryStartManualFinalization();
    }
}

void Zirur2FinalizationServices::TryStartManualFinalization() {
    if (_boardEvents->IsMovingItems() || _boardEvents->IsPlayPowerUp()) {
        _boardEvents->ON_STOP_MOVING_ITEMS.Add(this, &Self::OnStopMovingField);
        // A power-up that leaves nothing to fall ends without a stop to announce.
        _boardEvents->ON_FINISH_PLAY_POWER_UP.Add(this, &Self::OnStopMovingField);
    } else {
        _startFinalizationSystem = ExecuteTask(StartFinalizationSystem());
    }
}

void Zirur2FinalizationServices::OnStopMovingField() {
    // Both subscriptions go first, because TryStartManualFinalization adds them again when the
    // board is still busy. Left in place, they would pile up and could start the round twice.
    _boardEvents->ON_STOP_MOVING_ITEMS.Remove(this, &Self::OnStopMovingField);
    _boardEvents->ON_FINISH_PLAY_POWER_UP.Remove(this, &Self::OnStopMovingField);
    TryStartManualFinalization();
}

TaskRoutine Zirur2FinalizationServices::StartFinalizationSystem() {
    if (_finishFinalization) co_return;
    if (_levelController->CountMove() == 0) {
        _levelController->FinishLevel();
        Note("Zirur2FinalizationServices CountMove == 0");
        co_return;
    }
    Note("Zirur2FinalizationServices");

    const Entities targets = ChooseTargets();
    // Firing normally starts when the last flight lands. Without a cube to fly to there is no such
    // flight, so it starts here.
    if (targets.empty()) StartFiring();
    for (GameEntity* target : targets) {
        if (_finishFinalization) co_return;
        const bool isBomb = Random::Range(0, 2) == 1;
        // A target can lose its place between two launches. No flight in the air is marked as the
        // last one then, so firing must start here; the moves not flown are scored in
        // OpenWindowFinishLevel.
        if (!target->Has<ItemPositionComponent>()) {
            Log::Error("colorEntities[v] " + target->ToString());
            StartFiring();
            co_return;
        }
        Launch({.target = target, .isBomb = isBomb, .isLast = target == targets.back()});
        co_yield DelayBetweenBonusFlights;
    }
}

Entities Zirur2FinalizationServices::ChooseTargets() const {
    const Entities candidates = _gameContext->With<ColorComponent>(CanBecomePowerUp);
    // 5 moves and 3 cubes give 3 targets. The limit also lets the loop end: it draws again when a
    // cube comes up twice, and would look for a fourth cube forever.
    const auto wanted = std::min<std::ptrdiff_t>(_levelController->CountMove(), std::ssize(candidates));
    Entities targets;
    while (std::ssize(targets) < wanted) {
        GameEntity* drawn = Random::Stream().Pick(candidates);
        if (std::ranges::count(targets, drawn) == 0) targets.push_back(drawn);
    }
    return targets;
}

void Zirur2FinalizationServices::Launch(BonusFlight flight) {
    const float seconds = Config::Instance().BonusParticleFlyTime;
    const int bulge = Random::Range(1, WidestBulge + 1);
    _sound->Play(SoundName::PowerUpFlight);
    if (_viewHud && _viewHud->StepBonusEffect()) {
        SceneObject& effect = _viewHud->StepBonusEffect().Instantiate(_viewHud->Object().Parent());
        flight.effect = _effectsInFlight.emplace_back(effect);

        const Vec3 start = _viewHud->TransformTargetCreateEffect().Position();
        const Vec3 end = CameraHelper::ConvertLocationObjectPosition(Vec3(flight.target->LocalPosition(), 0));
        // The sign bends the two kinds to opposite sides: with a bulge of 3, the middle of the
        // path moves by +3 times SideOf(end) for a bomb and by -3 times for a line power-up.
        const Vec3 side = SideOf(end) * static_cast<float>(flight.isBomb ? -bulge : bulge);
        effect.SetPosition(start);
        tween.Path(effect, {start, (start + end) / 2.f - side, end}, seconds).SetEase(Ease::Linear);
    }
    // Not the path's own callback: the level must end even if the HUD goes, and the effect with it.
    tween.DelayedCall(seconds, {this, [this, flight] { Land(flight); }}, false);
}

void Zirur2FinalizationServices::Land(const BonusFlight& flight) {
    // After a skip, power-ups that landed earlier fire at once and may have taken the cube.
    const bool isTargetThere = flight.target->Has<ItemPositionComponent>() && !IsBeingDestroyed(*flight.target);
    GameEntity* powerUp = isTargetThere ? TurnIntoPowerUp(flight.target, flight.isBomb) : nullptr;
    // After a skip, OpenWindowFinishLevel may have scored all the remaining moves already; a late
    // flight must not score one again.
    if (_bonusMoves > 0) ScoreBonusMove();
    _levelController->MinusMove();
    if (flight.effect) flight.effect->Destroy();
    if (flight.isLast) StartFiring();
    // ForceDestroy has already gone over the board's power-ups by now, so one that lands after it
    // is set off here.
    if (powerUp && _finishFinalization) TryFire(powerUp);
}

GameEntity* Zirur2FinalizationServices::TurnIntoPowerUp(GameEntity* cube, bool isBomb) {
    const Vec2i cell = cube->Position();
    _sound->Play(SoundName::PowerUpCreate);
    cube->Set<ForceDestroyComponent>(true);
    _itemEntity->PushEntity(cube);

    GameEntity* powerUp =
        isBomb ? _itemEntity->CreateRadialBomb(cell) : _itemEntity->CreateLinePowerUpRandomDirection(cell);
    _effects->PlayFx(Vec3(_gameBoard->ConvertToLocalPosition(cell), 0), "PowerUpBornEffect");
    return powerUp;
}

void Zirur2FinalizationServices::ScoreBonusMove() {
    // Lowered first, so that the score's listeners already read the right final score.
    --_bonusMoves;
    _levelController->AddCountStars(TypeStar::FinishLevel, ElementTypes::None, true);
}

void Zirur2FinalizationServices::StartFiring() { _iDestroy = ExecuteTask(DestroyPowerUp()); }

TaskRoutine Zirur2FinalizationServices::DestroyPowerUp() {
    co_yield DelayBeforeFiring;

    // A blast can leave a power-up behind, and a late flight can land one: the board is looked at again until a
    // pass finds none left to fire. Each fires once.
    Entities fired;
    // Ends with the first pass that sets nothing off. If one power-up's blast sets off the only
    // other one, the first pass fires one and the second pass none.
    for (bool hasFired = true; hasFired;) {
        hasFired = false;
        Entities powerUps = _gameContext->With<PowerUpComponent, ItemPositionComponent>();
        std::ranges::sort(powerUps, {}, [](const GameEntity* powerUp) {
            // By y, then by x: the cells (3, 0), (0, 2) and (1, 2) fire in that order.
            return std::pair(powerUp->Position().y, powerUp->Position().x);
        });
        for (GameEntity* powerUp : powerUps) {
            // The list dates from before this pass's blasts, so an entry may be gone or already
            // set off; TryFire notices and it is passed over.
            if (std::ranges::count(fired, powerUp) > 0 || !TryFire(powerUp)) continue;
            fired.push_back(powerUp);
            hasFired = true;
            while (powerUp->Has<CollisionAnimationComponent>()) co_yield NextPass;
        }
    }

    DestroySentinel();
    _isActiveFinalization = false;
    co_yield NextPass;
    FinishAtNextStop();
}

void Zirur2FinalizationServices::FinishAtNextStop() {
    // The last flight can land, and start the firing, after a skip has ended the level.
    if (_levelController->IsFinishLevel()) return;
    // Two ways lead to the same end: the event closes the level when the board stops, the task
    // when no stop comes. Whichever is first removes the subscription, which tells the other to do
    // nothing.
    _boardEvents->ON_STOP_MOVING_ITEMS.Add(this, &Self::OpenWindowFinishLevel);
    ExecuteTask(FinishIfNothingMoves());
}

/// A board on which nothing is left to fall announces no stop.
TaskRoutine Zirur2FinalizationServices::FinishIfNothingMoves() {
    const auto isWaiting = [&] {
        return _boardEvents->ON_STOP_MOVING_ITEMS.Contains({this, &Self::OpenWindowFinishLevel});
    };
    // The delay comes before the first look, so that a board which has just been given work has
    // 700 ms to start on it.
    do {
        co_yield DelayBeforeCheckField;
    } while (isWaiting() && IsBoardBusy());
    if (isWaiting()) OpenWindowFinishLevel();
}

bool Zirur2FinalizationServices::IsBoardBusy() const {
    return _boardEvents->IsPlayPowerUp() || _boardEvents->IsMovingItems() || _boardEvents->IsMergeCubesForPowerUp() ||
           _goals->HasFlyingObjects() || _goals->SoapIsProcessing();
}

/// Clears a cube outside the board, so that the board's systems run once more after the last blast.
void Zirur2FinalizationServices::DestroySentinel() {
    const Element cube = Element::Of(ElementTypes::Cell, ElementColors::Green);
    _itemEntity->CreateCell({-1, -1}, cube, false, Vec2(-100))
        ->Replace<CollisionAnimationComponent>(TypeCollision::none);
}

void Zirur2FinalizationServices::OpenWindowFinishLevel() {
    // Kept before the loop brings the counter down to 0. With 5 moves and 2 flights landed, 3
    // moves are scored here for 4500 points, and 3 is passed on.
    const int keptMoves = _bonusMoves;
    while (_bonusMoves > 0) ScoreBonusMove();
    _activatedPowerUps->TryPlusBonusMoves(keptMoves);
    Note("OpenWindowFinishLevel");
    _gameBoard->LockTeleportSystem = false;
    _boardEvents->ON_STOP_MOVING_ITEMS.Remove(this, &Self::OpenWindowFinishLevel);
    _levelController->FinishLevel();
    Zirur2AnalyticsEvents::Instance().OnTutorialVictoryScreenOpenedStep();
}

void Zirur2FinalizationServices::ForceDestroy() {
    _boardEvents->ON_STOP_MOVING_ITEMS.Remove(this, &Self::OnStopMovingField);
    _boardEvents->ON_FINISH_PLAY_POWER_UP.Remove(this, &Self::OnStopMovingField);
    // The old value comes back, so a second skip stops here. The flag also tells the launches,
    // Land and ManualFinalization that the skip has run.
    if (std::exchange(_finishFinalization, true)) return;
    AbortTask(_startFinalizationSystem);
    AbortTask(_iDestroy);
    _isActiveFinalization = false;

    const Entities powerUps = _gameContext->With<PowerUpComponent>();
    Note(fmt::format("Zirur2Finalization > ForceDestroy : PowerUps count {}", powerUps.size()));
    if (powerUps.empty() || Config::Instance().IsFastCompleteZirur2Finalization) {
        OpenWindowFinishLevel();
        return;
    }

    // All are set off together, without the waits of DestroyPowerUp. The query did not ask for a
    // place on the board; TryFire turns away those that have none.
    for (GameEntity* powerUp : powerUps) TryFire(powerUp);
    DestroySentinel();
    Note("Zirur2Finalization > ForceDestroy > ON_STOP_MOVING_ITEMS += OpenWindowFinishLevel");
    FinishAtNextStop();
}

// The end of the moves

void Zirur2FinalizationServices::OnEditCountMoves(int count) {
    // The soonest report comes 700 + 500 = 1200 ms after the count falls below 1, and each check
    // that finds the board busy adds 700 ms.
    if (count < 1) ExecuteTask({this, &Self::StartDelay}, DelayBeforeCheckField);
}

void Zirur2FinalizationServices::StartDelay() {
    if (_finish) return;
    if (IsBoardBusy() || _gameBoard->State() != ActiveState::None) {
        ExecuteTask({this, &Self::StartDelay}, DelayBeforeCheckField);
    } else {
        ExecuteTask(DelayedOpenNoMoves());
    }
}

TaskRoutine Zirur2FinalizationServices::DelayedOpenNoMoves() {
    co_yield DelayBeforeNoMoves;
    // An item still on its way to a goal may complete the level, so the decision waits until the
    // flights are over.
    if (_goals->HasFlyingObjects()) {
        _goals->OnFinishMovingGoals.Add(this, &Self::TryOpenNoMoves);
    } else {
        TryOpenNoMoves();
    }
}

void Zirur2FinalizationServices::TryOpenNoMoves() {
    _goals->OnFinishMovingGoals.Remove(this, &Self::TryOpenNoMoves);
    // Asked again, because the delays leave time for the goals to be completed or for moves to be
    // added.
    if (_finish || _levelController->CountMove() > 0) return;
    Note("Zirur2Finalization > OnEditCountMoves");
    if (_boardEvents->HasPossibleMove()) {
        _levelController->EndedMoves();
    } else {
        _levelController->PossibleMovesEnded();
    }
}

}  // namespace hv::engine
