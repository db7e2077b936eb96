#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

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
    ~StandInServers();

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
    /// The endpoints that they answer, for a test that sends something to each.
    const Router& Routes() const { return _router; }

    /// Handles one request, from any thread: it reads what the request brings, carries it out in a transaction and
    /// writes the answer, which goes once what it changed, and what it read, is on the disk. The requests that read
    /// run side by side, and the writes of those that come while another is written go in one commit, each undone
    /// alone if it fails; a large one, such as a report of thousands of levels, goes in a commit of its own, and no
    /// write before it waits for it. A commit does not wait for the disk, and the next one does not wait for its
    /// sync: only its requests' answers do. When the disk fails to take a commit, its answers are errors.
    ServerAnswer Answer(const ServerRequest& request);

private:
    struct Write;

    /// What the gate of the request's route says of its header, on the listener's thread.
    std::optional<ServerAnswer> Admit(const ServerRequest& header) const;

    ServerAnswer Answering(const ServerRequest& request);
    /// The answer, and in `seen` how far the commits that it holds had come.
    ServerAnswer Answered(const ServerRequest& request, Database::Mark& seen);
    /// Carries out a request that writes, in the next commit, and gives its mark in `seen`.
    Router::Finish Written(const ServerRequest& request, const Router::Action& act, Database::Mark& seen);
    /// The writes of the next commit, taken from those that wait, oldest first; under the mutex.
    std::vector<Write*> TakeNextCommit();
    ServerAnswer Failed(const ServerRequest& request, const std::exception_ptr& failure) const;

    /// Gives the heap back once the workers have rested after requests that may have left it large.
    void TrimWhenRested();

    /// The requests being answered, and whether the heap has not been trimmed since one that may have left it large.
    std::atomic<int> _answering = 0;
    std::atomic<bool> _isUntrimmed = false;
    std::atomic<bool> _isClosing = false;
    std::mutex _trimMutex;
    std::condition_variable _untrimmed;
    std::mutex _mutex;
    /// The writes that wait for the next commit, and whether one is under way.
    std::vector<Write*> _writes;
    bool _isCommitting = false;
    ServerState _state;
    const Router _router;
    /// Last, so that its threads have stopped before anything else goes.
    HttpListener _listener;
    std::thread _trimmer;
};

}  // namespace hv::standins
