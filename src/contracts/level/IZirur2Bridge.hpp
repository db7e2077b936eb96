#pragma once

#include <map>
#include <optional>
#include <vector>

#include "contracts/level/LevelResult.hpp"
#include "contracts/persistence/ids/DailyTaskCondition.hpp"
#include "contracts/persistence/ids/GeneralItemId.hpp"
#include "contracts/persistence/save/MapProgressRecords.hpp"
#include "engine/base/FeatureEvents.hpp"
#include "engine/base/LevelGoalInfo.hpp"
#include "engine/config/LevelCommonOptions.hpp"
#include "engine/model/BoardEnums.hpp"
#include "framework/events/OneListener.hpp"
#include "framework/injection/Inject.hpp"
#include "platform/core/Delegate.hpp"

namespace hv::level {

/// The condition of the daily task that a count of the board stands for; None for every count that no task follows.
events::DailyTaskCondition ToDailyTaskCondition(engine::DailyTaskTypeEvent type);

/// What the map and the windows know of the board and ask of it.
class IZirur2Bridge : public virtual Injectable {
public:
    /// The index of the level that is chosen for play.
    virtual int Zirur2SelectedIndex() const = 0;
    /// Loads that level's configuration for play.
    virtual void SetZirur2SelectedIndex(int index) {}
    virtual void SetGameType(Zirur2GameType gameType) {}
    /// The chosen level's file could be read; a level without one cannot be started.
    virtual bool IsLevelLoaded() const { return true; }
    /// Selects the highest level that can be played now.
    virtual void SetMaxLevelIndex() {}
    /// Selects the highest playable level and opens its start window; a level that cannot be read is told instead.
    virtual void OpenMaxLevelStart() {}
    /// Tells the player that the chosen level has no copy that can be read, in a window whose button downloads the
    /// game's content once more and then runs `retry`.
    virtual void TellLevelUnavailable(Callback retry) {}
    /// The map's record of the chosen level; none without one.
    virtual std::optional<map::MapPointProgress> LevelProgress() const { return std::nullopt; }
    /// Hands the chosen level's configuration to the board again, for a new attempt.
    virtual void OnRestartCurrentLevel() {}
    virtual void SetIsZirur2Block(bool isBlocked) {}
    virtual bool GoalsCompleted() const { return false; }
    virtual bool GoalsShown() const { return false; }
    /// Forgets what the running level has reported.
    virtual void ResetFlag() {}
    /// The attempts from which each alternative configuration of the chosen level applies; none without a level.
    virtual std::optional<std::vector<int>> AlternativeColorConfigsIndexes() const { return std::nullopt; }
    /// The chosen level's own share of each colour, in percent; empty before a level is loaded.
    virtual std::map<engine::ElementColors, int> ColorOption() const { return {}; }
    /// A copy of the chosen level's numbered colour odds; empty before a level is loaded.
    virtual std::vector<engine::ColorConfig> ColorConfigs() const { return {}; }

    virtual void AddMove(int count) = 0;
    /// Hands the board the power-ups that ShowBonusPowerUps then places.
    virtual void SetBonusPowerUps(const std::vector<engine::PowerUp>& powerUpsToSpawn) = 0;
    virtual void ShowBonusPowerUps() = 0;

    virtual Zirur2GameType GameType() const = 0;
    virtual void SetConfigIndex(int index) = 0;
    /// Switches off exactly these kinds of power-up.
    virtual void DisableCombinations(const std::vector<engine::PowerUp>& kinds) = 0;
    virtual void SetIsInputBlock(bool isBlocked) = 0;
    virtual void SetReshuffleEnabled(bool isEnabled) = 0;
    /// Lets the board take taps on these cells only, for a tutorial; an empty list lets it take none.
    virtual void TutorialEnableClickCells(std::vector<Vec2i> cells);
    virtual bool IsMovesEmpty() const = 0;
    virtual void OnGoalsShowComplete() = 0;
    /// Plays the bonus round, or cuts it short.
    virtual void ManualFinalization() = 0;
    virtual void TrySkipFinalization() = 0;

    OneListener<> GameRestartEvent;
    /// A level's configuration has been handed to the board.
    OneListener<> LevelChange;
    OneListener<> OnBuyMoves;
    OneListener<> GoalsShowComplete;
    /// The board's colour odds have changed with the play.
    OneListener<> OnActiveColorConditionChanged;
    /// The board has counted a step of a daily task.
    OneListener<events::DailyTaskCondition> OnDailyTaskProgressChanged;
    /// A step of a daily task may show its effect, at this board position.
    OneListener<events::DailyTaskCondition, Vec2> OnDailyTaskShowEffect;

    // What the level windows show and ask.
    /// The goals of the chosen level, as the board's level configuration keeps them.
    virtual engine::LevelGoalInfos GoalsLevel() const;
    virtual bool IsGoalCompleted(const engine::LevelGoalInfo& goal) const;
    /// Taps on the board are ignored while a level window covers it.
    virtual bool IsZirur2Block() const;
    /// The level's buttons take no tap: its goals are collected, its moves are gone, or the board is busy with a
    /// booster, a goal or the level ability in flight, or falling items.
    virtual bool Zirur2InterfaceDisabled() const;
    /// The colour odds that hold now, and all that the chosen level has, as the board keeps them.
    std::optional<engine::ColorCondition> ActiveColorCondition() const;
    std::vector<engine::ColorCondition> AvailableColorConditions() const;

    /// The booster of the level HUD that is armed on the board; None when none is.
    economy::GeneralItemId SelectedAbility = economy::GeneralItemId::None;
};

}  // namespace hv::level
