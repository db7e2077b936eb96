/*
 * Reminds an absent player of the game and of things that have become available. TrySetUp builds
 * the list of reminders once, as soon as the player has a level, and starts listening for focus.
 * Losing focus schedules the reminders whose delay is positive, and gaining it clears them, so
 * they run only while the player is away. The wheel's reminder must stay first in the list and the
 * lives' last, because Schedule finds them by position.
 */
#include "system/notifications/LocalNotificationsManager.hpp"

#include <algorithm>
#include "framework/time/TimeHelper.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/core/Strings.hpp"

namespace hv::system {

namespace {

using std::chrono::days;
using std::chrono::hours;

// Reminder times are kept from 10:00 up to, but not including, 22:00; 20:00 is the evening slot.
constexpr hours FirstHour{10};
constexpr hours EveningHour{20};
constexpr hours NightHour{22};

using Manager = LocalNotificationsManager;

// The first column is matched with the keys of the reminders in TrySetUp; the other two are the
// keys of the text and of the title.
const LocalNotificationLocale Locales[] = {
    {"_absent3h", "TXT_NOTIF_INACTIVE_DAY0", "TITLE_NOTIF_INACTIVE_DAY"},
    {"_absent1d", "TXT_NOTIF_INACTIVE_DAY1", "TITLE_NOTIF_INACTIVE_DAY1"},
    {"_absent3d", "TXT_NOTIF_INACTIVE_DAY3", "TITLE_NOTIF_INACTIVE_DAY3"},
    {"_absent7d", "TXT_NOTIF_INACTIVE_DAY7", "TITLE_NOTIF_INACTIVE_DAY7"},
    {"_absent14d", "TXT_NOTIF_INACTIVE_DAY14", "TITLE_NOTIF_INACTIVE_DAY14"},
    {"_absent21d", "TXT_NOTIF_INACTIVE_DAY21", "TITLE_NOTIF_INACTIVE_DAY21"},
    {"_livesRequestAvailable", "TXT_NOTIF_ENERGE_REQUEST_AVAILEBLE", "TITLE_NOTIF_ENERGE_REQUEST_AVAILEBLE"},
    {"_dailyWheel", "TXT_NOTIF_DAILY_WHEEL", "TITLE_NOTIF_DAILY_WHEEL"},
};

/// The next free id, for the whole run.
PerRun<int> notificationIndex;

constexpr std::pair<std::string_view, std::string_view> Emojis[] = {
    {"U+1F609", "\U0001F609"}, {"U+1F618", "\U0001F618"}, {"U+1F633", "\U0001F633"}, {"U+1F646", "\U0001F646"},
    {"U+1F60D", "\U0001F60D"}, {"U+1F60F", "\U0001F60F"}, {"U+27A1", "\u27A1"},
};

// Takes an unsigned char because std::isalnum is undefined for negative values, which the bytes of
// UTF-8 text can be as plain char.
bool IsWordCharacter(unsigned char character) { return std::isalnum(character) || character == '_'; }

/// Only the last code of a text is replaced; an unknown one by nothing.
std::string ReplaceEmoji(const std::string& text) {
    std::string code;
    for (size_t at = text.find("U+"); at != std::string::npos; at = text.find("U+", at + 2)) {
        size_t end = at + 2;
        while (end < text.size() && IsWordCharacter(text[end])) ++end;
        // A code needs at least one character after "U+" and must not continue a word: "MENU+1"
        // holds none, as an N stands before its "U+".
        if (end > at + 2 && (at == 0 || !IsWordCharacter(text[at - 1]))) code = text.substr(at, end - at);
    }
    if (code.empty()) return text;
    for (const auto& [known, emoji] : Emojis) {
        // If the chosen code occurs several times in the text, each occurrence is replaced.
        if (code == known) return ReplaceAll(text, code, emoji);
    }
    return ReplaceAll(text, code, "");
}

/// Out of the night, and in the evening on the day of the wheel's reminder. It only orders the reminders.
DateTime FireTime(TimeSpan delay, std::optional<DateTime> wheelTime) {
    DateTime time = TimeHelper::Now() + delay;
    // At 20:00 a delay of 3 hours gives 23:00, which moves to 10:00 the next day. At 23:00 the
    // same delay gives 02:00, which moves to 10:00 of that same day. With a wheel time the slot is
    // 20:00 instead.
    if (time.TimeOfDay() < FirstHour || time.TimeOfDay() >= NightHour) {
        time = time.Date() + days(time.TimeOfDay() >= NightHour ? 1 : 0) + (wheelTime ? EveningHour : FirstHour);
    }
    // With the wheel due at 15:00, a reminder for 13:30 that day moves to 20:00, while one for
    // 20:40 already lies in the evening hour and keeps its minutes.
    if (wheelTime && time.Split().day == wheelTime->Split().day && hours(time.Split().hour) != EveningHour) {
        time = time.Date() + EveningHour;
    }
    return time;
}

}  // namespace

void LocalNotificationsManager::Init() {
    // A player without a level has no reminders yet, so setting up is tried again at each level
    // up.
    _playerManager->OnLevelUpEvent.Add(this, &LocalNotificationsManager::TrySetUp);
    TrySetUp();
}

void LocalNotificationsManager::TrySetUp() {
    // A filled list means that setting up is done, so later level ups neither rebuild it nor use
    // up more ids.
    if (_playerManager->Level() <= 0 || !_notifications.empty()) return;
    _application->FOCUS.Add(this, &LocalNotificationsManager::OnFocus);
    _localNotificationService = std::make_unique<AndroidLocalNotificationService>();
    _properties.NotificationsLocales.assign(std::begin(Locales), std::end(Locales));
    // Reserves a block of ids and keeps its start: from 16 the reminders get 16 to 23 and the
    // index moves to 24. The 8 must match the length of the list below.
    const int base = std::exchange(*notificationIndex, *notificationIndex + 8);
    // The wheel and the lives get no span here, as theirs depend on cooldowns that Schedule reads
    // each time.
    _notifications = {
        {base, std::string(Manager::DAILY_WHEEL_KEY)},
        {base + 1, std::string(Manager::ABSENT_3h_KEY), hours(3)},
        {base + 2, std::string(Manager::ABSENT_1d_KEY), days(1)},
        {base + 3, std::string(Manager::ABSENT_3d_KEY), days(3)},
        {base + 4, std::string(Manager::ABSENT_7d_KEY), days(7)},
        {base + 5, std::string(Manager::ABSENT_14d_KEY), days(14)},
        {base + 6, std::string(Manager::ABSENT_21d_KEY), days(21)},
        {base + 7, std::string(Manager::LIVES_REQUEST_AVAILABLE_KEY)},
    };
    // Texts are looked up once, in the language of this moment, and then have their emoji code
    // replaced.
    const auto text = [this](std::string_view key) {
        return ReplaceEmoji(_localizationManager->Localize(key, game::LocalesCategory::PushNotifications));
    };
    for (LocalNotificationData& notification : _notifications) {
        const auto& locales = _properties.NotificationsLocales;
        const auto locale = std::ranges::find(locales, notification.key, &LocalNotificationLocale::EventName);
        if (locale == locales.end()) {
            Console::Error("Cannot find locale properties for event: {}", notification.key);
            // The reminder stays in the list with its default title and an empty text.
            continue;
        }
        notification.title = text(locale->TitleKey);
        notification.contentText = text(locale->LocaleKey);
    }
    // The player is in the game now, so reminders still waiting from before are dropped.
    _localNotificationService->ClearLocalNotifications();
}

void LocalNotificationsManager::OnFocus(bool isFocused) {
    if (_playerManager->Level() <= 0) return;
    if (!_localNotificationService) return;
    if (isFocused) {
        _localNotificationService->ClearLocalNotifications();
    } else if (IsNotificationEnabled()) {
        Schedule();
    }
}

void LocalNotificationsManager::Schedule() {
    LocalNotificationData& wheel = _notifications.front();
    // A spin that is already free leaves nothing to wait for, so its span is zero and the loop
    // below skips it. The lives' request works in the same way.
    wheel.secondsSpan = _wheelManager->IsFreeSpinAvailable() ? TimeSpan() : _wheelManager->FreeSpinCooldown();
    LocalNotificationData& lives = _notifications.back();
    lives.secondsSpan = _clanManager->EnableAskLife() ? TimeSpan() : _clanManager->NextAskLifeTimeSpan();

    std::vector<LocalNotificationData*> list;
    // Set by the wheel, which the loop meets first, so the reminders after it can be fitted to its
    // day. If the wheel is skipped, it stays empty for all of them.
    std::optional<DateTime> wheelTime;
    for (LocalNotificationData& notification : _notifications) {
        if (notification.secondsSpan <= TimeSpan()) continue;
        notification.fireTime = FireTime(notification.secondsSpan, wheelTime);
        if (&notification == &wheel) wheelTime = notification.fireTime;
        // The pointers lead into _notifications, which must not grow or shrink until they have
        // been used.
        list.push_back(&notification);
    }
    // Equal times keep the order of the list, which is that of the ids.
    std::ranges::sort(list, [](const LocalNotificationData* a, const LocalNotificationData* b) {
        return std::tie(a->fireTime, a->id) < std::tie(b->fireTime, b->id);
    });
    // Badges count up from 1 in order of fire time, so the earliest reminder gets 1 and the next
    // 2.
    for (int badge = 1; LocalNotificationData * notification : list)
        _localNotificationService->SheduleLocalNotification(*notification, badge++);
}

}  // namespace hv::system
