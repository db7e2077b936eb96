/*
 * Acts as one player against a server on the loopback interface and times its requests. Start
 * comes first: it obtains the device id, the team, the chat token and the ids of the running
 * events, which later requests carry. Each request goes through Ask, which sends the player's
 * secret, adopts a new one from the answer, and files time and outcome under the request's kind. A
 * failed request comes back as a null Value, not as an exception, so callers test for null before
 * reading. Nothing here locks, so a player must not be used from two threads at once.
 */
#include "tools/load/LoadPlayer.hpp"

#include <fmt/format.h>
#include <httplib.h>

#include <chrono>

#include "contracts/persistence/network/ServerConstants.hpp"
#include "contracts/persistence/wire/ProgressRecords.hpp"
#include "contracts/persistence/wire/TeamEventRecords.hpp"
#include "contracts/persistence/wire/TopScoresRecords.hpp"
#include "contracts/persistence/wire/UserRecords.hpp"
#include "framework/util/CryptoHelper.hpp"
#include "platform/net/ServerSecret.hpp"

namespace hv::load {

namespace {

using namespace persistence;
using namespace persistence::ServerConstants;

// Applies separately to connecting, reading and writing. A request that runs out of it is tallied
// as a failure, with its waiting time among the others.
constexpr std::chrono::seconds Patience{30};
// Once a player has got this far, `Step` goes on reporting this same level.
constexpr int HighestLevel = 2600;
/// As many as a report may carry.
constexpr int MostLevels = 10'000;

// Only the path tells the servers apart: the client sends team and chat requests to the same port.
std::string TeamPath(std::string_view path) { return Endpoint{Server::Game, path}.FullPath(); }
std::string ChatPath(std::string_view path) { return Endpoint{Server::Chat, path}.FullPath(); }

/// The id of the running round in an answer that lists the events, or 0.
int64_t RunningEvent(const Value& answer) {
    // A failed request, a missing or empty list and an id that is no integer all give 0. Only the
    // first event listed is looked at.
    const Value* events = answer.IsNull() ? nullptr : answer.Find("Events");
    if (!events || !events->IsArray() || events->Items().empty()) return 0;
    const Value* id = events->Items().front().Find("EventId");
    return id && id->IsInteger() ? id->AsInt64() : 0;
}

}  // namespace

// Keeps the single times, so that medians or percentiles can still be taken after merging. The
// first failure is the first in order of merging, not in time. `other` must be a different tally,
// since a vector cannot insert its own range into itself.
void Tally::Add(const Tally& other) {
    milliseconds.insert(milliseconds.end(), other.milliseconds.begin(), other.milliseconds.end());
    failures += other.failures;
    if (firstFailure.empty()) firstFailure = other.firstFailure;
}

// Defined here so that the header needs no httplib.
class LoadPlayer::Client {
public:
    explicit Client(int port) : _http("127.0.0.1", port) {
        _http.set_connection_timeout(Patience);
        _http.set_read_timeout(Patience);
        _http.set_write_timeout(Patience);
        // Each request opens a connection of its own, so the measured times include connecting.
        _http.set_keep_alive(false);
    }

