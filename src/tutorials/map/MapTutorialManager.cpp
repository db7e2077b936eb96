#include "tutorials/map/MapTutorialManager.hpp"

#include <algorithm>

#include "contracts/clans/IClanManager.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/config/ConfigJson.hpp"
#include "contracts/rewards/IPostcardManager.hpp"
#include "contracts/rewards/IStarChestManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/services/ISocialServiceConnection.hpp"
#include "contracts/system/IFadeManager.hpp"
#include "contracts/tutorials/ITutorialCleanupManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "framework/actions/ActionManager.hpp"
#include "framework/log/DebugLogger.hpp"
#include "platform/records/Fields.hpp"
#include "platform/scene/SceneObject.hpp"
#include "tutorials/level/GameTutorialManager.hpp"
#include "tutorials/steps/TutorialAction.hpp"
#include "ui/scene/Cameras.hpp"
#include "ui/windows/UILinkStorageManager.hpp"

namespace hv::tutorials {

bool MapTutorialManager::IsComplete(TutorialIDS id) const {
    const std::vector<TutorialIDS>& completed =
        GameTutorialManager::IsCheatForceTutorial() ? _completedThisRun : CompletedTutorials;
    return std::ranges::find(completed, id) != completed.end();
}

void MapTutorialManager::CompleteTutorial(TutorialIDS tutorialId) {
    if (std::ranges::find(CompletedTutorials, tutorialId) == CompletedTutorials.end())
        CompletedTutorials.push_back(tutorialId);
    if (std::ranges::find(_completedThisRun, tutorialId) == _completedThisRun.end())
        _completedThisRun.push_back(tutorialId);
}

TutorialIDS MapTutorialManager::GetCurrentTutorial() const {
    using enum TutorialIDS;
    const int level = _playerManager->Level();
    const persistence::ConfigJson& config = _localDataManager->Config();
    // A lesson points at its feature's button on the map, and would wait for ever where the map shows none: a button
    // may be registered and still hidden, as the team button is in a game without teams.
    const auto shows = [&](ui::UILinkKey button) {
        const Handle<Component> target = _uiLinkStorageManager->GetComponent(button);
        return target && target->Object().ActiveSelf();
    };
    const bool hasStarChest = _starChestManager->IsIconAvailable() && shows(ui::UILinkKey::BaseHudRightPanel_StarChest);
    if (!IsComplete(StarChest) && level > 1 && hasStarChest) return StarChest;
    if (!IsComplete(StarChestOpen) && hasStarChest && _starChestManager->ReadyToOpen() &&
        _starChestManager->StarChestsOpen() == 0)
        return StarChestOpen;
    if (!IsComplete(PowerUps) && level >= config.powerUpTutorial) return PowerUps;
    if (!IsComplete(Postcard) && level >= config.postcardTutorial && _postcardManager->IsIconAvailable() &&
        shows(ui::UILinkKey::BaseHudLeftPanel_PostCards))
        return Postcard;
    if (!IsComplete(Team) && level >= config.teamTutorial && shows(ui::UILinkKey::BaseHudBottomPanel_Team)) return Team;
    return None;
}

void MapTutorialManager::StartTutorial(TutorialIDS) {
    // The tutorial that is due now: callers ask for it just before they start it.
    _currentTutorialId = GetCurrentTutorial();
    // The team lesson asks the player to join a team: for one who is in a team already, that is done, and the lesson
    // counts as told without a word, as a step ends at once whose wait is already met.
    if (_currentTutorialId == TutorialIDS::Team && _clanManager && _clanManager->PlayerHasTeam()) {
        CompleteTutorial(TutorialIDS::Team);
        OnChange.Invoke();
        OnTutorialComplete.Invoke(TutorialIDS::Team);
        return;
    }
    ActionPtr script = CreateMapTutorial(_currentTutorialId);
    if (!script) {
        OnTutorialComplete.Invoke(_currentTutorialId);
        return;
    }
    _currentTutorialAction = script;
    _isRecorded = false;
    if (_tutorialCameraComponent) _tutorialCameraComponent->SetIsActive(true);
    // The booster lesson runs over the level-start window; the others take the back key once the map is bare.
    if (_currentTutorialId == TutorialIDS::PowerUps || _windowsManager->TotalOpened() == 0)
        _windowsManager->BackDisabled = true;
    script->COMPLETE.Add(this, &MapTutorialManager::OnScriptComplete);
    _socialServiceConnection->OnConnect.Add(this, &MapTutorialManager::OnConnect);
    _actionManager->AddAction(script);
}

void MapTutorialManager::StopTutorial(TutorialIDS tutorialId) {
    if (!_currentTutorialAction || tutorialId != _currentTutorialId) return;
    Detach();
    const ActionPtr script = std::exchange(_currentTutorialAction, nullptr);
    if (!std::exchange(_isRecorded, true)) Release();
    // Failing the step that waits ends the script with it; then what the steps have shown goes.
    ActionPtr waiting = script;
    if (const auto* lesson = dynamic_cast<const TutorialAction*>(script.get())) {
        for (const ActionPtr& step : lesson->Steps()) {
            const auto* started = dynamic_cast<const TutorialAction*>(step.get());
            if (started && started->IsStarted() && !step->IsComplete()) {
                waiting = step;
                break;
            }
        }
    }
    waiting->Complete(false);
    _tutorialCleanupManager->CleanUp();
    _fadeManager->UnFade();
}

void MapTutorialManager::Record() {
    if (std::exchange(_isRecorded, true)) return;
    CompleteTutorial(_currentTutorialId);
    Release();
    OnChange.Invoke();
}

void MapTutorialManager::Release() {
    _windowsManager->BackDisabled = false;
    if (_tutorialCameraComponent) _tutorialCameraComponent->SetIsActive(false);
}

void MapTutorialManager::OnScriptComplete(bool) {
    Detach();
    Record();
    const TutorialIDS told = _currentTutorialId;
    _currentTutorialAction = nullptr;
    OnTutorialComplete.Invoke(told);
}

void MapTutorialManager::OnConnect() {
    // A connection may bring the progress of another device: the lesson counts as told at once, and its script goes
    // on to its own end, which the map's flow still waits for.
    _socialServiceConnection->OnConnect.Remove(this, &MapTutorialManager::OnConnect);
    Record();
}

void MapTutorialManager::Detach() {
    if (_currentTutorialAction) _currentTutorialAction->COMPLETE.Remove(this, &MapTutorialManager::OnScriptComplete);
    _socialServiceConnection->OnConnect.Remove(this, &MapTutorialManager::OnConnect);
}

persistence::SaveRecord MapTutorialManager::GetSaveDTO() {
    TutorialSaveDTO record;
    for (const TutorialIDS id : CompletedTutorials) record.CompletedTutorials.push_back(static_cast<int>(id));
    return record;
}

void MapTutorialManager::ApplySaveDTO(const persistence::SaveRecord& save) {
    const TutorialSaveDTO* record = nullptr;
    try {
        record = save.As<TutorialSaveDTO>();
    } catch (const std::exception&) {
        DebugLogger::LogError("Cannot deserialize map tutorials, skipping...", LogTags::Save, LogColor::Red);
    }
    Reset();
    if (!record) return;
    for (const int id : record->CompletedTutorials) {
        // Told in an earlier run: forced tutorials tell it again.
        const auto told = static_cast<TutorialIDS>(id);
        if (id > static_cast<int>(TutorialIDS::None) && id <= static_cast<int>(TutorialIDS::Team) &&
            std::ranges::find(CompletedTutorials, told) == CompletedTutorials.end())
            CompletedTutorials.push_back(told);
    }
}

}  // namespace hv::tutorials
