/*
 * Exercises `CSRequestManager` against a host that holds every post until the test answers it, so
 * order, status and body of the replies are in the test's hands. `Send` starts a call,
 * `Host::Answer` plays the server, and an `Outcome` notes which callback ran and with what. The
 * tests cover error codes, overlapping calls, clearing, caching, being offline, the log and the
 * chat's polling interval.
 */
#include <gtest/gtest.h>

#include "clans/net/ClanTransport.hpp"
#include "platform/core/Time.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::clans {
namespace {

/// Holds every post until the test answers it; each result is the call's own model.
struct Host : ClanTransportHost {
    bool HasConnection() const override { return online; }
    bool ShowNoConnectionPage() override {
        ++noConnectionPages;
        return true;
    }
    void Post(const std::string& url, std::string, std::function<void(int, const std::string&)> onDone) override {
        posts.push_back({url, std::move(onDone)});
    }
    ModelPtr BuildResult(RequestKind, const Value& reply, const ModelPtr& objectData) override {
        // A "broken" key plays a reply that is valid JSON but lacks what the model needs; the
        // manager has to turn the exception into a failure for the caller.
        if (reply.Find("broken")) throw DataError("no list");
        if (const auto clan = std::dynamic_pointer_cast<CSClanModel>(objectData)) clan->Name = reply["n"].AsString();
        return objectData;
    }
    void LogError(const std::string&) override {}
    DateTime Now() const override { return Clock::LocalNow(); }

    // `at` throws when no such post was made, so answering a call that was not sent ends the test
    // with an error and not with undefined behaviour.
    void Answer(std::size_t index, int status, const std::string& body) { posts.at(index).second(status, body); }

    bool online = true;
    int noConnectionPages = 0;
    std::vector<std::pair<std::string, std::function<void(int, const std::string&)>>> posts;
};

// Its callbacks capture `this`, so an `Outcome` has to live until its call is answered.
struct Outcome {
    SuccessAction Success() {
        return [this](const ModelPtr& model) {
            succeeded = true;
            result = model;
        };
    }
    FailAction Fail() {
        return [this](const CSResponseError& error) { code = error.Code(); };
    }
    bool succeeded = false;
    ModelPtr result;
    std::optional<int> code;
};

class Transport : public testing::Test {
protected:
    void Send(RequestKind kind, Outcome& outcome, ModelPtr objectData = {}) {
        manager.SendRequest(kind,
                            {{}, Value::Of({{"id", "p"}}), outcome.Success(), outcome.Fail(), std::move(objectData)});
    }

