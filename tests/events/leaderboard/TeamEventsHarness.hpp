#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "contracts/economy/ProductMovementDTO.hpp"
#include "contracts/game/GameState.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "framework/context/TimerManager.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/TaskScheduler.hpp"
#include "framework/tasks/ThreadEnvironment.hpp"
#include "persistence/outbox/Outbox.hpp"
#include "platform/core/Time.hpp"
#include "platform/net/ServerSecret.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"
#include "shell/sprites/AsyncSprite.hpp"
#include "standins/Endpoints.hpp"
#include "standins/clans/ClanEndpoints.hpp"
#include "standins/game/GameEndpoints.hpp"
#include "stubs/IAnalyticManager.hpp"
#include "stubs/IClanManager.hpp"
#include "stubs/IGameManager.hpp"
#include "stubs/IGameStateManager.hpp"
#include "stubs/IIdentityManager.hpp"
#include "stubs/IInventoryManager.hpp"
#include "stubs/ILastLevelResultManager.hpp"
#include "stubs/IMapManager.hpp"
#include "stubs/IMapNodeManager.hpp"
#include "stubs/IMapProgressManager.hpp"
#include "stubs/IPlayerManager.hpp"
#include "stubs/IRuntimeSaveManager.hpp"
#include "stubs/IZirur2Bridge.hpp"
#include "tests/support/FakeDictionary.hpp"
#include "tests/support/FakeLocalData.hpp"
#include "tests/support/framework/RunTicked.hpp"
#include "tests/support/platform/TestRun.hpp"

// The team events against the real stand-in servers, which answer in the frame after a request, and fail on demand.
namespace hv::events::test {

/// Sends the game's requests to the stand-in servers inside the test.
struct RoutedNetwork : persistence::INetworkManager {
    /// Down: the connection fails; Drop: requests are taken and never answered; Fail: status 500; Garbage: no JSON.
    enum class Mode { Up, Down, Fail, Drop, Garbage };

    RoutedNetwork(standins::Router& router, standins::ServerState& state)
        : router(router), secrets(state.secrets), answers(state.answers) {}

    bool IsInternetAvailable() const override { return true; }
    void SendRequest(const std::string& url, const HttpHeaders&, std::string_view method, std::string body,
                     DoneCallback onDone, bool, bool) override {
        const size_t path = url.find('/', url.find("://") + 3);
        paths.push_back(url.substr(path));
        if (mode == Mode::Drop) return;
        queue.push_back({std::string(method), url.substr(path), {}, std::move(body), std::move(onDone)});
    }
    void SendRequest(const std::string&, DoneCallback, bool) override {}

    /// Answers what waits, as the transport would in a later frame.
    void Deliver() {
        std::deque<Pending> waiting = std::exchange(queue, {});
        for (Pending& request : waiting) {
            persistence::ExtendedResponseData data;
            if (mode == Mode::Down) {
                data.StatusCode = persistence::ExtendedResponseData::TransportError;
                data.Json = "Connection refused";
            } else if (mode == Mode::Fail) {
                data.StatusCode = 500;
                data.Json = "The server failed";
            } else if (mode == Mode::Garbage) {
                data.StatusCode = 200;
                data.Json = "<html>";
            } else if (const auto canned =
                           answer ? answer(request.path.substr(request.path.find("/v1/") + 4)) : std::nullopt) {
                data.StatusCode = 200;
                data.Json = *canned;
            } else {
                // Every request carries the profile's secret, as the game's own do.
                const standins::ServerRequest sent{
                    request.method, request.path, {{ServerSecret::Header, Secret}}, request.body};
                secrets.Begin(sent);
                // A request sent again under its request id gets its first answer, as from the servers' program.
                const standins::ServerAnswer answer = answers.Remembering(sent, router)()();
                data.StatusCode = answer.status;
                data.Json = answer.body;
            }
            request.onDone(data);
        }
    }

    /// The paths sent since the last call, from after "v1/".
    std::vector<std::string> Sent() {
        std::vector<std::string> sent;
        for (const std::string& path : std::exchange(paths, {})) sent.push_back(path.substr(path.find("/v1/") + 4));
        return sent;
    }

