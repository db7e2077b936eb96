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
#include "contracts/map/ILivesManager.hpp"
#include "contracts/persistence/IOutbox.hpp"
#include "contracts/persistence/network/ServerConstants.hpp"
#include "contracts/persistence/save/IRuntimeSaveManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "platform/core/Settings.hpp"
#include "platform/net/Http.hpp"
#include "platform/net/ServerSecret.hpp"
#include "platform/records/Value.hpp"
#include "platform/storage/Folders.hpp"
#include "tests/standins/ServerProgram.hpp"
#include "tools/drive/DrivenGame.hpp"

// A team mate's life is collected and the game is killed a few milliseconds later, again and again: whatever the
// moment, the next start has the life once if the server counted it, and not at all if it did not.
namespace hv::drive {
namespace {

using clans::CSClanManager;

/// Teams open from this level on.
constexpr int TeamsLevel = 25;
constexpr char OperatorToken[] = "the kills' operator";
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
    std::optional<HttpResponse> answer;
    Http::Send({.url = Settings::Get("server") + persistence::Endpoint{persistence::Server::Game, path}.FullPath(),
                .method = HttpMethod::POST,
                .headers = std::move(headers),
                .body = body.ToJson()},
               [&answer](const HttpResponse& response) { answer = response; });
    for (int wait = 0; wait < 100 && !answer; ++wait) driver.Do("wait 0.05");
    if (!answer || answer->status != 200) throw std::runtime_error(fmt::format("{} was not answered", path));
    Value reply = Value::ParseJson(answer->body);
    if (reply["s"].AsInt() != 0) throw std::runtime_error(fmt::format("{} was refused: {}", path, answer->body));
    return reply;
}

/// What the game itself sends as the player's header.
Value Ada(const DrivenGame& game) {
    const auto& player = game.Require<services::IPlayerManager>();
    return Value::Of({{"id", player.PlayerId()}, {"did", player.DeviceId()}});
}

/// Shared with the killed games: what the last one tapped, and what the starts after the kills found.
struct Tally {
    std::atomic<int> tapped{-1};
    /// The ask whose life the last game collected, and its lives just before the tap, on the disk.
    std::atomic<int64_t> gift{0};
    std::atomic<int> livesBefore{0};
    std::atomic<int> kept{0};
    std::atomic<int> lost{0};
    std::atomic<int> twice{0};
    /// Kills after the server had counted the life.
    std::atomic<int> counted{0};
    std::atomic<bool> failed{false};
    char failure[512] = {};
};

void Fail(Tally& tally, const std::string& why) {
    std::snprintf(tally.failure, sizeof tally.failure, "%s", why.c_str());
    tally.failed = true;
}

/// Ada's team, and Bea in it, on the servers that `options` name; asks for lives may follow each other at once.
void MakeTheTeam(const DriverOptions& options) {
    Driver driver(options);
    const StartedGame game(driver, {.reach = TeamsLevel});
    bool tuned = false;
    Http::Send({.url = Settings::Get("server") + "/standin/clans/tune",
                .method = HttpMethod::POST,
                .headers = {{"Authorization", fmt::format("Bearer {}", OperatorToken)}},
                .body = R"({"askLifeWaitMs": 0})"},
               [&tuned](const HttpResponse& response) { tuned = response.status == 200; });
    driver.Do("open CLANS");
    driver.Do("wait 3");
    ASSERT_TRUE(tuned);
    auto team = std::make_shared<clans::CSClanModel>();
    team->Name = "Keepers";
    team->Type = clans::OpenType::Open;
    bool created = false;
    Hub().CreateClan(team, [&created] { created = true; });
    driver.Do("wait 2");
    ASSERT_TRUE(created);
    CallTheTeamServer(driver, "v1/cns/player/create", Value::Of({{"did", 2}, {"pl", Value::Of({{"n", "QmVh"}})}}),
                      true);
    CallTheTeamServer(driver, "v1/cns/clan/join", Value::Of({{"cid", Hub().TeamID()}}), true);
    driver.Do("back");
    driver.Do("wait 2");
}

/// One start of Ada's game: it tells what became of the last game's collect, and unless it is the last look, Bea gives
/// a life, the game collects it and runs until it is killed.
void PlayARound(const DriverOptions& options, Tally& tally, int round, bool isLastLook) {
    Driver driver(options);
    const StartedGame game(driver, {.rest = Opening::Rest::None});
    auto& lives = game.Require<map::ILivesManager>();
    const auto& outbox = game.Require<persistence::IOutbox>();
    // The start sends again what the killed game left, and settles the answer.
    for (int wait = 0; wait < 100 && (!outbox.Waiting().empty() || !CSClanManager::Instance()->Team().Player()); ++wait)
        driver.Do("wait 0.05");
    if (!outbox.Waiting().empty()) return Fail(tally, "the outbox still waits after the start");
    if (tally.gift != 0) {
        const Value unused = CallTheTeamServer(driver, "v1/cns/asklife/bonus/get", Ada(game))["r"];
        const bool counted = std::ranges::none_of(
            unused.Items(), [&](const Value& life) { return life["id"].AsInt64() == tally.gift.load(); });
        const int gained = lives.LivesCount() - tally.livesBefore;
        const int expected = counted ? 1 : 0;
        (gained == expected ? tally.kept : gained < expected ? tally.lost : tally.twice)++;
        if (counted) ++tally.counted;
    }
    if (isLastLook) return;

    // Ada asks, Bea gives; the life's row as the lives page has it.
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

    // Two lives, the next a whole interval off (a stock that leaves full starts its wait), on the disk before the tap.
    lives.AddLives(lives.MaxLivesCount());
    lives.AddLives(2 - lives.MaxLivesCount());
    bool written = false;
    game.Require<persistence::IRuntimeSaveManager>().SaveAtOnce([&written](bool isWritten) { written = isWritten; });
    for (int wait = 0; wait < 100 && !written; ++wait) driver.Do("wait 0.02");
    if (!written) return Fail(tally, "the save before the tap was not written");
    tally.livesBefore = lives.LivesCount();
    tally.gift = life.AskLifeId;
    if (!Hub().CollectLife(life, {})) return Fail(tally, "the collect was refused");
    tally.tapped = round;
    for (;;) driver.Do("wait 0.01");
}

struct Servers {
    std::string name;
    /// The longest wait from the tap to the kill.
    std::chrono::milliseconds window;
    int rounds;
};

std::ostream& operator<<(std::ostream& out, const Servers& servers) { return out << servers.name; }

class KillingAfterCollect : public testing::TestWithParam<Servers> {};

/// A short round; HALVANE_LIFE_KILLS asks for more (docs/performance.md).
TEST_P(KillingAfterCollect, NeitherLosesNorDoublesATeamMatesLife) {
    const char* wanted = std::getenv("HALVANE_LIFE_KILLS");
    const int rounds = wanted ? std::stoi(wanted) : GetParam().rounds;
    const ScratchFolder profile;
    std::optional<test::ServerProgram> separate;
    DriverOptions options{
        .profile = profile.Path(), .settings = {fmt::format("operator.token={}", OperatorToken)}, .keepsClock = true};
    if (GetParam().name == "separate") {
        separate.emplace(std::vector<std::string>{fmt::format("operator.token={}", OperatorToken)});
        options.settings.push_back("server=" + separate->Url());
    }
    MakeTheTeam(options);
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
                PlayARound(options, tally, round, isLastLook);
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
        const auto window = std::chrono::duration<double, std::milli>(GetParam().window).count();
        std::this_thread::sleep_for(
            std::chrono::duration<double, std::milli>(std::uniform_real_distribution(0.0, window)(chance)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d kills against the %s servers in %.0f s: %d kept (%d counted by the server), %d lost, %d twice\n",
                rounds, GetParam().name.c_str(), seconds, tally.kept.load(), tally.counted.load(), tally.lost.load(),
                tally.twice.load());
    EXPECT_FALSE(tally.failed) << tally.failure;
    EXPECT_EQ(tally.lost, 0);
    EXPECT_EQ(tally.twice, 0);
    EXPECT_EQ(tally.kept, rounds);
    // Some kills came after the server had counted the life, the moment at which a collect used to be lost.
    EXPECT_GT(tally.counted, 0);
    ::munmap(shared, sizeof(Tally));
}

INSTANTIATE_TEST_SUITE_P(Servers, KillingAfterCollect,
                         testing::Values(Servers{"separate", std::chrono::milliseconds(200), 60},
                                         Servers{"embedded", std::chrono::milliseconds(15), 40}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace hv::drive
