#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "contracts/persistence/config/RewardItem.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"
#include "contracts/shell/Initialization.hpp"
#include "contracts/ui/WindowId.hpp"
#include "framework/events/OneListener.hpp"

namespace hv::backoffice {
class Account;
}

namespace hv::services {

/// The game's side of the account service.
class ICorvellaIDManager : public virtual persistence::ISavableManager,
                           public virtual game::IEarlyInitializeManager,
                           public virtual game::IInitializeManager {
public:
    virtual int64_t CorvellaID() const = 0;
    virtual int64_t InternalUserId() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual bool OverlayIsOpen() const = 0;
    virtual std::vector<persistence::RewardItem> ConnectReward() const = 0;
    virtual bool NeedGiveReward() const = 0;
    virtual void TryGiveFirstConnectReward() = 0;
    /// Whether the invitation to connect may be shown now; ShowWindow counts one showing.
    virtual bool NeedShowWindow() const = 0;
    virtual void ShowWindow() = 0;
    virtual bool NeedProcessCorvellaAccount() const = 0;
    virtual void ProccessCorvellaIDAccount() = 0;
    /// Opens the service's overlay, recording where the login started; offline it does nothing.
    virtual void ShowOverlay(ui::WindowId /*location*/) {}

    /// An account has signed in.
    OneListener<> OnLoggedIn;
    /// A signed-in account was left.
    OneListener<> OnLoggedOut;
    /// The overlay closed without a registered account.
    OneListener<> OnFailToConnect;
    /// The overlay could not open, or lost its connection; OnFailToConnect follows.
    OneListener<> OverlayFailed;
    /// After each processing of the account that the overlay left.
    OneListener<> OverlayClosed;
    /// At the start of each processing of an account.
    OneListener<const std::shared_ptr<backoffice::Account>&> UserDataReceivedEvent;
};

}  // namespace hv::services
