/*
 * Describes a reminder and the text keys that belong to it, and declares the service that delivers
 * it. The caller fills in a LocalNotificationData and schedules it through the interface, behind
 * which stands the device or a mock that does nothing.
 */
#pragma once

#include <string>

#include "platform/core/DateTime.hpp"

namespace hv::system {

/// One reminder.
struct LocalNotificationData {
    static constexpr std::string_view SOUND_NAME = "notification";

    // The span may be left out for a reminder whose delay is known only later; it is then zero.
    LocalNotificationData(int id, std::string key, TimeSpan secondsSpan = {})
        : id(id), key(std::move(key)), secondsSpan(secondsSpan) {}
    std::string ToString() const;

    int id;
    /// The reminder's event name.
    std::string key;
    // Empty until the localized text is filled in.
    std::string contentText;
    // The delay from the moment of scheduling; LocalNotificationsManager skips a reminder whose
    // span is zero or less.
    TimeSpan secondsSpan;
    /// Only orders the reminders.
    DateTime fireTime{};
    std::string soundName{SOUND_NAME};
    // Stays in place when no locale entry matches the key.
    std::string title = "Halvane";
};

/// Where the texts of a reminder come from.
struct LocalNotificationLocale {
    // Compared with LocalNotificationData::key, so the two must be spelled alike.
    std::string EventName;
    std::string LocaleKey;
    std::string TitleKey;
};

struct LocalNotificationsProperties {
    std::vector<LocalNotificationLocale> NotificationsLocales;
};

/// Hands reminders to the device.
class ILocalNotificationService {
public:
    // Lets an owner delete an implementation through a pointer to the interface, as
    // LocalNotificationsManager's unique_ptr does.
    virtual ~ILocalNotificationService() = default;
    virtual std::string defaultSoundName() const = 0;
    virtual void ClearLocalNotifications() = 0;
    virtual void SheduleLocalNotification(const LocalNotificationData& data, int badgeNumber) = 0;
};

/// Over the device's own reminders.
class AndroidLocalNotificationService final : public ILocalNotificationService {
public:
    std::string defaultSoundName() const override { return {}; }
    void ClearLocalNotifications() override;
    void SheduleLocalNotification(const LocalNotificationData& data, int badgeNumber) override;
};

/// Delivers nothing.
class MockLocalNotificationService final : public ILocalNotificationService {
public:
    std::string defaultSoundName() const override { return soundName; }
    void ClearLocalNotifications() override {}
    void SheduleLocalNotification(const LocalNotificationData&, int) override {}

    std::string soundName;
};

}  // namespace hv::system
