/*
 * Carries out the choice of a level and passes orders and reports between the game and the board.
 * Choosing an index, or restarting, fetches the config for index and mode and gives it to the
 * board. Board events come back through handlers that keep three flags or are relayed as the
 * bridge's own events. The mode has to be right before a config is fetched, since the lookup uses
 * both.
 */
#include "level/host/Zirur2Bridge.hpp"

#include "contracts/events/IRoyalRushManager.hpp"
#include "contracts/game/ILevelConfigHandler.hpp"
#include "contracts/game/ILoadingTasks.hpp"
#include "contracts/level/LevelWindowData.hpp"
#include "contracts/map/IMapManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/system/IConfirmationWindowService.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "engine/base/Config.hpp"
#include "engine/config/LevelConfig.hpp"
#include "engine/host/Zirur2Events.hpp"

namespace hv::level {
namespace {

engine::Zirur2Events& Board() { return engine::Zirur2Events::Instance(); }

/// The top-left corner of the board, in world units.
constexpr Vec2 FieldOffset{-5.1f, 3.7f};

}  // namespace

void Zirur2Bridge::Initialize() {
    Manager::Initialize();
    Board().OnUpdateLevelGoal.Add(this, &Zirur2Bridge::OnLevelGoal);
    Board().OnEditCountMoves.Add(this, &Zirur2Bridge::OnMoves);
    Board().OnActiveColorConditionChanged.Add(this, &Zirur2Bridge::RelayColorCondition);
    engine::Zirur2DailyTasksEvents& tasks = engine::Zirur2DailyTasksEvents::Instance();
    tasks.OnTaskProgressChange.Add(this, &Zirur2Bridge::RelayDailyTaskProgress);
    tasks.OnTaskShowEffect.Add(this, &Zirur2Bridge::RelayDailyTaskEffect);
}

// Undoes each subscription made in Initialize; a handler added there needs its removal here.
void Zirur2Bridge::Dispose() {
    Manager::Dispose();
    ResetFlag();
    Board().OnUpdateLevelGoal.Remove(this, &Zirur2Bridge::OnLevelGoal);
    Board().OnEditCountMoves.Remove(this, &Zirur2Bridge::OnMoves);
    Board().OnActiveColorConditionChanged.Remove(this, &Zirur2Bridge::RelayColorCondition);
    engine::Zirur2DailyTasksEvents& tasks = engine::Zirur2DailyTasksEvents::Instance();
    tasks.OnTaskProgressChange.Remove(this, &Zirur2Bridge::RelayDailyTaskProgress);
    tasks.OnTaskShowEffect.Remove(this, &Zirur2Bridge::RelayDailyTaskEffect);
}

void Zirur2Bridge::SetZirur2SelectedIndex(int index) {
    _levelIndex = index;
    UpdateConfig(index);
}

// Both branches set the mode along with the index, so a mode left from an earlier level cannot
// reach the lookup in UpdateConfig.
void Zirur2Bridge::SetMaxLevelIndex() {
    // While the royal rush runs, it chooses the level: the regular level that its current step stands for.
    if (_royalRushManager->IsActive()) {
        _gameType = Zirur2GameType::RoyalRush;
        _levelIndex = _royalRushManager->RealLevelIndex();
    } else {
        _gameType = Zirur2GameType::Normal;
        _levelIndex = _mapProgressManager->MaxOpenedLevelIndex();
    }
    UpdateConfig(_levelIndex);
}

void Zirur2Bridge::OpenMaxLevelStart() {
    SetMaxLevelIndex();
    // A level whose file cannot be read is not offered, and the player is told why.
    if (!IsLevelLoaded()) return TellLevelUnavailable({this, &Zirur2Bridge::OpenMaxLevelStart});
    _windowsManager->Open(ui::WindowId::LEVEL_START, std::make_shared<LevelStartWindowData>());
}

// Passes a callback to the window that reloads through the loading tasks, which in turn receive
// the retry. If either service is absent the call does nothing and the retry is dropped.
void Zirur2Bridge::TellLevelUnavailable(Callback retry) {
    if (!_confirmationWindowService || !_loadingTasks) return;
    _confirmationWindowService->OpenLevelUnavailableWindow(
        {this, [this, retry = std::move(retry)] { _loadingTasks->ReloadCDN(retry); }});
}

std::optional<map::MapPointProgress> Zirur2Bridge::LevelProgress() const {
    return _mapManager->GetLevelProgress(_levelIndex);
}

// An empty optional means that no level is loaded; an empty list means that the loaded level names
// no alternatives.
std::optional<std::vector<int>> Zirur2Bridge::AlternativeColorConfigsIndexes() const {
    if (!_config) return std::nullopt;
    return _config->LevelOptions.AlternativeColorConfigIndexes;
}

std::map<engine::ElementColors, int> Zirur2Bridge::ColorOption() const {
    std::map<engine::ElementColors, int> percents;
    if (_config) {
        for (const engine::OptionColor& option : _config->LevelOptions.ColorOption)
            percents[option.color] = option.percent;
    }
    return percents;
}

std::vector<engine::ColorConfig> Zirur2Bridge::ColorConfigs() const {
    return _config ? _config->LevelOptions.ColorConfig : std::vector<engine::ColorConfig>{};
}

// Clears the flags of the former level, places the board and only then hands over the new config,
// so the board has its position when the level arrives.
void Zirur2Bridge::UpdateConfig(int levelIndex) {
    ResetFlag();
    engine::Config& board = engine::Config::Instance();
    board.LeftUpPosField = FieldOffset;
    board.DeltaPosField = {0, board.HeightCell};
    _config = _levelConfigHandler->Get(levelIndex, _gameType);
    // A level whose file cannot be read is not handed on: the board keeps no half-chosen level.
    if (_config) Board().SetConfig(_config, true);
    // Fires even when no config was found, so listeners must check IsLevelLoaded before they rely
    // on level data.
    LevelChange.Invoke();
}

void Zirur2Bridge::OnRestartCurrentLevel() {
    engine::Config::Instance().LeftUpPosField = FieldOffset;
    // OnMoves is detached while the config is set again, so a move count reported in that time can
    // neither raise _movesEmpty nor change the input block.
    Board().OnEditCountMoves.Remove(this, &Zirur2Bridge::OnMoves);
    _config = _levelConfigHandler->Get(_levelIndex, _gameType);
    if (_config) Board().SetConfig(_config, true);
    Board().OnEditCountMoves.Add(this, &Zirur2Bridge::OnMoves);
    GameRestartEvent.Invoke();
    // Comes after the event, so flags raised by its listeners or by the goal handler during the
    // restart are cleared as well.
    ResetFlag();
}

void Zirur2Bridge::ResetFlag() {
    _goalsShown = false;
    _goalsCompleted = false;
    _movesEmpty = false;
}

// Undoes what OnMoves did when the moves ran out: the flag falls and input opens again before
// listeners hear of the purchase.
void Zirur2Bridge::AddMove(int count) {
    Board().AddMove(count);
    _movesEmpty = false;
    Board().IsInputBlock = false;
    OnBuyMoves.Invoke();
}

void Zirur2Bridge::SetBonusPowerUps(const std::vector<engine::PowerUp>& powerUpsToSpawn) {
    Board().SetStartPowerUps(powerUpsToSpawn);
}

void Zirur2Bridge::ShowBonusPowerUps() { Board().ShowStartPowerUps(); }
void Zirur2Bridge::SetConfigIndex(int index) { Board().SetConfigIndex(index); }

// Goes to the match settings of the shared engine config, not to the board's events object.
void Zirur2Bridge::DisableCombinations(const std::vector<engine::PowerUp>& kinds) {
    engine::Config::Instance().MatchConfig.DisablePowerUpsCombination(kinds);
}

void Zirur2Bridge::SetIsInputBlock(bool isBlocked) { Board().IsInputBlock = isBlocked; }
void Zirur2Bridge::SetIsZirur2Block(bool isBlocked) { Board().IsZirur2Block = isBlocked; }
void Zirur2Bridge::SetReshuffleEnabled(bool isEnabled) { Board().SetIsReshuffleEnabled(isEnabled); }

// Listeners of the event still see GoalsShown as false, because the flag is raised after them.
void Zirur2Bridge::OnGoalsShowComplete() {
    GoalsShowComplete.Invoke();
    _goalsShown = true;
}

void Zirur2Bridge::ManualFinalization() { Board().ManualFinalization(); }

// Does nothing unless the player manager allows the skip.
void Zirur2Bridge::TrySkipFinalization() {
    if (_playerManager->CanSkipFinalization()) Board().ForceDestroy();
}

// Completed means that no goal has anything left: remaining counts of 0 and 3 give false, 0 and 0
// give true. Missing goals are passed over, and an empty list counts as completed.
void Zirur2Bridge::OnLevelGoal(const engine::LevelGoalInfos& goals) {
    _goalsCompleted = std::ranges::none_of(goals, [](const auto& goal) { return goal && goal->CountGoal > 0; });
}

// Input is blocked at zero moves and opened at one or more. Each report overwrites a block set
// through SetIsInputBlock.
void Zirur2Bridge::OnMoves(int movesCount) {
    _movesEmpty = movesCount < 1;
    Board().IsInputBlock = _movesEmpty;
}

// The engine's task type is translated here, so listeners of the bridge deal with the game's own
// condition type only.
void Zirur2Bridge::RelayDailyTaskProgress(engine::DailyTaskTypeEvent type) {
    OnDailyTaskProgressChanged.Invoke(ToDailyTaskCondition(type));
}

void Zirur2Bridge::RelayDailyTaskEffect(engine::DailyTaskTypeEvent type, Vec2 position) {
    OnDailyTaskShowEffect.Invoke(ToDailyTaskCondition(type), position);
}

}  // namespace hv::level
