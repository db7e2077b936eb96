/*
 * Turns a clan or chat call into a POST through the host and its reply into a success or fail
 * callback. A fixed table gives the name, path, server and cache time of each request kind.
 * SendRequest logs the call, finds or makes the pooled object of its kind, and either answers from
 * that object's cache or posts. OnReply later judges the reply, stores a cacheable result and
 * calls back. The pooled object is the state both sides share, and Clear uses it to silence
 * replies still under way.
 */
#include "clans/net/ClanTransport.hpp"

#include <random>

#include "contracts/persistence/network/ServerConstants.hpp"
#include "platform/core/PerRun.hpp"

namespace hv::clans {

namespace {

using persistence::Server;

struct RequestClass {
    std::string_view name;
    std::string_view path;
    Server base;
    /// Seconds for which a result is kept; 0 for none.
    int cacheSeconds;
};

// In the order of RequestKind.
constexpr RequestClass Classes[] = {
    {"Top100Players", "v1/cns/top/player/get", Server::Game, 10},
    {"Top100Clans", "v1/cns/top/clan/get", Server::Game, 30},
    {"ClansDetail", "v1/cns/clan/members/get", Server::Game, 0},
    {"ClansDetailLight", "v1/cns/clan/members/lite/get", Server::Game, 0},
    {"SearchClans", "v1/cns/clan/get", Server::Game, 0},
    {"CreateClan", "v1/cns/clan/create", Server::Game, 0},
    {"RegisterPlayer", "v1/cns/player/create", Server::Game, 0},
    {"EditClan", "v1/cns/clan/edit", Server::Game, 0},
    {"EditPlayer", "v1/cns/player/edit", Server::Game, 0},
    {"JoinToClan", "v1/cns/clan/join?v=2", Server::Game, 0},
    {"JumpFromClanToClan", "v1/cns/clan/rejoin", Server::Game, 0},
    {"JoinToClosedClan", "v1/cns/clan/private/membership/ask", Server::Game, 0},
    {"GetClanSystemId", "v1/cns/system/info", Server::Game, 0},
    {"LeaveClan", "v1/cns/clan/leave", Server::Game, 0},
    {"KickPlayer", "v1/cns/clan/kick", Server::Game, 0},
    {"ChatHistory", "v1/cns/history/get", Server::Game, 0},
    {"SendLife", "v1/cns/asklife/vote", Server::Game, 0},
    {"AskLife", "v1/cns/asklife/create", Server::Game, 0},
    {"LifeList", "v1/cns/asklife/bonus/get?v=2", Server::Game, 0},
    {"UseLife", "v1/cns/asklife/bonus/use", Server::Game, 0},
    {"AskLiveTimeOut", "v1/cns/asklife/timeout/get", Server::Game, 0},
    {"FacebookFriends", "v1/cns/top/fb/friend/get", Server::Game, 10},
    {"GetChatToken", "v1/cns/system/token", Server::Game, 0},
    {"ApproveJoinToClosedClan", "v1/cns/clan/private/membership/consider", Server::Game, 0},
    {"InvitePlayer", "v1/cns/invitation/create", Server::Game, 0},
    {"GetInviteQueue", "v1/cns/invitation/get", Server::Game, 0},
    {"ClearInviteQueue", "v1/cns/invitation/delete", Server::Game, 0},
    {"RemovePlayerFromClanSystem", "v1/cns/player/delete", Server::Game, 0},
    {"GetTextChatHistory", "message/get", Server::Chat, 5},
    {"SendChatMessage", "message/send", Server::Chat, 0},
};

// The kind is the row index with no bounds check, so a new kind needs its row at the same
// position: SearchClans is 4 and reads the fifth row.
const RequestClass& ClassOf(RequestKind kind) { return Classes[static_cast<std::size_t>(kind)]; }

struct Random {
    std::mt19937 engine{std::random_device()()};
};
PerRun<Random> draws;

// Both bounds are inclusive and the text is padded to five hex digits: 255 gives "000ff".
std::string NewId() { return fmt::format("{:05x}", std::uniform_int_distribution(0, 0xFFFFF)(draws->engine)); }

// EType has int as its fixed underlying type, so a server code without an enumerator survives the
// cast and comes back from Code().
CSResponseError Failure(int code, std::string message) {
    return {static_cast<CSResponseError::EType>(code), std::move(message)};
}

}  // namespace

std::string CSRequestManager::GetUrl(RequestKind kind) {
    const RequestClass& c = ClassOf(kind);
    return persistence::Endpoint{c.base, c.path}.Url();
}

std::string_view CSRequestManager::Name(RequestKind kind) { return ClassOf(kind).name; }

bool CSRequestManager::IsCachedKind(RequestKind kind) { return ClassOf(kind).cacheSeconds > 0; }

// A call refused for lack of a connection leaves no log line, while one answered from the cache
// does.
void CSRequestManager::SendRequest(RequestKind kind, CSRequestParam requestParam, bool enableShowNoConnection) {
    if (!_host.HasConnection()) {
        if (enableShowNoConnection) {
            _host.ShowNoConnectionPage();
        } else {
            requestParam.ExecuteFailCallback(CSResponseError::BadConnection());
        }
        return;
    }
    if (_requests.size() >= REQUEST_QUEUE_SIZE) _requests.pop_front();
    _requests.emplace_back(_index++, std::string(Name(kind)));
    // Sweeping before the lookup drops a finished object whose cache has run out, so the call
    // below starts with a fresh one.
    Sweep();
    requestParam.url = GetUrl(kind);
    auto& pooled = _requestsPool[kind];
    if (!pooled) pooled = std::make_shared<PooledRequest>(PooledRequest{kind, NewId()});
    const std::shared_ptr<PooledRequest> request = pooled;
    if (requestParam.url.empty()) {
        _host.LogError("URL is empty");
        return;
    }
    // A hit calls back before SendRequest returns, unlike a posted call, and hands out the same
    // shared model each time.
    if (IsCachedKind(kind) && IsCached(*request)) {
        requestParam.ExecuteSuccessCallback(request->cachedData);
        return;
    }
    // The address and the JSON are taken out first because the lambda below moves requestParam
    // away. The lambda also holds this, so the manager must outlive its pending replies.
    const std::string url = requestParam.url;
    std::string json = requestParam.requestDTO.ToJson();
    // Each call keeps its own callbacks and its own model, whatever else goes through the pooled object.
    _host.Post(url, std::move(json),
               [this, request, param = std::move(requestParam)](int status, const std::string& body) {
                   OnReply(request, param, status, body);
               });
}

void CSRequestManager::OnReply(const std::shared_ptr<PooledRequest>& request, const CSRequestParam& param, int status,
                               const std::string& body) {
    if (request->IsDisabled && !param.sparedByClear) return;
    std::optional<Value> reply;
    if (!body.empty()) {
        try {
            reply = Value::ParseJson(body);
        } catch (const std::exception& error) {
            // A failed exchange brings its own text, which is no JSON.
            return param.ExecuteFailCallback(Failure(1998, error.what()));
        }
    }
    // A missing or non-numeric "s" counts as 0, which is success. Status 200 with "s" 1003 fails
    // as clan_size_is_full.
    const Value* code = reply && reply->IsObject() ? reply->Find("s") : nullptr;
    const int s = code && code->IsNumber() ? code->AsInt() : 0;
    const Value* said = reply && reply->IsObject() ? reply->Find("m") : nullptr;
    const std::string message = said && said->IsString() ? said->AsString() : "";
    // The server's own code and text win over the HTTP status: 500 with an empty body gives 1998
    // and "HTTP 500".
    if (status > 299) {
        // An error page is no success, even without a body.
        return param.ExecuteFailCallback(
            Failure(s != 0 ? s : 1998, message.empty() ? fmt::format("HTTP {}", status) : message));
    }
    if (s != 0) {
        return param.ExecuteFailCallback(Failure(s, message));
    }
    request->IsActive = false;
    try {
        // An empty body with a good status succeeds with a null model, so success callbacks must
        // accept null.
        const ModelPtr result = reply ? _host.BuildResult(request->kind, *reply, param.objectData) : nullptr;
        if (IsCachedKind(request->kind)) {
            // The lifetime runs from the reply, not from the sending. It is stored before the
            // callback, so a request of this kind sent from there can already hit the cache.
            request->lifeTime = _host.Now() + std::chrono::seconds(ClassOf(request->kind).cacheSeconds);
            request->cachedData = result;
        }
        param.ExecuteSuccessCallback(result);
    } catch (const std::exception& error) {
        param.ExecuteFailCallback(Failure(1998, error.what()));
    }
}

bool CSRequestManager::IsCached(const PooledRequest& request) const {
    return request.lifeTime && *request.lifeTime > _host.Now();
}

// Keeps objects still marked active and those with a live cache. A pending reply holds its own
// reference, so erasing here never destroys the object under it.
void CSRequestManager::Sweep() {
    std::erase_if(_requestsPool, [&](const auto& entry) {
        const PooledRequest& request = *entry.second;
        if (request.IsActive) return false;
        return !(IsCachedKind(request.kind) && IsCached(request));
    });
}

void CSRequestManager::Clear() {
    for (auto& [kind, request] : _requestsPool) {
        // The flag is needed because emptying the pool alone would not stop a reply that still
        // holds its object. The next call of the kind gets a new, enabled one.
        if (kind != RequestKind::SendLife && kind != RequestKind::UseLife) request->IsDisabled = true;
    }
    _requestsPool.clear();
}

std::string CSRequestManager::ToString() const {
    std::string text;
    for (const auto& [index, name] : _requests) text += fmt::format("{:05}: {}\n", index, name);
    return text;
}

int CSRequestManager::ChatUpdateTimeoutSeconds() const {
    return static_cast<int>(static_cast<float>(TIME_UPDATE_CHAT_MIN_SEC) +
                            static_cast<float>(TIME_UPDATE_CHAT_MAX_SEC - TIME_UPDATE_CHAT_MIN_SEC) * _cpuLoad);
}

}  // namespace hv::clans
