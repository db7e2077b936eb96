#pragma once

#include "contracts/level/LevelResult.hpp"
#include "contracts/ui/WindowId.hpp"
#include "framework/events/OneListener.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::level {

/// Hosts the board of one level inside the game.
class IZirur2Manager : public virtual Injectable {
public:
    OneListener<> OnLevelStart;
    OneListener<> OnLevelRestart;
    /// Not raised in Hill Climb.
    OneListener<> OnLevelFinish;

    /// Starts the selected level, closing that window on the way; UNDEFINED closes none.
    virtual void Start(ui::WindowId windowToClose) = 0;
    /// End the level being played as a real win or loss does; a cheat's win counts three stars.
    virtual void WinLevel(bool isCheat) = 0;
    virtual void LoseLevel(LevelEndResult result, bool isNoPossibleMoves, bool isCheat) = 0;
};

}  // namespace hv::level