    httplib::Client& Http() { return _http; }

private:
    httplib::Client _http;
};

LoadPlayer::LoadPlayer(int port, std::string id, uint32_t seed)
    : _client(std::make_unique<Client>(port)), _id(std::move(id)), _random(seed) {
    // Its own secret, as the game makes one before its first request.
    std::random_device device;
    // Padded to eight digits a part, which makes 32 hex digits whatever is drawn: 0x1f gives
    // 0000001f. It comes from the random device, so `seed` repeats a player's choices but not its
    // secret.
    for (int part = 0; part < 4; ++part) _secret += fmt::format("{:08x}", device());
}

// Must stand after `Client` is defined, because destroying the `unique_ptr` needs the complete
// type.
LoadPlayer::~LoadPlayer() = default;

Value LoadPlayer::Ask(const std::string& kind, const std::string& path, const std::string& body) {
    httplib::Headers headers;
    if (!_secret.empty()) headers.emplace(ServerSecret::Header, _secret);
    const auto start = std::chrono::steady_clock::now();
    const httplib::Result result = _client->Http().Post(path, headers, body, "application/json");
    // The first request of a kind creates its tally. The reference stays good, since a map does
    // not move its entries.
    Tally& tally = _tallies[kind];
    // Recorded before the answer is judged, so the number of times is the number of requests,
    // failed ones included.
    tally.milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    // Counts each failure but keeps the text of the first alone. The null it returns is what `Ask`
    // hands to its caller.
    const auto fail = [&](std::string how) {
        if (tally.failures++ == 0) tally.firstFailure = std::move(how);
        return Value();
    };
    if (!result) return fail(httplib::to_string(result.error()));
    if (result->status != 200) return fail(fmt::format("{} {}", result->status, result->body.substr(0, 200)));
    // Taken before the body is judged, so a refusal that arrives with status 200 can still renew
    // the secret. Without the header the old one stays in use.
    if (const std::string secret = result->get_header_value(ServerSecret::Header); !secret.empty()) _secret = secret;
    try {
        Value answer = Value::ParseJson(result->body);
        const Value* status = answer.Find("s");
        // The game server's Created and Exist are answers too; the team server's codes are refusals.
        const bool isRefused = status && status->IsInteger() && status->AsInt64() == 1;
        const bool isTeamRefusal = status && status->IsInteger() && status->AsInt64() >= 1000;
        if (isRefused || isTeamRefusal) return fail(result->body.substr(0, 200));
        return answer;
    } catch (const std::exception& error) {
        return fail(error.what());
    }
}

Value LoadPlayer::AskTeam(const std::string& kind, std::string_view path, Value request) {
    // `request` is the caller's value by copy or move, so the two members can be added to it. The
    // device id is -1 until `Start` has been given one.
    request.Set("id", _id);
    request.Set("did", _deviceId);
    return Ask(kind, TeamPath(path), request.ToJson());
}

bool LoadPlayer::Start() {
    // The later requests need the `did` of this answer, so nothing else can be asked before it.
    const Value created = Ask("user/create", USER_CREATE_V2.FullPath(), ToJson(CreateUserRequestDTO{{{_id}}}));
    if (created.IsNull() || !created.Find("did")) return false;
    _deviceId = (*created.Find("did")).AsInt64();
    // The last six characters of the id, or the whole of a shorter one: "load-000123" becomes
    // "Player 000123" before encoding. The team server is given the same encoded name.
    const std::string name = CryptoHelper::ToBase64("Player " + _id.substr(_id.size() > 6 ? _id.size() - 6 : 0));
    // A failure here is tallied but does not stop the start.
    Ask("user/name/set", TOP_SCORES_SET_NICKNAME.FullPath(), ToJson(SetNickNameRequestDTO{{_id, _deviceId}, name}));
    if (AskTeam("cns/player/create", "v1/cns/player/create", Value::Of({{"pl", Value::Of({{"n", name}})}})).IsNull())
        return false;
    if (!JoinATeam()) return false;
    // The team tournament and the royal rush that are running, as the game asks once it has started.
    const RequestDTOBase self{_id, _deviceId};
    _tournament = RunningEvent(Ask("topteam/active/get", TOP_TEAM_EVENT_ACTIVE.FullPath(),
                                   ToJson(TopTeamGetEventsAvailabilityRequestDTO{self})));
    _rush = RunningEvent(Ask("royalrush/status/get", ROYAL_RUSH_EVENT_ACTIVE.FullPath(),
                             ToJson(RoyalRushGetEventsAvailabilityRequestDTO{self})));
    // And the prizes of the golden ticket and the tournaments that have ended.
    Ask("tsevent/rewards/get", TOP_SCORES_GET_REWARDS.FullPath(), ToJson(TopScoresGetRewardsStatusRequestDTO{self}));
    Ask("topteam/rewards/get", TOP_TEAM_REWARD_STATUS_GET.FullPath(), ToJson(TopTeamGetRewardStatusRequestDTO{self}));
    // Both ids must be there, because `TeamEvent` and `RoyalRush` send them. Without a running
    // tournament and rush this gives false, even though the player is registered and in a team.
    return _tournament > 0 && _rush > 0;
}

bool LoadPlayer::JoinATeam() {
    const Value found =
        AskTeam("cns/clan/get", "v1/cns/clan/get",
                Value::Of({{"cn", ""}, {"ct", 1}, {"sfl", false}, {"_pg", Value::Of({{"s", 20}, {"n", 1}})}}));
    const Value* teams = found.IsNull() ? nullptr : found.Find("r");
    if (teams && teams->IsArray() && !teams->Items().empty()) {
        // A random pick spreads the players over the teams found. Only one is tried; if it
        // refuses, the refusal is tallied and the player founds a team instead.
        const Value& team = teams->Items()[_random() % teams->Items().size()];
        const int64_t cid = (*team.Find("id")).AsInt64();
        if (!AskTeam("cns/clan/join", "v1/cns/clan/join", Value::Of({{"cid", cid}})).IsNull()) _team = cid;
    }
    // Still 0 when the search failed, found nothing, or the chosen team did not take the player.
    if (_team == 0) {
        const std::string name = "Team" + std::to_string(_random() % 100'000'000);
        const Value made = AskTeam(
            "cns/clan/create", "v1/cns/clan/create",
            Value::Of({{"cln", Value::Of({{"n", name}, {"dsc", "Travellers together"}, {"ct", 1}, {"lt", 1}})}}));
        if (made.IsNull()) return false;
        _team = (*made.Find("id")).AsInt64();
    }
    // Asked for once; the chat requests in `Step` identify the player by this token instead of by
    // id and device id.
    const Value token = AskTeam("cns/system/token", "v1/cns/system/token", Value::Object{});
    if (token.IsNull()) return false;
    _chatToken = (*(*token.Find("r")).Find("tkn")).AsString();
    return true;
}

void LoadPlayer::Upload(size_t bytes) {
    CompleteLevelRequestDTO report{{{_id, _deviceId}, std::nullopt}, {}};
    // The count of uploads is part of the score: level 5 is reported with 1005 the first time and
    // 1006 the second.
    for (int level = 0; level < MostLevels; ++level)
        report.CompletedLevels.push_back({.LevelNumber = level, .BestScore = 1000 + level + _uploads, .StarsCount = 3});
    ++_uploads;
    std::string body = ToJson(report);
    // Takes off the closing brace, so that one more member can be added to the finished text.
    body.pop_back();
    // The 14 are the characters around the spaces: 12 before them and the closing quote and brace.
    // With 500 characters so far and 1000 wanted, 486 spaces make exactly 1000. The comparison
    // also keeps the unsigned subtraction from wrapping; a report already too long gets no spaces
    // and exceeds `bytes`.
    body += R"(,"padding":")" + std::string(bytes > body.size() + 14 ? bytes - body.size() - 14 : 0, ' ') + "\"}";
    // Tallied apart from the single levels of `Step`, which go to the same endpoint, so that these
    // large bodies do not blur their times.
    Ask("upload", COMPLETE_LEVEL.FullPath(), body);
}

