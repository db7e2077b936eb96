#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "clans/models/ClanModels.hpp"
#include "platform/core/DateTime.hpp"
#include "platform/records/Value.hpp"

namespace hv::clans {

/// The failure of a clan call.
struct CSResponseError {
    enum class EType : int {
        none = 0,
        player_request_membership_again = 1,
        user_not_registered = 1000,
        incorrect_name = 1001,
        invitation_already_exist = 1002,
        clan_size_is_full = 1003,
        clan_require_highter_level = 1004,
        clan_type_is_other = 1005,
        player_not_exist = 1006,
        player_in_another_clan = 1007,
        player_not_in_clan = 1008,
        player_request_membership_was_rejected = 1010,
        player_editing_is_fail = 1011,
        player_request_membership_is_fail = 1013,
        clan_kick_member_is_fail = 1015,
        player_already_has_active_asklife = 1016,
        ask_life_request_not_exist = 1017,
        ask_life_request_vote_not_exist = 1018,
        ask_life_request_vote_already_used_for_bonus = 1019,
        ask_life_request_has_max_vote = 1020,
        ask_life_request_already_voted = 1021,
        ask_life_request_vote_for_yourself = 1022,
        response_parse_exception = 1998,
        bad_connection = 1999,
    };

    EType Type = EType::none;
    std::string Message;

    int Code() const { return static_cast<int>(Type); }
    static CSResponseError BadConnection() { return {EType::bad_connection, "Bad connection"}; }
};

using SuccessAction = std::function<void(const ModelPtr&)>;
using FailAction = std::function<void(const CSResponseError&)>;

/// One clan server call.
struct CSRequestParam {
    std::string url;
    /// The request record, with the header "id" and "did".
    Value requestDTO;
    SuccessAction success;
    FailAction fail;
    /// A model that the reply updates in place, or none.
    ModelPtr objectData;
    /// The reply is delivered even after a `Clear`: the call serves no page of the window.
    bool sparedByClear = false;

    void ExecuteSuccessCallback(const ModelPtr& model) const {
        if (success) success(model);
    }
    void ExecuteFailCallback(const CSResponseError& error) const {
        if (fail) fail(error);
    }
};

/// The clan and chat requests, in the order of the address table.
enum class RequestKind {
    Top100Players,
    Top100Clans,
    ClansDetail,
    ClansDetailLight,
    SearchClans,
    CreateClan,
    RegisterPlayer,
    EditClan,
    EditPlayer,
    JoinToClan,
    JumpFromClanToClan,
    JoinToClosedClan,
    GetClanSystemId,
    LeaveClan,
    KickPlayer,
    ChatHistory,
    SendLife,
    AskLife,
    LifeList,
    UseLife,
    AskLiveTimeOut,
    FacebookFriends,
    GetChatToken,
    ApproveJoinToClosedClan,
    InvitePlayer,
    GetInviteQueue,
    ClearInviteQueue,
    RemovePlayerFromClanSystem,
    GetTextChatHistory,
    SendChatMessage,
};

/// Builds a call's result from its decoded reply; what it throws fails the call with 1998.
using ResultBuilder = std::function<ModelPtr(const Value& reply, const ModelPtr& objectData)>;

/// What the transport needs of the game.
class ClanTransportHost {
public:
    virtual ~ClanTransportHost() = default;
    virtual bool HasConnection() const = 0;
    /// False when there is no clan window to show it.
    virtual bool ShowNoConnectionPage() = 0;
    /// Posts `json`; `onDone` gets the HTTP status and the body later, never inside this call.
    virtual void Post(const std::string& url, std::string json,
                      std::function<void(int status, const std::string&)> onDone) = 0;
    virtual ModelPtr BuildResult(RequestKind kind, const Value& reply, const ModelPtr& objectData) = 0;
    virtual void LogError(const std::string& message) = 0;
    virtual DateTime Now() const = 0;
};

/// Sends clan calls, one pooled object per request class, with a short cache for four of them and a log of the last
/// twenty.
class CSRequestManager {
public:
    static constexpr int TIME_UPDATE_CHAT_MIN_SEC = 5;
    static constexpr int TIME_UPDATE_CHAT_MAX_SEC = 30;
    static constexpr int REQUEST_QUEUE_SIZE = 20;

    explicit CSRequestManager(ClanTransportHost& host) : _host(host) {}

    void SendRequest(RequestKind kind, CSRequestParam requestParam, bool enableShowNoConnection = true);
    /// Drops the finished objects from the pool.
    void Sweep();
    /// Disables every pooled object, so that their replies call nothing back, and empties the pool. A life given or
    /// collected is spared: the server has counted it.
    void Clear();
    void ClearLog() { _requests.clear(); }
    std::string ToString() const;

    int ChatUpdateTimeoutSeconds() const;
    void SetCPULoad(float load) { _cpuLoad = std::clamp(load, 0.0F, 1.0F); }

    static std::string GetUrl(RequestKind kind);
    static std::string_view Name(RequestKind kind);
    static bool IsCachedKind(RequestKind kind);
    std::size_t PoolSize() const { return _requestsPool.size(); }

private:
    struct PooledRequest {
        RequestKind kind;
        std::string id;
        bool IsActive = true;
        bool IsDisabled = false;
        std::optional<DateTime> lifeTime;
        ModelPtr cachedData;
    };

    void OnReply(const std::shared_ptr<PooledRequest>& request, const CSRequestParam& param, int status,
                 const std::string& body);
    bool IsCached(const PooledRequest& request) const;

    ClanTransportHost& _host;
    std::map<RequestKind, std::shared_ptr<PooledRequest>> _requestsPool;
    float _cpuLoad = 0;
    std::deque<std::pair<int, std::string>> _requests;
    int _index = 0;
};

}  // namespace hv::clans
