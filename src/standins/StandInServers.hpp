#pragma once

#include <mutex>
#include <string>

#include "standins/Endpoints.hpp"
#include "standins/server/HttpListener.hpp"

namespace hv::standins {

/// Every server that the game talks to, behind one loopback address, with its state in one folder.
class StandInServers {
public:
    struct Options {
        std::filesystem::path folder;
        /// 0 takes a free one.
        int port = 0;
        int workers = 1;
    };

    /// Throws std::runtime_error when the folder or the port cannot be used.
    explicit StandInServers(const Options& options);

    /// Starts the servers inside this process for the rest of the run, with their state in the profile, and points
    /// the game at them. It does nothing when the setting `server` names others. When they cannot start, it says
    /// so and the game is offline.
    static void StartEmbedded();
    /// Null unless they run.
    static StandInServers* Embedded();

    std::string Url() const { return _listener.Url(); }
    /// For the game's thread. On a virtual clock, requests that are already out still get their answers.
    void SetFault(const Fault& fault);
    HttpListener& Listener() { return _listener; }
    /// What the servers keep, for a tool or a test that fills or reads it while no request comes.
    Database& Data() { return _state.database; }

    /// Handles one request in one transaction, from any thread.
    ServerAnswer Answer(const ServerRequest& request);

private:
    std::mutex _mutex;
    ServerState _state;
    const Router _router;
    /// Last, so that its threads have stopped before anything else goes.
    HttpListener _listener;
};

}  // namespace hv::standins