void LoadPlayer::Step() {
    const RequestDTOBase self{_id, _deviceId};
    // The limits below are cumulative, so each share is the gap to the limit before: 27 in 100
    // report a level, 5 read progress, 9 ask for the golden ticket, 20 read chat. Moving one limit
    // also changes the share after it.
    const int roll = static_cast<int>(_random() % 100);
    if (roll < 27) {
        _level = std::min(_level + 1, HighestLevel);
        const CompletedLevelDTO level{.LevelNumber = _level,
                                      .BestScore = static_cast<int>(1000 + _random() % 5000),
                                      .StarsCount = 1 + static_cast<int>(_random() % 3)};
        Ask("progress/levels/put", COMPLETE_LEVEL.FullPath(),
            ToJson(CompleteLevelRequestDTO{{self, std::nullopt}, {level}}));
    } else if (roll < 32) {
        Ask("progress/all/get", GET_ALL_PROGRESS.FullPath(), ToJson(self));
    } else if (roll < 41) {
        const Value events = Ask("tsevent/active/get", TOP_SCORES_GET_PROGRESS.FullPath(),
                                 ToJson(TopScoresGetEventsAvailabilityRequestDTO{self}));
        const Value* list = events.IsNull() ? nullptr : events.Find("Events");
        // Without an event there is no id for the second request. A failed first one has already
        // been tallied by `Ask`.
        if (!list || !list->IsArray() || list->Items().empty()) return;
        const int64_t event = (*list->Items().front().Find("EventId")).AsInt64();
        if (_random() % 2 == 0) {
            TopScoresAddTicketsRequestDTO tickets{self};
            tickets.EventId = event;
            tickets.TicketsCount = 1;
            Ask("tsevent/tickets/put", TOP_SCORES_INSERT_PROGRESS.FullPath(), ToJson(tickets));
        } else {
            TopScoresGetLeagueRequestDTO league{self};
            league.EventId = event;
            Ask("tsevent/league/get", TOP_SCORES_GET_LEAGUES.FullPath(), ToJson(league));
        }
    } else if (roll < 61) {
        Ask("chat/message/get", ChatPath("message/get"), Value::Of({{"tkn", _chatToken}, {"st", 0}}).ToJson());
    } else if (roll < 69) {
        Ask("chat/message/send", ChatPath("message/send"),
            Value::Of({{"tkn", _chatToken}, {"m", "Who has a life to spare? " + std::to_string(_random() % 1000)}})
                .ToJson());
    } else if (roll < 74) {
        AskTeam("cns/clan/get", "v1/cns/clan/get", Value::Of({{"cn", "a"}, {"_pg", Value::Of({{"s", 20}, {"n", 1}})}}));
    } else if (roll < 80) {
        AskTeam("cns/clan/members/get", "v1/cns/clan/members/get", Value::Of({{"cid", _team}}));
    } else if (roll < 82) {
        AskTeam("cns/system/info", "v1/cns/system/info", Value::Object{});
    } else if (roll < 84) {
        AskTeam("cns/top/player/get", "v1/cns/top/player/get", Value::Object{});
    } else if (roll < 92) {
        // Shifts 84 to 91 down to 0 to 7, the range that `TeamEvent` divides; the branch below
        // does the same with 92 to 99.
        TeamEvent(roll - 84);
    } else {
        RoyalRush(roll - 92);
    }
}

