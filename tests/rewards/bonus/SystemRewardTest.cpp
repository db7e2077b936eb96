/*
 * Plays the server and the restarts of the game for a manager of gifts, with fakes for network,
 * save and old progress. A gift becomes current from a reset document, downloaded at Init while an
 * old progress exists, or from a personal response; CollectReward then posts a claim for it. The
 * claim waits in the outbox, which travels in the save, so a restart is the outbox's own record
 * applied again and a second manager injected. Tests answer through network.Answer and call Pass
 * so that scheduled work has run before the checks.
 */
#include <gmock/gmock.h>

#include "contracts/persistence/wire/EventRecords.hpp"
#include "framework/context/TimerManager.hpp"
#include "framework/tasks/TaskScheduler.hpp"
#include "framework/tasks/ThreadEnvironment.hpp"
#include "persistence/outbox/Outbox.hpp"
#include "rewards/bonus/SystemRewardManager.hpp"
#include "stubs/ICryptoManager.hpp"
#include "stubs/IIdentityManager.hpp"
#include "stubs/IRuntimeSaveManager.hpp"
#include "tests/rewards/RewardFakes.hpp"
#include "tests/support/framework/RunTicked.hpp"

namespace hv::rewards {
namespace {

using economy::GeneralItemId;
using testing::HasSubstr;

struct Identity : persistence::IIdentityManagerStub {
    std::string PlayerId() const override { return "p1"; }
    int64_t DeviceId() const override { return 7; }
};

struct PlainText : persistence::ICryptoManagerStub {
    std::string Decrypt(std::string_view text) const override { return std::string(text); }
};

/// The old progress file is there, and the rename that retires it is seen.
struct OldProgress : hv::test::FakeLocalData {
    bool FileExists(const std::string& path) const override { return hasOldSave; }
    // A full path yields the old progress, or an empty text once it is retired; a plain name falls
    // through to the base fake, so the other files of the test world stay readable.
    std::string LoadData(const std::string& name, bool fullpath, bool encrypted) override {
        return fullpath ? (hasOldSave ? "{\"old\": 1}" : "") : FakeLocalData::LoadData(name, fullpath, encrypted);
    }
    void RenameProgress() override { hasOldSave = false; }
    bool hasOldSave = true;
};

/// The save, written at once; what the inventory held at each write.
struct Save : persistence::IRuntimeSaveManagerStub {
    explicit Save(const test::RewardWorld& world) : world(world) {}
    // The count is taken before the callback runs, so it shows the grants as this write found
    // them. The callback comes before the return: code that waits for the write goes on inside
    // this call.
    bool SaveAtOnce(persistence::SaveDone onWritten) override {
        grantsWritten.push_back(world.inventory.grants.size());
        if (onWritten) onWritten(true);
        return true;
    }
    const test::RewardWorld& world;
    std::vector<std::size_t> grantsWritten;
};

struct SystemReward : testing::Test, test::RewardWorld {
    // The manager is injected last, once the mappings above it are in place.
    SystemReward() {
        injector.Map<persistence::IRuntimeSaveManager>().ToValue(save);
        injector.Map<persistence::IOutbox>().ToValue(outbox);
        injector.Inject(outbox);
        injector.Map<persistence::ILocalDataManager>().ToValue(oldProgress);
        injector.Map<persistence::IIdentityManager>().ToValue(identity);
        injector.Map<persistence::ICryptoManager>().ToValue(crypto);
        injector.Map<TaskScheduler>().ToValue(scheduler);
        injector.Map<IManageableTaskScheduler>().ToValue(manageable);
        injector.Map<ISystemRewardManager>().ToValue(manager);
        injector.Map<IInjector>().ToValue(injector);
        injector.Inject(manageable);
        injector.Inject(manager);
    }

    void Pass() { hv::test::RunTicked(run, tick, 3); }

