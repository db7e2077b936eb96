/*
 * Writes a reminder out as text and passes reminders on to the device's own notifications.
 */
#include "system/notifications/LocalNotificationService.hpp"

#include <fmt/format.h>

#include "platform/device/LocalNotifications.hpp"

namespace hv::system {

std::string LocalNotificationData::ToString() const {
    return fmt::format(" id: {}, key: {}, contentText: {}, seconds: {}, sound: {}, fireTime: {}, title: {}", id, key,
                       contentText, FormatTimeSpan(secondsSpan), soundName, fireTime.ToIso(), title);
}

void AndroidLocalNotificationService::ClearLocalNotifications() { LocalNotifications::CancelAll(); }

void AndroidLocalNotificationService::SheduleLocalNotification(const LocalNotificationData& data, int) {
    // The device gets the delay in secondsSpan, not fireTime. The badge number and the sound name
    // are not passed on.
    LocalNotifications::Schedule({data.id, data.secondsSpan, data.title, data.contentText, "", "test_icon"});
}

}  // namespace hv::system
