/*
 * Maps the keys of the chest and reward configurations to their members. Short, full and
 * differently cased keys stand side by side, so each has to be copied from the data exactly and
 * not derived from the member's name.
 */
#include "contracts/persistence/config/RewardConfigs.hpp"

namespace hv::persistence {

void StarChestVO::Describe(Fields<StarChestVO>& f) {
    f("id", &StarChestVO::Id);
    f("pId", &StarChestVO::PictureId);
    f("r", &StarChestVO::Rewards);
}

void StarChestsJson::Describe(Fields<StarChestsJson>& f) {
    // "s" is the number of stars needed, not the chests, which come under "starChests".
    f("s", &StarChestsJson::StarsNeed);
    f("IsOn", &StarChestsJson::IsOn);
    f("starChests", &StarChestsJson::AllChests);
    f("OverfullStars", &StarChestsJson::OverfullStars);
}

void TreasureChestVO::Describe(Fields<TreasureChestVO>& f) {
    // Upper case here, while StarChestVO and SystemRewardItem use "id".
    f("ID", &TreasureChestVO::Id);
    f("levelsDelta", &TreasureChestVO::LevelsDelta);
    f("reward", &TreasureChestVO::Reward);
}

void TreasureChestJson::Describe(Fields<TreasureChestJson>& f) {
    f("enabled", &TreasureChestJson::Enabled);
    f("startLevel", &TreasureChestJson::StartLevel);
    // The key speaks of levels, but the member it fills is ChestsVO.
    f("allLevels", &TreasureChestJson::ChestsVO);
}

void UniqReward::Describe(Fields<UniqReward>& f) {
    f("p", &UniqReward::Players);
    f("rs", &UniqReward::Reward);
}

void SystemRewardItem::Describe(Fields<SystemRewardItem>& f) {
    f("id", &SystemRewardItem::ID);
    f("m", &SystemRewardItem::Message);
    f("b", &SystemRewardItem::Boosters);
    f("ur", &SystemRewardItem::UniqReward);
}

void ResetRewardVO::Describe(Fields<ResetRewardVO>& f) { f("r", &ResetRewardVO::Rewards); }

}  // namespace hv::persistence
