#pragma once

#include <string>
#include <vector>

#include "platform/core/DateTime.hpp"

namespace hv {

struct LocalNotification {
    int id = 0;
    TimeSpan delay{};
    std::string title;
    std::string message;
    std::string ticker;
    std::string largeIcon;
};

/// Reminders for while the game is closed. A desktop has no service that would show them, so they are only kept
/// and recorded.
class LocalNotifications {
public:
    /// Replaces a scheduled notification of the same id.
    static void Schedule(LocalNotification notification);
    static void CancelAll();
    static const std::vector<LocalNotification>& Scheduled();
};

}  // namespace hv
