#pragma once

// The texts that the team pages share: their words in the player's language, the times of the servers as the player
// reads them, and counts as the team window writes them.
//
// Times of the team and chat servers are milliseconds since 1970-01-01 UTC. The functions that take a localisation
// write keys where it is null, as a program without the game's texts shows them; `Localize` without one asks the
// localisation that the run names (the hub's), and writes the key while it names none.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/ui/LocalesCategory.hpp"
#include "platform/core/Time.hpp"

namespace hv::game {
class IHVLocalizationManager;
}

namespace hv::clans::texts {

/// Names the localisation of `Localize(key)` for this run; an empty function names none.
void UseLocalization(std::function<const game::IHVLocalizationManager*()> find);
/// A text of the player's language, through the run's localisation; the key itself while there is none.
std::string Localize(std::string_view key, game::LocalesCategory category = game::LocalesCategory::Teams);
std::string Localize(const game::IHVLocalizationManager* localization, std::string_view key,
                     game::LocalesCategory category = game::LocalesCategory::Teams);
/// The text of a count, in the plural form of the player's language that it takes.
std::string LocalizeCount(std::string_view key, int64_t count,
                          game::LocalesCategory category = game::LocalesCategory::Teams);
std::string LocalizeCount(const game::IHVLocalizationManager* localization, std::string_view key, int64_t count,
                          game::LocalesCategory category = game::LocalesCategory::Teams);

/// Whole milliseconds from 1970-01-01 to the device's UTC now, as the servers count.
int64_t CurrentServerTime();
/// A server time as a local date and time.
DateTime LongToTime(int64_t ms);
/// A server time as "MM/DD/YYYY hh:mm:ss", local.
std::string TimeToString(int64_t ms);
/// "N min ago" and the like for a chat line's time; a time to come counts as now.
std::string TimeChatToString(const game::IHVLocalizationManager* localization, int64_t ms);
std::string TimeChatToString(int64_t ms);
/// "h:mm:ss", or "mm:ss" under an hour; the days are not shown.
std::string TimeSpanToMinSecString(TimeSpan span);

/// The forbidden words, quoted in red and joined, or empty for none; what the player typed is no markup.
std::string BadWordsText(const std::vector<std::string>& words);

/// Grouped with thin spaces.
std::string NumberToString(int64_t value);
/// In full up to 99,999, then whole thousands with "K" and, from a million, whole millions with "M".
std::string HiddenItemToString(int64_t count);

}  // namespace hv::clans::texts

namespace hv::clans {

struct CSClanModel;

/// A team's name inside one of our texts: shown as the player typed it, never as markup.
std::string ShownClanName(const CSClanModel& clan);

}  // namespace hv::clans
