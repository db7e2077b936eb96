/*
 * Checks that the store service keeps trying after the platform's store refuses to initialise. A
 * fake store, installed in the current device services, counts the attempts and lets the test
 * answer each one, while ticks move the service's scheduler forward.
 */
#include "economy/store/NativeStoreService.hpp"

#include <gmock/gmock.h>

#include <cmath>

#include "framework/context/TimerManager.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/tasks/TaskScheduler.hpp"
#include "framework/tasks/ThreadEnvironment.hpp"
#include "platform/device/DeviceServices.hpp"
#include "tests/economy/FakeStore.hpp"
#include "tests/support/framework/RunTicked.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::economy {
namespace {

using test::Store;
using testing::ElementsAre;

TEST(StoreService, ARefusedStoreIsAskedAgainEveryFiveSeconds) {
    test::TestRun run;
    TickManager tick;
    TimerManager timer{tick};
    TaskScheduler scheduler{timer, ThreadEnvironment()};
    ManageableTaskScheduler manageable;
    auto store = std::make_shared<Store>();
    DeviceServices::Current().store = store;
    NativeStoreService service;
    Injector injector;
    injector.Map<TaskScheduler>().ToValue(scheduler);
    injector.Map<IManageableTaskScheduler>().ToValue(manageable);
    injector.Inject(manageable);
    injector.Inject(service);
    // Counts ticks of 0.1 seconds, rounded to the nearest whole number: 4.5 seconds makes 45.
    const auto pass = [&](double seconds) { hv::test::RunTicked(run, tick, std::lround(seconds / 0.1)); };
    Tracked owner;
    std::vector<bool> outcomes;
    service.OnInitEvent.Add(&owner, [&](bool success, const std::string&) { outcomes.push_back(success); });
    service.Init();
    store->listener.initializeFailed("PurchasingUnavailable");
    pass(4.5);
    EXPECT_EQ(store->initializations, 1) << "not before five seconds";
    // Brings the total to 5.5 seconds, past the first retry but well short of a second at ten.
    pass(1);
    EXPECT_EQ(store->initializations, 2);
    store->Open();
    // Each attempt reports its outcome, so a listener may hear false before true.
    EXPECT_THAT(outcomes, ElementsAre(false, true));
    EXPECT_TRUE(service.Ready());
}

}  // namespace
}  // namespace hv::economy
