#include "system/notifications/LocalNotificationsManager.hpp"

#include <algorithm>
#include "framework/time/TimeHelper.hpp"
#include "platform/core/Strings.hpp"

namespace hv::system {

namespace {

using std::chrono::days;
using std::chrono::hours;

constexpr hours FirstHour{10};
constexpr hours EveningHour{20};
constexpr hours NightHour{22};

constexpr struct {
    std::string_view title;
    std::string_view message;
    TimeSpan delay;
} Reminders[] = {
    {"TITLE_NOTIF_DAILY_WHEEL", "TXT_NOTIF_DAILY_WHEEL", {}},
    {"TITLE_NOTIF_INACTIVE_DAY", "TXT_NOTIF_INACTIVE_DAY0", hours(3)},
    {"TITLE_NOTIF_INACTIVE_DAY1", "TXT_NOTIF_INACTIVE_DAY1", days(1)},
    {"TITLE_NOTIF_INACTIVE_DAY3", "TXT_NOTIF_INACTIVE_DAY3", days(3)},
    {"TITLE_NOTIF_INACTIVE_DAY7", "TXT_NOTIF_INACTIVE_DAY7", days(7)},
    {"TITLE_NOTIF_INACTIVE_DAY14", "TXT_NOTIF_INACTIVE_DAY14", days(14)},
    {"TITLE_NOTIF_INACTIVE_DAY21", "TXT_NOTIF_INACTIVE_DAY21", days(21)},
    {"TITLE_NOTIF_ENERGE_REQUEST_AVAILEBLE", "TXT_NOTIF_ENERGE_REQUEST_AVAILEBLE", {}},
};
constexpr int DailyWheelId = 0;

constexpr std::pair<std::string_view, std::string_view> Emojis[] = {
    {"U+1F609", "\U0001F609"}, {"U+1F618", "\U0001F618"}, {"U+1F633", "\U0001F633"}, {"U+1F646", "\U0001F646"},
    {"U+1F60D", "\U0001F60D"}, {"U+1F60F", "\U0001F60F"}, {"U+27A1", "\u27A1"},
};

bool IsWordCharacter(unsigned char character) { return std::isalnum(character) || character == '_'; }

/// Only the last code of a text is replaced; an unknown one by nothing.
std::string ReplaceEmoji(const std::string& text) {
    std::string code;
    for (size_t at = text.find("U+"); at != std::string::npos; at = text.find("U+", at + 2)) {
        size_t end = at + 2;
        while (end < text.size() && IsWordCharacter(text[end])) ++end;
        if (end > at + 2 && (at == 0 || !IsWordCharacter(text[at - 1]))) code = text.substr(at, end - at);
    }
    if (code.empty()) return text;
    for (const auto& [known, emoji] : Emojis) {
        if (code == known) return ReplaceAll(text, code, emoji);
    }
    return ReplaceAll(text, code, "");
}

/// Out of the night, and in the evening on the day of the wheel's reminder. It only orders the reminders.
DateTime FireTime(TimeSpan delay, std::optional<DateTime> wheelTime) {
    DateTime time = TimeHelper::Now() + delay;
    if (time.TimeOfDay() < FirstHour || time.TimeOfDay() >= NightHour) {
        time = time.Date() + days(time.TimeOfDay() >= NightHour ? 1 : 0) + (wheelTime ? EveningHour : FirstHour);
    }
    if (wheelTime && time.Split().day == wheelTime->Split().day && hours(time.Split().hour) != EveningHour) {
        time = time.Date() + EveningHour;
    }
    return time;
}

}  // namespace

void LocalNotificationsManager::Init() {
    _playerManager->OnLevelUpEvent.Add(this, &LocalNotificationsManager::TrySetUp);
    TrySetUp();
}

void LocalNotificationsManager::TrySetUp() {
    if (_playerManager->Level() <= 0 || !_notifications.empty()) return;
    _application->FOCUS.Add(this, &LocalNotificationsManager::OnFocus);
    const auto text = [this](std::string_view key) {
        return ReplaceEmoji(_localizationManager->Localize(key, game::LocalesCategory::PushNotifications));
    };
    for (int id = 0; const auto& [title, message, delay] : Reminders) {
        _notifications.push_back({id++, delay, text(title), text(message), "", "test_icon"});
    }
    LocalNotifications::CancelAll();
}

void LocalNotificationsManager::OnFocus(bool isFocused) {
    if (_playerManager->Level() <= 0) return;
    if (isFocused) {
        LocalNotifications::CancelAll();
    } else if (IsNotificationEnabled()) {
        Schedule();
    }
}

void LocalNotificationsManager::Schedule() {
    _notifications.front().delay =
        _wheelManager->IsFreeSpinAvailable() ? TimeSpan() : _wheelManager->FreeSpinCooldown();
    _notifications.back().delay = _clanManager->EnableAskLife() ? TimeSpan() : _clanManager->NextAskLifeTimeSpan();

    std::vector<std::pair<DateTime, int>> order;
    std::optional<DateTime> wheelTime;
    for (const LocalNotification& notification : _notifications) {
        if (notification.delay <= TimeSpan()) continue;
        order.emplace_back(FireTime(notification.delay, wheelTime), notification.id);
        if (notification.id == DailyWheelId) wheelTime = order.back().first;
    }
    std::ranges::sort(order);
    for (const auto& [time, id] : order) LocalNotifications::Schedule(_notifications[id]);
}

}  // namespace hv::system
