#pragma once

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
};

}  // namespace hv::level
