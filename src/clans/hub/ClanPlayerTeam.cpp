/*
 * Holds the current player and keeps the saved team id and size in step with it: `SetPlayer`,
 * `SetTeamSize` and `Leave` change the player and then pass the same values to `CacheTeam`. The
 * count of waiting players signals its listener, and the lost-team note is handed out once.
 */
#include "clans/hub/ClanPlayerTeam.hpp"

#include <algorithm>
#include <utility>

#include "contracts/services/ISocialServiceConnection.hpp"
#include "framework/util/CryptoHelper.hpp"

namespace hv::clans {

ClanPlayerTeam::ClanPlayerTeam(Injectable& owner, OneListener<>& joinRequestsChanged)
    : _social{&owner}, _joinRequestsChanged(joinRequestsChanged) {}

void ClanPlayerTeam::SetPlayer(PlayerPtr player) {
    _player = std::move(player);
    CacheTeam(_player->ClanId, _player->ClanSize);
    _playerPool.AddPlayer(_player);
    _isPlayerInit = true;
}

void ClanPlayerTeam::CacheTeam(int clanId, int teamSize) {
    _cachedClanId = clanId;
    _cachedTeamSize = teamSize;
}

void ClanPlayerTeam::SetTeamSize(int size) {
    if (!_player || _player->ClanId == 0) return;
    // The player counts as a member, so a reported 0 becomes 1.
    _player->ClanSize = std::max(size, 1);
    CacheTeam(_player->ClanId, _player->ClanSize);
}

CSClanModel ClanPlayerTeam::OwnClan() const {
    CSClanModel clan;
    if (_player) {
        clan.ClanId = _player->ClanId;
        clan.Name = _player->ClanName;
        clan.Size = _player->ClanSize;
    }
    return clan;
}

void ClanPlayerTeam::Leave() {
    if (!_player) return;
    _player->LeaveClan();
    _player->ClanSize = 0;
    CacheTeam(0, 0);
    SetWaitingJoinRequests(0);
}

void ClanPlayerTeam::SetWaitingJoinRequests(int count) {
    // The new count is stored before the listener runs, so it reads the new value; setting 3 over
    // 3 stays silent.
    if (std::exchange(_waitingJoinRequests, count) != count) _joinRequestsChanged.Invoke();
}

void ClanPlayerTeam::SetPlayerName(CSPlayerModel& player, std::string_view name) {
    if (name.empty()) return;
    std::string text(name);
    // The ids are compared here, so a model needs its `PlayerId` before its name. Other players
    // keep the servers' text.
    if (_player && player.PlayerId == _player->PlayerId && _social->IsConnected()) {
        if (const auto* user = _social->GetUserData()) {
            player.FbId = user->ID;
            // The servers keep names in Base64, the social network's one too.
            if (_player->IsNameEmpty() && !user->userName.empty()) text = CryptoHelper::ToBase64(user->userName);
        }
    }
    player.SetName(text);
}

bool ClanPlayerTeam::AwaitsJoinAnswer() const {
    return !_askedClosedClans.empty() && _player && _player->IsRegistered() && _player->IsPlayerFree();
}

bool ClanPlayerTeam::TakeTeamLost() { return std::exchange(_teamLost, false); }

}  // namespace hv::clans
