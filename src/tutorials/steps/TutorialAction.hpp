#pragma once

#include <deque>
#include <string>
#include <vector>

#include "framework/actions/ActionBase.hpp"

namespace hv {
class IInjector;
}
namespace hv::game {
class IHVLocalizationManager;
}
namespace hv::ui {
class IWindowsManager;
class UILinkStorageManager;
}  // namespace hv::ui

namespace hv::tutorials {

class IGameTutorialManager;
class ITutorialCleanupManager;

/// One step of a tutorial, or a whole script of them. A script adds its steps in `Do` and completes itself, so that
/// they run one after another; a step either finishes inside `Do` or completes itself when what it waits for comes.
class TutorialAction : public ActionBase {
public:
    /// The board area that the board steps address.
    static constexpr int Rows = 9;
    static constexpr int Columns = 9;
    /// In seconds: the fade-in of a tutorial's arrow, pop-up or hand.
    static constexpr float TutorialElementsFadeInTime = 0.4f;
    /// In seconds of game time: the pause between two looks of a step that waits for the board or the windows.
    static constexpr double TutorialRepeatActionDelay = 0.1;
    /// In seconds of game time: how long the level ability takes to bring its power-up.
    static constexpr double TutorialLevelAbilitySpawnTIme = 1.5;

    /// The class's own name, for the log.
    virtual std::string ToString() const;

    /// Runs after this one and the children added before it. Anything but a tutorial step is logged, and still runs.
    void AddAction(const ActionPtr& child);
    /// Starts it at once beside this one; it is disposed with this one.
    void AddNewQueue(const ActionPtr& child);

    /// Stops the children that have started and not finished, and those started beside it.
    void Dispose() override;

    /// Set once the step has been injected, which happens when it starts.
    bool IsStarted() const { return static_cast<bool>(_inject); }
    /// The children added through AddAction, in order.
    const std::deque<ActionPtr>& Steps() const { return _actions; }

protected:
    Inject<ITutorialCleanupManager> _tutorialCleanupManager{this};
    Inject<game::IHVLocalizationManager> _hvLocalizationManager{this};
    Inject<ui::UILinkStorageManager> _uiLinkStorageManager{this};
    Inject<IGameTutorialManager> _gameTutorialManager{this};
    Inject<ui::IWindowsManager> _windowsManager{this};
    Inject<IInjector> _inject{this};

private:
    std::deque<ActionPtr> _actions;
    std::vector<ActionPtr> _newActions;
};

}  // namespace hv::tutorials
