#include "persistence/network/ConnectionChecker.hpp"

#include "contracts/persistence/network/ServerConstants.hpp"
#include "contracts/persistence/wire/UserRecords.hpp"
#include "contracts/requests/AbstractServerRequestTask.hpp"
#include "platform/core/Time.hpp"
#include "platform/net/Http.hpp"

namespace hv::persistence {

ConnectionChecker::ConnectionChecker() : _hasConnect(Http::IsReachable()) {}

void ConnectionChecker::OnSecondTick() {
    const DateTime now = Clock::SteadyUtcNow();
    if (_isProbing || now < _nextCheckTime) return;
    _nextCheckTime = now + CHECK_TIMEOUT_SEC;
    _isProbing = true;
    Http::Send({.url = ServerConstants::TIME, .timeout = CHECK_TIMEOUT_SEC, .isProbe = true},
               {this, &ConnectionChecker::OnProbed});
}

void ConnectionChecker::OnProbed(const HttpResponse& response) {
    _isProbing = false;
    // The server is reached when it tells the time: a server that answers with what cannot be read is as far away
    // as one that does not answer, and the return of either is the same return.
    const std::optional<ExtendedResponseData> answer = ExtendedResponseData::Of(response);
    const bool isReached = answer && ReadAnswer<TimeResponse>(*answer).has_value();
    if (isReached == _hasConnect) return;
    _hasConnect = isReached;
    OnConnectionStateChanged.Invoke(_hasConnect);
}

}  // namespace hv::persistence
