/*
 * Builds the strings that the team pages show: localized texts, dates, ages, counts and escaped
 * player input. The short overloads fetch the localization through the function given to
 * `UseLocalization` and pass it to the overloads that take it as a parameter. Until that function
 * is set, or when it returns null, texts fall back to their keys.
 */
#include "clans/hub/ClanTexts.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "clans/models/ClanModels.hpp"
#include "contracts/game/IHVLocalizationManager.hpp"
#include "framework/util/Helper.hpp"
#include "framework/util/StringExtensions.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/core/Strings.hpp"
#include "platform/text/RichText.hpp"

namespace hv::clans::texts {

namespace {

PerRun<std::function<const game::IHVLocalizationManager*()>> runLocalization;

constexpr Color CLR_BAD_WORDS_IN_CHAT{0.76171875F, 0.0F, 0.0390625F, 1.0F};

// Asks the stored function anew on each call, so no manager pointer is kept here; `IfCreated`
// gives null before `UseLocalization` has run.
const game::IHVLocalizationManager* RunLocalization() {
    const auto* find = runLocalization.IfCreated();
    return find && *find ? (*find)() : nullptr;
}

}  // namespace

void UseLocalization(std::function<const game::IHVLocalizationManager*()> find) { *runLocalization = std::move(find); }

std::string Localize(std::string_view key, game::LocalesCategory category) {
    return Localize(RunLocalization(), key, category);
}

std::string LocalizeCount(std::string_view key, int64_t count, game::LocalesCategory category) {
    return LocalizeCount(RunLocalization(), key, count, category);
}

std::string TimeChatToString(int64_t ms) { return TimeChatToString(RunLocalization(), ms); }

std::string Localize(const game::IHVLocalizationManager* localization, std::string_view key,
                     game::LocalesCategory category) {
    return localization ? localization->Localize(key, category) : std::string(key);
}

// Without a localization the key comes back alone and the count is dropped.
std::string LocalizeCount(const game::IHVLocalizationManager* localization, std::string_view key, int64_t count,
                          game::LocalesCategory category) {
    return localization ? localization->LocalizeCount(key, count, category) : std::string(key);
}

// Milliseconds since the Unix epoch, from `Clock::UtcNow`: a tick is 100 ns, so 10,000 make one
// millisecond.
int64_t CurrentServerTime() { return (Clock::UtcNow() - DateTime::UnixEpoch()).count() / 10'000; }

DateTime LongToTime(int64_t ms) {
    // Milliseconds become ticks by a factor of 10,000; this cap keeps the product within half the
    // int64 range, leaving room for the epoch and the offset.
    const int64_t safe = std::clamp<int64_t>(ms, 0, INT64_MAX / 20'000);
    const auto offset = Clock::LocalNow() - Clock::UtcNow();
    return DateTime::UnixEpoch() + offset + std::chrono::milliseconds(safe);
}

std::string TimeToString(int64_t ms) {
    const DateTime::Parts t = LongToTime(ms).Split();
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", t.month, t.day, t.year, t.hour, t.minute, t.second);
}

std::string TimeChatToString(const game::IHVLocalizationManager* localization, int64_t ms) {
    // A time ahead of the clock counts as zero ago, and the clamp keeps the subtraction from
    // overflowing.
    const int64_t ago = std::max<int64_t>(0, CurrentServerTime() - std::clamp<int64_t>(ms, 0, INT64_MAX / 2));
    const int64_t minutes = ago / 60'000;
    const int64_t hours = minutes / 60;
    const int64_t days = hours / 24;
    auto format = [&](std::string_view key, int64_t first, int64_t second) {
        return ReplaceAll(ReplaceAll(Localize(localization, key), "{0}", std::to_string(first)), "{1}",
                          std::to_string(second));
    };
    // Under a minute reads as 1 minute. 90 minutes give 1 and 30, 50 hours give 2 days and 2
    // hours, and exactly 48 hours take the days-only text.
    if (hours < 1) return LocalizeCount(localization, "TXT_MIN_AGO", std::max<int64_t>(minutes, 1));
    if (days < 1) return format("TXT_H_MIN_AGO", hours, minutes % 60);
    if (hours % 24 != 0) return format("TXT_D_H_AGO", days, hours % 24);
    return LocalizeCount(localization, "TXT_D_AGO", days);
}

// 125 seconds give "02:05" and 3,725 give "1:02:05"; the hours appear only when they are not zero.
std::string TimeSpanToMinSecString(TimeSpan span) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(span).count();
    const int64_t hours = (seconds / 3600) % 24;
    const int64_t minutes = (seconds / 60) % 60;
    if (hours != 0) return fmt::format("{}:{:02}:{:02}", hours, minutes, seconds % 60);
    return fmt::format("{:02}:{:02}", minutes, seconds % 60);
}

std::string NumberToString(int64_t value) { return Helper::FormatWithThinSpace(static_cast<double>(value)); }

// Division truncates: 99,999 stays in full, 123,456 becomes "123K" and 1,999,999 becomes "1M".
std::string HiddenItemToString(int64_t count) {
    if (count <= 99'999) return NumberToString(count);
    if (count < 1'000'000) return fmt::format("{}K", count / 1000);
    return fmt::format("{}M", count / 1'000'000);
}

// Each word gets its own colour tag, so the commas stay uncoloured; an empty list gives an empty
// string.
std::string BadWordsText(const std::vector<std::string>& words) {
    std::string joined;
    for (const std::string& word : words) {
        if (!joined.empty()) joined += ", ";
        // What the player typed is shown as it is, never as markup.
        joined += StringExtensions::SetColor(RichText::Escape(word), CLR_BAD_WORDS_IN_CHAT);
    }
    return joined;
}

}  // namespace hv::clans::texts

namespace hv::clans {

// Escaped so that markup typed into a team name shows as plain characters.
std::string ShownClanName(const CSClanModel& clan) { return RichText::Escape(clan.Name); }

}  // namespace hv::clans
