/*
 * Sends requests through one libcurl multi handle per run and reports their ends in the frame's
 * HTTP phase. Send records the request, attaches the secret and starts a Transfer, which the
 * Client then holds. Poll moves the transfers on, waits for loopback answers, settles the list,
 * takes out the ended ones and has them report. The count of requests set aside is atomic because
 * server threads raise it.
 */
#include "platform/net/Http.hpp"

#include <algorithm>
#include <atomic>
#include <functional>
#include <vector>

#include "platform/core/Console.hpp"
#include "platform/core/Frame.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/core/Time.hpp"
#include "platform/net/CallLog.hpp"
#include "platform/net/ServerSecret.hpp"
#include "platform/net/Transfer.hpp"

namespace hv {
namespace {

/// Real time after which a silent loopback server counts as stalled, although nobody said it would be.
constexpr std::chrono::seconds LongestWait{20};
// Bounds each sleep of the wait, since a server thread that raises requestsSetAside does not wake
// curl_multi_poll: the loop looks at the count again after one step at the latest.
constexpr int WaitStepMilliseconds = 50;

/// Counted by the server's threads, which may outlive a run, so it is never reset: a run counts from where it began.
std::atomic<int64_t> requestsSetAside = 0;

class Client : public Tracked {
public:
    Client() { Frame::Subscribe(FramePhase::Http, {this, &Client::Poll}); }
    ~Client() {
        for (const auto& transfer : transfers) transfer->Abort();
        if (_multi) curl_multi_cleanup(_multi);
    }

    void Start(std::shared_ptr<Transfer> transfer) {
        if (!_multi) _multi = curl_multi_init();
        transfer->Start(_multi);
        transfers.push_back(std::move(transfer));
        Work();  // The request leaves now, so that a long frame does not use up its time.
    }

    void Poll() {
        if (transfers.empty()) return;
        Work();
        WaitForLoopback();
        for (const auto& transfer : transfers) transfer->Settle();

        // Ended transfers leave the list before any handler runs: a handler may call Send, which
        // appends to `transfers` and would invalidate a loop over it.
        std::vector<std::shared_ptr<Transfer>> ended;
        std::ranges::copy_if(transfers, std::back_inserter(ended), &Transfer::IsDone);
        std::erase_if(transfers, [](const auto& transfer) { return transfer->IsDone(); });
        for (const auto& transfer : ended) Console::Guard([&] { transfer->Report(); });
    }

    void WaitForLoopback() {
        const auto start = std::chrono::steady_clock::now();
        const auto deadline = start + LongestWait;
        // Waits for awaited transfers and for set-aside notes: with setAsideBefore at 7 and two
        // stalled requests, the counter must reach 9.
        const auto holdsUpTime = [this] {
            return std::ranges::any_of(transfers, &Transfer::HoldsUpTime) ||
                   requestsSetAside.load() - setAsideBefore < stalledRequests;
        };
        while (holdsUpTime()) {
            if (std::chrono::steady_clock::now() > deadline) {
                for (const auto& transfer : transfers) transfer->StopAwaiting();
                // Levels the expected count with the notes that came, so that missing ones stop
                // holding up time: of 3 expected and 1 noted, 1 stays expected.
                stalledRequests = requestsSetAside.load() - setAsideBefore;
            }
            if (_multi) curl_multi_poll(_multi, nullptr, 0, WaitStepMilliseconds, nullptr);
            Work();
        }
        secondsAwaited += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    std::vector<std::shared_ptr<Transfer>> transfers;
    bool isReachable = true;
    bool expectsStall = false;
    bool isSetAsideNoted = false;
    double secondsAwaited = 0;
    /// Loopback requests that went out on a virtual clock while a stall was expected.
    int64_t stalledRequests = 0;
    const int64_t setAsideBefore = requestsSetAside.load();

private:
    void Work() {
        if (!_multi) return;
        int count = 0;
        curl_multi_perform(_multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) Transfer::Note(*message);
    }

    CURLM* _multi = nullptr;
};

PerRun<Client> client;

}  // namespace

std::shared_ptr<HttpCall> Http::Send(HttpRequest request, Handler onDone) {
    CallLog::Record(CallKind::Request, EnumName(request.method) + " " + request.url);
    ServerSecret::Attach(request);
    // Read here because the request is moved into the Transfer below.
    const bool isVirtualLoopback = Clock::IsVirtual() && IsLoopbackUrl(request.url);
    const bool isAwaited = isVirtualLoopback && !client->expectsStall;
    const auto transfer = std::make_shared<Transfer>(std::move(request), std::move(onDone), isAwaited);
    client->Start(transfer);
    // Start has already run libcurl once, so the request may have left by now; one that has not is
    // kept out of the count.
    if (isVirtualLoopback && client->expectsStall && client->isSetAsideNoted && transfer->HasLeft())
        ++client->stalledRequests;
    return transfer;
}

size_t Http::PendingCount() {
    return static_cast<size_t>(std::ranges::count_if(client->transfers, std::not_fn(&Transfer::IsProbe)));
}
double Http::SecondsAwaited() { return client->secondsAwaited; }
bool Http::IsReachable() { return client->isReachable; }
void Http::SetReachable(bool reachable) { client->isReachable = reachable; }

void Http::NoteSetAside() { ++requestsSetAside; }

void Http::ExpectStall(bool expected, bool isSetAsideNoted) {
    // The wait comes before the flags change, so requests already out are waited for under the old
    // setting; their handlers still run in a later Poll.
    client->WaitForLoopback();
    client->expectsStall = expected;
    client->isSetAsideNoted = expected && isSetAsideNoted;
}

}  // namespace hv
