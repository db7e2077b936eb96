/*
 * Shows the player a move by animating the largest colour group after a pause. Each check runs as
 * a delayed task, and Check starts the next one as long as a group was found or the board may
 * still change; otherwise the chain ends. StartCheckRehafl drops the pending task and begins the
 * pause again.
 */
#include "engine/match/CubePossibleMatchesService.hpp"

#include "engine/match/GameBoardEventsServices.hpp"
#include "engine/match/IAbilityService.hpp"
#include "engine/match/MatchService.hpp"
#include "engine/session/BoardSignals.hpp"
#include "engine/session/LevelControllerService.hpp"
#include "engine/session/Zirur2FinalizationServices.hpp"
#include "engine/views/ItemView.hpp"
#include "engine/views/ViewPools.hpp"

namespace hv::engine {
namespace {

/// With fewer cubes than this the board has not been built or refilled yet.
constexpr size_t FewestCubes = 3;

struct FieldConstants {
    static constexpr int MOVE_TIP_MIN_NEIGHBORS_COUNT = 1;
};

}  // namespace

HV_BOARD_SERVICE(CubePossibleMatchesService);

void CubePossibleMatchesService::Initialize() {
    BaseService::Initialize();
    StartCheck();
}

void CubePossibleMatchesService::StartCheckRehafl() {
    StopRehafl();
    StartCheck();
}

void CubePossibleMatchesService::StopRehafl() { AbortTask(_task); }

void CubePossibleMatchesService::StartCheck() {
    // When the level is finished or reshuffling is disabled, nothing is scheduled again until
    // StartCheckRehafl is called.
    const auto checkAgain = [this] {
        if (!_levelController->IsFinishLevel() && BoardSignals::Instance().IsReshuffleEnabled()) Check();
    };
    _task = ExecuteTask({this, checkAgain}, MoveTipDelay);
}

void CubePossibleMatchesService::Check() {
    // Finding no group ends the chain only if no finalization, power-up or ability is under way
    // that could still change the cubes.
    const bool mayFindLater = _finalization->Finish() || _events->IsPlayPowerUp() || _abilities->IsActive();
    if (FindMergeCombination() != Search::NoGroup || mayFindLater) StartCheck();
}

CubePossibleMatchesService::Search CubePossibleMatchesService::FindMergeCombination() {
    const Entities cubes = _gameContext->With<ColorComponent>(
        [](const GameEntity& cube) { return cube.Has<ItemPositionComponent>() && !cube.Has<DestroyComponent>(); });
    // Compares the interactive cubes with all cubes; a single one that is not interactive makes
    // the board count as busy.
    const bool areAllAtRest =
        std::ssize(_gameContext->With<ColorComponent, InteractiveComponent>()) == _gameContext->Count<ColorComponent>();
    if (!areAllAtRest || cubes.size() < FewestCubes) return Search::BoardBusy;

    const std::vector<Entities> groups = _match->FindColorGroups(cubes);
    // The minimum number of cubes checked above keeps an empty board from getting here, where the
    // result is dereferenced. Among equally large groups the first is taken.
    const Entities& largest = *std::ranges::max_element(groups, {}, &Entities::size);
    // A group of one cube is no move; two are enough for a tip.
    if (std::ssize(largest) <= FieldConstants::MOVE_TIP_MIN_NEIGHBORS_COUNT) return Search::NoGroup;
    HighlightViews(largest);
    return Search::Found;
}

void CubePossibleMatchesService::HighlightViews(const Entities& cubes) {
    if (_events->IsPlayPowerUp()) return;
    for (const GameEntity* cube : cubes) {
        if (auto* view = dynamic_cast<ItemView*>(_views->Pool().Get(cube))) view->PlayMoveTip();
    }
}

}  // namespace hv::engine