void LoadPlayer::TeamEvent(int roll) {
    const RequestDTOBase self{_id, _deviceId};
    // Of eight rolls four read the standings, three the members and one hands in stars, so reads
    // outnumber writes seven to one. The event id is the one found by `Start` and is not
    // refreshed.
    if (roll < 4) {
        TopTeamTournamentGetRequestDTO standings{self};
        standings.EventId = _tournament;
        Ask("topteam/tournament/get", TOP_TEAM_TOURNAMENT_GET.FullPath(), ToJson(standings));
    } else if (roll < 7) {
        TopTeamLeagueGetRequestDTO members{self};
        members.EventId = _tournament;
        Ask("topteam/league/get", TOP_TEAM_LEAGUE_GET.FullPath(), ToJson(members));
    } else {
        TopTeamItemsPutRequestDTO stars{self};
        stars.EventId = _tournament;
        stars.ItemsCount = 1 + static_cast<int>(_random() % 3);
        Ask("topteam/items/put", TOP_TEAM_ITEMS_PUT.FullPath(), ToJson(stars));
    }
}

void LoadPlayer::RoyalRush(int roll) {
    const RequestDTOBase self{_id, _deviceId};
    // One roll in eight asks for the status, three for the group, three for the place and one
    // hands in points. The status answer is not used: `_rush` keeps the id from `Start`.
    if (roll < 1) {
        Ask("royalrush/status/get", ROYAL_RUSH_EVENT_ACTIVE.FullPath(),
            ToJson(RoyalRushGetEventsAvailabilityRequestDTO{self}));
    } else if (roll < 4) {
        RoyalRushLeaderboardGetRequestDTO group{self};
        group.EventId = _rush;
        Ask("royalrush/leaderboard/get", ROYAL_RUSH_GET_LEADERBOARD.FullPath(), ToJson(group));
    } else if (roll < 7) {
        RoyalRushPositionGetRequestDTO place{self};
        place.EventId = _rush;
        Ask("royalrush/position/get", ROYAL_RUSH_POSITION_GET.FullPath(), ToJson(place));
    } else {
        RoyalRushItemsPutRequestDTO points{self};
        points.EventId = _rush;
        // `_level` is 0 until `Step` has reported a first level, so the report names at least
        // level 1.
        points.Result = {
            .ItemsCount = 1, .CurrentLevel = std::max(_level, 1), .Stars = 1 + static_cast<int>(_random() % 3)};
        Ask("royalrush/items/put", ROYAL_RUSH_ITEMS_PUT.FullPath(), ToJson(points));
    }
}

}  // namespace hv::load
