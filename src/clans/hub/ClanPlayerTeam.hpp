#pragma once

// The player of the team servers and the player's team as the game knows it: the current player, the saved team
// and its size, the players' models and the names and pictures that rows show, the closed teams asked in this run,
// and the count of players who wait for the leader's answer.
//
// The stored team changes only where the server or a settled answer says so; what the pages show of other players
// comes from the pools here.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "clans/models/ClanModels.hpp"
#include "framework/events/OneListener.hpp"
#include "framework/injection/Inject.hpp"
#include "platform/render/Sprite.hpp"

namespace hv::services {
class ISocialServiceConnection;
}

namespace hv::clans {

class ClanPlayerTeam {
public:
    /// The social connection is enrolled on `owner`, which the injector fills; `joinRequestsChanged` hears the
    /// count of waiting players change.
    ClanPlayerTeam(Injectable& owner, OneListener<>& joinRequestsChanged);

    /// None until the start's report or the first registration sets one.
    const PlayerPtr& Player() const { return _player; }
    /// Makes `player` the current one, its team the saved one and the pool's.
    void SetPlayer(PlayerPtr player);
    /// Set by `SetPlayer`; cleared at each opening of the window.
    bool IsPlayerInit() const { return _isPlayerInit; }
    void SetPlayerInit(bool init) { _isPlayerInit = init; }

    /// The player's team as last known (0 for none), and its size: saved.
    int CachedClanID() const { return _cachedClanId; }
    int CachedTeamSize() const { return _cachedTeamSize; }
    void CacheTeam(int clanId, int teamSize);
    /// The member count of the player's own team, the player included, as the server or the leader's answer has it.
    void SetTeamSize(int size);
    /// What the player model knows of the own team.
    CSClanModel OwnClan() const;
    /// The player is in no team, in the model and in the saved team.
    void Leave();

    int WaitingJoinRequests() const { return _waitingJoinRequests; }
    void SetWaitingJoinRequests(int count);

    /// Takes a name from the servers for a player model, with the social network's name for the own player.
    void SetPlayerName(CSPlayerModel& player, std::string_view name);

    /// The closed teams asked in this run, by id, until the player is in a team.
    std::map<int, ClanPtr>& AskedClosedClans() { return _askedClosedClans; }
    /// Whether the player, in no team, has asked a closed team in this run and its leader may still let them in.
    bool AwaitsJoinAnswer() const;
    /// The server told of no team where the game knew one (a leader's removal, while the player looked on or away).
    void NoteTeamLost() { _teamLost = true; }
    /// Once true after `NoteTeamLost`, and false again once asked: the team tab says so.
    bool TakeTeamLost();

    CSPlayerPool& PlayerPool() { return _playerPool; }
    CSPlayerAttributeHolder<std::string>& PlayerNameHolder() { return _playerNameHolder; }
    const CSPlayerAttributeHolder<std::string>& PlayerNameHolder() const { return _playerNameHolder; }
    /// The social pictures that list rows have loaded, by social id.
    CSPlayerAttributeHolder<Sprite>& PlayerIconHolder() { return _playerIconHolder; }

private:
    Inject<services::ISocialServiceConnection> _social;
    OneListener<>& _joinRequestsChanged;
    PlayerPtr _player;
    bool _isPlayerInit = false;
    int _cachedClanId = 0;
    int _cachedTeamSize = 0;
    int _waitingJoinRequests = 0;
    std::map<int, ClanPtr> _askedClosedClans;
    bool _teamLost = false;
    CSPlayerPool _playerPool;
    CSPlayerAttributeHolder<std::string> _playerNameHolder{"unknown"};
    CSPlayerAttributeHolder<Sprite> _playerIconHolder{Sprite()};
};

}  // namespace hv::clans
