#pragma once

#include <cstdint>
#include <string>

#include "contracts/persistence/save/ISavableManager.hpp"
#include "contracts/persistence/wire/WireBase.hpp"
#include "framework/events/OneListener.hpp"

namespace hv::persistence {

/// Who the player is towards the game server. The setters do not raise OnChange: call RaiseOnChange after them.
class IIdentityManager : public virtual ISavableManager {
public:
    /// The device's own id.
    virtual std::string PlayerId() const = 0;
    /// Assigned by the server; NoDeviceId until then.
    virtual int64_t DeviceId() const = 0;
    virtual void SetDeviceId(int64_t deviceId) = 0;
    /// The two ids, with which every request begins.
    RequestDTOBase RequestIds() const { return {PlayerId(), DeviceId()}; }
    void RaiseOnChange() { OnChange.Invoke(); }

    /// The account that was chosen when two progresses met.
    std::string ChosenAccount;
    bool IsPlayerBroad = false;
    /// Raised with a newly assigned device id, before it is stored.
    OneListener<int64_t> ServerIDChange;
};

}  // namespace hv::persistence
