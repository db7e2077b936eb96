#pragma once

// The requests to the team and chat servers: one wrapper a request, the records that they send, and the models that
// their replies make, which the player's team follows where the server speaks of it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "clans/models/ClanModels.hpp"
#include "clans/net/ClanTransport.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::game {
class IHVLocalizationManager;
}
namespace hv::persistence {
class INetworkManager;
}
namespace hv::services {
class IPlayerManager;
class ISocialServiceConnection;
}  // namespace hv::services

namespace hv::clans {

class ClanPlayerTeam;
class IClanWindow;

/// Each request calls back later, with a model or a failure. Those that need the current player do nothing without
/// one.
class ClanRequests final : public ClanTransportHost {
public:
    /// The network and the player manager are enrolled on `owner`, which the injector fills; `window` gives the team
    /// window that shows the no-connection page, or null.
    ClanRequests(Injectable& owner, ClanPlayerTeam& team, std::function<IClanWindow*()> window);

    CSRequestManager& Manager() { return _manager; }
    const CSRequestManager& Manager() const { return _manager; }
    /// Runs `send` with the calls that it makes spared by the window's `Clear`: for calls that no page waits for.
    void Spared(const std::function<void()>& send);

    /// The language that the player writes in, as "en": the chat, name and team requests carry it, so that the servers
    /// let that language's ordinary words through as the game does.
    std::string SenderLanguage() const;
    /// The record of a player that every request starts with.
    static Value Header(const CSPlayerModel& player);
    /// A request of a kind with its record, for a call that no wrapper makes.
    void Send(RequestKind kind, Value record, SuccessAction success, FailAction fail, ModelPtr objectData = {});

    void RequestRegisterOrCheckPlayer(SuccessAction success, FailAction fail, const PlayerPtr& player,
                                      const std::string& name);
    void RequestGetPlayerInfo(SuccessAction success, FailAction fail, const PlayerPtr& player);
    void RequestEditPlayer(SuccessAction success, FailAction fail, const PlayerPtr& player, const std::string& name);
    void RequestRemovePlayerFromClanSystem();
    void RequestTop100Players(SuccessAction success, FailAction fail);
    void RequestTop100Clans(SuccessAction success, FailAction fail);
    void RequestClanDetail(SuccessAction success, FailAction fail, const ClanPtr& clan);
    void RequestClanDetailLight(SuccessAction success, FailAction fail, const ClanPtr& clan);
    struct SearchParams {
        std::optional<std::string> searchKey;
        int necessaryLevel = 0;
        int languageType = 0;
        bool showFilledClans = true;
        int openCloseType = 0;
        int sortType = 2;
    };
    void RequestSearchClans(SuccessAction success, FailAction fail, const SearchParams& params);
    void RequestCreateClan(SuccessAction success, FailAction fail, const ClanPtr& clan);
    void RequestEditClan(SuccessAction success, FailAction fail, const ClanPtr& clan);
    void RequestJoinToClan(SuccessAction success, FailAction fail, const ClanPtr& clan);
    void RequestJumpFromClanToClan(SuccessAction success, FailAction fail, int newClanId);
    /// Clears the stored flag of the chat's explanation, and remembers the team asked once the server has it.
    void RequestJoinToClosedClan(SuccessAction success, FailAction fail, const ClanPtr& clan);
    void RequestApproveJoinToClosedClan(SuccessAction success, FailAction fail, const PlayerPtr& player,
                                        const ClanPtr& clan, int64_t newPlayerId, bool accept);
    void RequestLeaveClan(SuccessAction success, FailAction fail, const ClanPtr& clan);
    void RequestKickPlayer(SuccessAction success, FailAction fail, int clanId, int64_t playerId);
    void RequestChatHistory(SuccessAction success, FailAction fail);
    void RequestAskLife(SuccessAction success, FailAction fail, const PlayerPtr& player, int clanId);
    /// The records of a life given and of a life collected, which the hub sends through the outbox.
    static Value SendLifeRecord(const CSPlayerModel& player, const CSAskLifeModel& ask);
    static Value UseLifeRecord(const CSPlayerModel& player, const CSDonateLifeModel& life);
    void RequestLifeList(SuccessAction success, FailAction fail, const PlayerPtr& player);
    void RequestAskLifeTimeOut(SuccessAction success, FailAction fail);
    void RequestGetTextChatToken(SuccessAction success, FailAction fail);
    void RequestGetTextChatHistory(SuccessAction success, FailAction fail, const std::shared_ptr<CSChatModel>& chat);
    void RequestSendChatMessage(SuccessAction success, FailAction fail, const std::string& message);
    void RequestFacebookFriendsList(SuccessAction success, FailAction fail, const PlayerPtr& player,
                                    const std::vector<int64_t>& friendIds);
    void RequestSendInvite(SuccessAction success, FailAction fail, int64_t invitedPlayerId);
    void RequestGetInviteQueue(SuccessAction success, FailAction fail);
    void RequestClearInviteQueue(SuccessAction success, FailAction fail);
    /// The social friends who play, with the player, from the clan server; kept until the cache is cleared.
    void GetFacebookFriends(const std::function<void(const std::shared_ptr<CSPlayerListModel>&)>& success);
    void ClearFBCache() { _cachedFriends.reset(); }
    bool IsFacebookCached() const { return _cachedFriends != nullptr; }
    /// The chat token into the own player.
    void GetChatToken(std::function<void()> success, std::function<void(const std::string&)> fail);

    // ClanTransportHost
    bool HasConnection() const override;
    bool ShowNoConnectionPage() override;
    void Post(const std::string& url, std::string json,
              std::function<void(int status, const std::string&)> onDone) override;
    ModelPtr BuildResult(RequestKind kind, const Value& reply, const ModelPtr& objectData) override;
    void LogError(const std::string& message) override;
    DateTime Now() const override;

private:
    Inject<persistence::INetworkManager> _network;
    Inject<services::IPlayerManager> _playerManager;
    Inject<services::ISocialServiceConnection> _social;
    Inject<game::IHVLocalizationManager> _localization;
    ClanPlayerTeam& _team;
    std::function<IClanWindow*()> _window;
    CSRequestManager _manager{*this};
    std::shared_ptr<CSPlayerListModel> _cachedFriends;
    /// Set while `Spared` runs.
    bool _spareFromClear = false;
};

}  // namespace hv::clans
