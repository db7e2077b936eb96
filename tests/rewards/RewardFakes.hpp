/*
 * Replaces the neighbours of the reward managers with fakes in memory that answer with plain
 * fields and write down what they are told. A test sets files or fields on a RewardWorld, injects
 * its manager from the world's injector, runs it and then reads the recorded grants, collects and
 * requests. Network requests stay open until the test answers them, oldest first. A manager that
 * also starts uploads needs HeldUploads bound to the same injector before it is injected.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "contracts/persistence/network/INetworkManager.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "stubs/IAnalyticManager.hpp"
#include "stubs/IIdentityManager.hpp"
#include "stubs/IInventoryManager.hpp"
#include "stubs/IPlayerManager.hpp"
#include "stubs/IServerDictionaryManager.hpp"
#include "tests/support/FakeDictionary.hpp"
#include "tests/support/FakeLocalData.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::rewards::test {

using persistence::RewardItem;
using Items = std::vector<RewardItem>;

/// Each grant as one entry, in order.
struct Grants : economy::IInventoryManagerStub {
    // Wraps the single item in a list of one, so that both overloads leave one entry per call in
    // `grants`. Only this overload records a movement, so once both are used the indexes of
    // `movements` and `grants` no longer match.
    void Add(economy::GeneralItemId item, int count, bool isSync, const economy::OptionalMovement& movement) override {
        grants.push_back({{item, count}});
        movements.push_back(movement);
    }
    void Add(const Items& items, bool isSync, const economy::OptionalMovement&) override { grants.push_back(items); }
    std::vector<Items> grants;
    std::vector<economy::OptionalMovement> movements;
};

struct RewardAnalytics : services::IAnalyticManagerStub {
    struct Collect {
        Items items;
        services::Locations location;
        int day;
    };
    void RewardCollect(const Items& items, services::Locations location, const std::string&, economy::AdsPlacementId,
                       int day) override {
        collects.push_back({items, location, day});
    }
    std::vector<Collect> collects;
};

struct Player : services::IPlayerManagerStub {
    int Level() const override { return level; }
    // Above the start level of 3 in the daily bonus tests, so a test has to lower it to see a
    // manager held back.
    int level = 10;
};

/// Online unless told otherwise; downloads wait until the test answers them.
struct Network : persistence::INetworkManager {
    bool IsInternetAvailable() const override { return isOnline; }
    void SendRequest(const std::string& url, DoneCallback done, bool repeatOnFail) override {
        downloads.push_back({url, std::move(done)});
    }
    void SendRequest(const std::string& url, const HttpHeaders&, std::string_view method, std::string json,
                     DoneCallback done, bool repeatOnFail, bool isProgressRequest) override {
        posts.push_back({url, json});
        // Queued with the plain downloads as well, so `Answer` serves both kinds of request in the
        // order they were sent.
        downloads.push_back({url, std::move(done)});
    }
    void Answer(int status, std::string body) {
        // Takes the entry out of the list before calling back, because the callback may send
        // another request and so change `downloads`. There must be a request waiting: `front` on
        // an empty vector is undefined.
        auto [url, done] = std::move(downloads.front());
        downloads.erase(downloads.begin());
        done({.Json = std::move(body), .StatusCode = status});
    }
    bool isOnline = true;
    std::vector<std::pair<std::string, DoneCallback>> downloads;
    /// Address and body of every request with a body.
    std::vector<std::pair<std::string, std::string>> posts;
};

using Dictionary = hv::test::FakeDictionary;

/// Keeps the uploads that a manager starts, without sending them. `Bind` gives them the ids that they ask for.
struct HeldUploads : IManageableTaskScheduler {
    struct Ids : persistence::IIdentityManagerStub {
        std::string PlayerId() const override { return "p1"; }
        int64_t DeviceId() const override { return 7; }
    };

    void Bind(Injector& injector) {
        injector.Map<IManageableTaskScheduler>().ToValue(*this);
        injector.Map<persistence::IIdentityManager>().ToValue(ids);
        injector.Map<IInjector>().ToValue(injector);
    }
    void QueueTask(const TaskPtr& task) override { tasks.push_back(task); }
    bool TryDequeue(const TaskPtr&) override { return false; }
    TaskPtr StartListed(TaskPtr task) override { return ExecuteImmediately(std::move(task)); }
    TaskPtr ExecuteImmediately(TaskPtr task) override {
        // The task is noted and handed back without being run, so a test can count uploads while
        // nothing leaves the manager. `StartListed` comes through here too.
        tasks.push_back(task);
        return task;
    }

    Ids ids;
    std::vector<TaskPtr> tasks;
};

/// A run with every neighbour that the reward managers ask for.
struct RewardWorld {
    RewardWorld() {
        injector.Map<persistence::ILocalDataManager>().ToValue(localData);
        injector.Map<economy::IInventoryManager>().ToValue(inventory);
        injector.Map<services::IAnalyticManager>().ToValue(analytics);
        injector.Map<services::IPlayerManager>().ToValue(player);
        injector.Map<persistence::INetworkManager>().ToValue(network);
        injector.Map<events::IServerDictionaryManager>().ToValue(dictionary);
    }

    // Declared first, so it is built before the fakes and the injector and destroyed after them.
    hv::test::TestRun run;
    hv::test::FakeLocalData localData;
    Grants inventory;
    RewardAnalytics analytics;
    Player player;
    Network network;
    Dictionary dictionary;
    Injector injector;
};

}  // namespace hv::rewards::test
