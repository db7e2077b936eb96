#pragma once

// The game's player as the team pages see it: ids, levels and nickname from the player manager, and the social
// network's account with its sign-in over the team window.

#include <cstdint>
#include <functional>
#include <string>

#include "framework/injection/Inject.hpp"

namespace hv::services {
class IPlayerManager;
class ISocialServiceConnection;
class ISocialManager;
}  // namespace hv::services
namespace hv::game {
class IGameManager;
}
namespace hv::system {
class ISocialService;
}

namespace hv::clans {

class ClanGamePlayer {
public:
    /// Its services are enrolled on `owner`, which the injector fills.
    explicit ClanGamePlayer(Injectable& owner);

    std::string UserId() const;
    int64_t DeviceId() const;
    /// The level shown on the map, and the level's index.
    int CurrentPlayerDay() const;
    int CurrentPlayerDayIndex() const;
    int MaxLevelInGame() const;
    /// The game's nickname, plain.
    std::string GameNickname() const;
    /// The name that the player chose on the team window becomes the game's, from the source Clan.
    void SetGameNickname(const std::string& plainName);

    int64_t FacebookCurrentPlayerId() const;
    bool IsFacebookConnect() const;
    services::ISocialServiceConnection& SocialConnection() const;
    /// The account overlay of the social network, over the team window.
    void ConnectToFacebook();
    void OnFailConnect();
    void SubscribeCorvellaIDOnConnectError(std::function<void()> action) { _onFailCallback = std::move(action); }
    void UnSubscribeCorvellaIDOnConnectError() { _onFailCallback = {}; }

private:
    Inject<services::IPlayerManager> _playerManager;
    Inject<services::ISocialServiceConnection> _social;
    Inject<game::IGameManager> _gameManager;
    Inject<system::ISocialService> _socialService;
    Inject<services::ISocialManager> _socialManager;
    std::function<void()> _onFailCallback;
};

}  // namespace hv::clans
