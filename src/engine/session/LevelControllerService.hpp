#pragma once

#include <vector>

#include "engine/base/BaseService.hpp"
#include "engine/base/LevelGoalInfo.hpp"
#include "engine/session/TypeStar.hpp"

namespace hv::engine {

class IGameBoardService;
class GoalService;
class SoundService;
struct LevelGoal;

/// The moves, goals and score of the level. It outlives the levels: the game sets it up, and reads it, before any
/// board exists.
///
/// A goal is looked up as the first of its type, or as the first of its colour whatever its type.
class LevelControllerService final : public BaseService {
public:
    static LevelControllerService& Instance();

    /// The type under which a goal is kept: both sizes of drop element count together.
    static ElementTypes GetType(ElementTypes type);
    /// Whether a goal can grow again after it has reached 0: bubbles, in a level that asks for soap.
    static bool IsTypeDynamic(ElementTypes type, const std::vector<engine::LevelGoal>& levelGoals);

    /// Starts the bookkeeping of a level.
    void CreateConfig(int countLevel, const std::vector<engine::LevelGoal>& levelGoals, bool withEvent);

    int CountMove() const { return _countMove; }
    int MaxCountMove() const { return _maxCountMove; }
    /// Spends a move, if there is one. The last one locks taps.
    void MinusMove();
    /// Unlocks taps and raises nothing.
    void AddMove(int count);

    /// The score, in points.
    int CountStars() const { return _countStars; }
    /// Once the goals are complete, only points that disable the check still count.
    void AddCountStars(TypeStar typeStar, ElementTypes elementType, bool disableCompleteCheck = false);
    /// Scores a destroyed element with the points of its type.
    void AddCountStars(ElementTypes elementType);

    const LevelGoalInfos& LevelGoal() const { return _levelGoal; }
    /// Null when there is none.
    LevelGoalInfo* FindGoal(ElementTypes type) const;
    LevelGoalInfo* FindGoal(ElementColors color) const;
    /// The goal of drop elements, which takes the big type once a big one has been collected.
    LevelGoalInfo* FindDropGoal() const;
    bool IsGoal(ElementTypes type) const { return FindGoal(type) != nullptr; }
    /// Whether a goal has the entity's type and, if the entity has one, its colour.
    bool IsGoal(const GameEntity* entity) const;
    /// Whether some goal of the type is complete; false when there is none.
    bool IsGoalComplete(ElementTypes goalType, bool checkInstantValue = false) const;
    bool IsGoalComplete(const LevelGoalInfo& goalInfo) const;
    /// True also when there is no such goal.
    bool IsInstantGoalComplete(ElementTypes type) const;
    bool IsAllInstantGoalComplete() const;
    bool IsAllGoalsComplete() const { return _allGoalsComplete; }

    /// Raises a goal by one, for an element that has appeared during play.
    void AddGoal(ElementTypes type);
    /// Counts an element that has set off for the goal panel.
    void MatchInstantGoal(ElementTypes type) { DecreaseInstantGoal(FindGoal(type)); }
    void MatchInstantGoal(ElementColors color) { DecreaseInstantGoal(FindGoal(color)); }
    /// Counts an element for good.
    void MatchGoal(ElementTypes type);
    void MatchGoal(ElementColors color) { DecreaseGoal(FindGoal(color)); }
    /// Completes the goals when none is open, unless soap is about to add more.
    void CheckCompleteGoal();
    /// Completes every goal at once.
    void CompleteLevel();

    /// Unlocks taps, or locks them.
    void IsActiveZirur2(bool value);
    void EndedMoves() { OnEndedMoves.Invoke(); }
    void PossibleMovesEnded() { OnPossibleMovesEnded.Invoke(); }
    void RetryGameEvent() { OnRetryGame.Invoke(); }
    void FinishLevel();
    bool IsFinishLevel() const { return _finishLevel; }

    void Dispose() override;

    // The end of a level empties these five.
    OneListener<> OnFinishLevel;
    OneListener<> OnEndedMoves;
    OneListener<int> OnEditCountMoves;
    OneListener<const LevelGoalInfos&> OnUpdateLevelGoals;
    OneListener<int> OnUpdateCountStars;

    // These keep their listeners. A service of a past level is still alive when the next is built: it must leave them.
    OneListener<> OnPossibleMovesEnded;
    OneListener<int> OnSubtractMove;
    OneListener<const LevelGoalInfo&> OnInstantGoalChange;
    OneListener<const LevelGoalInfo&> OnGoalChange;
    OneListener<ElementTypes, TypeStar> OnAddScoreForElement;
    OneListener<> OnCompleteGoal;
    OneListener<> OnCompleteInstantGoal;
    OneListener<> OnRetryGame;

private:
    void Initialize() override;
    void AddLevelGoal(const engine::LevelGoal& goal, bool isDynamic);
    void DecreaseInstantGoal(LevelGoalInfo* goal);
    void DecreaseGoal(LevelGoalInfo* goal);
    void TrySendInstantEvent();
    void CompleteGoals();
    bool HasOpenGoal() const;
    bool IsDynamicGoalComplete(ElementTypes type) const;

    Inject<IGameBoardService> _gameBoard{this};
    Inject<GoalService> _goals{this};
    Inject<SoundService> _sound{this};

    bool _isOnBoard = false;
    int _countMove = 0;
    int _maxCountMove = 0;
    int _countStars = 0;
    LevelGoalInfos _levelGoal;
    bool _finishLevel = false;
    bool _instantGoalsSended = false;
    bool _allGoalsComplete = false;
};

}  // namespace hv::engine
