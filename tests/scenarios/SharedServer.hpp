#pragma once

#include <string>

#include "platform/storage/Folders.hpp"
#include "standins/StandInServers.hpp"
#include "tools/drive/Driver.hpp"

namespace hv::drive {

/// One server for several players, as halvane-server runs it, and a profile folder per player.
class SharedServer {
public:
    SharedServer() : _servers({.folder = _folder.Path() / "server", .workers = 2}) {}

    /// The options of a run for the player of that name: its own profile and device, this server, and its outbox.
    DriverOptions Player(const std::string& name) const {
        return {
            .profile = _folder.Path() / name,
            .settings = {"server=" + _servers.Url(), "server.outbox=" + (_folder.Path() / "server" / "outbox").string(),
                         // Two runs of one seed would make the same device.
                         "device-id=" + name + "-device"}};
    }

    /// The servers' address, for a test that talks to a stand-in directly.
    std::string Url() const { return _servers.Url(); }

private:
    /// Before the servers, which keep their state in it until they have stopped.
    const ScratchFolder _folder;
    standins::StandInServers _servers;
};

}  // namespace hv::drive
