/*
 * Declares two services that give out sprites by meaning, so that callers need not know sprite
 * names. IconService covers items, offers, tasks, events and languages, and needs the map managers
 * only to find a cactus item's episode. SpriteDataBaseManager covers shop pictures of items and
 * stuff. Both get their pictures from the injected sprite manager.
 */
#pragma once

#include "contracts/game/IIconService.hpp"
#include "contracts/game/ISpriteDataBaseManager.hpp"
#include "shell/sprites/AsyncSprite.hpp"

namespace hv::map {
class IMapMetaManager;
class IMapProgressManager;
}  // namespace hv::map

namespace hv::system {

class IconService final : public game::IIconService {
public:
    shell::AsyncSpritePtr GetGeneralItemIconOutline(economy::GeneralItemId item) override;
    shell::AsyncSpritePtr GetGeneralItemIcon(economy::GeneralItemId item) override;
    // Null outside 1 to 9.
    shell::AsyncSpritePtr GetExtraMoveIcon(int number) override;
    // Only the point's level index is used to find its episode.
    shell::AsyncSpritePtr GetCactusItemIcon(const map::MapPointProgress& point) override;
    // Null for amounts other than 1 and 2.
    shell::AsyncSpritePtr GetMultiOfferIcon(int amount) override;
    // Days count from 1; null outside 1 to 7.
    shell::AsyncSpritePtr GetDailyBonusBox(int day) override;
    shell::AsyncSpritePtr GetDailyTaskHUDIcon(events::DailyTaskCondition condition) override;
    shell::AsyncSpritePtr GetDailyTaskMainIcon(events::DailyTaskCondition condition) override;
    shell::AsyncSpritePtr GetDailyTaskProgressIcon(events::DailyTaskCondition condition) override;
    // Null for tasks without a board picture, even though their other pictures exist.
    shell::AsyncSpritePtr GetDailyTaskZirur2Effect(events::DailyTaskCondition condition) override;
    shell::AsyncSpritePtr GetDailyTaskMapAnimationIcon(events::DailyTaskCondition condition) override;
    shell::AsyncSpritePtr GetHillClimbLivesIcon(events::HillClimbSkin skin) override;
    shell::AsyncSpritePtr GetFirstAttemptChestIcon(events::FirstAttemptChestType chest) override;
    // Null for a language whose name is not a picture.
    shell::AsyncSpritePtr GetLanguageIcon(SystemLanguage language, bool active) override;
    shell::AsyncSpritePtr GetLoadingLanguageIcon(SystemLanguage language) override;
    // Falls back to the bare key for a language without pictures, where the overload above gives
    // null.
    shell::AsyncSpritePtr GetLoadingLanguageIcon(const std::string& key, SystemLanguage language) override;

private:
    /// Null for an empty name.
    shell::AsyncSpritePtr SpriteOf(const char* name);

    Inject<shell::ISpriteManager> _spriteManager{this};
    Inject<map::IMapMetaManager> _mapMetaManager{this};
    Inject<map::IMapProgressManager> _mapProgressManager{this};
};

class SpriteDataBaseManager final : public game::ISpriteDataBaseManager {
public:
    shell::AsyncSpritePtr GetGeneralItemImage(economy::GeneralItemId item) override;
    shell::AsyncSpritePtr GetStuffImage(economy::EStuffType kind) override;

private:
    Inject<shell::ISpriteManager> _spriteManager{this};
};

}  // namespace hv::system