    struct Pending {
        std::string method;
        std::string path;
        HttpHeaders headers;
        std::string body;
        DoneCallback onDone;
    };
    /// The secret that the player's profile made.
    static constexpr char Secret[] = "0123456789abcdef0123456789abcdef";
    standins::Router& router;
    standins::PlayerSecrets& secrets;
    standins::RequestMemory& answers;
    Mode mode = Mode::Up;
    /// When set, a body that stands in for the server's answer to a path after "v1/", or none to ask the server.
    std::function<std::optional<std::string>(const std::string& path)> answer;
    std::deque<Pending> queue;
    std::vector<std::string> paths;
};

struct Identity : persistence::IIdentityManagerStub {
    std::string PlayerId() const override { return playerId; }
    int64_t DeviceId() const override { return deviceId; }
    void SetDeviceId(int64_t id) override { deviceId = id; }
    std::string playerId = "player-1";
    int64_t deviceId = 101;
};

struct Team : clans::IClanManagerStub {
    bool PlayerHasTeam() const override { return teamId != 0; }
    int PlayerTeamSize() const override { return size; }
    int64_t TeamID() const override { return teamId; }
    int64_t teamId = 0;
    int size = 0;
};

struct Inventory : economy::IInventoryManagerStub {
    void Add(economy::GeneralItemId item, int count, bool, const economy::OptionalMovement&) override {
        granted[item] += count;
    }
    std::map<economy::GeneralItemId, int> granted;
};

/// The game's save: what the inventory held at each write, which ends in the next round of `Settle` unless held.
struct Save : persistence::IRuntimeSaveManagerStub {
    explicit Save(const Inventory& inventory) : inventory(inventory) {}
    bool SaveAtOnce(persistence::SaveDone onWritten) override {
        written.push_back(inventory.granted);
        waiting.push_back(std::move(onWritten));
        return true;
    }
    void Finish() {
        if (held) return;
        for (const persistence::SaveDone& done : std::exchange(waiting, {}))
            if (done) done(true);
    }
    const Inventory& inventory;
    bool held = false;
    std::vector<std::map<economy::GeneralItemId, int>> written;
    std::vector<persistence::SaveDone> waiting;
};

struct Game : game::IGameManagerStub {
    const std::vector<services::Locations>& EventsAvailabilities() const override { return available; }
    void AddEventAvailability(services::Locations location) override { available.push_back(location); }
    void RemoveEventAvailability(services::Locations location) override { std::erase(available, location); }
    std::vector<services::Locations> available;
};

struct Player : services::IPlayerManagerStub {
    int Level() const override { return level; }
    int level = 40;
};

struct Analytics : services::IAnalyticManagerStub {};

struct LastLevel : level::ILastLevelResultManagerStub {
    level::LevelResult& Result() override { return result; }
    int Level() const override { return result.Level; }
    int StarsToAdd() const override { return result.StarsToAdd; }
    level::LevelResult result;
};

struct Bridge : level::IZirur2BridgeStub {
    level::Zirur2GameType GameType() const override { return type; }
    void SetMaxLevelIndex() override { ++maxLevelCalls; }
    level::Zirur2GameType type = level::Zirur2GameType::Normal;
    int maxLevelCalls = 0;
};

struct MapProgress : map::IMapProgressManagerStub {
    bool LastEpisodeInGame() const override { return lastEpisode; }
    bool lastEpisode = true;
};

struct Map : map::IMapManagerStub {
    std::optional<map::MapPointProgress> MaxOpenedLevel() const override { return open; }
    std::optional<map::MapPointProgress> open;
};

struct Nodes : map::IMapNodeManagerStub {
    void GenerateRoyalRushHead() override { ++heads; }
    int heads = 0;
};

struct States : game::IGameStateManagerStub {
    const game::GameState* Current() const override { return current; }
    const game::GameState* current = &game::GameState::Main;
};

/// A sprite that only has its name.
struct NamedSprite : shell::IAsyncSprite {
    explicit NamedSprite(std::string name) : name(std::move(name)) {}
    const std::string& Name() const override { return name; }
    bool IsLoaded() const override { return false; }
    bool IsLoading() const override { return false; }
    bool IsError() const override { return false; }
    bool IsDisposed() const override { return false; }
    Sprite GetSprite() override { return {}; }
    void Reload(bool) override {}
    void Dispose() override {}
    void AddHold() override {}
    void ReleaseHold() override {}
    std::string name;
};

/// Hands out sprites that carry their names.
struct Sprites : shell::ISpriteManager {
    shell::AsyncSpritePtr GetSprite(const std::string& name, const std::string&, bool) override {
        return std::make_shared<NamedSprite>(name);
    }
    shell::PrefabResultPtr GetPrefabResult(const std::string&, bool) override { return nullptr; }
    void ReleaseIfUnused(const std::string&) override {}
    void ReleaseUnused() override {}
};

/// Servers, clock, scheduler and the services that both events need. A test binds its manager and DAO.
struct TeamEventsWorld {
    TeamEventsWorld() : state(folder.Path()) {
        standins::AddClanEndpoints(router, state);
        standins::AddTopTeamEndpoints(router, state);
        standins::AddRoyalRushEndpoints(router, state);
        Clock::StartAt(DateTime::FromUnixSeconds(StartOfTournament));
        injector.Map<IInjector>().ToValue(injector);
        injector.Map<persistence::INetworkManager>().ToValue(network);
        injector.Map<persistence::IIdentityManager>().ToValue(identity);
        injector.Map<clans::IClanManager>().ToValue(team);
        injector.Map<economy::IInventoryManager>().ToValue(inventory);
        injector.Map<persistence::IRuntimeSaveManager>().ToValue(save);
        injector.Map<persistence::IOutbox>().ToValue(outbox);
        injector.Inject(outbox);
        injector.Map<game::IGameManager>().ToValue(gameManager);
        injector.Map<services::IPlayerManager>().ToValue(player);
        injector.Map<services::IAnalyticManager>().ToValue(analytics);
        injector.Map<level::ILastLevelResultManager>().ToValue(lastLevel);
        injector.Map<level::IZirur2Bridge>().ToValue(bridge);
        injector.Map<map::IMapProgressManager>().ToValue(mapProgress);
        injector.Map<map::IMapManager>().ToValue(mapManager);
        injector.Map<map::IMapNodeManager>().ToValue(nodes);
        injector.Map<game::IGameStateManager>().ToValue(states);
        injector.Map<events::IServerDictionaryManager>().ToValue(dictionary);
        injector.Map<persistence::ILocalDataManager>().ToValue(localData);
        injector.Map<shell::ISpriteManager>().ToValue(sprites);
        injector.Map<TaskScheduler>().ToValue(scheduler);
        injector.Map<IManageableTaskScheduler>().ToValue(manageable);
        injector.Inject(manageable);
    }

