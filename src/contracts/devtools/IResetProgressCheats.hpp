#pragma once

#include <functional>
#include <string>

#include "framework/events/OneListener.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::devtools {

/// Lets a tester start over as a new player: the local save and stored settings, the progress on the game server, or
/// both. It changes only the files, the settings and the server; the managers keep what they hold until a restart.
class IResetProgressCheats : public virtual Injectable {
public:
    using Completion = std::function<void(bool success)>;

    /// Deletes the save and clears every stored setting.
    virtual void ResetProgressClient() = 0;
    /// Replaces the player's progress on the server by an empty one, then resets the crown-rush and treasure-chest
    /// levels and the tutorial dictionary there. `onDone` runs once, with the flag of the request that answered
    /// last, or with false when no device id could be had. An empty id stands for this device's.
    virtual void ResetProgressServer(Completion onDone = {}, std::string id = {}) = 0;
    /// The server reset, and once it has finished, the client reset.
    virtual void ResetProgressAll() = 0;

    /// Once for each client reset that deleted the save or found its folder missing.
    OneListener<> OnClientProgressResetEvent;
    /// Once for each request of a server reset that succeeded.
    OneListener<> OnServerProgressResetEvent;
};

}  // namespace hv::devtools
