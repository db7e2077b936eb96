#pragma once

#include "contracts/persistence/ids/GeneralItemId.hpp"
#include "contracts/shell/AsyncSpritePtr.hpp"
#include "framework/injection/Inject.hpp"
#include "platform/device/SystemLanguage.hpp"

namespace hv::events {
enum class DailyTaskCondition;
enum class FirstAttemptChestType;
enum class HillClimbSkin;
}  // namespace hv::events

namespace hv::map {
struct MapPointProgress;
}

namespace hv::game {

/// Finds the picture of a thing. Each answer is null when the thing has none.
class IIconService : public virtual Injectable {
public:
    virtual shell::AsyncSpritePtr GetGeneralItemIconOutline(economy::GeneralItemId item) = 0;
    virtual shell::AsyncSpritePtr GetGeneralItemIcon(economy::GeneralItemId item) = 0;
    virtual shell::AsyncSpritePtr GetExtraMoveIcon(int number) = 0;
    /// The cactus goal of the episode that holds the point.
    virtual shell::AsyncSpritePtr GetCactusItemIcon(const map::MapPointProgress& point) = 0;
    /// 1 or 2.
    virtual shell::AsyncSpritePtr GetMultiOfferIcon(int amount) = 0;
    /// Days 1 to 7.
    virtual shell::AsyncSpritePtr GetDailyBonusBox(int day) = 0;
    /// The five pictures of a daily task's condition.
    virtual shell::AsyncSpritePtr GetDailyTaskHUDIcon(events::DailyTaskCondition condition) = 0;
    virtual shell::AsyncSpritePtr GetDailyTaskMainIcon(events::DailyTaskCondition condition) = 0;
    virtual shell::AsyncSpritePtr GetDailyTaskProgressIcon(events::DailyTaskCondition condition) = 0;
    virtual shell::AsyncSpritePtr GetDailyTaskZirur2Effect(events::DailyTaskCondition condition) = 0;
    virtual shell::AsyncSpritePtr GetDailyTaskMapAnimationIcon(events::DailyTaskCondition condition) = 0;
    virtual shell::AsyncSpritePtr GetHillClimbLivesIcon(events::HillClimbSkin skin) = 0;
    virtual shell::AsyncSpritePtr GetFirstAttemptChestIcon(events::FirstAttemptChestType chest) = 0;
    /// The pictured name of Japanese, Korean or either Chinese; glowing when active.
    virtual shell::AsyncSpritePtr GetLanguageIcon(SystemLanguage language, bool active) = 0;
    /// The pictured loading word of those languages, loaded at once.
    virtual shell::AsyncSpritePtr GetLoadingLanguageIcon(SystemLanguage language) = 0;
    /// The picture of a text in those languages: the key with the language's suffix; for others, the key itself.
    virtual shell::AsyncSpritePtr GetLoadingLanguageIcon(const std::string& key, SystemLanguage language) = 0;
};

}  // namespace hv::game
