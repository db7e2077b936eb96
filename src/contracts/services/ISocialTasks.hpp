#pragma once

#include "contracts/ui/WindowId.hpp"
#include "framework/injection/Inject.hpp"
#include "framework/tasks/Task.hpp"

namespace hv::services {

/// The steps of the social connection that reach into the game's states, loading screen and windows.
class ISocialTasks : public virtual Injectable {
public:
    /// Behind the loading screen: attaches the player's social ids on the game server, settles an account that
    /// already holds them and grants the first-connect reward, then shows the rewards on the map.
    virtual TaskPtr AttachSocial(ui::WindowId connectLocation) = 0;
    /// The whole progress, then the server dictionary.
    virtual TaskPtr UploadProgress() = 0;
};

}  // namespace hv::services
