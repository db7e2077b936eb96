/*
 * Sends the game's HTTP requests and repeats those that met a network error once the connection is
 * back. Both forms of SendRequest go through Send; OnDone turns the response into result data,
 * keeps a repeatable failure and calls back. Once a second OnSecondTick looks for the change from
 * offline to online, and Replay then queues the progress upload and empties the list of failures,
 * but not before the map is at rest.
 */
#include "persistence/network/NetworkManager.hpp"

#include "contracts/game/IGameStateManager.hpp"
#include "contracts/game/IInitialFlowManager.hpp"
#include "contracts/game/IMainStateFlowManager.hpp"
#include "contracts/requests/ProgressRequestTasks.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/tasks/ITimer.hpp"
#include "framework/tasks/TaskCompositions.hpp"
#include "platform/net/Http.hpp"

namespace hv::persistence {

namespace {

// A name that matches none of the three is sent as GET, without an error.
HttpMethod MethodOf(std::string_view name) {
    if (name == RequestTypes::POST) return HttpMethod::POST;
    if (name == RequestTypes::PUT) return HttpMethod::PUT;
    if (name == RequestTypes::DELETE) return HttpMethod::DELETE;
    return HttpMethod::GET;
}

}  // namespace

void NetworkManager::Initialize() {
    Manager::Initialize();
    _connectionChecker.OnConnectionStateChanged.Add(
        &_running, [this](bool isConnected) { ON_CHANGE_CONNECTION_STATE.Invoke(isConnected); });
    _timer->ONE_SECOND_TICK.Add(&_running, [this] {
        OnSecondTick();
        _connectionChecker.OnSecondTick();
    });
}

void NetworkManager::Dispose() {
    // Renewing comes first: it cuts off the tick and the requests still out, so none of them can
    // add to the list after it is cleared.
    _running.Renew();
    _failedRequests.clear();
    Manager::Dispose();
}

// The last probe can be several seconds old, so the device's own state is asked as well.
bool NetworkManager::IsInternetAvailable() const { return _connectionChecker.HasConnect() && Http::IsReachable(); }

void NetworkManager::SendRequest(const std::string& url, const HttpHeaders& headers, std::string_view method,
                                 std::string json, DoneCallback onDoneCallback, bool repeatOnFail,
                                 bool isProgressRequest) {
    HttpRequest http{url, MethodOf(method), headers, std::move(json), ConnectionTimeoutInMiles, RequestTimeoutInMiles};
    // A progress request that is not repeatable counts as an ordinary one, so its failure does not
    // bring about an upload in Replay.
    Send({std::move(http), std::move(onDoneCallback), repeatOnFail}, repeatOnFail && isProgressRequest);
}

void NetworkManager::SendRequest(const std::string& url, DoneCallback onDoneCallback, bool repeatOnFail) {
    Send({{.url = url}, std::move(onDoneCallback), repeatOnFail}, /*isProgressRequest=*/false);
}

void NetworkManager::Send(const Request& request, bool isProgressRequest) {
    const auto onDone = [this, request, isProgressRequest](const HttpResponse& response) {
        OnDone(request, isProgressRequest, response);
    };
    Http::Send(request.http, {&_running, onDone});
}

void NetworkManager::OnDone(const Request& request, bool isProgressRequest, const HttpResponse& response) {
    const std::optional<ExtendedResponseData> result = ExtendedResponseData::Of(response);
    if (!result) return;
    // The caller hears of the network error even when the request is kept, so its callback can run
    // again with the answer to the replay.
    if (response.IsNetworkError()) {
        _isProgressRequestFailed |= isProgressRequest;
        if (request.isRepeatable) _failedRequests.push_back(request);
    }
    request.onDone(*result);
}

void NetworkManager::OnSecondTick() {
    if (IsInternetAvailable() && _isInternetWasInactive) {
        // Leaving before the flag is refreshed keeps it true: back online in mid-level at second
        // 10 and at rest at second 25, the replay runs at 25.
        if (!IsMapAtRest()) return;  // The reconnection stays pending.
        Replay();
    }
    _isInternetWasInactive = !IsInternetAvailable();
}

bool NetworkManager::IsMapAtRest() const {
    return _gameStateManager->IsCurrent(game::GameState::Main) &&
           _mainStateFlowManager->State() == game::MainFlowStates::Idle &&
           _initialFlowManager->IsCompletedInitialFlowLevels() && _playerManager->DeviceId() != NoDeviceId;
}

void NetworkManager::Replay() {
    if (std::exchange(_isProgressRequestFailed, false)) {
        TaskSequenceBuilder uploads;
        uploads.Add(std::make_shared<ProgressSendAllRequestTask>(*_injector));
        uploads.Add(std::make_shared<ReportServerDictionaryRequestTask>(*_injector));
        _manageableTaskScheduler->QueueTask(uploads.Build());
    }
    // The exchange empties the list before the loop, so a request that fails again joins the new
    // list and not the one being walked.
    for (const Request& request : std::exchange(_failedRequests, {})) Send(request, /*isProgressRequest=*/false);
}

}  // namespace hv::persistence
