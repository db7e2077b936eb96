#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/FileSystemService.hpp"
#include "engine/base/LevelGoalInfo.hpp"
#include "engine/config/LevelCommonOptions.hpp"
#include "engine/model/BoardEnums.hpp"
#include "engine/session/BoardSignals.hpp"
#include "engine/session/TypeStar.hpp"
#include "framework/events/OneListener.hpp"

namespace hv {
class SceneObject;
}

namespace hv::engine {

class AbilityItemView;
class GameEntity;
class LevelConfigService;
class ServicesContext;
class ViewHud;
enum class AbilityId;
struct LevelAbilityComponent;
struct LevelConfig;

/// The one door between the board and the rest of the game. It outlasts the levels, and so do its listeners.
///
/// What has no stated answer without a level throws before the first level, and afterwards reads the last one. The
/// lists and switches that the board shares with the game are those of BoardSignals.
class Zirur2Events final : public BoardSignals {
public:
    static Zirur2Events& Instance();

    // The host's calls
    void Init(std::shared_ptr<ServicesContext> services);
    void Dispose();
    void SendDisposeEvent() { OnZirur2Disposed.Invoke(); }

    // The board's calls beside those of BoardSignals; Init has the services' events raise the same lists through them.
    void CallStartLevelFinalization() { OnStartFinalizationLevel.Invoke(); }
    void FinishLevel() { OnFinishGame.Invoke(); }
    void EndedMoves() { OnEndedMoves.Invoke(); }
    void OnPossibleMovesEnded() { OnEndedPossibleMoves.Invoke(); }
    void OnAddStarsForElement(ElementTypes element, TypeStar type) { OnAddScoreForElement.Invoke(element, type); }
    void UpdateLevelGoals(const LevelGoalInfos& levelGoal) { OnUpdateLevelGoal.Invoke(levelGoal); }
    void UpdateCountStars(int count) { OnUpdateCountStars.Invoke(count); }
    void CallAllGoalsComplete() { OnAllGoalsComplete.Invoke(); }
    void CallAllInstantGoalsComplete() { OnAllInstantGoalsComplete.Invoke(); }
    void OnLevelAbilityProgressChange(float value) { OnUpdateLevelAbilityProgress.Invoke(value); }
    void OnlevelAbilityCreated() { OnAbilityCreated.Invoke(); }
    void StartAbility(AbilityId id) { OnStartAbility.Invoke(id); }
    void CompleteAbility(AbilityId id) { OnAbilityCompleted.Invoke(id); }
    void ClickItemByPosition(Vec2i cell) { OnClikPosition.Invoke(cell); }
    void PowerUpShowed() { OnPowerUpsSet.Invoke(); }

    // Choosing a level; these work before any has run.
    /// False, with one error line, for a level that cannot be played.
    bool SetConfig(std::shared_ptr<LevelConfig> config, bool withEvent);
    bool SetLevel(const std::string& json, bool needConvert, bool withEvent);
    /// Always the data folder's "Json", whatever the arguments say.
    void SetLevelConfigDirectoryPath(const std::string& path, DirectoryLoad directory);
    engine::LevelConfigService& LevelConfigService() const;
    int ConfigIndex() const;
    void SetConfigIndex(int index);
    std::vector<ColorCondition> AvailableColorConditions() const;
    void SetStartPowerUps(std::vector<PowerUp> ids);
    void ClearPrefabsCache();

    // Moves, goals and score
    int MaxCountMove() const;
    int CountMove() const;
    int CountStars() const;
    const LevelGoalInfos& LevelGoal() const;
    /// The score with the bonus for the moves that are left; 0 without a level.
    int FinalCountStars() const;
    bool IsGoalComplete(const LevelGoalInfo& goalInfo) const;
    /// False without a level.
    bool IsAllInstantGoalComplete() const;
    void AddMove(int count) override;
    void CompleteLevel();

