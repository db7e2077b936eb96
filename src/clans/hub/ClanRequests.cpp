/*
 * Builds the requests to the team servers and reads their replies. A request method starts a
 * record with the sender's ids, adds the fields of its kind and hands it to `Send`, which gives it
 * to the request manager with its callbacks. `BuildResult` turns the reply of a kind into a model,
 * either a new one or the object that went along with the request. Some results also write to the
 * shared `ClanPlayerTeam`, so a reply can change the current player, the saved team and the names
 * that rows show.
 */
#include "clans/hub/ClanRequests.hpp"

#include <utility>

#include "clans/hub/ClanPlayerTeam.hpp"
#include "clans/hub/ClanStoredSettings.hpp"
#include "clans/hub/IClanWindow.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/services/ISocialServiceConnection.hpp"

#include "contracts/clans/filter/ReadableText.hpp"
#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/persistence/network/RequestHeaders.hpp"
#include "framework/util/StringExtensions.hpp"
#include "platform/core/Time.hpp"

namespace hv::clans {

namespace {

/// The member that a result needs; a reply without it fails the call with 1998.
const Value& Required(const Value& record, std::string_view name) {
    // A member that holds JSON null counts as missing too. The returned reference points into
    // `record`, which has to outlive it.
    const Value* member = record.Find(name);
    if (!member || member->IsNull()) throw DataError(fmt::format("The reply has no \"{}\"", name));
    return *member;
}

// An empty list passes, so a reply with no entries gives an empty result and not a failure.
const Value::Array& RequiredList(const Value& record, std::string_view name) {
    const Value& list = Required(record, name);
    if (!list.IsArray()) throw DataError(fmt::format("\"{}\" is no list", name));
    return list.Items();
}

// An absent text goes out as JSON null, while an empty one stays an empty string.
Value Null(const std::optional<std::string>& text) { return text ? Value(*text) : Value(nullptr); }

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// Requests

ClanRequests::ClanRequests(Injectable& owner, ClanPlayerTeam& team, std::function<IClanWindow*()> window)
    : _network{&owner},
      _playerManager{&owner},
      _social{&owner},
      _localization{&owner},
      _team(team),
      _window(std::move(window)) {}

std::string ClanRequests::SenderLanguage() const { return _localization->LanguageCode(); }

// Marks only the requests sent while `send` runs, because `Send` copies the flag into each
// request. The earlier value comes back afterwards, so a call nested in another one does not end
// the outer one's mark.
void ClanRequests::Spared(const std::function<void()>& send) {
    const bool before = std::exchange(_spareFromClear, true);
    send();
    _spareFromClear = before;
}

// Names the sender by the game's id and the device, not by the team servers' `PlayerId`, so it
// works before registration too.
Value ClanRequests::Header(const CSPlayerModel& player) {
    return Value::Of({{"id", player.GlobalPlayerId}, {"did", player.DeviceId}});
}

// `objectData` travels with the request and is the model that `BuildResult` fills for kinds such
// as `RegisterPlayer` or `ClansDetail`; without it those two fail.
void ClanRequests::Send(RequestKind kind, Value record, SuccessAction success, FailAction fail, ModelPtr objectData) {
    _manager.SendRequest(
        kind, CSRequestParam{
                  {}, std::move(record), std::move(success), std::move(fail), std::move(objectData), _spareFromClear});
}

bool ClanRequests::HasConnection() const { return _network->IsInternetAvailable(); }

bool ClanRequests::ShowNoConnectionPage() {
    IClanWindow* window = _window ? _window() : nullptr;
    if (window) window->ShowNoConnection();
    return window != nullptr;
}

// Status 0, which is no HTTP status, is handed on as 200, so that the failure is found in reading
// the text; a code such as 503 passes unchanged.
void ClanRequests::Post(const std::string& url, std::string json,
                        std::function<void(int status, const std::string&)> onDone) {
    _network->SendRequest(url, persistence::RequestHeadersDirector::CreateDefaultHeaders(),
                          persistence::RequestTypes::POST, std::move(json),
                          [onDone = std::move(onDone)](const persistence::ExtendedResponseData& data) {
                              // A transport failure or a time-out brings a text of its own, which is no JSON: it fails
                              // with 1998.
                              onDone(data.StatusCode == 0 ? 200 : data.StatusCode, data.Json);
                          });
}

void ClanRequests::LogError(const std::string& message) { StringExtensions::LogError(message); }

DateTime ClanRequests::Now() const { return Clock::LocalNow(); }

// Ends the calling method when there is no current player; nothing is sent and neither callback
// runs. It holds a bare `return`, so it fits void methods only, and the semicolon comes from the
// place of use.
#define HV_NEEDS_PLAYER \
    if (!_team.Player()) return

// Takes the player as an argument because the first registration comes before a current player is
// set. The same object goes along as `objectData`, and the reply writes the new id into it.
void ClanRequests::RequestRegisterOrCheckPlayer(SuccessAction success, FailAction fail, const PlayerPtr& player,
                                                const std::string& name) {
    Value record = Header(*player);
    record.Set("pl", Value::Of({{"n", name}}));
    record.Set("lng", SenderLanguage());
    Send(RequestKind::RegisterPlayer, std::move(record), std::move(success), std::move(fail), player);
}

// The reply fills the given player in place with id, team, team size and name, so holders of this
// pointer see the change.
void ClanRequests::RequestGetPlayerInfo(SuccessAction success, FailAction fail, const PlayerPtr& player) {
    Send(RequestKind::GetClanSystemId, Header(*player), std::move(success), std::move(fail), player);
}

void ClanRequests::RequestEditPlayer(SuccessAction success, FailAction fail, const PlayerPtr& player,
                                     const std::string& name) {
    Value record = Header(*player);
    record.Set("pl", Value::Of({{"n", name}}));
    record.Set("lng", SenderLanguage());
    Send(RequestKind::EditPlayer, std::move(record), std::move(success), std::move(fail), player);
}

void ClanRequests::RequestRemovePlayerFromClanSystem() {
    HV_NEEDS_PLAYER;
    Send(RequestKind::RemovePlayerFromClanSystem, Header(*_team.Player()), {}, {});
}

void ClanRequests::RequestTop100Players(SuccessAction success, FailAction fail) {
    HV_NEEDS_PLAYER;
    Send(RequestKind::Top100Players, Header(*_team.Player()), std::move(success), std::move(fail));
}

void ClanRequests::RequestTop100Clans(SuccessAction success, FailAction fail) {
    HV_NEEDS_PLAYER;
    Send(RequestKind::Top100Clans, Header(*_team.Player()), std::move(success), std::move(fail));
}

// The given team goes along and is overwritten by the reply, so pages that hold the pointer see
// its new details and members.
void ClanRequests::RequestClanDetail(SuccessAction success, FailAction fail, const ClanPtr& clan) {
    HV_NEEDS_PLAYER;
    Value record = Header(*_team.Player());
    record.Set("cid", clan->ClanId);
    Send(RequestKind::ClansDetail, std::move(record), std::move(success), std::move(fail), clan);
}

void ClanRequests::RequestClanDetailLight(SuccessAction success, FailAction fail, const ClanPtr& clan) {
    HV_NEEDS_PLAYER;
    Value record = Header(*_team.Player());
    record.Set("cid", clan->ClanId);
    Send(RequestKind::ClansDetailLight, std::move(record), std::move(success), std::move(fail));
}

void ClanRequests::RequestSearchClans(SuccessAction success, FailAction fail, const SearchParams& params) {
    HV_NEEDS_PLAYER;
    Value record = Header(*_team.Player());
    record.Set("_pg", Value::Of({{"s", 20}, {"n", 1}}));
    record.Set("cn", Null(params.searchKey));
    record.Set("rl", params.necessaryLevel);
    record.Set("ct", params.openCloseType);
    record.Set("lt", params.languageType);
    record.Set("crt", params.sortType);
    record.Set("sfl", params.showFilledClans);
    Send(RequestKind::SearchClans, std::move(record), std::move(success), std::move(fail));
}

namespace {

// A team being created has no id yet, so only an edit sends one.
Value ClanRecord(const CSClanModel& clan, bool withId) {
    Value record = withId ? Value::Of({{"id", clan.ClanId}}) : Value(Value::Object{});
    record.Set("n", clan.Name);
    record.Set("dsc", clan.Description);
    record.Set("ct", static_cast<int>(clan.Type));
    record.Set("lt", clan.Language);
    record.Set("it", clan.Icon);
    record.Set("rl", clan.NecessaryLevel);
    return record;
}

}  // namespace

// The answer brings only the new id: `BuildResult` returns a fresh model with `ClanId` set, and
// the given team stays as it is.
void ClanRequests::RequestCreateClan(SuccessAction success, FailAction fail, const ClanPtr& clan) {
    HV_NEEDS_PLAYER;
    Value record = Header(*_team.Player());
    record.Set("cln", ClanRecord(*clan, false));
    record.Set("lng", SenderLanguage());
    Send(RequestKind::CreateClan, std::move(record), std::move(success), std::move(fail));
}

void ClanRequests::RequestEditClan(SuccessAction success, FailAction fail, const ClanPtr& clan) {
    HV_NEEDS_PLAYER;
    Value record = Header(*_team.Player());
    record.Set("cln", ClanRecord(*clan, true));
    record.Set("lng", SenderLanguage());
    Send(RequestKind::EditClan, std::move(record), std::move(success), std::move(fail));
}

void ClanRequests::RequestJoinToClan(SuccessAction success, FailAction fail, const ClanPtr& clan) {
    HV_NEEDS_PLAYER;
    Value record = Header(*_team.Player());
    record.Set("cid", clan->ClanId);
    Send(RequestKind::JoinToClan, std::move(record), std::move(success), std::move(fail));
}

// Leaves one team and joins another in one request. Going from team 7 to team 12 sends 12 as `cid`
// and 7 as `lcid`, the latter read from the current player when the request is built.
void ClanRequests::RequestJumpFromClanToClan(SuccessAction success, FailAction fail, int newClanId) {
    HV_NEEDS_PLAYER;
    Value record = Header(*_team.Player());
    record.Set("cid", newClanId);
    record.Set("lcid", _team.Player()->ClanId);
    Send(RequestKind::JumpFromClanToClan, std::move(record), std::move(success), std::move(fail));
}

void ClanRequests::RequestJoinToClosedClan(SuccessAction success, FailAction fail, const ClanPtr& clan) {
    // Cleared before the check for a player, so an attempt that sends nothing clears it as well.
    stored::SetMessageJoinToClosedClanWasShown(false);
    HV_NEEDS_PLAYER;
    Value record = Header(*_team.Player());
    record.Set("cid", clan->ClanId);
    // A request sent now, or one that still waits from before, may be answered while the player looks on.
    auto remember = [this, clan] { _team.AskedClosedClans()[clan->ClanId] = clan; };
    Send(
        RequestKind::JoinToClosedClan, std::move(record),
        [remember, success = std::move(success)](const ModelPtr& model) {
            // Remembered before the caller hears of it, so that `AwaitsJoinAnswer` already counts
            // this team inside `success`.
            remember();
            if (success) success(model);
        },
        [remember, fail = std::move(fail)](const CSResponseError& error) {
            // This error says that an earlier request still waits, so the team counts as asked
            // although the call failed; other errors leave no trace in the map.
            if (error.Type == CSResponseError::EType::player_request_membership_again) remember();
            if (fail) fail(error);
        });
}

// One request carries both answers, with `accept` telling them apart. `player` is the one who
// answers and `newPlayerId` the one who asked to join.
void ClanRequests::RequestApproveJoinToClosedClan(SuccessAction success, FailAction fail, const PlayerPtr& player,
                                                  const ClanPtr& clan, int64_t newPlayerId, bool accept) {
    Value record = Header(*player);
    record.Set("cid", clan->ClanId);
    record.Set("cpid", newPlayerId);
    record.Set("accept", accept);
    Send(RequestKind::ApproveJoinToClosedClan, std::move(record), std::move(success), std::move(fail));
}

void ClanRequests::RequestLeaveClan(SuccessAction success, FailAction fail, const ClanPtr& clan) {
    HV_NEEDS_PLAYER;
    Value record = Header(*_team.Player());
    record.Set("cid", clan->ClanId);
    Send(RequestKind::LeaveClan, std::move(record), std::move(success), std::move(fail), clan);
}

void ClanRequests::RequestKickPlayer(SuccessAction success, FailAction fail, int clanId, int64_t playerId) {
    HV_NEEDS_PLAYER;
    Value record = Header(*_team.Player());
    record.Set("cid", clanId);
    record.Set("kick", playerId);
    Send(RequestKind::KickPlayer, std::move(record), std::move(success), std::move(fail));
}

void ClanRequests::RequestChatHistory(SuccessAction success, FailAction fail) {
    HV_NEEDS_PLAYER;
    Value record = Header(*_team.Player());
    record.Set("pid", _team.Player()->PlayerId);
    record.Set("st", 0);
    record.Set("cid", _team.Player()->ClanId);
    Send(RequestKind::ChatHistory, std::move(record), std::move(success), std::move(fail));
}

void ClanRequests::RequestAskLife(SuccessAction success, FailAction fail, const PlayerPtr& player, int clanId) {
    Value record = Header(*player);
    record.Set("cid", clanId);
    Send(RequestKind::AskLife, std::move(record), std::move(success), std::move(fail));
}

// Built apart from sending, because the request goes through the outbox first. Here `pid` is the
// player who asked and `id` the ask.
Value ClanRequests::SendLifeRecord(const CSPlayerModel& player, const CSAskLifeModel& ask) {
    Value record = Header(player);
    record.Set("alf", Value::Of({{"pid", ask.PlayerId}, {"id", ask.Id}}));
    return record;
}

// The same two keys as for a life sent, but `pid` is now the donor, while `id` still names the
// ask.
Value ClanRequests::UseLifeRecord(const CSPlayerModel& player, const CSDonateLifeModel& life) {
    Value record = Header(player);
    record.Set("alf", Value::Of({{"id", life.AskLifeId}, {"pid", life.DonatePlayerId}}));
    return record;
}

void ClanRequests::RequestLifeList(SuccessAction success, FailAction fail, const PlayerPtr& player) {
    Send(RequestKind::LifeList, Header(*player), std::move(success), std::move(fail));
}

void ClanRequests::RequestAskLifeTimeOut(SuccessAction success, FailAction fail) {
    HV_NEEDS_PLAYER;
    Send(RequestKind::AskLiveTimeOut, Header(*_team.Player()), std::move(success), std::move(fail));
}

void ClanRequests::RequestGetTextChatToken(SuccessAction success, FailAction fail) {
    HV_NEEDS_PLAYER;
    Send(RequestKind::GetChatToken, Header(*_team.Player()), std::move(success), std::move(fail));
}

void ClanRequests::RequestGetTextChatHistory(SuccessAction success, FailAction fail,
                                             const std::shared_ptr<CSChatModel>& chat) {
    HV_NEEDS_PLAYER;
    Value record = Header(*_team.Player());
    // The token comes from `GetChatToken`, which stores it in the player, so that call has to
    // succeed first.
    record.Set("tkn", _team.Player()->ChatToken);
    // Without a chat model the history is asked from 0.
    record.Set("st", chat ? chat->MessageServerTime : 0);
    Send(RequestKind::GetTextChatHistory, std::move(record), std::move(success), std::move(fail));
}

void ClanRequests::RequestSendChatMessage(SuccessAction success, FailAction fail, const std::string& message) {
    HV_NEEDS_PLAYER;
    Value record = Header(*_team.Player());
    record.Set("tkn", _team.Player()->ChatToken);
    record.Set("m", message);
    record.Set("lng", SenderLanguage());
    Send(RequestKind::SendChatMessage, std::move(record), std::move(success), std::move(fail));
}

void ClanRequests::RequestFacebookFriendsList(SuccessAction success, FailAction fail, const PlayerPtr& player,
                                              const std::vector<int64_t>& friendIds) {
    Value record = Header(*player);
    Value::Array ids(friendIds.begin(), friendIds.end());
    record.Set("fbfr", std::move(ids));
    record.Set("_pg", Value::Of({{"s", 20}, {"n", 1}}));
    Send(RequestKind::FacebookFriends, std::move(record), std::move(success), std::move(fail));
}

void ClanRequests::RequestSendInvite(SuccessAction success, FailAction fail, int64_t invitedPlayerId) {
    HV_NEEDS_PLAYER;
    Value record = Header(*_team.Player());
    record.Set("inv", invitedPlayerId);
    Send(RequestKind::InvitePlayer, std::move(record), std::move(success), std::move(fail));
}

void ClanRequests::RequestGetInviteQueue(SuccessAction success, FailAction fail) {
    HV_NEEDS_PLAYER;
    Send(RequestKind::GetInviteQueue, Header(*_team.Player()), std::move(success), std::move(fail));
}

void ClanRequests::RequestClearInviteQueue(SuccessAction success, FailAction fail) {
    HV_NEEDS_PLAYER;
    Send(RequestKind::ClearInviteQueue, Header(*_team.Player()), std::move(success), std::move(fail));
}

#undef HV_NEEDS_PLAYER

// The token is stored in the player before `success` runs, so the callback may use the chat at
// once. The player is checked again because it is read when the answer arrives.
void ClanRequests::GetChatToken(std::function<void()> success, std::function<void(const std::string&)> fail) {
    RequestGetTextChatToken(
        [this, success = std::move(success)](const ModelPtr& model) {
            const auto token = std::dynamic_pointer_cast<CSChatTokenModel>(model);
            if (!token || !_team.Player()) return;
            _team.Player()->ChatToken = token->TokenId;
            if (success) success();
        },
        [fail = std::move(fail)](const CSResponseError& error) {
            if (fail) fail(error.Message);
        });
}

void ClanRequests::GetFacebookFriends(const std::function<void(const std::shared_ptr<CSPlayerListModel>&)>& success) {
    if (!_social->IsConnected() || !_team.Player()) return;
    // Once a list has arrived it answers later calls with no request, and `success` then runs
    // before this method returns.
    if (_cachedFriends) {
        if (success) success(_cachedFriends);
        return;
    }
    std::vector<int64_t> ids;
    for (const services::UserServiceData& friendData : _social->FriendsData()) ids.push_back(friendData.ID);
    // The player's own id joins the list unless it is there already: friends 11 and 12 with own id
    // 40 give 11, 12, 40.
    if (const auto* user = _social->GetUserData(); user && std::ranges::find(ids, user->ID) == ids.end()) {
        ids.push_back(user->ID);
    }
    // A failure is not reported and leaves the cache empty, so the next call asks again.
    RequestFacebookFriendsList(
        [this, success](const ModelPtr& model) {
            const auto list = std::dynamic_pointer_cast<CSPlayerListModel>(model);
            if (!list) return;
            _cachedFriends = list;
            if (success) success(list);
        },
        {}, _team.Player(), ids);
}

// ---------------------------------------------------------------------------------------------------------------
// Results

ModelPtr ClanRequests::BuildResult(RequestKind kind, const Value& reply, const ModelPtr& objectData) {
    // Models given as `objectData` are changed in place, the others are new. A `DataError` fails
    // the call, while null only means that there is no model to hand on.
    switch (kind) {
        case RequestKind::RegisterPlayer: {
            const auto player = std::dynamic_pointer_cast<CSPlayerModel>(objectData);
            if (!player) throw DataError("No player to register");
            player->PlayerId = Required(reply, "id").AsInt64();
            return player;
        }
        case RequestKind::GetClanSystemId: {
            const auto player = std::dynamic_pointer_cast<CSPlayerModel>(objectData);
            if (!player) return nullptr;
            const Value& info = Required(reply, "info");
            player->PlayerId = IntMember(info, "pid");
            player->ClanId = static_cast<int>(IntMember(info, "cid"));
            player->ClanSize = static_cast<int>(IntMember(info, "clan_size"));
            // The team that the game knew, the saved one included, has let the player go without the player.
            if (_team.CachedClanID() != 0 && player->ClanId == 0 &&
                player->GlobalPlayerId == _playerManager->PlayerId() && player->DeviceId == _playerManager->DeviceId())
                _team.NoteTeamLost();
            // Written only after the check above, which needs the old saved id. With 7 saved and 0
            // in the reply the loss is noted, then 0 is saved, so the next reply does not note it
            // again.
            _team.CacheTeam(player->ClanId, player->ClanSize);
            // Comes after `PlayerId` is set, because `SetPlayerName` compares it with the current
            // player's id.
            _team.SetPlayerName(*player, TextMember(info, "pn"));
            return player;
        }
        case RequestKind::EditPlayer: {
            const auto player = std::dynamic_pointer_cast<CSPlayerModel>(objectData);
            if (!player) return nullptr;
            _team.SetPlayerName(*player, TextMember(Required(reply, "r"), "n"));
            return player;
        }
        case RequestKind::CreateClan: {
            auto clan = std::make_shared<CSClanModel>();
            clan->ClanId = static_cast<int>(Required(reply, "id").AsInt64());
            return clan;
        }
        case RequestKind::SearchClans:
        case RequestKind::Top100Clans: {
            std::vector<ClanPtr> clans;
            for (const Value& record : RequiredList(reply, "r")) clans.push_back(CSClanModel::FromRecord(record));
            return std::make_shared<CSClanListModel>(std::move(clans));
        }
        case RequestKind::ClansDetail: {
            const auto clan = std::dynamic_pointer_cast<CSClanModel>(objectData);
            if (!clan) throw DataError("No clan to fill");
            const Value& data = Required(reply, "r");
            // Read into a separate model and copied over at the end, so a reply that breaks off
            // with an error leaves the given team as it was.
            const auto filled = CSClanModel::FromRecord(Required(data, "cln"));
            std::vector<PlayerPtr> members;
            int stars = 0;
            for (const Value& entry : RequiredList(data, "pls")) {
                auto member = std::make_shared<CSPlayerModel>();
                member->PlayerId = IntMember(entry, "pid");
                member->Stars = static_cast<int>(IntMember(entry, "st"));
                member->Helps = static_cast<int>(IntMember(entry, "hc"));
                member->Level = static_cast<int>(IntMember(entry, "lvl"));
                member->IsOwner = entry["own"].IsBool() && entry["own"].AsBool();
                member->FbId = IntMember(entry, "fbid");
                _team.SetPlayerName(*member, TextMember(entry, "n"));
                stars += member->Stars;
                // Added after `SetPlayerName`, so the rows get the final name, which may be the
                // social network's.
                _team.PlayerNameHolder().Add(member->PlayerId, member->Name);
                // Only a team that lists the current player updates the player and the saved team;
                // looking at another team leaves both alone.
                if (_team.Player() && member->PlayerId == _team.Player()->PlayerId) {
                    _team.Player()->ClanId = filled->ClanId;
                    _team.Player()->ClanName = filled->Name;
                    _team.Player()->ClanSize = filled->Size;
                    _team.Player()->Level = member->Level;
                    _team.CacheTeam(filled->ClanId, filled->Size);
                }
                members.push_back(std::move(member));
            }
            std::ranges::sort(members, [](const PlayerPtr& a, const PlayerPtr& b) {
                return CSPlayerModel::SortByStarsNamesLevels(*a, *b);
            });
            *clan = *filled;
            // The members' sum replaces the value copied just above, so it has to come second:
            // members with 30, 12 and 0 stars give 42.
            clan->Stars = stars;
            clan->PlayerList = std::move(members);
            return clan;
        }
        case RequestKind::ClansDetailLight:
        case RequestKind::Top100Players:
        case RequestKind::FacebookFriends: {
            // Three kinds share this loop; they differ in the key of the name, in who is left out
            // and in whether the list is sorted.
            std::vector<PlayerPtr> players;
            for (const Value& entry : RequiredList(reply, "r")) {
                auto player = std::make_shared<CSPlayerModel>();
                player->PlayerId = IntMember(entry, "pid");
                player->ClanId = static_cast<int>(IntMember(entry, "cid"));
                player->ClanName = TextMember(entry, "cn");
                player->Stars = static_cast<int>(IntMember(entry, "st"));
                player->Level = static_cast<int>(IntMember(entry, "cl"));
                player->FbId = IntMember(entry, "fbid");
                if (kind == RequestKind::Top100Players) {
                    // Goes through `SetPlayerName`, so the own row can carry the social network's
                    // name, unlike the other two lists.
                    _team.SetPlayerName(*player, TextMember(entry, "pn"));
                    // Players who never chose a name are left out, without a gap in the numbering.
                    if (player->IsNameEmpty()) continue;
                    players.push_back(std::move(player));
                    // Counts the players kept, not those read: of 120 entries with 15 nameless
                    // ones, the first 100 of the 105 named are taken. The sort below then orders
                    // only these.
                    if (players.size() == 100) break;
                } else {
                    // The light team list names its players under another key. Friends with the
                    // default name are left out, while the light list keeps them.
                    player->Name = TextMember(entry, kind == RequestKind::ClansDetailLight ? "n" : "pn");
                    if (kind == RequestKind::FacebookFriends && player->Name == DEFAULT_PLAYER_NAME) continue;
                    players.push_back(std::move(player));
                }
            }
            if (kind == RequestKind::Top100Players) {
                std::ranges::sort(players, [](const PlayerPtr& a, const PlayerPtr& b) {
                    return CSPlayerModel::SortByStarsNamesLevels(*a, *b);
                });
            }
            return std::make_shared<CSPlayerListModel>(std::move(players));
        }
        case RequestKind::ChatHistory: return CSChatModel::FromHistory(Required(reply, "r"));
        case RequestKind::GetChatToken:
            return std::make_shared<CSChatTokenModel>(TextMember(Required(reply, "r"), "tkn"));
        case RequestKind::AskLiveTimeOut: return std::make_shared<CSAskLifeTimeModel>(Required(reply, "r").AsInt64());
        case RequestKind::LifeList: {
            std::vector<CSDonateLifeModel> lives;
            for (const Value& entry : RequiredList(reply, "r")) {
                lives.push_back({IntMember(entry, "id"), IntMember(entry, "pid"), TextMember(entry, "n")});
            }
            return std::make_shared<CSDonateLifeListModel>(std::move(lives));
        }
        case RequestKind::GetInviteQueue: {
            auto queue = std::make_shared<CSInviteQueueModel>();
            for (const Value& entry : RequiredList(reply, "r")) {
                // An invite to the player's present team is of no use and is skipped.
                if (_team.Player() && IntMember(entry, "cid") == _team.Player()->ClanId) continue;
                // `ct` is brought into 0 to 2 before the cast, so 5 becomes 2 and -1 becomes 0,
                // and no other number reaches the enumeration.
                queue->Invites.push_back({static_cast<int>(IntMember(entry, "cid")), TextMember(entry, "cn"),
                                          TextMember(entry, "pn"), static_cast<int>(IntMember(entry, "it")),
                                          static_cast<int>(IntMember(entry, "rl")), 0,
                                          static_cast<OpenType>(std::clamp<int64_t>(IntMember(entry, "ct"), 0, 2))});
            }
            return queue;
        }
        case RequestKind::GetTextChatHistory: {
            const Value* list = reply.Find("r");
            // Unlike the other lists, a missing or odd `r` gives no model instead of an error.
            if (!list || !list->IsArray()) return nullptr;
            std::vector<CSChatMessageModel> lines;
            int64_t newest = 0;
            for (const Value& entry : list->Items()) {
                lines.push_back({{IntMember(entry, "pid"), IntMember(entry, "t")}, TextMember(entry, "m")});
                newest = std::max(newest, lines.back().Time);
            }
            const Value& load = reply["_cpu"];
            // One past the newest line: times 100, 250 and 180 give 251, and an empty list gives
            // 1. The cap below the largest value keeps the added 1 from overflowing. A `_cpu` that
            // is no number counts as 0.
            return std::make_shared<CSTextChatHistoryModel>(std::move(lines), std::min(newest, INT64_MAX - 1) + 1,
                                                            load.IsNumber() ? load.AsFloat() : 0.0F);
        }
        // Kinds such as `JoinToClan`, `KickPlayer` or `SendLife` bring no model, so their
        // callbacks must not rely on one.
        default: return nullptr;
    }
}

}  // namespace hv::clans
