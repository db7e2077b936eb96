#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "contracts/persistence/wire/UserRecords.hpp"
#include "framework/events/OneListener.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::backoffice {
class IFacebookTokenCallback;
}

namespace hv::services {

/// The player's or a friend's profile on the social network.
struct UserServiceData {
    int64_t ID = 0;
    std::string userName;
    /// The 128 x 128 picture as PNG bytes; empty until it has arrived.
    std::string photo;

    /// "Id: 7, name: Mira", for the log.
    std::string ToString() const { return "Id: " + std::to_string(ID) + ", name: " + userName; }
};

/// The client of the social network.
class ISocialServiceConnection : public virtual Injectable {
public:
    virtual void Initialize() = 0;
    virtual bool Initialized() const = 0;
    virtual bool IsConnected() const = 0;
    virtual bool IsConnecting() const = 0;
    /// Whether the social network's SDK holds a logged-in user.
    virtual bool IsLoggedIn() const = 0;
    /// Null until the profile has been loaded.
    virtual const UserServiceData* GetUserData() const = 0;
    virtual std::vector<UserServiceData> FriendsData() const = 0;
    virtual void SetFriendsScore(persistence::FriendsScoreDTO scores) = 0;
    virtual void SetPlayerScoreForComplete(persistence::FriendScoreItemDTO score) = 0;
    virtual void Connect(std::shared_ptr<backoffice::IFacebookTokenCallback> callback, bool updateUserInfo) = 0;
    virtual void Disconnect() = 0;
    virtual void AutoConnect() = 0;
    virtual void Invite() = 0;
    virtual void UpdateUserInfo() = 0;
    /// The network's key and the player's id there: -1 before any profile, 0 while one loads.
    virtual std::pair<std::string, int64_t> GetSocialData() const = 0;
    /// Null until the game server has sent them.
    virtual const std::optional<persistence::FriendsScoreDTO>& FriendsScore() const = 0;
    /// Puts the player's score of the level just won among the friends' scores, once both are known.
    virtual void TryAddUserToScore() = 0;
    /// A friend's picture by the friend's id, for AvatarLoadComplete. Pictures are kept for the rest of the run.
    virtual void LoadAvatar(const std::string& facebookId) = 0;
    /// The same, answered through the callback only.
    virtual void LoadAvatar(const std::string& id, std::function<void(const std::string&)> callback) = 0;
    /// A user's profile by id, as the network's raw JSON; nothing when it cannot be had.
    virtual void LoadName(const std::string& id, std::function<void(const std::optional<std::string>&)> callback) = 0;

    /// The social network's SDK is ready.
    OneListener<> OnInitialized;
    OneListener<> OnConnect;
    OneListener<> OnConnectError;
    OneListener<> OnDisconnect;
    OneListener<> OnDisconnectError;
    /// The profile and the picture have both arrived.
    OneListener<> OnUserLoad;
    OneListener<> OnFriendsLoad;
    OneListener<> OnFriendsScoresLoad;
    /// A friend's picture (empty when it could not be had) and the friend's id.
    OneListener<const std::string&, const std::string&> AvatarLoadComplete;
};

}  // namespace hv::services