    // The course of the level
    void SetHudView(ViewHud& viewHud);
    /// Unlocks taps, or locks them.
    void IsActiveZirur2(bool value);
    void ShowStartPowerUps();
    /// No tap is taken from now on.
    void SetRetryState();
    /// Starts the bonus round.
    void ManualFinalization();
    /// Skips the bonus round.
    void ForceDestroy();
    bool IsReshuffleEnabled() const override;
    void SetIsReshuffleEnabled(bool enabled);
    /// True without a level, and setting it then does nothing.
    bool IsSoundsMuted() const;
    void SetIsSoundsMuted(bool muted);

    // What the board is busy with; all false without a level.
    bool IsMovingItems() const;
    bool IsMovingGoal() const;
    bool IsPowerUpActive() const;
    bool IsAbilityActive() const;
    bool IsAbilitySelect() const;
    bool IsLevelAbilityFly() const;
    bool IsPlayLevelAbility() const;

    // Boosters and the level ability
    void SelectAbility(AbilityItemView* view, Vec3 startPosition, Vec3 startScale);
    void UnSelectAbility() { OnAbilityUnSelected.Invoke(); }
    /// The position is cut toward zero to give a cell.
    bool IsItemValidForAbility(Vec2 position) const;
    bool IsSevectAbilityValid() const;
    /// Does nothing without a level.
    void SetLevelAbilityComponent(const LevelAbilityComponent& component);
    /// 0 without a level.
    float LevelAbilityProgress() const;

    // Tutorials
    void SetActiveTutorial(bool isActive);
    void SetPositionForClick(std::vector<Vec2i> cells);
    /// Whether taps go only to the cells that a tutorial allows, and which those are; off and none without a level.
    bool IsActiveTutorial() const;
    std::vector<Vec2i> TutorialCells() const;
    Vec2 GetLocalPositionByMatrix(int x, int y) const;
    std::vector<Vec2i> GetAllElementsPositionsOfType(ElementTypes type) const;
    std::vector<Vec2i> GetAllMatrixPositionPowerUpByType(PowerUp powerUp) const;
    /// Null for a cell without a view.
    SceneObject* GetElementObjectByMatrixPos(int x, int y) const;
    Vec3 GetElementViewPosition(GameEntity* item) const;

    int MovesLeft = 0;

    OneListener<> OnZirur2Disposed;
    /// The start power-ups are placed, or there were none.
    OneListener<> OnPowerUpsSet;
    OneListener<PowerUp, Vec2i> OnStartPowerUpAdded;
    OneListener<const std::vector<PowerUp>&> OnRemainingStartPowerUps;

    /// The score.
    OneListener<int> OnUpdateCountStars;
    OneListener<ElementTypes, TypeStar> OnAddScoreForElement;
    OneListener<const LevelGoalInfos&> OnUpdateLevelGoal;
    OneListener<> OnAllInstantGoalsComplete;
    OneListener<> OnAllGoalsComplete;
    OneListener<> OnStartFinalizationLevel;
    /// The level is won and its result may be shown.
    OneListener<> OnFinishGame;
    /// The moves are used up, and the board would still allow one.
    OneListener<> OnEndedMoves;
    /// The moves are used up, and the board allows none.
    OneListener<> OnEndedPossibleMoves;
    /// This one is the level controller's own list.
    OneListener<>& OnRetryGame();

    OneListener<> OnFieldShake;

    OneListener<> OnAbilitySelected;
    OneListener<> OnAbilityUnSelected;
    OneListener<AbilityId> OnStartAbility;
    OneListener<AbilityId> OnAbilityCompleted;
    OneListener<float> OnUpdateLevelAbilityProgress;
    OneListener<> OnLevelAbilityStart;
    OneListener<> OnAbilityCreated;

    /// A tap on a cell that the running tutorial step allows.
    OneListener<Vec2i> OnClikPosition;

private:
    template <class T>
    T& Service() const;
    template <class... From, class... To>
    void Relay(OneListener<From...>& from, OneListener<To...>& to);
    template <class... From, class Raiser, class... Args>
    void Relay(OneListener<From...>& from, void (Raiser::*raise)(Args...));

    std::shared_ptr<ServicesContext> _services;
    Lifeline _relays;
};

}  // namespace hv::engine
