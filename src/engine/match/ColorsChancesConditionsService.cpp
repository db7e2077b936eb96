/*
 * Changes the colour odds of the random generator while the level is played. The level's
 * conditions are read once at initialization, and only the events they need are subscribed to. The
 * handlers compare moves, cubes or goal progress with the thresholds; single conditions then pass
 * through SwitchOn and SwitchOff, which share a set of fired kinds, so that new odds are applied
 * on a change and not on each event. Conditions on moves and goals together bypass that set and
 * apply their odds directly.
 */
#include <algorithm>
#include <set>
#include "engine/base/BaseService.hpp"
#include "engine/config/LevelConfigService.hpp"
#include "engine/match/GameBoardEventsServices.hpp"
#include "engine/match/RandomService.hpp"
#include "engine/session/BoardSignals.hpp"
#include "engine/session/LevelControllerService.hpp"
#include "platform/core/Console.hpp"

namespace hv::engine {
namespace {

/// Watches the play, and hands the generator other colour odds while one of the level's conditions holds.
class ColorsChancesConditionsService final : public BaseService {
public:
    void Cleanup() override;
    void Dispose() override;

private:
    using Self = ColorsChancesConditionsService;

    static constexpr int ZeroGoalsDonePercent = 0;
    static constexpr int AllGoalsDonePercent = 100;

    void Initialize() override;
    void UpdateConditionsFields();
    void SubscribeOnEvents();
    void UnsubscribeFromEvents();

    void CheckMovesCountConditions(int movesCount);
    void CheckCubesCountConditions();
    void CheckGoalsCountConditions();
    void CheckMovesAndGoalsConditions(int movesCount);
    /// Nothing for a level without anything to collect.
    std::optional<int> GetDonePercent() const;

    // Forgets what has fired without touching the odds; a condition that holds at its next check
    // is applied anew.
    void Restart() { _activatedTriggers.clear(); }
    void SwitchOn(const ColorCondition& condition);
    void SwitchOff(const ColorCondition& condition);
    void SetNewConfigs(const ColorCondition& colorCondition);
    void SetDefaultConfig();