    /// The player's team of the team server, with the player in it.
    void PutInTeam(int64_t teamId, int members) {
        state.database.Run("INSERT OR REPLACE INTO cns_clans (cid, owner, name, it) VALUES (?, 0, 'Wolves', 2)",
                           {teamId});
        state.database.Run("INSERT OR REPLACE INTO cns_players (uid, did, name, cid) VALUES (?, ?, 'V29sZg==', ?)",
                           {identity.playerId, identity.deviceId, teamId});
        team.teamId = teamId;
        team.size = members;
    }

    /// A few frames with the answers in between.
    void Settle(int rounds = 6) {
        for (int round = 0; round < rounds; ++round) {
            hv::test::RunTicked(run, tick, 2);
            network.Deliver();
            save.Finish();
        }
        hv::test::RunTicked(run, tick, 2);
    }

    /// Moves every clock on, and lets what was planned for then run.
    void Skip(int64_t seconds) {
        Clock::Skip(std::chrono::seconds(seconds));
        hv::test::RunTicked(run, tick, 12, 0.1);
        Settle();
    }

    /// Hands out the game's configuration of that name from the servers too, as they do to a real game: the servers
    /// take no report of more than it lets one level give.
    void Publish(const std::string& name) {
        files::Write(state.folder / "files" / "config" / (name + ".json"), localData.files.at(name));
    }

    /// Midday of a tournament's first day: the stand-in's team tournaments last three days.
    static constexpr int64_t StartOfTournament = int64_t{6905} * 3 * 24 * 60 * 60 + int64_t{12} * 60 * 60;

    hv::test::TestRun run;
    ScratchFolder folder;
    standins::ServerState state;
    standins::Router router;
    RoutedNetwork network{router, state};
    TickManager tick;
    TimerManager timer{tick};
    TaskScheduler scheduler{timer, ThreadEnvironment()};
    ManageableTaskScheduler manageable;
    Identity identity;
    Team team;
    Inventory inventory;
    Save save{inventory};
    /// The save's outbox, which the events' marks of a prize handed out go through.
    persistence::Outbox outbox;
    Game gameManager;
    Player player;
    Analytics analytics;
    LastLevel lastLevel;
    Bridge bridge;
    MapProgress mapProgress;
    Map mapManager;
    Nodes nodes;
    States states;
    Sprites sprites;
    hv::test::FakeDictionary dictionary;
    hv::test::FakeLocalData localData;
    Injector injector;
};

}  // namespace hv::events::test
