#include <gtest/gtest.h>

#include "economy/windows/RateUsManager.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/core/Settings.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "stubs/IPlayerManager.hpp"
#include "stubs/IWindowsManager.hpp"
#include "tests/support/FakeLocalData.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::economy {
namespace {

struct Player : services::IPlayerManagerStub {
    int Level() const override { return level; }
    int level = 12;
};

struct Windows : ui::IWindowsManagerStub {
    void Open(ui::WindowId id, ui::WindowDataPtr) override { opened += id == ui::WindowId::RATE_US; }
    int opened = 0;
};

struct RateUs : testing::Test {
    RateUs() {
        StoredSettings::DeleteAll();
        localData.config.rateUs =
            persistence::RateUs{.startLevel = 10, .finishLevel = 50, .delay = 86400, .enabled = true};
        injector.Map<persistence::ILocalDataManager>().ToValue(localData);
        injector.Map<services::IPlayerManager>().ToValue(player);
        injector.Map<ui::IWindowsManager>().ToValue(windows);
        injector.Inject(manager);
        manager.Init();
    }
    /// Whether a check now opens the window.
    bool Asks() {
        const int before = windows.opened;
        manager.CheckRateUsWindow();
        return windows.opened > before;
    }

    test::TestRun run;
    test::FakeLocalData localData;
    Player player;
    Windows windows;
    Injector injector;
    RateUsManager manager;
};

TEST_F(RateUs, AsksWithinItsLevelsAndNotBeforeItsDelayHasPassed) {
    EXPECT_TRUE(Asks()) << "never shown counts as shown at 0";
    manager.SaveRateUsOpenTime();
    run.RunFor(86400);
    EXPECT_FALSE(Asks()) << "not strictly more than the delay";
    run.RunFor(2);
    EXPECT_TRUE(Asks());
    player.level = 50;
    EXPECT_FALSE(Asks());
    player.level = 9;
    EXPECT_FALSE(Asks());
}

TEST_F(RateUs, ARatingEndsTheQuestionsAndADeclineHoldsUntilALaterVersion) {
    const struct {
        const char* declinedAt;
        const char* running;
        bool asks;
    } cases[] = {{"1.9.0", "1.9.0", false}, {"1.9.0", "2.0.0", true}, {"1.9.0", "1.10.0", false}};
    for (const auto& c : cases) {
        StoredSettings::DeleteAll();
        Settings::Set("version", c.declinedAt);
        manager.SaveRateUsDizlike();
        Settings::Set("version", c.running);
        EXPECT_EQ(Asks(), c.asks) << c.declinedAt << " then " << c.running;
    }
    manager.SaveRateUsLike();
    EXPECT_FALSE(Asks());
}

TEST_F(RateUs, WithoutItsSettingsThePromptIsOff) {
    localData.config.rateUs.reset();
    manager.Init();
    EXPECT_FALSE(Asks());
}

}  // namespace
}  // namespace hv::economy