    test::TestRun run;
    // Declared before the manager, which is built with a reference to it and is destroyed first.
    Host host;
    CSRequestManager manager{host};
};

TEST_F(Transport, TheStatusAndTheBodyDecideTogether) {
    const struct {
        int status;
        const char* body;
        bool succeeds;
        std::optional<int> code;
    } cases[] = {
        {200, R"({"s":0,"m":""})", true, {}},
        {200, "", true, {}},
        {200, R"({"s":1003,"m":"full"})", false, 1003},
        {500, "", false, 1998},
        {500, R"({"s":1016,"m":"again"})", false, 1016},
        {408, "TimeOut", false, 1998},
        {200, "not json", false, 1998},
        {200, R"({"s":0,"broken":1})", false, 1998},
    };
    // Success takes status 200 together with an empty body or an "s" of 0. A code in the body wins
    // even under status 500, as 1016 shows; a failure without a readable code becomes 1998.
    for (const auto& one : cases) {
        Outcome outcome;
        // Makes the post of each case number 0 again.
        host.posts.clear();
        Send(RequestKind::JoinToClan, outcome);
        host.Answer(0, one.status, one.body);
        EXPECT_EQ(outcome.succeeded, one.succeeds) << one.status << " " << one.body;
        EXPECT_EQ(outcome.code, one.code) << one.status << " " << one.body;
    }
}

TEST_F(Transport, EachCallKeepsItsOwnModel) {
    auto first = std::make_shared<CSClanModel>();
    auto second = std::make_shared<CSClanModel>();
    Outcome a;
    Outcome b;
    Send(RequestKind::ClansDetail, a, first);
    Send(RequestKind::ClansDetail, b, second);
    ASSERT_EQ(host.posts.size(), 2U);
    // Two calls of one kind count once in the pool, yet each must keep its own callbacks and
    // model. Answering the second call first would reveal a shared model.
    EXPECT_EQ(manager.PoolSize(), 1U);
    host.Answer(1, 200, R"({"s":0,"n":"Second"})");
    host.Answer(0, 200, R"({"s":0,"n":"First"})");
    EXPECT_EQ(a.result, first);
    EXPECT_EQ(first->Name, "First");
    EXPECT_EQ(second->Name, "Second");
}

TEST_F(Transport, ClearSilencesRepliesButNotALifeTheServerCounted) {
    Outcome join;
    Outcome donation;
    Outcome collect;
    Send(RequestKind::JoinToClan, join);
    Send(RequestKind::SendLife, donation);
    Send(RequestKind::UseLife, collect);
    // Joining may be forgotten when the replies are silenced. `SendLife` and `UseLife` still
    // report, since the server has already counted those lives and the game's own count would
    // otherwise drift from it.
    manager.Clear();
    EXPECT_EQ(manager.PoolSize(), 0U);
    for (std::size_t i = 0; i < 3; ++i) host.Answer(i, 200, R"({"s":0})");
    EXPECT_FALSE(join.succeeded);
    EXPECT_TRUE(donation.succeeded);
    EXPECT_TRUE(collect.succeeded);
}

TEST_F(Transport, ACachedResultAnswersAtOnceWithinItsLife) {
    auto list = std::make_shared<CSClanListModel>(std::vector<ClanPtr>{});
    Outcome first;
    Send(RequestKind::Top100Clans, first, list);
    host.Answer(0, 200, R"({"s":0})");
    Outcome again;
    // Sent without a model, yet answered with the first call's list and without a second post. At
    // 31 seconds the entry has expired and the call goes out.
    Send(RequestKind::Top100Clans, again);
    EXPECT_EQ(host.posts.size(), 1U);
    EXPECT_EQ(again.result, list);
    Clock::SetUtcNow(Clock::UtcNow() + std::chrono::seconds(31));
    Outcome later;
    Send(RequestKind::Top100Clans, later);
    EXPECT_EQ(host.posts.size(), 2U);
}

TEST_F(Transport, OfflineShowsThePageAndSendsNothing) {
    host.online = false;
    Outcome outcome;
    Send(RequestKind::JoinToClan, outcome);
    EXPECT_TRUE(host.posts.empty());
    EXPECT_EQ(host.noConnectionPages, 1);
    // With `false` as the last argument the caller hears of the missing connection through its own
    // failure callback, as code 1999.
    manager.SendRequest(RequestKind::JoinToClan, {{}, {}, outcome.Success(), outcome.Fail(), {}}, false);
    EXPECT_EQ(outcome.code, 1999);
}

TEST_F(Transport, LogsTheLastTwentyCallsAndPollsByTheChatsLoad) {
    // Calls are numbered from 00000, so the twenty-first, 00020, pushes the first out of the log.
    // None is answered, so it does no harm that each `Outcome` ends with its turn of the loop.
    for (int i = 0; i < 21; ++i) {
        Outcome outcome;
        Send(RequestKind::LeaveClan, outcome);
    }
    const std::string log = manager.ToString();
    EXPECT_EQ(log.find("00000"), std::string::npos);
    EXPECT_NE(log.find("00001: LeaveClan"), std::string::npos);
    EXPECT_NE(log.find("00020: LeaveClan"), std::string::npos);
    manager.ClearLog();
    EXPECT_EQ(manager.ToString(), "");

    // The interval grows evenly from 5 to 30 seconds: a load of 0.5 gives 5 + 12.5, cut to 17.
    // Loads outside 0 to 1 count as the nearer end.
    for (const auto& [load, seconds] : {std::pair{0.0F, 5}, {0.5F, 17}, {1.0F, 30}, {-2.0F, 5}, {7.0F, 30}}) {
        manager.SetCPULoad(load);
        EXPECT_EQ(manager.ChatUpdateTimeoutSeconds(), seconds) << load;
    }
}

}  // namespace
}  // namespace hv::clans
