#include <gmock/gmock.h>

#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <thread>

#include "clans/hub/CSClanManager.hpp"
#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/economy/IKestruneBankManager.hpp"
#include "contracts/economy/INativeStoreService.hpp"
#include "contracts/events/IKestruneTopScoresManager.hpp"
#include "contracts/events/IRoyalRushManager.hpp"
#include "contracts/events/ITopTeamManager.hpp"
#include "contracts/map/ILivesManager.hpp"
#include "contracts/map/IMapCheatsManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/persistence/IIdentityManager.hpp"
#include "contracts/persistence/IOutbox.hpp"
#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "contracts/persistence/network/ServerConstants.hpp"
#include "contracts/persistence/save/IRuntimeSaveManager.hpp"
#include "contracts/persistence/wire/TeamEventRecords.hpp"
#include "contracts/persistence/wire/TopScoresRecords.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "events/goldenticket/TopScoresManager.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/core/Settings.hpp"
#include "platform/core/Time.hpp"
#include "platform/device/Store.hpp"
#include "platform/net/Http.hpp"
#include "platform/net/ServerSecret.hpp"
#include "platform/records/Value.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"
#include "standins/ReportLimit.hpp"
#include "standins/StorePurchases.hpp"
#include "standins/composition/StandInServers.hpp"
#include "tests/standins/ServerProgram.hpp"
#include "tools/drive/DrivenGame.hpp"

