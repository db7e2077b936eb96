#include "persistence/network/ConnectionChecker.hpp"

#include "contracts/persistence/network/ServerConstants.hpp"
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
    if (response.IsSuccess() == _hasConnect) return;
    _hasConnect = response.IsSuccess();
    OnConnectionStateChanged.Invoke(_hasConnect);
}

}  // namespace hv::persistence
