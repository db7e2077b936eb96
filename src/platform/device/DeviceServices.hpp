#pragma once

#include <memory>

#include "platform/core/Delegate.hpp"

namespace hv {

class IAdvertising;
class IPrompts;
class ISignIn;
class ISocialSdk;
class IStore;

/// The services of the device for this run. The program installs them before the game starts; one that is empty
/// does not exist on this device.
struct DeviceServices {
    static DeviceServices& Current();

    /// For the services themselves: runs `answer` in the next frame's HTTP phase, in the order of posting.
    static void Post(Callback answer);

    std::shared_ptr<IStore> store;
    std::shared_ptr<IAdvertising> advertising;
    std::shared_ptr<ISignIn> signIn;
    std::shared_ptr<IPrompts> prompts;
    std::shared_ptr<ISocialSdk> socialSdk;
};

}  // namespace hv
