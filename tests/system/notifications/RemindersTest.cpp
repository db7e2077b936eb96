/*
 * Checks that local reminders are scheduled when the application loses focus, and only if the
 * player has passed the first level and notifications are switched on. Stubs supply the player,
 * clan and wheel, while settings and texts are the real managers. The test plays the part of the
 * system by invoking FOCUS with false for leaving and true for returning, then reads the list of
 * scheduled notifications.
 */
#include <gtest/gtest.h>

#include "framework/injection/Injector.hpp"
#include "platform/device/LocalNotifications.hpp"
#include "stubs/IClanManager.hpp"
#include "stubs/IPlayerManager.hpp"
#include "stubs/IWheelOfFortuneManager.hpp"
#include "system/language/HVLocalizationManager.hpp"
#include "system/notifications/LocalNotificationsManager.hpp"
#include "system/settings/SettingsManager.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::system {
namespace {

struct Player : services::IPlayerManagerStub {
    int Level() const override { return level; }
    // At level 0 leaving schedules nothing, which is the first case tested.
    int level = 0;
};

struct Clan : clans::IClanManagerStub {
    bool EnableAskLife() const override { return true; }
};

struct Wheel : rewards::IWheelOfFortuneManagerStub {
    bool IsFreeSpinAvailable() const override { return true; }
};

TEST(Reminders, AfterTheFirstLevelTheyArePendingOnlyWhileThePlayerIsAway) {
    test::TestRun run;
    Player player;
    Clan clan;
    Wheel wheel;
    SettingsManager settings;
    HVLocalizationManager texts;
    shell::IApplication application;
    Injector injector;
    injector.Map<services::IPlayerManager>().ToValue(player);
    injector.Map<clans::IClanManager>().ToValue(clan);
    injector.Map<rewards::IWheelOfFortuneManager>().ToValue(wheel);
    injector.Map<game::ISettings>().ToValue(settings);
    injector.Map<game::IHVLocalizationManager>().ToValue(texts);
    injector.Map<shell::IApplication>().ToValue(application);
    const auto manager = injector.Make<LocalNotificationsManager>();
    manager->Init();
    application.FOCUS.Invoke(false);
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());

    player.level = 1;
    // The level is raised before the event, so that a listener reading Level() already finds 1.
    player.OnLevelUpEvent.Invoke();
    application.FOCUS.Invoke(false);
    // Asserted rather than expected, because front() and back() below need a list that is not
    // empty.
    ASSERT_EQ(LocalNotifications::Scheduled().size(), 6u);
    EXPECT_EQ(LocalNotifications::Scheduled().front().id, 1) << "the ids of the first set-up run from 0 to 7";
    EXPECT_EQ(LocalNotifications::Scheduled().front().title, "Time for a break? \U0001F609");
    EXPECT_EQ(LocalNotifications::Scheduled().back().delay, std::chrono::days(21));

    // The player comes back, switches notifications off and leaves again; this second departure
    // must leave nothing pending, although the level still qualifies.
    application.FOCUS.Invoke(true);
    settings.SetNotifications(false);
    application.FOCUS.Invoke(false);
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
}

}  // namespace
}  // namespace hv::system
