#include <gmock/gmock.h>

#include "contracts/services/ICorvellaIDManager.hpp"
#include "contracts/services/ISocialManager.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "game/flows/IdentityTasks.hpp"
#include "game/startup/Privacy.hpp"
#include "platform/device/CallLog.hpp"
#include "stubs/IConfirmationWindowService.hpp"
#include "stubs/ICorvellaIDManager.hpp"
#include "stubs/ISocialManager.hpp"
#include "tools/drive/DrivenGame.hpp"

namespace hv::drive {
namespace {

struct Social : services::ISocialManagerStub {
    explicit Social(int64_t id) { _social = {{"fb", id}}; }
};

struct Account : services::ICorvellaIDManagerStub {
    void TryGiveFirstConnectReward() override { ++rewardsAsked; }
    int rewardsAsked = 0;
};

struct NoInternet : system::IConfirmationWindowServiceStub {
    void OpenNoInternetConnectionWindowOverlay(Callback, std::shared_ptr<system::IConfirmationRouter>) override {
        ++opened;
    }
    int opened = 0;
};

std::vector<std::string> Requests() {
    std::vector<std::string> names;
    for (const RecordedCall& call : CallLog::Take()) {
        if (call.kind == CallKind::Request) names.push_back(call.name.substr(call.name.rfind('/') + 1));
    }
    return names;
}

TEST(SocialConnection, AttachedIdsUploadTheProgressAndAFailureSaysThereIsNoConnection) {
    Driver driver;
    game::PrivacyPolicyChecker::SetPrivacyPolicyAccepted(true);
    const DrivenGame game(driver);
    driver.Do("until state Main");
    driver.Do("until idle");
    Social social(4242);
    Account account;
    NoInternet confirmations;
    IInjector& injector = game.FindContext()->Injector();
    injector.Map<services::ISocialManager>().ToValue(social);
    injector.Map<services::ICorvellaIDManager>().ToValue(account);
    injector.Map<system::IConfirmationWindowService>().ToValue(confirmations);
    const auto connect = [&] {
        const auto task = std::make_shared<game::ConnectSocialTask>(injector);
        game.Require<IManageableTaskScheduler>().ExecuteImmediately(task);
        driver.Do("until idle");
        return task->IsCompleted();
    };

    CallLog::Take();
    EXPECT_TRUE(connect());
    EXPECT_EQ(account.rewardsAsked, 1);
    EXPECT_THAT(Requests(), testing::IsSupersetOf({"add", "replace"}));

    driver.Do("server down");
    EXPECT_TRUE(connect());
    EXPECT_EQ(confirmations.opened, 1);
    EXPECT_EQ(account.rewardsAsked, 1);
    driver.Do("server up");
}

}  // namespace
}  // namespace hv::drive
