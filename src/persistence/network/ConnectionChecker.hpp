#pragma once

#include "framework/events/OneListener.hpp"
#include "platform/net/HttpTypes.hpp"

namespace hv::persistence {

/// Finds out whether the game server can be reached by asking it for the time.
class ConnectionChecker final : public Tracked {
public:
    static constexpr std::chrono::seconds CHECK_TIMEOUT_SEC{5};

    ConnectionChecker();

    /// What the last probe found; before the first, whether the device has a network.
    bool HasConnect() const { return _hasConnect; }
    /// Starts a probe if one is due and none is out.
    void OnSecondTick();

    OneListener<bool> OnConnectionStateChanged;

private:
    void OnProbed(const HttpResponse& response);

    DateTime _nextCheckTime;
    bool _isProbing = false;
    bool _hasConnect;
};

}  // namespace hv::persistence
