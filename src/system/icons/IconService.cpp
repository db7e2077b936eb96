/*
 * Turns items, tasks, events and languages into sprite names and asks the sprite manager for the
 * pictures. Names come from the economy's item table, from the two tables here or from a number
 * put behind a fixed prefix. The daily task getters share one path: DailyTaskSprite picks a name
 * from the table and SpriteOf loads it, or gives null for an empty one. Nothing is cached here, so
 * each successful lookup goes to the sprite manager.
 */
#include "system/icons/IconService.hpp"

#include <algorithm>

#include "contracts/economy/ItemSprites.hpp"
#include "contracts/events/IDailyTaskManager.hpp"
#include "contracts/events/IFirstAttemptManager.hpp"
#include "contracts/events/IHillClimbManager.hpp"
#include "contracts/map/IMapMetaManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/map/MapMetaRecords.hpp"
#include "contracts/persistence/save/MapProgressRecords.hpp"
#include "platform/core/Strings.hpp"

namespace hv::system {

namespace {

using Item = economy::GeneralItemId;
using Stuff = economy::EStuffType;

/// The languages whose names, titles and loading word are pictures.
struct LanguageSprites {
    SystemLanguage language;
    // GetLanguageIcon adds "_GLOW" to this for the active language, so both pictures have to exist
    // under these names.
    const char* name;
    const char* loading;
    // Put behind a caller's key to name the localized picture.
    const char* suffix;
};

// The first row that matches is taken, so a language belongs here once. A language without a row
// has no name picture and no loading picture of its own.
constexpr LanguageSprites Languages[] = {
    {SystemLanguage::Japanese, "JA_LANGUAGE", "LOADING_JA", "_JP"},
    {SystemLanguage::Korean, "KO_LANGUAGE", "LOADING_KO", "_KO"},
    {SystemLanguage::ChineseSimplified, "ZH_CH_LANGUAGE", "LOADING_ZH_CH", "_ZH_CH"},
    {SystemLanguage::ChineseTraditional, "ZH_TW_LANGUAGE", "LOADING_ZH_TW", "_ZH_TW"},
};

// Null for a language that has no row; callers have to test for it.
const LanguageSprites* SpritesOf(SystemLanguage language) {
    const auto* row = std::ranges::find(Languages, language, &LanguageSprites::language);
    return row == std::end(Languages) ? nullptr : row;
}

using events::DailyTaskCondition;

/// The pictures of a daily task: in its window, on the HUD, on the progress bar, on the map and on the board.
struct DailyTaskSprites {
    DailyTaskCondition condition;
    const char* main;
    const char* hud;
    const char* progress;
    const char* map;
    // Empty for a task that has no picture on the board, which SpriteOf turns into null.
    const char* board;
};

// The values stand in the order of the struct's fields. They are plain texts, so two swapped names
// would still compile and show the wrong picture.
constexpr DailyTaskSprites DailyTasks[] = {
    {DailyTaskCondition::CreateRocketPU, "DAILY_REWARD_ROCKET", "DAILY_REWARD_ROCKET_HUD", "DAILY_REWARD_ROCKET_PB",
     "DAILY_FIELD_ROCKET", "SHOP_ROCKET"},
    {DailyTaskCondition::CreateBombPU, "DAILY_REWARD_BOMB", "DAILY_REWARD_BOMB_HUD", "DAILY_REWARD_BOMB_PB",
     "DAILY_FIELD_BOMB", "SHOP_BOMB"},
    {DailyTaskCondition::CreateCompassPU, "DAILY_REWARD_COMPASS", "DAILY_REWARD_COMPASS_HUD", "DAILY_REWARD_COMPASS_PB",
     "DAILY_FIELD_COMPASS", "SHOP_COMPASS"},
    {DailyTaskCondition::MixCompassCompass, "DAILY_REWARD_DUBLE_COMPASS", "DAILY_REWARD_DUBLE_COMPASS_HUD",
     "DAILY_REWARD_DUBLE_COMPASS_PB", "DAILY_FIELD_DUBLE_COMPASS", ""},
    {DailyTaskCondition::FirstLevelAttempt, "DAILY_REWARD_CROWN", "DAILY_REWARD_CROWN_HUD", "DAILY_REWARD_CROWN_PB",
     "DAILY_FIELD_CROWN", ""},
    {DailyTaskCondition::MovesLeft, "DAILY_REWARD_ARROWS", "DAILY_REWARD_ARROWS_HUD", "DAILY_REWARD_ARROWS_PB",
     "DAILY_FIELD_ARROWS", ""},
    {DailyTaskCondition::FirstMaxStars, "DAILY_REWARD_STARS", "DAILY_REWARD_STARS_HUD", "DAILY_REWARD_STARS_PB",
     "DAILY_FIELD_STARS", ""},
};

// The column is a pointer to a member, so one search serves all five pictures:
// &DailyTaskSprites::hud with CreateBombPU gives "DAILY_REWARD_BOMB_HUD". A condition without a
// row gives an empty name, never a null pointer.
const char* DailyTaskSprite(DailyTaskCondition condition, const char* DailyTaskSprites::* column) {
    const auto* row = std::ranges::find(DailyTasks, condition, &DailyTaskSprites::condition);
    return row == std::end(DailyTasks) ? "" : (*row).*column;
}

}  // namespace

// The outline picture is the one listed as the item's shop sprite; the plain icon below has a
// column of its own.
shell::AsyncSpritePtr IconService::GetGeneralItemIconOutline(Item item) {
    return _spriteManager->GetSprite(economy::SpritesOf(item).shop);
}

shell::AsyncSpritePtr IconService::GetGeneralItemIcon(Item item) {
    return _spriteManager->GetSprite(economy::SpritesOf(item).icon);
}

// Pictures are named for 1 to 9 only: 3 asks for "NO3", while 0 and 10 give null.
shell::AsyncSpritePtr IconService::GetExtraMoveIcon(int number) {
    return number >= 1 && number <= 9 ? _spriteManager->GetSprite("NO" + std::to_string(number)) : nullptr;
}

shell::AsyncSpritePtr IconService::GetMultiOfferIcon(int amount) {
    return amount == 1 || amount == 2 ? _spriteManager->GetSprite("BUNDLEICON_" + std::to_string(amount)) : nullptr;
}

// The name has a fixed zero and a single digit, which holds for the days 1 to 7: day 7 asks for
// "GIFT_07".
shell::AsyncSpritePtr IconService::GetDailyBonusBox(int day) {
    return day >= 1 && day <= 7 ? _spriteManager->GetSprite("GIFT_0" + std::to_string(day)) : nullptr;
}

// Finds the episode that holds the point, comparing level indexes, and builds the name from that
// episode's postfix. Null if no episode holds the level.
shell::AsyncSpritePtr IconService::GetCactusItemIcon(const map::MapPointProgress& point) {
    for (const map::MapEpisodeProgress& episode : _mapProgressManager->Episodes()) {
        const bool holds = std::ranges::any_of(
            episode.Points, [&](const map::MapPointProgress& each) { return each.LevelIndex == point.LevelIndex; });
        if (!holds) continue;
        // The search ends at the first episode that holds the level: if that one has no meta, the
        // answer is null and later episodes are not tried.
        const std::optional<map::MapEpisodeMeta> meta = _mapMetaManager->GetEpisodeById(episode.Id);
        // The whole name is put in capitals, so a postfix "_Red" asks for "TARGETDROPELEMENT_RED".
        return meta ? _spriteManager->GetSprite(ToUpperAscii("TargetDropElement" + meta->CactusPostfix)) : nullptr;
    }
    return nullptr;
}

// The name's first character is read at once, so the pointer itself must not be null.
shell::AsyncSpritePtr IconService::SpriteOf(const char* name) {
    return *name ? _spriteManager->GetSprite(name) : nullptr;
}

shell::AsyncSpritePtr IconService::GetDailyTaskHUDIcon(DailyTaskCondition condition) {
    return SpriteOf(DailyTaskSprite(condition, &DailyTaskSprites::hud));
}

shell::AsyncSpritePtr IconService::GetDailyTaskMainIcon(DailyTaskCondition condition) {
    return SpriteOf(DailyTaskSprite(condition, &DailyTaskSprites::main));
}

shell::AsyncSpritePtr IconService::GetDailyTaskProgressIcon(DailyTaskCondition condition) {
    return SpriteOf(DailyTaskSprite(condition, &DailyTaskSprites::progress));
}

shell::AsyncSpritePtr IconService::GetDailyTaskZirur2Effect(DailyTaskCondition condition) {
    return SpriteOf(DailyTaskSprite(condition, &DailyTaskSprites::board));
}

shell::AsyncSpritePtr IconService::GetDailyTaskMapAnimationIcon(DailyTaskCondition condition) {
    return SpriteOf(DailyTaskSprite(condition, &DailyTaskSprites::map));
}

shell::AsyncSpritePtr IconService::GetHillClimbLivesIcon(events::HillClimbSkin skin) {
    using enum events::HillClimbSkin;
    // Any skin besides Christmas and Atlantis gets the lotus picture, so a new skin shows that
    // until it has a case here.
    return SpriteOf(skin == Christmas ? "HILL_CLIMB_CANDY" : skin == Atlantis ? "HILL_CLIMB_STAR" : "HILL_CLIMB_LOTOS");
}

shell::AsyncSpritePtr IconService::GetFirstAttemptChestIcon(events::FirstAttemptChestType chest) {
    using enum events::FirstAttemptChestType;
    switch (chest) {
        case Small: return SpriteOf("ICON_WOOD_CHEST_FIRSTATTEMPT");
        case Medium: return SpriteOf("ICON_BRONZE_CHEST_FIRSTATTEMPT");
        case Large: return SpriteOf("ICON_SILVER_CHEST_FIRSTATTEMPT");
        case Mega: return SpriteOf("ICON_GOLD_CHEST_FIRSTATTEMPT");
        // A chest type without a picture gives null.
        default: return nullptr;
    }
}

shell::AsyncSpritePtr IconService::GetLanguageIcon(SystemLanguage language, bool active) {
    const LanguageSprites* row = SpritesOf(language);
    if (!row) return nullptr;
    // Korean asks for "KO_LANGUAGE_GLOW" when active and "KO_LANGUAGE" when not.
    return _spriteManager->GetSprite(std::string(row->name) + (active ? "_GLOW" : ""));
}

shell::AsyncSpritePtr IconService::GetLoadingLanguageIcon(SystemLanguage language) {
    const LanguageSprites* row = SpritesOf(language);
    return row ? _spriteManager->GetSprite(row->loading, {}, true) : nullptr;
}

// Unlike the overload without a key, this one has a picture to ask for in every language: the key
// "TITLE" becomes "TITLE_JP" for Japanese and stays "TITLE" for a language without a row.
shell::AsyncSpritePtr IconService::GetLoadingLanguageIcon(const std::string& key, SystemLanguage language) {
    const LanguageSprites* row = SpritesOf(language);
    return _spriteManager->GetSprite(row ? key + row->suffix : key, {}, true);
}

// Takes the same shop sprite as IconService::GetGeneralItemIconOutline, so a change to that column
// shows in both.
shell::AsyncSpritePtr SpriteDataBaseManager::GetGeneralItemImage(Item item) {
    return _spriteManager->GetSprite(economy::SpritesOf(item).shop);
}

shell::AsyncSpritePtr SpriteDataBaseManager::GetStuffImage(Stuff kind) {
    return _spriteManager->GetSprite(economy::SpritesOf(kind).shop);
}

}  // namespace hv::system