    Inject<GameBoardEventsServices> _events{this};
    Inject<LevelConfigService> _levelConfig{this};
    Inject<LevelControllerService> _levelController{this};
    Inject<RandomService> _random{this};
    // Empty when the level has no condition of that kind, in which case its handler is not
    // subscribed.
    std::optional<ColorCondition> _movesCondition;
    std::optional<ColorCondition> _cubesCondition;
    std::optional<ColorCondition> _goalsCondition;
    std::vector<ColorCondition> _movesAndGoalsConditions;
    /// The kinds of condition that have fired and not lapsed since.
    std::set<ColorConditions> _activatedTriggers;
};

HV_BOARD_SERVICE(ColorsChancesConditionsService);

// The first condition of the kind wins; further ones of the same kind are ignored.
std::optional<ColorCondition> GetConditions(const std::vector<ColorCondition>& conditions, ColorConditions type) {
    const auto found = std::ranges::find(conditions, type, &ColorCondition::typeCondition);
    return found == conditions.end() ? std::nullopt : std::optional(*found);
}

// Works on its own copy, so the level's list stays whole. An entry with a move count of zero
// counts as not set and is dropped.
std::vector<ColorCondition> GetDoubleConditions(std::vector<ColorCondition> conditions) {
    std::erase_if(conditions, [](const ColorCondition& condition) {
        const bool isDouble = condition.typeCondition == ColorConditions::MovesEqualsAndGoalsLess ||
                              condition.typeCondition == ColorConditions::MovesEqualsAndGoalsMore;
        return !isDouble || condition.valueWeight[ColorCondition::MovesCountEquals] == 0;
    });
    return conditions;
}

void ColorsChancesConditionsService::Initialize() {
    BaseService::Initialize();
    // Has to come before subscribing, which decides by these fields what to listen to.
    UpdateConditionsFields();
    SubscribeOnEvents();
}

// Leaves the subscriptions alone, unlike Dispose, so the checks go on working after a cleanup.
void ColorsChancesConditionsService::Cleanup() {
    BaseService::Cleanup();
    Restart();
    BoardSignals::Instance().SetActiveColorCondition({});
}

void ColorsChancesConditionsService::Dispose() {
    BaseService::Dispose();
    UnsubscribeFromEvents();
    BoardSignals::Instance().SetActiveColorCondition({});
}

void ColorsChancesConditionsService::UpdateConditionsFields() {
    const std::vector<ColorCondition>& conditions = _levelConfig->LevelOptions().ColorConditions;
    _movesCondition = GetConditions(conditions, ColorConditions::Moves);
    _cubesCondition = GetConditions(conditions, ColorConditions::Cubes);
    _goalsCondition = GetConditions(conditions, ColorConditions::Goals);
    _movesAndGoalsConditions = GetDoubleConditions(conditions);
}

void ColorsChancesConditionsService::SubscribeOnEvents() {
    // Only the facade announces moves that were bought.
    for (auto* moves : {&_levelController->OnEditCountMoves, &BoardSignals::Instance().OnEditCountMoves}) {
        // A count that arrives from both sources does no harm here, since SwitchOn and SwitchOff
        // ignore a repeat.
        if (_movesCondition) moves->Add(this, &Self::CheckMovesCountConditions);
        if (!_movesAndGoalsConditions.empty()) moves->Add(this, &Self::CheckMovesAndGoalsConditions);
    }
    if (_cubesCondition) _events->ON_SYSTEMS_UPDATED.Add(this, &Self::CheckCubesCountConditions);
    if (_goalsCondition) _levelController->OnUpdateLevelGoals.Add(this, &Self::CheckGoalsCountConditions);
    _levelController->OnRetryGame.Add(this, &Self::Restart);
}

// Does not look at which conditions were present, so it must cover each event that
// SubscribeOnEvents may have used.
void ColorsChancesConditionsService::UnsubscribeFromEvents() {
    BoardSignals::Instance().OnEditCountMoves.RemoveAll(this);
    _levelController->OnEditCountMoves.RemoveAll(this);
    _levelController->OnUpdateLevelGoals.RemoveAll(this);
    _levelController->OnRetryGame.RemoveAll(this);
    _events->ON_SYSTEMS_UPDATED.RemoveAll(this);
}

// Each of these listens only while its condition is there.
void ColorsChancesConditionsService::CheckMovesCountConditions(int movesCount) {
    if (!_movesCondition) return;
    // With a threshold of 5 the condition fires at 4 moves left and lapses at 5, for instance
    // after moves were added.
    if (movesCount < _movesCondition->valueWeight[ColorCondition::MovesCountLessThan]) {
        SwitchOn(*_movesCondition);
    } else {
        SwitchOff(*_movesCondition);
    }
}

// Two thresholds keep the odds from flickering. With "more than" at 30 and "less than" at 20, 31
// cubes switch the condition on, 25 leave it as it is and 19 switch it off. The upper check leaves
// out cubes that are being destroyed, while the lower one counts them too.
void ColorsChancesConditionsService::CheckCubesCountConditions() {
    if (!_cubesCondition) return;
    const std::vector<int>& thresholds = _cubesCondition->valueWeight;
    const Entities wholeCubes =
        _gameContext->With<ColorComponent>([](const GameEntity& cube) { return !cube.Has<DestroyComponent>(); });
    if (std::ssize(wholeCubes) > thresholds[ColorCondition::CubesCountMoreThan]) {
        SwitchOn(*_cubesCondition);
    } else if (_gameContext->Count<ColorComponent>() < thresholds[ColorCondition::CubesCountLessThan]) {
        SwitchOff(*_cubesCondition);
    }
}

void ColorsChancesConditionsService::CheckGoalsCountConditions() {
    const std::optional<int> done = GetDonePercent();
    // There is no switching off here: once fired, the condition stays among the triggers until
    // Restart clears them.
    if (done && _goalsCondition && *done > _goalsCondition->valueWeight[ColorCondition::GoalsDoneMoreThan])
        SwitchOn(*_goalsCondition);
}

// The move count must match exactly, so a condition gets its chance at that one count. The first
// condition that fires ends the loop, which makes the order in the level's list matter.
void ColorsChancesConditionsService::CheckMovesAndGoalsConditions(int movesCount) {
    const std::optional<int> done = GetDonePercent();
    if (!done) return;
    for (const ColorCondition& condition : _movesAndGoalsConditions) {
        if (condition.valueWeight[ColorCondition::MovesCountEquals] != movesCount) continue;
        const int threshold = condition.valueWeight[ColorCondition::GoalsDoneLessOrMoreThan];
        // With a threshold of 50 and 40 percent done, the "less" kind fires and the "more" kind
        // does not. A "less" threshold of 0 and a "more" threshold of 100 stand for no condition.
        const bool fires = condition.typeCondition == ColorConditions::MovesEqualsAndGoalsLess
                               ? threshold != ZeroGoalsDonePercent && *done < threshold
                               : threshold != AllGoalsDonePercent && *done > threshold;
        if (fires) return SetNewConfigs(condition);
    }
}

// Weighs the goals by their size by summing them first. Totals of 20 and 10 with 5 left of each
// give 1 - 10 / 30, cut down to 66 percent.
std::optional<int> ColorsChancesConditionsService::GetDonePercent() const {
    float total = 0;
    float left = 0;
    for (const auto& goal : _levelController->LevelGoal()) {
        total += goal->CountGoalTotal;
        left += goal->CountGoal;
    }
    // Also keeps the division below from dividing by zero.
    if (total < 1) return std::nullopt;
    return static_cast<int>((1 - left / total) * AllGoalsDonePercent);
}

void ColorsChancesConditionsService::SwitchOn(const ColorCondition& condition) {
    // The insertion succeeds only if this kind had not fired yet, so the odds are not set again on
    // each event.
    if (_activatedTriggers.insert(condition.typeCondition).second) SetNewConfigs(condition);
}

void ColorsChancesConditionsService::SwitchOff(const ColorCondition& condition) {
    // Goes back to the default odds only if this kind had really been on.
    if (_activatedTriggers.erase(condition.typeCondition) > 0) SetDefaultConfig();
}

void ColorsChancesConditionsService::SetNewConfigs(const ColorCondition& colorCondition) {
    // When the generator throws out_of_range, the error is logged, and neither the individual
    // configs nor the announced condition change.
    try {
        _random->SetColorGeneratorConfig(colorCondition.optionColor);
    } catch (const std::out_of_range& error) {
        Console::Error("{}", error.what());
        return;
    }
    // Without individual configs in the condition, those set earlier remain in force.
    if (!colorCondition.colorConfig.empty()) _random->SetColorGeneratorIndividualConfigs(colorCondition.colorConfig);
    BoardSignals::Instance().SetActiveColorCondition(colorCondition);
}

/// The columns keep the odds that a condition gave them.
void ColorsChancesConditionsService::SetDefaultConfig() {
    _random->SetColorGeneratorDefaultConfig();
    BoardSignals::Instance().SetActiveColorCondition({});
}

}  // namespace

}  // namespace hv::engine
