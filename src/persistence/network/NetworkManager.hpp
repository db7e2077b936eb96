/*
 * Declares the manager behind INetworkManager: callers hand in a request and a callback, and the
 * private steps send it, sort the response and replay failures after a reconnection. What these
 * steps share is the list of failed requests and two flags, changed by responses and by the
 * one-second tick.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "contracts/persistence/network/INetworkManager.hpp"
#include "framework/context/Manager.hpp"
#include "persistence/network/ConnectionChecker.hpp"

namespace hv {
class IInjector;
class IManageableTaskScheduler;
class ITimer;
}  // namespace hv

namespace hv::game {
class IGameStateManager;
class IInitialFlowManager;
class IMainStateFlowManager;
}  // namespace hv::game

namespace hv::services {
class IPlayerManager;
}  // namespace hv::services

namespace hv::persistence {

class NetworkManager final : public Manager, public INetworkManager {
public:
    // Both limits apply to the long form of SendRequest; the short one leaves HttpRequest its own
    // defaults. The unit is the millisecond, so 5000 is five seconds.
    static constexpr std::chrono::milliseconds RequestTimeoutInMiles{5000};
    static constexpr std::chrono::milliseconds ConnectionTimeoutInMiles{5000};

    void Initialize() override;
    void Dispose() override;

    bool IsInternetAvailable() const override;
    void SendRequest(const std::string& url, const HttpHeaders& headers, std::string_view method, std::string json,
                     DoneCallback onDoneCallback, bool repeatOnFail = false, bool isProgressRequest = false) override;
    void SendRequest(const std::string& url, DoneCallback onDoneCallback, bool repeatOnFail = false) override;

private:
    // Holds all that a repeat needs, callback included, so a failed request can be sent again
    // without its caller.
    struct Request {
        HttpRequest http;
        DoneCallback onDone;
        bool isRepeatable = false;
    };

    void Send(const Request& request, bool isProgressRequest);
    void OnDone(const Request& request, bool isProgressRequest, const HttpResponse& response);
    void OnSecondTick();
    bool IsMapAtRest() const;
    void Replay();

    Inject<ITimer> _timer{this};
    Inject<IInjector> _injector{this};
    Inject<services::IPlayerManager> _playerManager{this};
    Inject<game::IGameStateManager> _gameStateManager{this};
    Inject<game::IMainStateFlowManager> _mainStateFlowManager{this};
    Inject<game::IInitialFlowManager> _initialFlowManager{this};
    Inject<IManageableTaskScheduler> _manageableTaskScheduler{this};

    ConnectionChecker _connectionChecker;
    /// Owns the subscriptions and the requests that are out.
    Lifeline _running;
    std::vector<Request> _failedRequests;
    // True when the last tick found no internet, and for as long as a replay waits for the map to
    // come to rest.
    bool _isInternetWasInactive = false;
    // Set when a request that is both repeatable and about progress meets a network error; Replay
    // clears it.
    bool _isProgressRequestFailed = false;
};

}  // namespace hv::persistence
