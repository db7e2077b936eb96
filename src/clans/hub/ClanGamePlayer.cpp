/*
 * Answers the team pages' questions about the game's player by asking the injected services anew
 * at each call, so no id, level or name is kept here. The one state is the sign-in failure
 * callback, which a page subscribes and `ConnectToFacebook` reaches through `OnFailConnect`.
 */
#include "clans/hub/ClanGamePlayer.hpp"

#include <charconv>
#include <utility>

#include "contracts/game/IGameManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/services/ISocialManager.hpp"
#include "contracts/services/ISocialServiceConnection.hpp"
#include "contracts/system/ISocialService.hpp"
#include "contracts/ui/IWindowsManager.hpp"

namespace hv::clans {

ClanGamePlayer::ClanGamePlayer(Injectable& owner)
    : _playerManager{&owner}, _social{&owner}, _gameManager{&owner}, _socialService{&owner}, _socialManager{&owner} {}

std::string ClanGamePlayer::UserId() const { return _playerManager->PlayerId(); }

int64_t ClanGamePlayer::DeviceId() const { return _playerManager->DeviceId(); }

int ClanGamePlayer::CurrentPlayerDay() const { return _playerManager->VisibleLevel(); }

int ClanGamePlayer::CurrentPlayerDayIndex() const { return _playerManager->Level(); }

int ClanGamePlayer::MaxLevelInGame() const { return _gameManager.Get() ? _gameManager->MaxLevelInGame() : 0; }

// Gives 0 for no usable id. The text has to be a whole number that fits: "123" gives 123, while
// "12ab" stops before the end and a number beyond 64 bits reports an error, so both give 0.
int64_t ClanGamePlayer::FacebookCurrentPlayerId() const {
    if (!IsFacebookConnect() || !_socialManager.Get()) return 0;
    const std::string id = _socialManager->GetSocialId(services::FacebookServerName);
    if (id.empty() || id == "-1") return 0;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
    return error == std::errc() && end == id.data() + id.size() ? value : 0;
}

bool ClanGamePlayer::IsFacebookConnect() const { return _social->IsConnected(); }

services::ISocialServiceConnection& ClanGamePlayer::SocialConnection() const { return *_social; }

void ClanGamePlayer::ConnectToFacebook() {
    if (!_socialService.Get()) return;
    _socialService->ProcessFBButton(ui::WindowId::CLANS, [this] { OnFailConnect(); });
}

void ClanGamePlayer::OnFailConnect() {
    // The callback is taken out and the member cleared before the call, so it runs once and may
    // subscribe a new one that stays.
    auto callback = std::move(_onFailCallback);
    _onFailCallback = {};
    if (callback) callback();
}

std::string ClanGamePlayer::GameNickname() const { return _playerManager->Name(); }

void ClanGamePlayer::SetGameNickname(const std::string& plainName) {
    _playerManager->SetName(plainName, persistence::NamesSource::Clan, true);
}

}  // namespace hv::clans
