#pragma once

#include "contracts/ui/WindowId.hpp"
#include "framework/events/OneListener.hpp"
#include "framework/injection/Inject.hpp"
#include "framework/tasks/Task.hpp"

namespace hv::game {

/// In the order in which the flow runs.
enum class LevelEditorFlowStates { Initialize, Initialized, Idle, Dispose, Disposed };

/// Sets the level editor up whenever the game comes to it, and takes it down again.
class ILevelEditorStateFlowManager : public virtual Injectable {
public:
    virtual LevelEditorFlowStates State() const = 0;
    virtual void Load() = 0;
    virtual void UnLoad() = 0;
    /// Behind the loading screen, takes the game to the level editor with the board's level selected, closing that
    /// window on the way; UNDEFINED closes none.
    virtual TaskPtr StartLevelEditorTask(ui::WindowId windowToClose) = 0;

    OneListener<LevelEditorFlowStates> OnStateChangedEvent;
};

}  // namespace hv::game
