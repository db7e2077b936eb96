#pragma once

#include "contracts/level/LevelResult.hpp"
#include "contracts/ui/WindowId.hpp"
#include "framework/tasks/Task.hpp"

namespace hv::level {

/// The steps between the map and a level, which reach into every feature. `UNDEFINED` closes no window.
class ILevelTasks : public virtual Injectable {
public:
    // These two hand the level's result to whatever counts it.
    virtual void AddWinLevelAction(bool isCheat) = 0;
    virtual void AddLoseLevelAction(LevelEndResult result, bool isCheat) = 0;

    virtual TaskPtr SetCactusSkin() = 0;
    virtual TaskPtr StartRegularGame(ui::WindowId windowToClose) = 0;
    virtual TaskPtr StartFirstInitialGame(ui::WindowId windowToClose) = 0;
    virtual TaskPtr ReportMapProgressSilently() = 0;
    virtual TaskPtr RestartGame() = 0;
    virtual TaskPtr FinishGame(ui::WindowId windowToClose) = 0;
};

}  // namespace hv::level
