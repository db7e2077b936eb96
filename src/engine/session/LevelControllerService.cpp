/*
 * Keeps a level's moves, goals and score, and tells listeners when they change. CreateConfig must
 * run first, as it fills the goal list that all lookups search. Each goal then has two falling
 * counts: the instant one drops when an element sets off, and CountGoal when it is counted for
 * good. Both paths end in checks that raise the completion events, with flags that CreateConfig
 * clears for the next level. Taps are locked and unlocked through the board, but only while there
 * is one.
 */
#include "engine/session/LevelControllerService.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/ElementTypesExtension.hpp"
#include "engine/base/FeatureEvents.hpp"
#include "engine/base/IGameBoardService.hpp"
#include "engine/base/Zirur2AnalyticsEvents.hpp"
#include "engine/config/LevelConfig.hpp"
#include "engine/config/LevelConfigService.hpp"
#include "engine/model/LogChannel.hpp"
#include "engine/session/GoalService.hpp"
#include "engine/views/SoundService.hpp"
#include "engine/views/SpriteServices.hpp"
#include "framework/log/Log.hpp"
#include "platform/core/PerRun.hpp"

namespace hv::engine {
namespace {

PerRun<LevelControllerService> instance;

// Only cells carry their colour in the sprite name, so each cell colour needs its own sprite;
// types without a case use their lowercased name.
std::string GoalSpriteName(const Element& element) {
    switch (element.Type) {
        case ElementTypes::Cell: return "cell" + ToLower(element.Color);
        case ElementTypes::SuperCell: return "supercellgoal";
        case ElementTypes::Generator: return "generatoraim";
        default: return ToLower(element.Type);
    }
}

// The list keeps ownership. The pointer is good only while the goal is in it, and CreateConfig
// clears the list.
template <class Test>
LevelGoalInfo* First(const LevelGoalInfos& goals, Test passes) {
    const auto found = std::ranges::find_if(goals, [&](const auto& goal) { return passes(*goal); });
    return found == goals.end() ? nullptr : found->get();
}

}  // namespace

HV_BOARD_SERVICE(LevelControllerService);

// Nothing reads this constant; its initialiser enrols the hook during static initialisation.
// Sprites are loaded before CreateConfig because AddLevelGoal looks them up.
[[maybe_unused]] static const bool setsUpLevels =
    LevelConfigService::EnrolSetUp([](const LevelConfigService& level, bool withEvent) {
        SpriteServices::Instance().LoadSpriteWithConfig(level);
        LevelControllerService::Instance().CreateConfig(level.GetMoves().Basic, level.GetGoals(), withEvent);
    });

LevelControllerService& LevelControllerService::Instance() { return *instance; }

ElementTypes LevelControllerService::GetType(ElementTypes type) {
    return type == ElementTypes::BigDropElement ? ElementTypes::DropElement : type;
}

bool LevelControllerService::IsTypeDynamic(ElementTypes type, const std::vector<engine::LevelGoal>& levelGoals) {
    const auto isSoap = [](const engine::LevelGoal& goal) { return goal.Element.Type == ElementTypes::Soap; };
    return type == ElementTypes::Bubble && std::ranges::any_of(levelGoals, isSoap);
}

void LevelControllerService::CreateConfig(int countLevel, const std::vector<engine::LevelGoal>& levelGoals,
                                          bool withEvent) {
    _allGoalsComplete = false;
    _finishLevel = false;
    _instantGoalsSended = false;
    _levelGoal.clear();
    _countMove = countLevel;
    _maxCountMove = countLevel;
    if (withEvent) OnEditCountMoves.Invoke(countLevel);

    // The whole list is passed along because the soap that makes bubbles dynamic may come later in
    // it.
    for (const engine::LevelGoal& goal : levelGoals) AddLevelGoal(goal, IsTypeDynamic(goal.Element.Type, levelGoals));
    if (withEvent) OnUpdateLevelGoals.Invoke(_levelGoal);
    _countStars = 0;
}

// Goals of the same kept type and colour merge. With equal colours, 3 drop elements and 2 big ones
// become a single goal whose four counts are all 5.
void LevelControllerService::AddLevelGoal(const engine::LevelGoal& goal, bool isDynamic) {
    const ElementTypes type = GetType(goal.Element.Type);
    const ElementColors color = goal.Element.Color;
    LevelGoalInfo* info =
        First(_levelGoal, [&](const auto& known) { return known.Type == type && known.Color == color; });
    if (!info) {
        info = _levelGoal.emplace_back(std::make_shared<LevelGoalInfo>()).get();
        // The sprite is named after the configured type, not the merged one, so the first entry of
        // a merged goal decides the picture.
        info->SpriteGoal = SpriteServices::Instance().GetSprite(GoalSpriteName(goal.Element));
        info->Type = type;
        info->Color = color;
        info->IsDynamicGoal = isDynamic;
    }
    info->CountGoal += goal.Count;
    info->CountGoalInstant += goal.Count;
    info->CountGoalTotal += goal.Count;
    info->TargetGoal += goal.Count;
}

void LevelControllerService::MinusMove() {
    // At 0 the call does nothing, so no listener hears of a move that was not there and the count
    // cannot go negative.
    if (_countMove < 1) return;
    --_countMove;
    OnSubtractMove.Invoke(_countMove);
    OnEditCountMoves.Invoke(_countMove);
    Zirur2AnalyticsEvents::Instance().OnMoveUse();
    if (_countMove == 0) IsActiveZirur2(false);
}

void LevelControllerService::AddMove(int count) {
    _countMove += count;
    IsActiveZirur2(true);
}

void LevelControllerService::AddCountStars(TypeStar typeStar, ElementTypes elementType, bool disableCompleteCheck) {
    if (_allGoalsComplete && !disableCompleteCheck) return;
    const int points = static_cast<int>(typeStar);
    Log::Info(Channel::Score, fmt::format("add stars -> {}->{}", EnumName(elementType), points));
    // Raised before the sum changes: its listeners still read the old score, while those of
    // OnUpdateCountStars read the new one.
    OnAddScoreForElement.Invoke(elementType, typeStar);
    _countStars += points;
    OnUpdateCountStars.Invoke(_countStars);
}

void LevelControllerService::AddCountStars(ElementTypes elementType) {
    AddCountStars(TypeStarHelper::GetStarPoints(elementType), elementType);
}

LevelGoalInfo* LevelControllerService::FindGoal(ElementTypes type) const {
    return First(_levelGoal, [&](const LevelGoalInfo& goal) { return goal.Type == type; });
}

LevelGoalInfo* LevelControllerService::FindGoal(ElementColors color) const {
    return First(_levelGoal, [&](const LevelGoalInfo& goal) { return goal.Color == color; });
}

LevelGoalInfo* LevelControllerService::FindDropGoal() const {
    return First(_levelGoal, [](const LevelGoalInfo& goal) { return GetType(goal.Type) == ElementTypes::DropElement; });
}

// A colour component that the entity lacks does not restrict the match. A red cube fails against a
// blue goal of its type, while an entity without any colour matches on type alone.
bool LevelControllerService::IsGoal(const GameEntity* entity) const {
    const auto* cubeColor = entity->Find<ColorComponent>();
    const auto* elementColor = entity->Find<ElementColorComponent>();
    return First(_levelGoal, [&](const LevelGoalInfo& goal) {
        return entity->Is(goal.Type) && (!cubeColor || cubeColor->Value == goal.Color) &&
               (!elementColor || elementColor->Value == goal.Color);
    });
}

// One complete goal is enough: with red cells at 0 and blue cells at 4, asking for cells gives
// true.
bool LevelControllerService::IsGoalComplete(ElementTypes goalType, bool checkInstantValue) const {
    return First(_levelGoal, [&](const LevelGoalInfo& goal) {
        return goal.Type == goalType && (checkInstantValue ? goal.CountGoalInstant : goal.CountGoal) < 1;
    });
}

// A dynamic goal at 0 may still grow, so its own count does not settle the matter; soap and
// bubbles must both be done.
bool LevelControllerService::IsGoalComplete(const LevelGoalInfo& goalInfo) const {
    return goalInfo.IsDynamicGoal ? IsDynamicGoalComplete(goalInfo.Type) : goalInfo.CountGoal < 1;
}

bool LevelControllerService::IsDynamicGoalComplete(ElementTypes type) const {
    // IsTypeDynamic marks only bubbles. Another dynamic type would need its own rule here, or this
    // throws.
    if (type != ElementTypes::Bubble) {
        throw std::invalid_argument(
            fmt::format("The current element type {} is not supported as a dynamic goal type.", EnumName(type)));
    }
    return IsGoalComplete(ElementTypes::Soap) && IsGoalComplete(ElementTypes::Bubble);
}

bool LevelControllerService::IsInstantGoalComplete(ElementTypes type) const {
    const LevelGoalInfo* goal = FindGoal(type);
    return !goal || goal->CountGoalInstant < 1;
}

// A goal blocks only while both counts are above 0: counts of 3 and 1 block, 3 and 0 do not. One
// whose CountGoal is 0 is ignored whatever its instant count. With no goals the result is true.
bool LevelControllerService::IsAllInstantGoalComplete() const {
    return !First(_levelGoal,
                  [](const LevelGoalInfo& goal) { return goal.CountGoal > 0 && goal.CountGoalInstant > 0; });
}

bool LevelControllerService::HasOpenGoal() const {
    return First(_levelGoal, [](const LevelGoalInfo& goal) { return goal.CountGoal > 0; });
}

void LevelControllerService::AddGoal(ElementTypes type) {
    LevelGoalInfo* goal = FindGoal(type);
    // An ordinary goal that has reached 0 stays closed, while a dynamic one opens again, from 0 to
    // 1.
    if (!goal || (!goal->IsDynamicGoal && goal->CountGoal <= 0)) return;
    ++goal->CountGoal;
    ++goal->CountGoalInstant;
    ++goal->CountGoalTotal;
    OnUpdateLevelGoals.Invoke(_levelGoal);
}

void LevelControllerService::MatchGoal(ElementTypes type) {
    if (LevelGoalInfo* goal = FindGoal(type)) DecreaseGoal(goal);
}

void LevelControllerService::DecreaseInstantGoal(LevelGoalInfo* goal) {
    if (!goal) return;
    // There is no floor here, so the count can fall below 0 when more elements set off than were
    // wanted. That is why completeness is tested with < 1 and not == 0.
    --goal->CountGoalInstant;
    OnInstantGoalChange.Invoke(*goal);
    TrySendInstantEvent();
}

void LevelControllerService::DecreaseGoal(LevelGoalInfo* goal) {
    // Once no goal is open, late landings change nothing and raise nothing.
    if (!HasOpenGoal()) return;
    // A null or finished goal is left alone, but the checks below still run. The sound belongs to
    // the step from 1 to 0, so it plays once per closing.
    if (goal && goal->CountGoal > 0) {
        --goal->CountGoal;
        OnUpdateLevelGoals.Invoke(_levelGoal);
        OnGoalChange.Invoke(*goal);
        if (goal->CountGoal == 0) _sound->Play(SoundName::GoalComplete);
    }
    TrySendInstantEvent();
    CheckCompleteGoal();
}

void LevelControllerService::TrySendInstantEvent() {
    if (_instantGoalsSended || !IsAllInstantGoalComplete()) return;
    // Set before the event, so a listener that lowers further goals cannot raise it a second time.
    _instantGoalsSended = true;
    OnCompleteInstantGoal.Invoke();
}

void LevelControllerService::CheckCompleteGoal() {
    // Soap that finishes after the win asks again; the win must not be reported twice.
    if (_allGoalsComplete || _goals->SoapIsProcessing() || HasOpenGoal()) return;
    // Only a win found by this check advances the daily task; CompleteLevel goes straight to
    // CompleteGoals.
    Zirur2DailyTasksEvents::Instance().TaskProgressChange(DailyTaskTypeEvent::BeatLevels);
    CompleteGoals();
}

// Does not wait for soap. OnGoalChange fires goal by goal, so during the first call later goals
// still hold their old counts; OnUpdateLevelGoals comes when all are 0.
void LevelControllerService::CompleteLevel() {
    for (const auto& goal : _levelGoal) {
        goal->CountGoal = 0;
        goal->CountGoalInstant = 0;
        OnGoalChange.Invoke(*goal);
    }
    OnUpdateLevelGoals.Invoke(_levelGoal);
    CompleteGoals();
}

void LevelControllerService::CompleteGoals() {
    // Set before the event, so points added by its listeners already fall under the rule for a
    // completed level.
    _allGoalsComplete = true;
    OnCompleteGoal.Invoke();
    IsActiveZirur2(false);
}

void LevelControllerService::IsActiveZirur2(bool value) {
    // Levels are configured before a board exists, and then there is no touch lock to set.
    // Initialize and Dispose mark the span in which there is one.
    if (_isOnBoard) _gameBoard->SetLockTouch(!value);
}

void LevelControllerService::FinishLevel() {
    _finishLevel = true;
    OnFinishLevel.Invoke();
}

void LevelControllerService::Initialize() {
    BaseService::Initialize();
    _isOnBoard = true;
}

// Moves, goals and score are left as they are, so they can still be read after the board is gone;
// CreateConfig replaces them.
void LevelControllerService::Dispose() {
    BaseService::Dispose();
    _isOnBoard = false;
    OnFinishLevel.RemoveAll();
    OnEndedMoves.RemoveAll();
    OnEditCountMoves.RemoveAll();
    OnUpdateLevelGoals.RemoveAll();
    OnUpdateCountStars.RemoveAll();
}

}  // namespace hv::engine
