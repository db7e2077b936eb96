#include "platform/net/Http.hpp"

#include <algorithm>
#include <vector>

#include "platform/core/Console.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/core/Time.hpp"
#include "platform/device/CallLog.hpp"
#include "platform/net/Transfer.hpp"
#include "platform/scene/Frame.hpp"

namespace hv {
namespace {

/// Real time after which a silent loopback server counts as stalled, although nobody said it would be.
constexpr std::chrono::seconds LongestWait{20};
constexpr int WaitStepMilliseconds = 50;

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

        std::vector<std::shared_ptr<Transfer>> ended;
        std::ranges::copy_if(transfers, std::back_inserter(ended), &Transfer::IsDone);
        std::erase_if(transfers, [](const auto& transfer) { return transfer->IsDone(); });
        for (const auto& transfer : ended) Console::Guard([&] { transfer->Report(); });
    }

    void WaitForLoopback() {
        const auto start = std::chrono::steady_clock::now();
        const auto deadline = start + LongestWait;
        while (std::ranges::any_of(transfers, &Transfer::HoldsUpTime)) {
            if (std::chrono::steady_clock::now() > deadline) {
                for (const auto& transfer : transfers) transfer->StopAwaiting();
            }
            curl_multi_poll(_multi, nullptr, 0, WaitStepMilliseconds, nullptr);
            Work();
        }
        secondsAwaited += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    std::vector<std::shared_ptr<Transfer>> transfers;
    bool isReachable = true;
    bool expectsStall = false;
    double secondsAwaited = 0;

private:
    void Work() {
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
    const bool isAwaited = Clock::IsVirtual() && !client->expectsStall && IsLoopbackUrl(request.url);
    const auto transfer = std::make_shared<Transfer>(std::move(request), std::move(onDone), isAwaited);
    client->Start(transfer);
    return transfer;
}

size_t Http::PendingCount() { return client->transfers.size(); }
double Http::SecondsAwaited() { return client->secondsAwaited; }
bool Http::IsReachable() { return client->isReachable; }
void Http::SetReachable(bool reachable) { client->isReachable = reachable; }

void Http::ExpectStall(bool expected) {
    client->WaitForLoopback();
    client->expectsStall = expected;
}

}  // namespace hv
