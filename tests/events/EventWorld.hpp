/*
 * Gives the event tests a started context whose services are small recorders and fixed answers. A
 * manager joined to it has these injected, and a test steers them or reads them back through the
 * shared pointers the world keeps. Requests are answered inside SendRequest itself unless the
 * network is told to hold them. Scheduled work needs simulated time, which Pass supplies.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "contracts/persistence/IIdentityManager.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/persistence/wire/ProgressGroups.hpp"
#include "framework/tasks/TaskScheduler.hpp"
#include "stubs/IAnalyticManager.hpp"
#include "stubs/IGameManager.hpp"
#include "stubs/IIdentityManager.hpp"
#include "stubs/IInventoryManager.hpp"
#include "stubs/IPlayerManager.hpp"
#include "tests/shell/ShellFixture.hpp"
#include "tests/support/FakeDictionary.hpp"

// A world for the event managers: a real scheduler, a server that answers at once, and the neighbours they ask.
namespace hv::events::fakes {

// The callback runs before SendRequest returns, so a caller's state must be ready for the answer
// when it sends. Requests without a body get 404 and are not recorded.
struct Online : persistence::INetworkManager {
    bool IsInternetAvailable() const override { return true; }
    void SendRequest(const std::string& url, DoneCallback done, bool) override { done({.StatusCode = 404}); }
    void SendRequest(const std::string& url, const HttpHeaders&, std::string_view, std::string json, DoneCallback done,
                     bool, bool) override {
        posts.push_back(url);
        bodies.emplace_back(url, json);
        // The request is recorded even when it is held. A test then calls the kept callback itself
        // to let the answer arrive late.
        if (isHolding) return held.push_back(std::move(done));
        // The key is what follows the last "v1/", so a URL ending in "v1/tasks/save" is looked up
        // as "tasks/save". A path with no entry gets status 200 and an empty JSON object.
        const auto answer = answers.find(url.substr(url.rfind("v1/") + 3));
        done(answer == answers.end() ? persistence::ExtendedResponseData{.Json = "{}", .StatusCode = 200}
                                     : answer->second);
    }
    /// The last body sent to a path.
    std::string LastBody(const std::string& path) const {
        // The search runs from the newest body back, and a path never sent to gives an empty
        // string.
        for (auto post = bodies.rbegin(); post != bodies.rend(); ++post)
            if (post->first.ends_with(path)) return post->second;
        return {};
    }
    std::vector<std::string> posts;
    std::vector<std::pair<std::string, std::string>> bodies;
    std::map<std::string, persistence::ExtendedResponseData> answers;
    std::vector<DoneCallback> held;
    bool isHolding = false;
};

struct Identity : persistence::IIdentityManagerStub {
    std::string PlayerId() const override { return "p1"; }
    int64_t DeviceId() const override { return 7; }
};

struct Player : services::IPlayerManagerStub {
    int Level() const override { return level; }
    int level = 20;
};

// Adding does not look for duplicates, so a location announced twice is listed twice, while one
// removal takes out every copy.
struct Game : game::IGameManagerStub {
    const std::vector<services::Locations>& EventsAvailabilities() const override { return locations; }
    void AddEventAvailability(services::Locations location) override { locations.push_back(location); }
    void RemoveEventAvailability(services::Locations location) override { std::erase(locations, location); }
    std::vector<services::Locations> locations;
};

struct Analytics : services::IAnalyticManagerStub {
    void EventAvailable(KestruneEvents, const std::string&, int) override { ++restarts; }
    void RewardCollect(const std::vector<persistence::RewardItem>& items, services::Locations, const std::string&,
                       economy::AdsPlacementId, int) override {
        collected.push_back(items);
    }
    int restarts = 0;
    std::vector<std::vector<persistence::RewardItem>> collected;
};

/// Each grant, with the trigger of its movement.
struct Grants : economy::IInventoryManagerStub {
    // Both lists grow together, so an index names the same grant in each. A grant without a
    // movement leaves an empty trigger to keep them level.
    void Add(economy::GeneralItemId item, int count, bool, const economy::OptionalMovement& movement) override {
        grants.push_back({item, count});
        triggers.push_back(movement ? movement->triggerId : "");
    }
    // Adds up separate grants of one item: 3 coins and then 4 give 7. To see that something was
    // paid once, look at the size of grants instead.
    int Granted(economy::GeneralItemId item) const {
        int total = 0;
        for (const auto& grant : grants)
            if (grant.Id == item) total += grant.Quantity;
        return total;
    }
    std::vector<persistence::RewardItem> grants;
    std::vector<std::string> triggers;
};

/// The dictionary as the server's requests move it.
struct Dictionary : hv::test::FakeDictionary {
    persistence::SaveRecord GetServerSaveDTO() override { return persistence::ServerDictionary(values); }
    void ApplyServerSaveDTO(const persistence::SaveRecord& save, bool) override {
        // The saved table replaces the whole dictionary and is not merged into it. A record of
        // another type leaves the values as they are.
        if (const auto* table = save.As<persistence::ServerDictionary>()) values = *table;
    }
};

// The members are created before the constructor body runs, so Start links objects that exist
// already. The context and the test hold the same ones, and a change such as player->level is seen
// by the managers at once.
struct EventWorld : shell::ShellFixture {
    EventWorld() {
        Start({Link::Create<ManageableTaskScheduler, IManageableTaskScheduler>(),
               Link::To<persistence::INetworkManager>(network), Link::To<persistence::IIdentityManager>(identity),
               Link::To<IServerDictionaryManager>(dictionary), Link::To<services::IPlayerManager>(player),
               Link::To<game::IGameManager>(game), Link::To<services::IAnalyticManager>(analytics),
               Link::To<economy::IInventoryManager>(inventory)});
    }
    template <class T>
    void Join(T& object) {
        // The object stays the test's own; it only receives its dependencies. Whatever it needs
        // beyond the links above must be mapped before this call.
        context->Injector().Inject(object);
    }
    void Pass(double seconds = 0.1) { run.RunFor(seconds); }

    std::shared_ptr<Online> network = std::make_shared<Online>();
    std::shared_ptr<Identity> identity = std::make_shared<Identity>();
    std::shared_ptr<Dictionary> dictionary = std::make_shared<Dictionary>();
    std::shared_ptr<Player> player = std::make_shared<Player>();
    std::shared_ptr<Game> game = std::make_shared<Game>();
    std::shared_ptr<Analytics> analytics = std::make_shared<Analytics>();
    std::shared_ptr<Grants> inventory = std::make_shared<Grants>();
};

}  // namespace hv::events::fakes
