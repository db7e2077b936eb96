/*
 * Keeps the run's notifications in a list that holds each id at most once, and enters scheduling
 * and cancelling in the call log.
 */
#include "platform/device/LocalNotifications.hpp"

#include "platform/core/PerRun.hpp"
#include "platform/net/CallLog.hpp"

namespace hv {
namespace {

PerRun<std::vector<LocalNotification>> scheduled;

}  // namespace

void LocalNotifications::Schedule(LocalNotification notification) {
    // Recorded first, because the last step moves the texts out of `notification`.
    CallLog::Record(CallKind::Device, "ScheduleNotification",
                    {notification.id, TotalSeconds(notification.delay), notification.title, notification.message});
    // Scheduling id 7 twice leaves one entry, the later one, at the end of the list.
    std::erase_if(*scheduled, [&](const LocalNotification& other) { return other.id == notification.id; });
    scheduled->push_back(std::move(notification));
}

void LocalNotifications::CancelAll() {
    CallLog::Record(CallKind::Device, "CancelNotifications");
    scheduled->clear();
}

const std::vector<LocalNotification>& LocalNotifications::Scheduled() { return *scheduled; }

}  // namespace hv
