#include "platform/net/SftpClient.hpp"

#include <algorithm>
#include <chrono>

#include "platform/core/BackgroundWork.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/Frame.hpp"
#include "platform/core/Time.hpp"

namespace hv::sftp {
namespace {

/// Real time after which a silent loopback server counts as stalled on a virtual clock.
constexpr std::chrono::seconds LongestWait{30};

}  // namespace

bool Work::IsAwaited() const { return !IsFinished() && IsLoopback() && Clock::IsVirtual(); }

Pool::Pool() : _share(curl_share_init()) {
    curl_share_setopt(_share, CURLSHOPT_LOCKFUNC, &Pool::Lock);
    curl_share_setopt(_share, CURLSHOPT_UNLOCKFUNC, &Pool::Unlock);
    curl_share_setopt(_share, CURLSHOPT_USERDATA, this);
    curl_share_setopt(_share, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
}

Pool::~Pool() { curl_share_cleanup(_share); }

std::mutex& Pool::LockOf(void* pool, curl_lock_data data) {
    auto& locks = static_cast<Pool*>(pool)->_locks;
    return locks[std::min(static_cast<size_t>(data), locks.size() - 1)];
}

void Pool::Lock(CURL*, curl_lock_data data, curl_lock_access, void* pool) { LockOf(pool, data).lock(); }

void Pool::Unlock(CURL*, curl_lock_data data, void* pool) { LockOf(pool, data).unlock(); }

Client::Client() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _pool = std::make_shared<Pool>();
    Frame::Subscribe(FramePhase::Http, {this, &Client::Poll});
    // The store's transfers load in the background, at the game's priority for it.
    for (size_t i = 0; i < Sftp::MostConnections; ++i) {
        _workers.emplace_back([this] {
            BackgroundWork::Join();
            Serve();
            BackgroundWork::Leave();
        });
    }
}

Client::~Client() {
    {
        const std::lock_guard lock(_mutex);
        _isStopping = true;
        for (const auto& transfer : transfers) transfer->Abort();
    }
    _wake.notify_all();
    for (std::thread& worker : _workers) worker.join();
    _pool.reset();
    curl_global_cleanup();
}

void Client::Start(std::shared_ptr<Work> transfer) {
    transfers.push_back(transfer);
    {
        const std::lock_guard lock(_mutex);
        _queue.push_back(std::move(transfer));
    }
    _wake.notify_one();
}

void Client::Poll() {
    if (transfers.empty()) return;
    WaitForLoopback();
    std::vector<std::shared_ptr<Work>> ended;
    {
        const std::lock_guard lock(_mutex);
        ended.swap(_finished);
    }
    // One that finished after the hand-over is reported at the next poll.
    std::erase_if(transfers, [&](const auto& transfer) { return std::ranges::find(ended, transfer) != ended.end(); });
    for (const auto& transfer : ended) Console::Guard([&] { transfer->Report(); });
}

void Client::Disconnect() {
    {
        const std::lock_guard lock(_mutex);
        _isRenewDue = true;
    }
    _wake.notify_all();
}

void Client::Serve() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _isStopping || !_queue.empty() || (_isRenewDue && _active == 0); });
        if (_isStopping) return;
        std::shared_ptr<Pool> old;
        if (_active == 0 && (_isUnsure || _isRenewDue)) old = Renew();
        if (_queue.empty()) {
            lock.unlock();
            old.reset();
            lock.lock();
            continue;
        }
        std::shared_ptr<Work> transfer = std::move(_queue.front());
        _queue.pop_front();
        // Kept connections were checked against the settings they were made with, so other settings make new ones:
        // once no transfer runs on the kept ones, they go.
        const bool isOtherServer = _endpoint && !SameEndpoint(*_endpoint, transfer->Endpoint());
        if (isOtherServer && _active == 0 && !old) old = Renew();
        if (!_endpoint) _endpoint = transfer->Endpoint();
        const bool isApart = _isUnsure || !SameEndpoint(*_endpoint, transfer->Endpoint());
        std::shared_ptr<Pool> pool = _pool;
        ++_active;
        lock.unlock();
        old.reset();
        transfer->Perform(pool->Share(), isApart);
        pool.reset();
        lock.lock();
        --_active;
        // A connection left in the middle of a request is never used again: until every transfer on the kept
        // connections has ended, new ones connect apart, and then the kept connections are all let go.
        if (transfer->LeavesConnectionUnsure()) _isUnsure = true;
        transfer->MarkFinished();
        _finished.push_back(std::move(transfer));
        _answered.notify_all();
        if (_active == 0 && (_isUnsure || _isRenewDue)) _wake.notify_one();
    }
}

std::shared_ptr<Pool> Client::Renew() {
    _isUnsure = false;
    _isRenewDue = false;
    _endpoint.reset();
    return std::exchange(_pool, std::make_shared<Pool>());
}

void Client::WaitForLoopback() {
    const auto isAwaited = [this] {
        return std::ranges::any_of(transfers, [](const auto& transfer) { return transfer->IsAwaited(); });
    };
    if (!isAwaited()) return;
    std::unique_lock lock(_mutex);
    _answered.wait_until(lock, std::chrono::steady_clock::now() + LongestWait, [&] { return !isAwaited(); });
}

bool Client::SameEndpoint(const SftpEndpoint& a, const SftpEndpoint& b) {
    return a.host == b.host && a.port == b.port && a.user == b.user && a.privateKeyFile == b.privateKeyFile &&
           a.knownHostsFile == b.knownHostsFile;
}

}  // namespace hv::sftp
