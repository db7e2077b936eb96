#pragma once

#include <filesystem>
#include <string>

#include "platform/storage/Folders.hpp"
#include "standins/StandInServers.hpp"
#include "tools/drive/Driver.hpp"

namespace hv::drive {

/// One server for several players, as halvane-server runs it, and a profile folder per player.
class SharedServer {
public:
    /// With `earlier`, the servers go on from a copy of that folder of theirs.
    explicit SharedServer(const std::filesystem::path& earlier = {})
        : _servers({.folder = Prepared(earlier), .workers = 2}) {}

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
    std::filesystem::path Prepared(const std::filesystem::path& earlier) const {
        const std::filesystem::path folder = _folder.Path() / "server";
        if (!earlier.empty()) std::filesystem::copy(earlier, folder, std::filesystem::copy_options::recursive);
        return folder;
    }

    /// Before the servers, which keep their state in it until they have stopped.
    const ScratchFolder _folder;
    standins::StandInServers _servers;
};

}  // namespace hv::drive
