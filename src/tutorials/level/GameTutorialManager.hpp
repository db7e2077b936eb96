#pragma once

#include <vector>

#include "contracts/tutorials/IGameTutorialManager.hpp"
#include "framework/actions/ActionBase.hpp"
#include "platform/records/Fields.hpp"

namespace hv {
class ActionManager;
}
namespace hv::economy {
class IAdsFreeManager;
class IAdsManager;
}  // namespace hv::economy
namespace hv::game {
class IGameStateManager;
}
namespace hv::level {
class IZirur2Bridge;
}
namespace hv::services {
class IPlayerManager;
class IZirur2AnalyticsManager;
}  // namespace hv::services
namespace hv::ui {
class IWindowsManager;
class TutorialCameraComponent;
}  // namespace hv::ui

namespace hv::tutorials {

class ITutorialCleanupManager;

/// What is kept of the level tutorials: the ids told to their end, in the order told.
struct GameTutorialSaveDTO {
    std::vector<int> CompletedTutorials;
};
HV_RECORD(GameTutorialSaveDTO, (), (CompletedTutorials))

/// Runs a level's script while the level is the player's frontier, with back disabled and the banner hidden, and
/// remembers which were told.
class GameTutorialManager final : public IGameTutorialManager, public Tracked {
public:
    /// The testers' switch of the build configuration: every level with a script tells it again on each start, told
    /// before or not, and the map's lessons come again once in the run. Off at the start of a run.
    static bool& IsCheatForceTutorial();

    int CurrentTutorialID() const override;
    void DisableCell(int x, int y) override;
    void DisableAllCells() override;
    void StartTutorial() override;
    bool IsTutorialComplete(int levelIndex) const override;
    void RemoveTutorialFromComplete(int levelIndex) override;

    void Reset() override;
    persistence::SaveRecord GetSaveDTO() override;
    void ApplySaveDTO(const persistence::SaveRecord& save) override;

    /// The script being told, while one is.
    const ActionPtr& RunningScript() const { return _script; }

private:
    void OnComplete(bool isComplete);
    void ShowAdsBanner(bool isShow);

    Inject<ui::TutorialCameraComponent> _tutorialCameraComponent{this};
    Inject<ITutorialCleanupManager> _tutorialCleanupManager{this};
    Inject<services::IZirur2AnalyticsManager> _zirur2AnalyticsManager{this};
    Inject<ui::IWindowsManager> _windowsManager{this};
    Inject<services::IPlayerManager> _playerManager{this};
    Inject<ActionManager> _actionManager{this};
    Inject<level::IZirur2Bridge> _zirur2Bridge{this};
    Inject<economy::IAdsManager> _adsManager{this};
    Inject<economy::IAdsFreeManager> _adsFreeManager{this};
    Inject<game::IGameStateManager> _gameStateManager{this};

    std::vector<int> _completedTutorials;
    /// While tutorials are forced: the scripts told to their end since their level last started.
    std::vector<int> _toldThisStart;
    int _tutorialID = 0;
    ActionPtr _script;
};

}  // namespace hv::tutorials
