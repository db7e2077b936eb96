/*
 * Decides which level tutorial applies, runs its script and remembers those that were told.
 * StartTutorial creates the script, checks it against the loaded board, locks the back button and
 * hands the script to the action manager. The script's COMPLETE event leads to OnComplete, which
 * records the id, unlocks back and fires TutorialCompleted. Two lists of ids are kept: one goes
 * into the save, the other serves forced tutorials and lives only in memory.
 */
#include "tutorials/level/GameTutorialManager.hpp"

#include <algorithm>

#include "contracts/economy/IAdsFreeManager.hpp"
#include "contracts/economy/IAdsManager.hpp"
#include "contracts/editor/LevelEditorBridge.hpp"
#include "contracts/game/GameState.hpp"
#include "contracts/game/IGameStateManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/services/IZirur2AnalyticsManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "engine/config/LevelConfigService.hpp"
#include "engine/host/Zirur2Events.hpp"
#include "framework/actions/ActionManager.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/records/Fields.hpp"
#include "tutorials/level/LevelTutorialScripts.hpp"
#include "tutorials/steps/BoardSteps.hpp"
#include "ui/scene/Cameras.hpp"

namespace hv::tutorials {

namespace {

struct ForceSetting {
    bool value = false;
};
PerRun<ForceSetting> forceTutorial;

}  // namespace

bool& GameTutorialManager::IsCheatForceTutorial() { return forceTutorial->value; }

int GameTutorialManager::CurrentTutorialID() const {
    // A level that the editor plays is the designer's own, whose board no lesson's script was written for.
    if (editor::LevelEditorBridge::Instance().IsEditorPlaying) return -1;
    const int level = _playerManager->Level();
    const int selected = _zirur2Bridge->Zirur2SelectedIndex();
    // Ids count from zero while the script table counts levels from one, so id 6 is the lesson of
    // level 7.
    if (level == selected) return level;
    // Forced, a level behind the frontier tells its script again; one without a script has no tutorial to tell.
    if (IsCheatForceTutorial() && selected >= 0 && HasLevelTutorial(selected)) return selected;
    return -1;
}

void GameTutorialManager::DisableCell(int x, int y) { GreyCell(*_tutorialCleanupManager, x, y); }

void GameTutorialManager::DisableAllCells() {
    for (int y = 0; y < TutorialAction::Rows; ++y) {
        for (int x = 0; x < TutorialAction::Columns; ++x) DisableCell(x, y);
    }
}

void GameTutorialManager::StartTutorial() {
    _tutorialID = CurrentTutorialID();
    // A new start forgets the earlier telling, so that a forced tutorial counts as untold until it
    // ends again.
    std::erase(_toldThisStart, _tutorialID);
    ActionPtr script = CreateLevelTutorial(_tutorialID);
    // A lesson written for another board (the level was changed in the editor) would point at what a tap cannot
    // clear and hold the board for good: it is not told.
    const engine::LevelConfigService& level = engine::Zirur2Events::Instance().LevelConfigService();
    // A level that is not loaded has no board to compare with, so its script is told unchecked.
    if (script && level.IsLoaded()) {
        if (const std::optional<std::string> misfit = LessonMisfit(_tutorialID, level.GetFillElements())) {
            Console::Warning("{}, so it is not told", *misfit);
            script = nullptr;
        }
    }
    if (!script) {
        _tutorialID = -1;
        // Having nothing to tell ends as a success, so that those who wait for TutorialCompleted
        // still get their call.
        OnComplete(true);
        return;
    }
    if (_tutorialCameraComponent) _tutorialCameraComponent->SetIsActive(true);
    _windowsManager->BackDisabled = true;
    _script = script;
    // Listening starts before the script is handed over, so that even a script that ends at once
    // is heard.
    script->COMPLETE.Add(this, &GameTutorialManager::OnComplete);
    _actionManager->AddAction(script);
    _zirur2AnalyticsManager->Counters.WasTutorialOnLevel = true;
    ShowAdsBanner(false);
}

void GameTutorialManager::OnComplete(bool isComplete) {
    if (_script) _script->COMPLETE.Remove(this, &GameTutorialManager::OnComplete);
    // Cleared before TutorialCompleted fires, so that its listeners no longer find a
    // RunningScript.
    _script = nullptr;
    // A script that was broken off is not recorded, but the steps after this block run for it all
    // the same.
    if (isComplete) {
        const int id = CurrentTutorialID();
        if (std::ranges::find(_completedTutorials, id) == _completedTutorials.end()) _completedTutorials.push_back(id);
        if (std::ranges::find(_toldThisStart, id) == _toldThisStart.end()) _toldThisStart.push_back(id);
    }
    _windowsManager->BackDisabled = false;
    TutorialCompleted.Invoke();
    ShowAdsBanner(true);
}

bool GameTutorialManager::IsTutorialComplete(int levelIndex) const {
    // Forced, the saved list would report a level told long ago as done, so the list that
    // StartTutorial clears for its level is asked instead.
    const std::vector<int>& told = IsCheatForceTutorial() ? _toldThisStart : _completedTutorials;
    return CurrentTutorialID() < 1 || std::ranges::find(told, levelIndex) != told.end();
}

bool GameTutorialManager::HasTutorial(int levelIndex) const { return HasLevelTutorial(levelIndex); }

void GameTutorialManager::RemoveTutorialFromComplete(int levelIndex) {
    // Erasing the first match is enough, because OnComplete adds no id twice.
    if (const auto found = std::ranges::find(_completedTutorials, levelIndex); found != _completedTutorials.end()) {
        _completedTutorials.erase(found);
    }
}

void GameTutorialManager::ShowAdsBanner(bool isShow) {
    if (_adsFreeManager->IsEnableAdsFree()) return;
    // Outside the Game state the banner is left as it is, both for showing and for hiding.
    if (_gameStateManager->IsCurrent(game::GameState::Game)) _adsManager->ShowBanner(isShow);
}

void GameTutorialManager::Reset() {
    _completedTutorials.clear();
    _toldThisStart.clear();
    _tutorialID = 0;
}

// Only the completed list is saved. ApplySaveDTO replaces that list alone when it finds a record,
// and resets everything when it does not.
persistence::SaveRecord GameTutorialManager::GetSaveDTO() { return GameTutorialSaveDTO{_completedTutorials}; }

void GameTutorialManager::ApplySaveDTO(const persistence::SaveRecord& save) {
    if (const auto* record = save.As<GameTutorialSaveDTO>()) {
        _completedTutorials = record->CompletedTutorials;
    } else {
        Reset();
    }
}

}  // namespace hv::tutorials
