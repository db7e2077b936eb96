#include <gtest/gtest.h>

#include "contracts/backoffice/CorvellaId.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "platform/core/Settings.hpp"
#include "platform/device/DeviceServices.hpp"
#include "services/social/FacebookManager.hpp"
#include "services/social/SocialManager.hpp"
#include "standins/device/SocialSdkStandIn.hpp"
#include "stubs/IAnalyticManager.hpp"
#include "stubs/ICorvellaIDManager.hpp"
#include "stubs/IPlayerManager.hpp"
#include "stubs/ISocialManager.hpp"
#include "stubs/ISocialServiceConnection.hpp"
#include "stubs/ISocialTasks.hpp"
#include "stubs/IWindowsManager.hpp"
#include "tests/support/FakeNetwork.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::services {
namespace {

using standins::SocialSdkStandIn;

struct Windows : ui::IWindowsManagerStub {
    ui::WindowId CurrentPopupId() const override { return ui::WindowId::UNDEFINED; }
};

// Keeps the names it is given in order, so a test can look at the last one, and returns an empty
// string.
struct Player : IPlayerManagerStub {
    std::string SetName(const std::string& name, persistence::NamesSource, bool) override {
        names.push_back(name);
        return {};
    }
    std::vector<std::string> names;
};

struct NoIds : ISocialManagerStub {};

struct TokenCallback : backoffice::IFacebookTokenCallback {
    void SendToken(const std::string& token) override { answers.push_back("token " + token); }
    void SendCancelled() override { answers.push_back("cancelled"); }
    void SendError() override { answers.push_back("error"); }
    std::vector<std::string> answers;
};

/// The social network's client over the SDK's stand-in, whose answers the test releases in its own order.
class SocialClient : public testing::Test {
protected:
    SocialClient() {
        // The SDK's fixed test user, without servers to vouch for the profile's own.
        Settings::Set("social.test-identity", "on");
        // The SDK and the mappings have to be in place before Inject and Initialize, since the
        // client is wired up in those two calls.
        DeviceServices::Current().socialSdk = sdk;
        injector.Map<persistence::INetworkManager>().ToValue(network);
        injector.Map<IAnalyticManager>().ToValue(analytics);
        injector.Map<ui::IWindowsManager>().ToValue(windows);
        injector.Map<IPlayerManager>().ToValue(player);
        injector.Map<ISocialManager>().ToValue(ids);
        injector.Inject(client);
        client.Initialize();
        client.OnUserLoad.Add(Delegate<void()>([this] { ++userLoads; }));
        // Steps three frames so that what Initialize has set going can settle before the test's
        // own calls.
        Frames();
    }

    void Frames(int count = 3) {
        for (int frame = 0; frame < count; ++frame) run.Step();
    }

