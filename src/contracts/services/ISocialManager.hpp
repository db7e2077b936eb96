#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "contracts/persistence/save/ISavableManager.hpp"
#include "contracts/shell/Initialization.hpp"
#include "contracts/ui/WindowId.hpp"
#include "framework/events/OneListener.hpp"

namespace hv::backoffice {
class IFacebookTokenCallback;
}

namespace hv::services {

/// The key of the social network among the player's social ids.
inline constexpr char FacebookServerName[] = "fb";
/// The key of the player's account of the account service, which carries the progress to the player's other devices.
inline constexpr char CorvellaIdServerName[] = "cid";

/// The player's connection to the social network.
class ISocialManager : public virtual persistence::ISavableManager, public virtual game::IInitializeManager {
public:
    virtual bool IsConnected() const = 0;
    /// Whether the social network's SDK is ready.
    virtual bool Initialized() const = 0;
    /// Empty when the player is not connected to that network.
    virtual std::string GetSocialId(const std::string& social) const = 0;
    bool IsSocialConnected(const std::string& social) const { return _social.contains(social); }
    /// Starts a login; the account overlay passes the callback that receives the token.
    virtual void Connect(ui::WindowId location, bool updateUserInfo) = 0;
    virtual void Connect(ui::WindowId location, std::shared_ptr<backoffice::IFacebookTokenCallback> callback,
                         bool updateUserInfo) = 0;
    /// Reloads the profile; OnUserLoad follows once it and the picture are in.
    virtual void UpdateUserInfo(bool reAttachFB) = 0;
    /// Connects without asking when an id is stored.
    virtual void AutoConnect() = 0;
    virtual void Disconnect() = 0;
    /// Registers the client's current id, attaching it on the server when it is new.
    virtual void TryAddSocial() = 0;
    /// Registers the player's account id; with `attach`, attaches it on the server when it is new or its last attach
    /// did not finish. True when it is to be attached.
    virtual bool TryAddAccount(int64_t accountId, bool attach) = 0;
    /// An attach of the ids on the game server has started and not finished: no answer came, or the account that holds
    /// the ids has not been settled. The next start finishes it.
    virtual bool IsAttachUnfinished() const = 0;
    /// The server has answered the attach for good and what it asked for is done.
    virtual void FinishAttach() = 0;

    /// The player's id on each connected network, by the network's key.
    const std::map<std::string, int64_t>& Social() const { return _social; }
    OneListener<> OnUserLoad;
    OneListener<> OnInitialize;

protected:
    std::map<std::string, int64_t> _social;
};

}  // namespace hv::services
