#pragma once

#include <filesystem>
#include <string>

#include "platform/storage/Folders.hpp"
#include "standins/composition/StandInServers.hpp"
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
                         "device-id=" + name + "-device",
                         // The servers run in the test's process and read its settings, as halvane-server reads
                         // its own --set: this is the operator's credential there, not one that a game sends.
                         "operator.token=" + std::string(OperatorToken)}};
    }

    /// What the operator's requests carry: tuning the stand-ins, leaving a gift.
    static std::pair<std::string, std::string> OperatorHeader() {
        return {"Authorization", "Bearer " + std::string(OperatorToken)};
    }

    /// The servers' address, for a test that talks to a stand-in directly.
    std::string Url() const { return _servers.Url(); }

private:
    static constexpr std::string_view OperatorToken = "the test's operator";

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