    // Members are destroyed in reverse order, so the client goes before the injector, the stubs
    // and the run that it was wired to.
    test::TestRun run;
    std::shared_ptr<SocialSdkStandIn> sdk = std::make_shared<SocialSdkStandIn>();
    test::FakeNetwork network;
    IAnalyticManagerStub analytics;
    Windows windows;
    Player player;
    NoIds ids;
    Injector injector;
    FacebookManager client;
    int userLoads = 0;
};

// The second half of GetSocialData tells the stages apart: -1 before a profile was asked for, 0
// while one is on its way, and the user's id once both answers are in.
TEST_F(SocialClient, TheProfileLoadEndsOnceProfileAndPictureHaveArrivedWhicheverComesFirst) {
    const auto callback = std::make_shared<TokenCallback>();
    client.Connect(callback, false);
    Frames();
    ASSERT_TRUE(client.IsConnected());
    EXPECT_EQ(callback->answers, (std::vector<std::string>{"token " + sdk->AccessToken()}));
    EXPECT_EQ(client.GetSocialData().second, -1) << "no profile yet";

    sdk->HoldGraphAnswers(true);
    // Two rounds with opposite orders: picture then profile, then profile then picture. The
    // question mark keeps the profile request apart from /me/friends.
    for (const char* first : {"me/picture", "/me?"}) {
        // Starting again from zero lets both rounds expect exactly one load.
        userLoads = 0;
        client.UpdateUserInfo();
        EXPECT_EQ(client.GetSocialData().second, 0) << "a profile is on its way";
        ASSERT_TRUE(sdk->Release(first));
        EXPECT_EQ(userLoads, 0) << first << " alone";
        ASSERT_TRUE(sdk->Release(std::string(first) == "/me?" ? "me/picture" : "/me?"));
        EXPECT_EQ(userLoads, 1) << first << " first";
        EXPECT_EQ(client.GetSocialData().second, SocialSdkStandIn::TestUserId);
        ASSERT_TRUE(client.GetUserData());
        EXPECT_FALSE(client.GetUserData()->photo.empty()) << "the picture stays with the profile";
        // The friends request goes out with the same update and is held as well; releasing it
        // leaves nothing of this round for the next to pick up.
        ASSERT_TRUE(sdk->Release("/me/friends"));
    }
    EXPECT_EQ(player.names.back(), SocialSdkStandIn::TestUserName);
    EXPECT_EQ(client.FriendsData().size(), 2u);
}

TEST_F(SocialClient, AFriendsPictureIsAskedForOnceAndOneThatCannotBeHadStaysMissing) {
    client.Connect(nullptr, false);
    Frames();
    // Holds one entry for each event: the id, with " none" added when the picture came empty.
    std::vector<std::string> shown;
    client.AvatarLoadComplete.Add(
        Delegate<void(const std::string&, const std::string&)>([&](const std::string& picture, const std::string& id) {
            shown.push_back(id + (picture.empty() ? " none" : ""));
        }));
    const auto load = [&](const std::string& id) {
        client.LoadAvatar(id);
        Frames();
    };

    load("1000002");
    // While answers are held, a new request would show up in HeldPaths. An empty list therefore
    // means that nothing was sent, although the event is still raised.
    sdk->HoldGraphAnswers(true);
    load("1000002");
    EXPECT_TRUE(sdk->HeldPaths().empty()) << "the second time comes from the cache";
    sdk->HoldGraphAnswers(false);

    sdk->AnswerPath("/1000003/", "{}");
    load("1000003");
    load("1000003");
    EXPECT_TRUE(sdk->HeldPaths().empty()) << "a picture without a texture is remembered as missing";
    sdk->HoldGraphAnswers(false);

    load("1000004");  // No such user: the answer is an error.
    sdk->HoldGraphAnswers(true);
    load("1000004");
    EXPECT_EQ(sdk->HeldPaths().size(), 1u) << "a failed answer is not remembered";
    sdk->HoldGraphAnswers(false);
    // Turning the hold off does not let go of an answer already held, so it is released by hand.
    // It brings the sixth entry, the second "1000004 none".
    ASSERT_TRUE(sdk->Release("/1000004/"));
    EXPECT_EQ(shown, (std::vector<std::string>{"1000002", "1000002", "1000003 none", "1000003 none", "1000004 none",
                                               "1000004 none"}));

    std::vector<std::string> answered;
    // The callback is checked without stepping a frame: a cached picture is handed over before
    // LoadAvatar returns.
    client.LoadAvatar("1000002",
                      [&](const std::string& picture) { answered.push_back(picture.empty() ? "none" : "picture"); });
    EXPECT_EQ(answered, std::vector<std::string>{"picture"});
    EXPECT_EQ(shown.size(), 6u) << "the callback's form raises no event";
}

TEST_F(SocialClient, AFailedProfileRaisesNoLoadAndACancelledLoginTellsTheOverlay) {
    client.Connect(nullptr, false);
    Frames();
    sdk->FailPath("/me?", "The profile is unavailable");
    client.UpdateUserInfo();
    Frames();
    EXPECT_EQ(userLoads, 0);
    // The value stays at the 0 that UpdateUserInfo set, so a failed profile looks like one that is
    // still on its way.
    EXPECT_EQ(client.GetSocialData().second, 0) << "no id to register";

    // The client has to leave its first login, otherwise the second Connect would not show what a
    // cancelled one does.
    client.Disconnect();
    sdk->SetLoginOutcome(SocialSdkStandIn::LoginOutcome::Cancel);
    const auto callback = std::make_shared<TokenCallback>();
    client.Connect(callback, false);
    Frames();
    EXPECT_FALSE(client.IsConnected());
    EXPECT_EQ(callback->answers, (std::vector<std::string>{"cancelled"}));

    network.online = false;
    const auto offline = std::make_shared<TokenCallback>();
    client.Connect(offline, false);
    // No frame is stepped here: without a network, Connect reports the error within the call
    // itself.
    EXPECT_EQ(offline->answers, (std::vector<std::string>{"error"}));
}

TEST_F(SocialClient, UnreadableAnswersAreDroppedAndAFriendWithoutANumericIdIsLeftOut) {
    client.Connect(nullptr, false);
    Frames();
    // Two kinds of bad answer: text that is no JSON at all, and sound JSON whose "data" is a
    // number where a list belongs.
    sdk->AnswerPath("/me?", "<html>busy</html>");
    sdk->AnswerPath("/me/friends", "{\"data\": 7}");
    client.UpdateUserInfo();
    Frames();
    EXPECT_EQ(userLoads, 0);
    EXPECT_EQ(client.GetSocialData().second, 0) << "no id to register";
    EXPECT_TRUE(client.FriendsData().empty());

    sdk->AnswerPath("/me?", R"({"id":"abc","name":"Nobody"})");
    // Of the two friends only Wren has a numeric id. The odd entry is skipped alone and does not
    // cost the rest of the list.
    sdk->AnswerPath("/me/friends", R"({"data":[{"id":"x1","name":"Odd"},{"id":"1000002","name":"Wren"}]})");
    client.UpdateUserInfo();
    Frames();
    EXPECT_EQ(userLoads, 0) << "a profile whose id is no number is not a profile";
    ASSERT_EQ(client.FriendsData().size(), 1u);
    EXPECT_EQ(client.FriendsData()[0].ID, 1000002);
}

// Stands for the connected network under the key "fb", the same key that GetSocialId is asked
// with. The test sets the id before each step.
struct Client : ISocialServiceConnectionStub {
    std::pair<std::string, int64_t> GetSocialData() const override { return {"fb", id}; }
    int64_t id = -1;
};

struct Account : ICorvellaIDManagerStub {
    bool OverlayIsOpen() const override { return overlayOpen; }
    bool overlayOpen = false;
};

// Counts the requests to attach and returns no task, so nothing ever completes by itself.
struct Tasks : ISocialTasksStub {
    TaskPtr AttachSocial(ui::WindowId) override {
        ++attached;
        return nullptr;
    }
    int attached = 0;
};

// Drops queued tasks and hands the others back without running them. An attachment thus stays
// unfinished until the test calls FinishAttach.
struct Scheduler : IManageableTaskScheduler {
    void QueueTask(const TaskPtr&) override {}
    bool TryDequeue(const TaskPtr&) override { return false; }
    TaskPtr StartListed(TaskPtr task) override { return task; }
    TaskPtr ExecuteImmediately(TaskPtr task) override { return task; }
};

TEST(SocialConnection, OnlyANewPositiveIdIsAttachedAndNoneWhileTheOverlayIsOpen) {
    test::TestRun run;
    Client client;
    Account account;
    Tasks tasks;
    Scheduler scheduler;
    Injector injector;
    injector.Map<ISocialServiceConnection>().ToValue(client);
    injector.Map<ICorvellaIDManager>().ToValue(account);
    injector.Map<ISocialTasks>().ToValue(tasks);
    injector.Map<IManageableTaskScheduler>().ToValue(scheduler);
    SocialManager social;
    injector.Inject(social);
    // Starts from an empty save, which is why the first step finds "" stored.
    social.ApplySaveDTO({});

    // The steps run in order on one SocialManager, so each builds on the last. 4242 is stored
    // while the overlay is open; when the overlay has closed the id is no longer new, and the
    // count stays 0. Only 5151 raises it to 1.
    const struct {
        int64_t id;
        std::string stored;
        int attached;
        bool overlayOpen;
    } steps[] = {
        {-1, "", 0, false},        // no profile
        {0, "", 0, false},         // a profile that did not arrive
        {4242, "4242", 0, true},   // stored, but not attached under the overlay
        {4242, "4242", 0, false},  // unchanged
        {5151, "5151", 1, false},  // another id
    };
    for (const auto& [id, stored, attached, overlayOpen] : steps) {
        client.id = id;
        account.overlayOpen = overlayOpen;
        social.TryAddSocial();
        EXPECT_EQ(social.GetSocialId("fb"), stored) << id;
        EXPECT_EQ(tasks.attached, attached) << id;
    }
    // The count goes from 1 to 2 here and to 3 on the repeat, because an unfinished attachment may
    // be asked for again. After FinishAttach the same account is refused and the count stays 3.
    EXPECT_TRUE(social.TryAddAccount(77, true));
    EXPECT_TRUE(social.IsAttachUnfinished());
    EXPECT_TRUE(social.TryAddAccount(77, true)) << "again while the server has not settled the first";
    EXPECT_EQ(tasks.attached, 3);
    social.FinishAttach();
    EXPECT_FALSE(social.TryAddAccount(77, true)) << "the same account once it is attached";
    EXPECT_EQ(tasks.attached, 3);
    EXPECT_EQ(social.GetSocialId(CorvellaIdServerName), "77");
}

}  // namespace
}  // namespace hv::services