// What the game asks a server to grant goes through the outbox. Here each kind of it is asked for and the game is
// killed a few milliseconds later, again and again: whatever the moment, the next start has the grant once if it was
// made, and the rest of it can still be had, never twice.
namespace hv::drive {
namespace {

using clans::CSClanManager;
using economy::GeneralItemId;

constexpr char OperatorToken[] = "the kills' operator";

/// Shared with the killed games: what the last one asked for, and what the starts after the kills found.
struct Tally {
    std::atomic<int> tapped{-1};
    /// The last game asked for a grant before it was killed.
    std::atomic<bool> asked{false};
    /// What the ask was about: the team mate's ask for a life, the event whose prize was claimed.
    std::atomic<int64_t> subject{0};
    /// What the player held of the grant just before the ask, on the disk.
    std::atomic<int> before{0};
    /// The outbox's request id of the ask.
    char requestId[48] = {};
    std::atomic<int> kept{0};
    std::atomic<int> lost{0};
    std::atomic<int> twice{0};
    /// Asks that the server (or, for a prize, the killed game's save) had counted before the kill.
    std::atomic<int> counted{0};
    std::atomic<bool> failed{false};
    char failure[512] = {};
};

void Fail(Tally& tally, const std::string& why) {
    std::snprintf(tally.failure, sizeof tally.failure, "%s", why.c_str());
    tally.failed = true;
}

/// What the start after a kill found of the ask: the grant held, against what it should hold.
struct Found {
    int gained = 0;
    int expected = 0;
    bool counted = false;
};

/// One kind of grant, as the kills play it.
struct Kind {
    std::string name;
    /// Against a `halvane-server` of its own process, or else the embedded servers, which die with the game.
    bool isSeparate = false;
    /// The longest wait from the ask to the kill.
    std::chrono::milliseconds window{};
    int rounds = 0;
    /// The runs' own settings.
    std::vector<std::string> settings;
    /// Before the kills, in a run of its own.
    void (*setUp)(const DriverOptions& options) = nullptr;
    /// At a start, with the outbox settled: what became of the last ask.
    Found (*look)(Driver& driver, const DrivenGame& game, Tally& tally) = nullptr;
    /// Readies a grant and asks for it; the game is killed a moment after.
    void (*ask)(Driver& driver, const DrivenGame& game, Tally& tally) = nullptr;
};

std::ostream& operator<<(std::ostream& out, const Kind& kind) { return out << kind.name; }

int Count(const DrivenGame& game, GeneralItemId item) { return game.Require<economy::IInventoryManager>().Count(item); }

/// Waits up to `seconds` of the game's time for `done`.
template <class Done>
bool WaitFor(Driver& driver, double seconds, Done done) {
    for (double waited = 0; waited < seconds && !done(); waited += 0.1) driver.Do("wait 0.1");
    return done();
}

/// The save on the disk as it stands, before the ask.
void SaveNow(Driver& driver, const DrivenGame& game, Tally& tally) {
    bool written = false;
    game.Require<persistence::IRuntimeSaveManager>().SaveAtOnce([&written](bool isWritten) { written = isWritten; });
    if (!WaitFor(driver, 2, [&] { return written; })) Fail(tally, "the save before the ask was not written");
}

/// A reply of the servers to a call made from the game's process, with the profile's secret; empty unless HTTP 200.
std::optional<std::string> Call(Driver& driver, const std::string& url, const std::string& body,
                                HttpHeaders headers = {}) {
    std::optional<HttpResponse> answer;
    Http::Send({.url = url, .method = HttpMethod::POST, .headers = std::move(headers), .body = body},
               [&answer](const HttpResponse& response) { answer = response; });
    WaitFor(driver, 5, [&] { return answer.has_value(); });
    if (!answer || answer->status != 200) return std::nullopt;
    return answer->body;
}

/// Whether the ask under that request id had been paid for: the stand-in store's purchases, recalled.
bool IsPaid(Driver& driver, const std::string& requestId, const std::string& product) {
    const auto answer = Call(driver, Settings::Get("server") + standins::StorePurchasePath,
                             ToJson(standins::StorePurchaseRecord{requestId, product, true}));
    if (!answer) throw std::runtime_error("the store's purchases cannot be asked for");
    return !FromJson<standins::StoreChargeRecord>(*answer).TransactionId.empty();
}

/// A request to the embedded servers, as from the player's device; throws unless it is answered and granted.
std::string AskTheEmbeddedServers(const std::string& path, const std::string& body) {
    auto* servers = standins::StandInServers::Embedded();
    if (!servers) throw std::runtime_error("no embedded servers");
    const auto answer = servers->Answer({"POST", path, {{ServerSecret::Header, ServerSecret::Current()}}, body});
    if (answer.status != 200 ||
        FromJson<persistence::ResponseDTOBase>(answer.body).Status != persistence::RequestStatus::Success)
        throw std::runtime_error(path + " was refused: " + answer.body);
    return answer.body;
}

/// Sends `reports` as a player's levels would: no more in a minute than play could win.
template <class Report>
void Reported(int reports, Report report) {
    for (int sent = 0; sent < reports; ++sent) {
        if (sent > 0 && sent % standins::ReportLimit::PerMinute == 0) Clock::Skip(std::chrono::seconds(61));
        report();
    }
}

// ---- A team mate's life ----

/// Teams open from this level on.
constexpr int TeamsLevel = 25;
/// The team mate who gives the lives, on a device of her own.
constexpr char Bea[] = "bea";
constexpr char BeasSecret[] = "0b5e55ed0b5e55ed0b5e55ed0b5e55ed";

CSClanManager& Hub() {
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub) throw std::runtime_error("no team hub");
    return *hub;
}

/// The team server's reply to a call, made from the game's process: as Bea with her secret, or else with the
/// profile's own. Throws unless it is answered and granted.
Value CallTheTeamServer(Driver& driver, std::string_view path, Value body, bool asBea = false) {
    if (asBea) body.Set("id", Bea);
    HttpHeaders headers;
    if (asBea) headers[ServerSecret::Header] = BeasSecret;
    const auto answer =
        Call(driver, Settings::Get("server") + persistence::Endpoint{persistence::Server::Game, path}.FullPath(),
             body.ToJson(), std::move(headers));
    if (!answer) throw std::runtime_error(fmt::format("{} was not answered", path));
    Value reply = Value::ParseJson(*answer);
    if (reply["s"].AsInt() != 0) throw std::runtime_error(fmt::format("{} was refused: {}", path, *answer));
    return reply;
}

/// What the game itself sends as the player's header.
Value Ada(const DrivenGame& game) {
    const auto& player = game.Require<services::IPlayerManager>();
    return Value::Of({{"id", player.PlayerId()}, {"did", player.DeviceId()}});
}

/// Ada's team, and Bea in it; asks for lives may follow each other at once.
/// With the team window open, which registers the player: a stand-in tuned as the operator may (`tuning` its POST to
/// `/standin/<tuned>/tune`), and the player's own open team of that name made.
void MakeATeam(Driver& driver, const std::string& tuned, const std::string& tuning, const std::string& name) {
    const auto answer = Call(driver, fmt::format("{}/standin/{}/tune", Settings::Get("server"), tuned), tuning,
                             {{"Authorization", fmt::format("Bearer {}", OperatorToken)}});
    ASSERT_TRUE(answer) << tuned;
    driver.Do("open CLANS");
    driver.Do("wait 3");
    auto team = std::make_shared<clans::CSClanModel>();
    team->Name = name;
    team->Type = clans::OpenType::Open;
    bool created = false;
    Hub().CreateClan(team, [&created] { created = true; });
    driver.Do("wait 2");
    ASSERT_TRUE(created);
}

void MakeTheTeam(const DriverOptions& options) {
    Driver driver(options);
    const StartedGame game(driver, {.reach = TeamsLevel});
    MakeATeam(driver, "clans", R"({"askLifeWaitMs": 0})", "Keepers");
    if (testing::Test::HasFatalFailure()) return;
    CallTheTeamServer(driver, "v1/cns/player/create", Value::Of({{"did", 2}, {"pl", Value::Of({{"n", "QmVh"}})}}),
                      true);
    CallTheTeamServer(driver, "v1/cns/clan/join", Value::Of({{"cid", Hub().TeamID()}}), true);
    driver.Do("back");
    driver.Do("wait 2");
}

/// The life once if the server counted it (the gift is no longer among Ada's unused ones), and not at all if not.
Found LookAtTheLife(Driver& driver, const DrivenGame& game, Tally& tally) {
    WaitFor(driver, 5, [] { return CSClanManager::Instance()->Team().Player() != nullptr; });
    const Value unused = CallTheTeamServer(driver, "v1/cns/asklife/bonus/get", Ada(game))["r"];
    const bool counted = std::ranges::none_of(
        unused.Items(), [&](const Value& life) { return life["id"].AsInt64() == tally.subject.load(); });
    return {game.Require<map::ILivesManager>().LivesCount() - tally.before, counted ? 1 : 0, counted};
}

/// Ada asks, Bea gives, and the game collects the life as the lives page does, with two lives on the disk before.
void CollectALife(Driver& driver, const DrivenGame& game, Tally& tally) {
    WaitFor(driver, 5, [] { return CSClanManager::Instance()->Team().Player() != nullptr; });
    auto& lives = game.Require<map::ILivesManager>();
    Value ask = Ada(game);
    ask.Set("cid", Hub().TeamID());
    CallTheTeamServer(driver, "v1/cns/asklife/create", ask);
    const Value asks = CallTheTeamServer(driver, "v1/cns/history/get", Value::Object{}, true)["r"]["alf"];
    if (asks.Items().empty()) return Fail(tally, "Ada's ask is not in the chat");
    const Value& theAsk = asks.Items().back();
    CallTheTeamServer(driver, "v1/cns/asklife/vote",
                      Value::Of({{"alf", Value::Of({{"pid", theAsk["pid"]}, {"id", theAsk["id"]}})}}), true);
    clans::CSDonateLifeModel life;
    life.AskLifeId = theAsk["id"].AsInt64();
    // Bea as Ada's lives show her.
    const Value given = CallTheTeamServer(driver, "v1/cns/asklife/bonus/get", Ada(game))["r"];
    const auto gift = std::ranges::find_if(given.Items(), [&](const Value& one) { return one["id"] == theAsk["id"]; });
    if (gift == given.Items().end()) return Fail(tally, "Bea's life is not in Ada's list");
    life.DonatePlayerId = (*gift)["pid"].AsInt64();
    // A stock that leaves full starts its wait, so the next life is a whole interval off.
    lives.AddLives(lives.MaxLivesCount());
    lives.AddLives(2 - lives.MaxLivesCount());
    SaveNow(driver, game, tally);
    tally.before = lives.LivesCount();
    tally.subject = life.AskLifeId;
    if (!Hub().LivesAndCoins().CollectLife(life, {})) Fail(tally, "the collect was refused");
}

// ---- A leaderboard's prize ----

/// The first place's prize of both the golden ticket and the royal rush holds two colour bombs.
constexpr int FirstPrizeBombs = 2;

/// The prize once, whether the killed game's save held it (its mark then sent again at this start) or the claim comes
/// again now: the ended event is still offered when the save lost the claim, and it is claimed here once more. The
/// server's ledger must then name it handed out.
template <class Pending, class Claim, class Marked>
Found LookAtThePrize(Driver& driver, const DrivenGame& game, Tally& tally, Pending pending, Claim claim,
                     Marked marked) {
    const int64_t eventId = tally.subject;
    Found found{.expected = FirstPrizeBombs};
    found.counted = Count(game, GeneralItemId::ColorBombBooster) - tally.before == FirstPrizeBombs;
    if (!found.counted) {
        // Not in the save: the prize must still be there to claim.
        if (WaitFor(driver, 20, [&] { return pending() == eventId; })) {
            claim(eventId);
            WaitFor(driver, 5, [&] { return game.Require<persistence::IOutbox>().Waiting().empty(); });
        }
    }
    found.gained = Count(game, GeneralItemId::ColorBombBooster) - tally.before;
    if (!marked(eventId)) found.gained = std::min(found.gained, found.expected - 1);  // the server's mark is lost
    return found;
}

// The golden ticket.

events::IKestruneTopScoresManager& TopScores(const DrivenGame& game) {
    return game.Require<events::IKestruneTopScoresManager>();
}

void DispatchTheTicketsPrize(const DrivenGame& game, int64_t eventId) {
    dynamic_cast<events::TopScoresManager&>(TopScores(game)).DispatchReward(eventId, 1);
}

bool IsTheTicketsPrizeMarked(const DrivenGame& game, int64_t eventId) {
    persistence::TopScoresGetRewardsStatusRequestDTO request;
    static_cast<persistence::RequestDTOBase&>(request) = game.Require<persistence::IIdentityManager>().RequestIds();
    const auto status =
        FromJson<persistence::TopScoresGetRewardsStatusResponseDTO>(
            AskTheEmbeddedServers(persistence::ServerConstants::TOP_SCORES_GET_REWARDS.FullPath(), ToJson(request)))
            .Rewards.value_or(persistence::TopScoresRewardsMap());
    const bool* isDispatched = status.Find(eventId);
    return isDispatched && *isDispatched;
}

void ReachTheTickets(const DriverOptions& options) {
    Driver driver(options);
    const StartedGame game(driver, {.reach = 23});
}

Found LookAtTheTicketsPrize(Driver& driver, const DrivenGame& game, Tally& tally) {
    return LookAtThePrize(
        driver, game, tally, [&] { return TopScores(game).PendingRewardEventId(); },
        [&](int64_t eventId) { DispatchTheTicketsPrize(game, eventId); },
        [&](int64_t eventId) { return IsTheTicketsPrizeMarked(game, eventId); });
}

/// A league won far ahead of the generated rivals, to its end, and its first place's prize claimed.
void ClaimTheTicketsPrize(Driver& driver, const DrivenGame& game, Tally& tally) {
    auto& topScores = TopScores(game);
    if (!WaitFor(driver, 10, [&] { return topScores.IsActive(); })) return Fail(tally, "no golden ticket runs");
    const int64_t eventId = topScores.EventId();
    const persistence::RequestDTOBase ids = game.Require<persistence::IIdentityManager>().RequestIds();
    constexpr int GoldCup = 40;
    Reported(100, [&] {
        persistence::TopScoresAddTicketsRequestDTO add;
        static_cast<persistence::RequestDTOBase&>(add) = ids;
        add.EventId = eventId;
        add.TicketsCount = GoldCup;
        AskTheEmbeddedServers(persistence::ServerConstants::TOP_SCORES_INSERT_PROGRESS.FullPath(), ToJson(add));
    });
    driver.Do(fmt::format("skip {}", topScores.EventExpireTS() - TimeHelper::UtcTimestamp() + 5));
    if (!WaitFor(driver, 20, [&] { return topScores.PendingRewardEventId() == eventId; }))
        return Fail(tally, "the ended league's prize does not wait");
    SaveNow(driver, game, tally);
    tally.before = Count(game, GeneralItemId::ColorBombBooster);
    tally.subject = eventId;
    DispatchTheTicketsPrize(game, eventId);
}

// The royal rush.

constexpr int LastLevel = 2620;

events::IRoyalRushManager& Rush(const DrivenGame& game) { return game.Require<events::IRoyalRushManager>(); }

bool IsTheRushsPrizeMarked(const DrivenGame& game, int64_t eventId) {
    persistence::RoyalRushGetEventsAvailabilityRequestDTO request;
    static_cast<persistence::RequestDTOBase&>(request) = game.Require<persistence::IIdentityManager>().RequestIds();
    const auto events =
        FromJson<persistence::RoyalRushGetEventsAvailabilityResposeDTO>(
            AskTheEmbeddedServers(persistence::ServerConstants::ROYAL_RUSH_EVENT_ACTIVE.FullPath(), ToJson(request)))
            .Events;
    for (const auto& event : events) {
        if (!event.PendingRewards) continue;
        const auto found = event.PendingRewards->find(eventId);
        if (found != event.PendingRewards->end()) return found->second;
    }
    return false;
}

/// The map's last level passed, which takes up the rush that runs.
void ReachTheRush(const DriverOptions& options) {
    Driver driver(options);
    const StartedGame game(driver, {.reach = LastLevel});
    std::optional<map::MapPointProgress> last = game.Require<map::IMapProgressManager>().GetPoint(LastLevel - 1);
    ASSERT_TRUE(last);
    last->State = map::MapPointStates::Passed;
    game.Require<map::IMapCheatsManager>().ChangeLevel(*last);
    Rush(game).RequestActivity();
    driver.Do("wait 2");
    ASSERT_TRUE(Rush(game).IsActive());
}

Found LookAtTheRushsPrize(Driver& driver, const DrivenGame& game, Tally& tally) {
    return LookAtThePrize(
        driver, game, tally,
        [&] {
            if (!Rush(game).IsPendingEventRewards()) Rush(game).RequestActivity();
            return Rush(game).Rewards() ? Rush(game).PendingRewardEventId() : 0;
        },
        [&](int64_t) { Rush(game).DispatchReward(); },
        [&](int64_t eventId) { return IsTheRushsPrizeMarked(game, eventId); });
}

/// A rush won far ahead of the generated rivals, to its end, and its first place's prize claimed.
void ClaimTheRushsPrize(Driver& driver, const DrivenGame& game, Tally& tally) {
    auto& rush = Rush(game);
    if (!WaitFor(driver, 10, [&] {
            if (!rush.IsActive()) rush.RequestActivity();
            return rush.IsActive();
        }))
        return Fail(tally, fmt::format("no royal rush runs: event {}, pending {}, available {}, outbox {}",
                                       rush.EventId(), rush.PendingRewardEventId(), rush.IsAvailable(),
                                       game.Require<persistence::IOutbox>().Waiting().size()));
    const int64_t eventId = rush.EventId();
    const persistence::RequestDTOBase ids = game.Require<persistence::IIdentityManager>().RequestIds();
    Reported(300, [&] {
        const persistence::RoyalRushItemsPutRequestDTO put{ids, eventId, {10, 1, 3}};
        AskTheEmbeddedServers(persistence::ServerConstants::ROYAL_RUSH_ITEMS_PUT.FullPath(), ToJson(put));
    });
    driver.Do(fmt::format("skip {}", rush.EventExpireTS() - TimeHelper::UtcTimestamp() + 5));
    if (!WaitFor(driver, 20, [&] {
            if (!rush.IsPendingEventRewards()) rush.RequestActivity();
            return rush.PendingRewardEventId() == eventId && rush.Rewards();
        }))
        return Fail(tally, "the ended rush's prize does not wait");
    SaveNow(driver, game, tally);
    tally.before = Count(game, GeneralItemId::ColorBombBooster);
    tally.subject = eventId;
    rush.DispatchReward();
}

// The team tournament.

events::ITopTeamManager& Tournament(const DrivenGame& game) { return game.Require<events::ITopTeamManager>(); }

bool IsTheTournamentsPrizeMarked(const DrivenGame& game, int64_t eventId) {
    persistence::TopTeamGetRewardStatusRequestDTO request;
    static_cast<persistence::RequestDTOBase&>(request) = game.Require<persistence::IIdentityManager>().RequestIds();
    const auto rewards =
        FromJson<persistence::TopTeamGetRewardStatusResposeDTO>(
            AskTheEmbeddedServers(persistence::ServerConstants::TOP_TEAM_REWARD_STATUS_GET.FullPath(), ToJson(request)))
            .Rewards.value_or(std::map<int64_t, bool>());
    const auto found = rewards.find(eventId);
    return found != rewards.end() && found->second;
}

/// A team of the player alone, in a tournament switched on for a team of one whose first place wins two colour bombs,
/// and generated teams that make no stars.
void MakeATeamOfOne(const DriverOptions& options) {
    Driver driver(options);
    const StartedGame game(driver, {.reach = TeamsLevel});
    const std::filesystem::path folder(persistence::LocalPathConstants::JSON());
    std::filesystem::create_directories(folder);
    // Every league pays the same, as the team climbs one a tournament.
    std::string leagues;
    for (int league = 1; league <= 6; ++league) {
        leagues +=
            fmt::format(R"({}{{"ID": {}, "rewards": [{{"position": 1, "rewards": [{{"id": 6, "count": 2}}]}}]}})",
                        league == 1 ? "" : ", ", league);
    }
    files::WriteNow(folder / "TopTeam.json",
                    fmt::format(R"({{"enabled": true, "startLevel": 20, "leagueSize": 20, "minPlayers": 1, )"
                                R"("leagues": [{}]}})",
                                leagues));
    MakeATeam(driver, "topteam", R"({"generatedMost": 0})", "Ones");
    if (testing::Test::HasFatalFailure()) return;
    driver.Do("back");
    driver.Do("wait 2");
}

Found LookAtTheTournamentsPrize(Driver& driver, const DrivenGame& game, Tally& tally) {
    return LookAtThePrize(
        driver, game, tally,
        [&] {
            if (!Tournament(game).IsPendingEventRewards()) Tournament(game).RequestActivity();
            return Tournament(game).PendingReward() ? Tournament(game).PendingRewardEventId() : 0;
        },
        [&](int64_t) { Tournament(game).DispatchReward(); },
        [&](int64_t eventId) { return IsTheTournamentsPrizeMarked(game, eventId); });
}

/// A tournament won ahead of the generated teams, to its end, and its first place's prize claimed.
void ClaimTheTournamentsPrize(Driver& driver, const DrivenGame& game, Tally& tally) {
    auto& tournament = Tournament(game);
    if (!WaitFor(driver, 10, [&] {
            if (!tournament.IsActive()) tournament.RequestActivity();
            return tournament.IsActive() && tournament.HasTeam();
        }))
        return Fail(tally, fmt::format("no team tournament runs: event {}, pending {}", tournament.EventId(),
                                       tournament.PendingRewardEventId()));
    const int64_t eventId = tournament.EventId();
    persistence::TopTeamItemsPutRequestDTO put;
    static_cast<persistence::RequestDTOBase&>(put) = game.Require<persistence::IIdentityManager>().RequestIds();
    put.EventId = eventId;
    put.ItemsCount = 3;
    AskTheEmbeddedServers(persistence::ServerConstants::TOP_TEAM_ITEMS_PUT.FullPath(), ToJson(put));
    driver.Do(fmt::format("skip {}", tournament.EventExpireTS() - TimeHelper::UtcTimestamp() + 5));
    if (!WaitFor(driver, 20, [&] {
            if (!tournament.IsPendingEventRewards()) tournament.RequestActivity();
            return tournament.PendingRewardEventId() == eventId && tournament.PendingReward();
        }))
        return Fail(tally,
                    fmt::format("the ended tournament's prize does not wait: event {} of {}, pending {}, place {}, "
                                "league {}, stars {}",
                                tournament.EventId(), eventId, tournament.PendingRewardEventId(),
                                tournament.LeaderboradPlace(), tournament.LeagueID(), tournament.StarsCount()));
    SaveNow(driver, game, tally);
    tally.before = Count(game, GeneralItemId::ColorBombBooster);
    tally.subject = eventId;
    tournament.DispatchReward();
}

// ---- A purchase ----

/// Of the bundle bought: one compass, among other things.
constexpr char Bundle[] = "bundle0";

int Compasses(const DrivenGame& game) {
    return Count(game, economy::BankHelper::StuffTypeToGeneralItemId(economy::EStuffType::Compass));
}

/// The bundle once if the store was paid for it under the request's id, and not at all if it never was.
Found LookAtThePurchase(Driver& driver, const DrivenGame& game, Tally& tally) {
    const bool paid = IsPaid(driver, tally.requestId, Bundle);
    return {Compasses(game) - tally.before, paid ? 1 : 0, paid};
}

/// The bundle bought from the bank, with a store that answers at once.
void BuyTheBundle(Driver& driver, const DrivenGame& game, Tally& tally) {
    if (!WaitFor(driver, 5,
                 [&] { return game.Require<economy::INativeStoreService>().FindProduct(Bundle).has_value(); }))
        return Fail(tally, "the store does not sell the bundle");
    SaveNow(driver, game, tally);
    tally.before = Compasses(game);
    game.Require<economy::IKestruneBankManager>().BuyProduct(Bundle);
    const auto& waiting = game.Require<persistence::IOutbox>().Waiting();
    if (waiting.empty()) return Fail(tally, "the purchase is not in the outbox");
    std::snprintf(tally.requestId, sizeof tally.requestId, "%s", waiting.back().RequestId.c_str());
}

// ---- The kills ----

/// One start of the game: it tells what became of the last game's ask, and unless it is the last look, asks again
/// and runs until it is killed.
void PlayARound(const Kind& kind, const DriverOptions& options, Tally& tally, int round, bool isLastLook) {
    Driver driver(options);
    const StartedGame game(driver, {.rest = Opening::Rest::None});
    // The start sends again what the killed game left, and settles the answer.
    const auto& outbox = game.Require<persistence::IOutbox>();
    if (!WaitFor(driver, 5, [&] { return outbox.Waiting().empty(); }))
        return Fail(tally, "the outbox still waits after the start");
    if (tally.asked) {
        const Found found = kind.look(driver, game, tally);
        (found.gained == found.expected ? tally.kept : found.gained < found.expected ? tally.lost : tally.twice)++;
        if (found.counted) ++tally.counted;
    }
    if (isLastLook) return;
    tally.asked = false;
    kind.ask(driver, game, tally);
    if (tally.failed) return;
    tally.asked = true;
    tally.tapped = round;
    for (;;) driver.Do("wait 0.01");
}

class KillingAfterTheAsk : public testing::TestWithParam<Kind> {};

/// A short round of each; HALVANE_GRANT_KILLS asks for more (docs/performance.md).
TEST_P(KillingAfterTheAsk, NeitherLosesNorDoublesTheGrant) {
    const Kind& kind = GetParam();
    const char* wanted = std::getenv("HALVANE_GRANT_KILLS");
    const int rounds = wanted ? std::stoi(wanted) : kind.rounds;
    const ScratchFolder profile;
    std::optional<test::ServerProgram> separate;
    DriverOptions options{
        .profile = profile.Path(), .settings = {fmt::format("operator.token={}", OperatorToken)}, .keepsClock = true};
    options.settings.insert(options.settings.end(), kind.settings.begin(), kind.settings.end());
    if (kind.isSeparate) {
        separate.emplace(std::vector<std::string>{fmt::format("operator.token={}", OperatorToken)});
        options.settings.push_back("server=" + separate->Url());
    }
    if (kind.setUp) kind.setUp(options);
    if (HasFatalFailure()) return;

    void* shared = ::mmap(nullptr, sizeof(Tally), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    Tally& tally = *new (shared) Tally;
    std::mt19937 chance(::getpid());
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round <= rounds && !tally.failed; ++round) {
        const bool isLastLook = round == rounds;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                PlayARound(kind, options, tally, round, isLastLook);
            } catch (const std::exception& error) {
                Fail(tally, error.what());
            }
            ::_exit(0);
        }
        if (isLastLook) {
            ::waitpid(child, nullptr, 0);
            break;
        }
        while (tally.tapped != round && !tally.failed && ::waitpid(child, nullptr, WNOHANG) == 0)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        const auto window = std::chrono::duration<double, std::milli>(kind.window).count();
        std::this_thread::sleep_for(
            std::chrono::duration<double, std::milli>(std::uniform_real_distribution(0.0, window)(chance)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d kills after the ask of %s in %.0f s: %d kept (%d counted before the kill), %d lost, %d twice\n",
                rounds, kind.name.c_str(), seconds, tally.kept.load(), tally.counted.load(), tally.lost.load(),
                tally.twice.load());
    EXPECT_FALSE(tally.failed) << tally.failure;
    EXPECT_EQ(tally.lost, 0);
    EXPECT_EQ(tally.twice, 0);
    EXPECT_EQ(tally.kept, rounds);
    // Some kills came after the grant was counted, the moment at which one used to be lost.
    EXPECT_GT(tally.counted, 0);
    ::munmap(shared, sizeof(Tally));
}

INSTANTIATE_TEST_SUITE_P(Kinds, KillingAfterTheAsk,
                         testing::Values(Kind{.name = "team_life_separate",
                                              .isSeparate = true,
                                              .window = std::chrono::milliseconds(200),
                                              .rounds = 60,
                                              .setUp = MakeTheTeam,
                                              .look = LookAtTheLife,
                                              .ask = CollectALife},
                                         Kind{.name = "team_life_embedded",
                                              .window = std::chrono::milliseconds(15),
                                              .rounds = 40,
                                              .setUp = MakeTheTeam,
                                              .look = LookAtTheLife,
                                              .ask = CollectALife},
                                         Kind{.name = "golden_ticket_prize",
                                              .window = std::chrono::milliseconds(15),
                                              .rounds = 12,
                                              .setUp = ReachTheTickets,
                                              .look = LookAtTheTicketsPrize,
                                              .ask = ClaimTheTicketsPrize},
                                         Kind{.name = "royal_rush_prize",
                                              .window = std::chrono::milliseconds(15),
                                              .rounds = 12,
                                              .setUp = ReachTheRush,
                                              .look = LookAtTheRushsPrize,
                                              .ask = ClaimTheRushsPrize},
                                         Kind{.name = "team_tournament_prize",
                                              .window = std::chrono::milliseconds(15),
                                              .rounds = 12,
                                              .setUp = MakeATeamOfOne,
                                              .look = LookAtTheTournamentsPrize,
                                              .ask = ClaimTheTournamentsPrize},
                                         Kind{.name = "purchase_separate",
                                              .isSeparate = true,
                                              .window = std::chrono::milliseconds(200),
                                              .rounds = 20,
                                              .settings = {"store=buy"},
                                              .look = LookAtThePurchase,
                                              .ask = BuyTheBundle},
                                         Kind{.name = "purchase_embedded",
                                              .window = std::chrono::milliseconds(40),
                                              .rounds = 20,
                                              .settings = {"store=buy"},
                                              .look = LookAtThePurchase,
                                              .ask = BuyTheBundle}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace hv::drive
