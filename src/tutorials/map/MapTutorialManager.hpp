#pragma once

#include <vector>

#include "contracts/tutorials/IMapTutorialManager.hpp"
#include "framework/actions/ActionBase.hpp"
#include "platform/records/Fields.hpp"

namespace hv {
class ActionManager;
}
namespace hv::clans {
class IClanManager;
}
namespace hv::persistence {
class ILocalDataManager;
}
namespace hv::rewards {
class IPostcardManager;
class IStarChestManager;
}  // namespace hv::rewards
namespace hv::services {
class IPlayerManager;
class ISocialServiceConnection;
}  // namespace hv::services
namespace hv::system {
class IFadeManager;
}
namespace hv::ui {
class IWindowsManager;
class TutorialCameraComponent;
class UILinkStorageManager;
}  // namespace hv::ui

namespace hv::tutorials {

class ITutorialCleanupManager;

/// What is kept of the map's lessons: those told, by number.
struct TutorialSaveDTO {
    std::vector<int> CompletedTutorials;
};
HV_RECORD(TutorialSaveDTO, (), (CompletedTutorials))

/// Tells the map's lessons when they fall due, one at a time, and remembers them.
class MapTutorialManager final : public IMapTutorialManager, public Tracked {
public:
    void CompleteTutorial(TutorialIDS tutorialId) override;
    TutorialIDS GetCurrentTutorial() const override;
    void StartTutorial(TutorialIDS tutorialId) override;
    void StopTutorial(TutorialIDS tutorialId) override;

    void Reset() override {
        CompletedTutorials.clear();
        _completedThisRun.clear();
    }
    persistence::SaveRecord GetSaveDTO() override;
    void ApplySaveDTO(const persistence::SaveRecord& save) override;

    /// The script being told, while one is.
    const ActionPtr& RunningScript() const { return _currentTutorialAction; }

    std::vector<TutorialIDS> CompletedTutorials;

private:
    /// While tutorials are forced, what was told earlier counts for nothing: only this run's lessons are complete.
    std::vector<TutorialIDS> _completedThisRun;

    bool IsComplete(TutorialIDS id) const;
    void Record();
    /// Back and the camera as they were before the lesson.
    void Release();
    void OnScriptComplete(bool isSuccess);
    void OnConnect();
    void Detach();

    Inject<services::ISocialServiceConnection> _socialServiceConnection{this};
    Inject<ui::TutorialCameraComponent> _tutorialCameraComponent{this};
    Inject<persistence::ILocalDataManager> _localDataManager{this};
    Inject<rewards::IStarChestManager> _starChestManager{this};
    Inject<rewards::IPostcardManager> _postcardManager{this};
    Inject<ui::UILinkStorageManager> _uiLinkStorageManager{this};
    Inject<ui::IWindowsManager> _windowsManager{this};
    Inject<services::IPlayerManager> _playerManager{this};
    Inject<ActionManager> _actionManager{this};
    Inject<ITutorialCleanupManager> _tutorialCleanupManager{this};
    Inject<system::IFadeManager> _fadeManager{this};
    Inject<clans::IClanManager> _clanManager{this};

    ActionPtr _currentTutorialAction;
    TutorialIDS _currentTutorialId = TutorialIDS::None;
    /// Set once the running script's end has been told, by itself or by a social connection.
    bool _isRecorded = false;
};

/// The script of one map lesson, or null for None.
ActionPtr CreateMapTutorial(TutorialIDS id);

}  // namespace hv::tutorials
