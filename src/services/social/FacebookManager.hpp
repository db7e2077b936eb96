/*
 * Holds the state of one login and hands out what was loaded with it. A single ConnectState
 * answers both IsConnected and IsConnecting, and OnOwnConnect and OnOwnConnectError move it to its
 * two settled values. The profile, the friends and their scores sit in fields that the getters
 * expose in different ways: as a pointer, as copies and as a reference, so how long a result may
 * be kept depends on the getter.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/services/ISocialServiceConnection.hpp"
#include "platform/core/Tracked.hpp"

namespace hv {
// These types appear below only behind pointers, references and Inject, so declaring their names
// is enough here; code that calls into them needs the full headers.
class ISocialSdk;
struct GraphResult;
struct SocialLoginResult;
}  // namespace hv
namespace hv::persistence {
class INetworkManager;
}
namespace hv::ui {
class IWindowsManager;
}
namespace hv::services {
class IAnalyticManager;
class IPlayerManager;
class ISocialManager;
}  // namespace hv::services

namespace hv::services {

/// A friend who also plays; the game fills only the name and the id.
struct SocialFriendData : UserServiceData {
    std::string photoLink;
    int64_t sendRequestTime = 0;
    int64_t askRequestTime = 0;
};

/// The game's client of the social network: login, the player's profile and picture, the friends who also play and
/// their pictures, the invitation dialog and the friends' scores from the game server.
class FacebookManager final : public ISocialServiceConnection, public Tracked {
public:
    // Default and Disconnected look the same from outside: IsConnected and IsConnecting are both
    // false for either.
    enum class ConnectState { Default = 0, Disconnected = 1, Connecting = 2, Connected = 3 };

    // The path already ends in its question mark, so a query can follow directly.
    static constexpr const char* MePath = "/me?";
    static constexpr const char* MePicturePath = "me/picture?type=square&height=128&width=128";
    static constexpr const char* FriendsPath = "/me/friends?fields=name,id";
    // The user's id takes the place of the braces: 42 gives
    // "/42/picture?type=square&height=128&width=128".
    static constexpr const char* FriendPictureFormat = "/{}/picture?type=square&height=128&width=128";
    static constexpr const char* GraphApiVersion = "v4.0";
    static constexpr const char* InviteMessage = "Come and play with me!";

    void Initialize() override;
    bool Initialized() const override;
    bool IsConnected() const override { return _state == ConnectState::Connected; }
    bool IsConnecting() const override { return _state == ConnectState::Connecting; }
    bool IsLoggedIn() const override;
    // Points into _userData and is null while there is no profile. Resetting the optional ends the
    // life of the object, so read it at once instead of keeping the pointer.
    const UserServiceData* GetUserData() const override { return _userData ? &*_userData : nullptr; }
    // Copies each friend as its base type, so photoLink and the two request times are cut off, and
    // changing the result does not touch _friendsData.
    std::vector<UserServiceData> FriendsData() const override { return {_friendsData.begin(), _friendsData.end()}; }
    void SetFriendsScore(persistence::FriendsScoreDTO scores) override;
    // A reference to the field itself: a holder sees later changes, and must check for the empty
    // case before reading.
    const std::optional<persistence::FriendsScoreDTO>& FriendsScore() const override { return _friendsScore; }
    // Only stores the score; nothing is sent or raised here. There is one slot, so a second score
    // replaces the first.
    void SetPlayerScoreForComplete(persistence::FriendScoreItemDTO score) override { _cachedPlayerData = score; }
    void Connect(std::shared_ptr<backoffice::IFacebookTokenCallback> callback, bool updateUserInfo) override;
    void Disconnect() override;
    void AutoConnect() override;
    void Invite() override;
    void UpdateUserInfo() override;
    std::pair<std::string, int64_t> GetSocialData() const override;
    void LoadAvatar(const std::string& facebookId) override;
    void LoadAvatar(const std::string& id, std::function<void(const std::string&)> callback) override;
    void TryAddUserToScore() override;
    void LoadName(const std::string& id, std::function<void(const std::optional<std::string>&)> callback) override;

private:
    ISocialSdk* Sdk() const;
    std::string Location() const;
    // Changes the state and nothing else; raising an event is left to whoever calls it.
    void OnOwnConnect() { _state = ConnectState::Connected; }
    void OnOwnConnectError() { _state = ConnectState::Disconnected; }
    void TryConnect();
    void TryAutoConnect();
    void ConnectOnceInitialized();
    void AutoConnectOnceInitialized();
    void OnNetworkChange(bool online);
    void LoginCallback(const SocialLoginResult* result);
    bool IsNegative(const GraphResult& result) const;
    void OnProfile(const GraphResult& result);
    void OnPicture(const GraphResult& result);
    void OnFriends(const GraphResult& result);
    void RaiseUserLoadOnceBothArrived();

    Inject<persistence::INetworkManager> _networkManager{this};
    Inject<IAnalyticManager> _analyticManager{this};
    Inject<ui::IWindowsManager> _windowsManager{this};
    Inject<IPlayerManager> _playerManager{this};
    Inject<ISocialManager> _socialManager{this};

    ConnectState _state = ConnectState::Default;
    // Shared ownership keeps the callback alive while it is held here, even if the caller has let
    // go of it.
    std::shared_ptr<backoffice::IFacebookTokenCallback> _facebookTokenCallback;
    bool _updateUserInfo = false;
    std::vector<SocialFriendData> _friendsData;
    std::optional<persistence::FriendsScoreDTO> _friendsScore;
    std::optional<UserServiceData> _userData;
    /// Which of the two answers of the current profile load have arrived.
    int _profileLoad = 0;
    bool _profileArrived = false;
    bool _pictureArrived = false;
    std::map<std::string, std::string> _avatarCache;
    std::optional<persistence::FriendScoreItemDTO> _cachedPlayerData;
};

}  // namespace hv::services
