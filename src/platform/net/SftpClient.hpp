#pragma once

#include <curl/curl.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/core/Tracked.hpp"
#include "platform/net/Sftp.hpp"

namespace hv::sftp {

/// One transfer as the workers run it: performed on a worker's thread, reported on the main thread.
class Work {
public:
    virtual ~Work() = default;

    /// Runs the whole transfer over the connections kept in `share`. `isApart`: a connection of its own, neither
    /// reused nor kept.
    virtual void Perform(CURLSH* share, bool isApart) = 0;
    /// Ends the transfer at its next step, from any thread; one that has not begun fails at once.
    virtual void Abort() = 0;
    /// Hands the answer to its caller, on the main thread.
    virtual void Report() = 0;
    /// Whether the transfer failed in a way that may leave its connection in the middle of a request.
    virtual bool LeavesConnectionUnsure() const = 0;
    virtual const SftpEndpoint& Endpoint() const = 0;
    /// Whether a poll on a virtual clock waits for its answer while it runs.
    virtual bool IsLoopback() const = 0;

    /// Set by the worker that ran it, before it hands the transfer back.
    bool IsFinished() const { return _isFinished.load(); }
    void MarkFinished() { _isFinished = true; }
    bool IsAwaited() const;

private:
    std::atomic<bool> _isFinished = false;
};

/// The connections to the store that the workers share, kept until the pool is let go.
class Pool {
public:
    Pool();
    /// Closes every kept connection.
    ~Pool();
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    CURLSH* Share() const { return _share; }

private:
    static std::mutex& LockOf(void* pool, curl_lock_data data);
    static void Lock(CURL*, curl_lock_data data, curl_lock_access, void* pool);
    static void Unlock(CURL*, curl_lock_data data, void* pool);

    CURLSH* _share;
    std::array<std::mutex, CURL_LOCK_DATA_LAST + 1> _locks;
};

/// Runs the transfers on workers of their own, never on the frame's thread, over at most `Sftp::MostConnections`
/// connections kept for one server; what is called beyond them waits for a worker. Every answer is handed back in
/// the frame's HTTP phase.
class Client : public Tracked {
public:
    Client();
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    void Start(std::shared_ptr<Work> transfer);
    void Poll();
    /// Ends every kept connection once no transfer runs.
    void Disconnect();

    /// Started and not yet reported, on the main thread.
    std::vector<std::shared_ptr<Work>> transfers;

private:
    void Serve();
    /// Lets the kept connections go, under the lock; the caller closes them by dropping what this returns, outside.
    std::shared_ptr<Pool> Renew();
    void WaitForLoopback();
    static bool SameEndpoint(const SftpEndpoint& a, const SftpEndpoint& b);

    std::mutex _mutex;
    /// A transfer waits, the run ends, or the kept connections are to go.
    std::condition_variable _wake;
    /// A transfer finished.
    std::condition_variable _answered;
    std::deque<std::shared_ptr<Work>> _queue;
    std::vector<std::shared_ptr<Work>> _finished;
    std::shared_ptr<Pool> _pool;
    /// What the kept connections were made with.
    std::optional<SftpEndpoint> _endpoint;
    size_t _active = 0;
    bool _isStopping = false;
    /// The kept connections are to go once no transfer runs.
    bool _isRenewDue = false;
    /// A transfer failed in a way that may have left its connection in the middle of a request.
    bool _isUnsure = false;
    std::vector<std::thread> _workers;
};

}  // namespace hv::sftp
