/*
 * Declares the bridge that holds the chosen level's index, mode and config together with three
 * flags on the level's course. Setters and board handlers change this state, and the short getters
 * just read it. Callers set the mode first, then the index, and then ask whether a level was
 * loaded before going on.
 */
#pragma once

#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/persistence/ids/GeneralItemId.hpp"
#include "framework/context/Manager.hpp"

#include "engine/base/LevelGoalInfo.hpp"

namespace hv::engine {
struct LevelConfig;
}
namespace hv::game {
class ILevelConfigHandler;
class ILoadingTasks;
}  // namespace hv::game
namespace hv::system {
class IConfirmationWindowService;
}
namespace hv::ui {
class IWindowsManager;
}
namespace hv::map {
class IMapManager;
class IMapProgressManager;
}  // namespace hv::map
namespace hv::services {
class IPlayerManager;
}
namespace hv::events {
class IRoyalRushManager;
}

namespace hv::level {

/// The one way from the map and the windows to the board: which level is chosen, in which mode, and what the running
/// level has reported of its goals and moves.
class Zirur2Bridge final : public Manager, public IZirur2Bridge {
public:
    void Initialize() override;
    void Dispose() override;

    // Is -1 until a level has been chosen.
    int Zirur2SelectedIndex() const override { return _levelIndex; }
    void SetZirur2SelectedIndex(int index) override;
    Zirur2GameType GameType() const override { return _gameType; }
    // Stores the mode without fetching anything; the config changes only with the next choice of
    // an index or a restart.
    void SetGameType(Zirur2GameType gameType) override { _gameType = gameType; }
    // False before the first choice and after a lookup that found no config, even though the index
    // is already set then.
    bool IsLevelLoaded() const override { return _config != nullptr; }
    void SetMaxLevelIndex() override;
    void OpenMaxLevelStart() override;
    void TellLevelUnavailable(Callback retry) override;
    std::optional<map::MapPointProgress> LevelProgress() const override;
    std::optional<std::vector<int>> AlternativeColorConfigsIndexes() const override;
    std::map<engine::ElementColors, int> ColorOption() const override;
    std::vector<engine::ColorConfig> ColorConfigs() const override;

    void AddMove(int count) override;
    void SetBonusPowerUps(const std::vector<engine::PowerUp>& powerUpsToSpawn) override;
    void ShowBonusPowerUps() override;
    void SetConfigIndex(int index) override;
    void DisableCombinations(const std::vector<engine::PowerUp>& kinds) override;
    void SetIsInputBlock(bool isBlocked) override;
    void SetIsZirur2Block(bool isBlocked) override;
    void SetReshuffleEnabled(bool isEnabled) override;
    bool IsMovesEmpty() const override { return _movesEmpty; }
    bool GoalsCompleted() const override { return _goalsCompleted; }
    // Raised by OnGoalsShowComplete and cleared by ResetFlag.
    bool GoalsShown() const override { return _goalsShown; }
    void OnGoalsShowComplete() override;
    void OnRestartCurrentLevel() override;
    // Clears all three flags but leaves index, mode and config as they are.
    void ResetFlag() override;
    void ManualFinalization() override;
    void TrySkipFinalization() override;

private:
    // Does not store the index, so callers assign _levelIndex themselves; a restart depends on
    // that value.
    void UpdateConfig(int levelIndex);
    void OnLevelGoal(const engine::LevelGoalInfos& goals);
    void OnMoves(int movesCount);
    // The board's event is passed on as the bridge's own, so listeners need not know the board.
    void RelayColorCondition() { OnActiveColorConditionChanged.Invoke(); }
    void RelayDailyTaskProgress(engine::DailyTaskTypeEvent type);
    void RelayDailyTaskEffect(engine::DailyTaskTypeEvent type, Vec2 position);

    Inject<game::ILevelConfigHandler> _levelConfigHandler{this};
    Inject<services::IPlayerManager> _playerManager{this};
    Inject<map::IMapManager> _mapManager{this};
    Inject<map::IMapProgressManager> _mapProgressManager{this};
    Inject<ui::IWindowsManager> _windowsManager{this};
    Inject<events::IRoyalRushManager> _royalRushManager{this};
    // This service and the loading tasks are tested before use, unlike the other injected ones,
    // which are used directly.
    Inject<system::IConfirmationWindowService> _confirmationWindowService{this};
    Inject<game::ILoadingTasks> _loadingTasks{this};

    // Shared with the board, which receives the same pointer. Null stands for no loaded level, and
    // the color getters then return empty values.
    std::shared_ptr<engine::LevelConfig> _config;
    int _levelIndex = -1;
    // Follows the latest goal report from the board.
    bool _goalsCompleted = false;
    // Follows the latest move report, and is also cleared by AddMove.
    bool _movesEmpty = false;
    bool _goalsShown = false;
    Zirur2GameType _gameType = Zirur2GameType::Default;
};

}  // namespace hv::level