    // Members are built in the order of their declaration: timer takes tick and scheduler takes
    // timer, so these three cannot change places.
    TickManager tick;
    TimerManager timer{tick};
    TaskScheduler scheduler{timer, ThreadEnvironment()};
    ManageableTaskScheduler manageable;
    OldProgress oldProgress;
    Identity identity;
    PlainText crypto;
    Save save{*this};
    persistence::Outbox outbox;
    SystemRewardManager manager;
};

// The reset reward is paid even though its claim is answered with a 500, unlike the personal gift
// in the tests below, which stays unpaid after such a failure.
TEST_F(SystemReward, TheResetRewardIsFetchedOnlyForAnOldProgressAndPaysOnceWhateverTheClaimSays) {
    manager.Init();
    ASSERT_EQ(network.downloads.size(), 1u);
    EXPECT_THAT(network.downloads[0].first, HasSubstr("assets/Bonuses/ResetReward.json?"));
    // Keys of "b" are item ids and values are amounts: 11 with 500 is granted as 500 coins, 4 with
    // 2 as two line boosters.
    network.Answer(200, R"({"r": [{"id": "reset-1", "b": {"11": 500, "4": 2}}]})");
    ASSERT_TRUE(manager.CurrentReward());

    int done = 0;
    // Distinct amounts tell the callbacks apart: the first adds 1 without a reload or 10 with one,
    // the second adds 100. A total of 1 thus shows one call of the first, with false, and none of
    // the second.
    manager.CollectReward([&](bool reloaded) { done += reloaded ? 10 : 1; });
    manager.CollectReward([&](bool) { done += 100; });  // A second tap on close.
    Pass();
    ASSERT_EQ(network.posts.size(), 1u);
    EXPECT_THAT(network.posts[0].second, HasSubstr(R"("ser":"reset-1")"));
    network.Answer(500, "");
    Pass();
    EXPECT_EQ(done, 1);
    ASSERT_EQ(inventory.grants.size(), 1u);
    EXPECT_EQ(inventory.grants[0], (test::Items{{GeneralItemId::Coin, 500}, {GeneralItemId::LineBooster, 2}}));
    ASSERT_EQ(analytics.collects.size(), 1u);
    EXPECT_EQ(analytics.collects[0].location, services::Locations::SystemReward);
    EXPECT_FALSE(manager.CurrentReward());
    EXPECT_FALSE(oldProgress.hasOldSave) << "the old progress is retired";

    manager.Init();
    EXPECT_TRUE(network.downloads.empty());
}

TEST_F(SystemReward, AClaimThatAnEndedGameLeftIsSentAgainAtTheNextStartAndPaidOnce) {
    persistence::CheckPersonalRewardResponse response;
    response.Rewards.push_back({.ID = "gift", .Boosters = {{11, 100}}});
    oldProgress.hasOldSave = false;
    manager.ProcessResponse(&response);
    manager.CollectReward([](bool) {});
    Pass();
    ASSERT_EQ(network.posts.size(), 1u);
    EXPECT_THAT(network.posts[0].second, HasSubstr(R"("ser":"gift")"));
    EXPECT_THAT(network.posts[0].second, HasSubstr(R"("RequestId":")"));
    // The game ends before the answer: the claim is in the save, the gift is not paid.
    const persistence::SaveRecord saved = outbox.GetSaveDTO();
    EXPECT_TRUE(inventory.grants.empty());

    // The id is not known beforehand, so it is read from the waiting claim; the post after the
    // restart has to carry the same one.
    const std::string requestId = outbox.Waiting().at(0).RequestId;
    network.downloads.clear();

    // The next start: the outbox as the save had it, and the manager anew.
    outbox.ApplySaveDTO(saved);
    SystemRewardManager next;
    injector.Inject(next);
    network.posts.clear();
    // Init sends the waiting claim again. This manager was handed no response, so it knows of the
    // gift through the outbox.
    next.Init();
    Pass();
    ASSERT_EQ(network.posts.size(), 1u) << "the same claim again";
    EXPECT_THAT(network.posts[0].second, HasSubstr(R"("ser":"gift")"));
    EXPECT_THAT(network.posts[0].second, HasSubstr(requestId));
    network.Answer(200, R"({"s": 0})");
    Pass();
    ASSERT_EQ(inventory.grants.size(), 1u);
    EXPECT_EQ(inventory.grants[0], (test::Items{{GeneralItemId::Coin, 100}}));
    EXPECT_TRUE(outbox.Waiting().empty());
    // The last entry is the grant count at the last write; a 0 here would mean that the final save
    // went out without the gift in it.
    EXPECT_EQ(save.grantsWritten.back(), 1u) << "the grant and the settled claim in one save";
}

// A claim that the server cannot have kept is granted only once it has gone again and been answered; meanwhile the
// gift is not offered again, even by a server that lists it still.
TEST_F(SystemReward, AClaimThatTheServerDidNotTakeGoesAgainAtTheNextStartAndIsGrantedOnce) {
    oldProgress.hasOldSave = false;
    persistence::CheckPersonalRewardResponse response;
    response.Rewards.push_back({.ID = "gift", .Boosters = {{11, 100}}});
    response.Rewards.push_back({.ID = "other", .Boosters = {{4, 1}}});
    // The first element is spelled out as a pair to fix the type of the list; the bare braces
    // after it are converted to that type. The failures come with and without a body.
    for (const auto& [status, body] : {std::pair{503, std::string()},
                                       {503, std::string("The server is busy")},
                                       {400, std::string("connection refused")},
                                       {408, std::string("TimedOut")}}) {
        SCOPED_TRACE(testing::Message() << status << " " << body);
        inventory.grants.clear();
        network.posts.clear();
        manager.ProcessResponse(&response);
        std::vector<bool> done;
        manager.CollectReward([&](bool reloaded) { done.push_back(reloaded); });
        Pass();
        ASSERT_EQ(network.posts.size(), 1u);
        network.Answer(status, body);
        Pass();
        // The vector gains one entry per call, so equality with a single false also rules out a
        // second call.
        EXPECT_EQ(done, std::vector<bool>{false}) << "the window closes";
        EXPECT_TRUE(inventory.grants.empty());
        ASSERT_EQ(outbox.Waiting().size(), 1u) << "the claim stays";
        const std::string requestId = outbox.Waiting()[0].RequestId;
        // The response listed "other" too, but it does not move up when the gift is claimed; it is
        // offered when the response is processed again.
        EXPECT_FALSE(manager.CurrentReward());

        // The next start, where the server still lists the gift.
        const persistence::SaveRecord saved = outbox.GetSaveDTO();
        outbox.ApplySaveDTO(saved);
        SystemRewardManager next;
        injector.Inject(next);
        network.posts.clear();
        next.Init();
        // The response comes while the repeated claim is still unanswered, which is when a second
        // offer could lead to a second payment.
        next.ProcessResponse(&response);
        ASSERT_TRUE(next.CurrentReward());
        EXPECT_EQ(next.CurrentReward()->ID, "other") << "the gift whose claim waits is not offered again";
        Pass();
        ASSERT_EQ(network.posts.size(), 1u);
        EXPECT_THAT(network.posts[0].second, HasSubstr(R"("ser":"gift")"));
        EXPECT_THAT(network.posts[0].second, HasSubstr(requestId));
        network.Answer(200, R"({"s": 0})");
        Pass();
        ASSERT_EQ(inventory.grants.size(), 1u);
        EXPECT_EQ(inventory.grants[0], (test::Items{{GeneralItemId::Coin, 100}}));
        EXPECT_TRUE(outbox.Waiting().empty());
        EXPECT_EQ(next.CurrentReward()->ID, "other");
    }
}

TEST_F(SystemReward, OnlyAGoodNonEmptyDocumentBecomesTheReward) {
    for (const auto& [status, body] : {std::pair{408, std::string()},
                                       {400, std::string("connection refused")},
                                       {404, std::string("Not found")},
                                       {200, std::string(R"({"r": []})")}}) {
        // The old progress stays in place because nothing is claimed in this test, so Init asks
        // for the document again in each round and there is a request to answer.
        manager.Init();
        network.Answer(status, body);
        EXPECT_FALSE(manager.CurrentReward()) << status << " " << body;
    }
}

TEST_F(SystemReward, APersonalRewardWaitsBehindAResetReward) {
    persistence::CheckPersonalRewardResponse response;
    response.Rewards.push_back({.ID = "gift", .Boosters = {{11, 100}}});
    manager.ProcessResponse(nullptr);
    persistence::CheckPersonalRewardResponse empty;
    manager.ProcessResponse(&empty);
    EXPECT_FALSE(manager.CurrentReward());

    manager.Init();
    network.Answer(200, R"({"r": [{"id": "reset-1", "b": {"11": 500}}]})");
    // The reset reward is already current when the response arrives, so the gift does not displace
    // it.
    manager.ProcessResponse(&response);
    EXPECT_EQ(manager.CurrentReward()->ID, "reset-1");
}

TEST_F(SystemReward, ThePersonalCheckAsksWithThePlayersIds) {
    manager.RequestActivity();
    Pass();
    ASSERT_EQ(network.posts.size(), 1u);
    EXPECT_THAT(network.posts[0].first, HasSubstr("reward/event/personal/get"));
    EXPECT_THAT(network.posts[0].second, HasSubstr(R"("id":"p1")"));
    network.Answer(200, R"({"s": 0, "r": [{"id": "gift", "b": {"11": 100}}]})");
    EXPECT_EQ(manager.CurrentReward()->ID, "gift");
}

}  // namespace
}  // namespace hv::rewards
