/*
 * Declares the records that hold reward configuration: chests that cost stars, per-level rewards,
 * treasure chests and a server list of rewards. Each event record carries its switch and a list of
 * smaller records, which end in lists of RewardItem. SystemRewardItem and UniqReward refer to each
 * other, one through a list and the other through a shared pointer.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "contracts/persistence/config/RewardItem.hpp"

namespace hv::persistence {

struct StarChestVO {
    int Id = 0;
    std::string PictureId;
    /// The first is granted without a video.
    std::vector<RewardItem> Rewards;

    static void Describe(Fields<StarChestVO>& f);
};

/// "StarChests".
struct StarChestsJson {
    int StarsNeed = 0;
    // On by default, unlike the Enabled flags of CrownRushJson and TreasureChestJson, which start
    // as false.
    bool IsOn = true;
    std::vector<StarChestVO> AllChests;
    int OverfullStars = 2;

    static void Describe(Fields<StarChestsJson>& f);
};

// Carries no id or level number, so only its position in AllLevels tells one entry from another.
struct CrownRushLevelVO {
    std::vector<RewardItem> Rewards;
};
HV_RECORD(CrownRushLevelVO, (), (Rewards))

/// "CrownRush".
struct CrownRushJson {
    bool Enabled = false;
    int StartLevel = 0;
    std::vector<CrownRushLevelVO> AllLevels;
};
HV_RECORD(CrownRushJson, (), (Enabled, StartLevel, AllLevels))

struct TreasureChestVO {
    int Id = 0;
    int LevelsDelta = 0;
    std::vector<RewardItem> Reward;

    static void Describe(Fields<TreasureChestVO>& f);
};

/// "TreasureChest".
struct TreasureChestJson {
    bool Enabled = false;
    int StartLevel = 0;
    std::vector<TreasureChestVO> ChestsVO;

    static void Describe(Fields<TreasureChestJson>& f);
};

// Declared ahead because UniqReward needs only a pointer to it. Holding it by value could not
// compile, since the full type contains a vector of UniqReward.
struct SystemRewardItem;

/// Replaces the general reward for the players that it lists.
struct UniqReward {
    std::vector<std::string> Players;
    // Null in a default-made record, so test it before use.
    std::shared_ptr<SystemRewardItem> Reward;

    static void Describe(Fields<UniqReward>& f);
};

struct SystemRewardItem {
    std::string ID;
    std::string Message;
    /// Quantities by the number of their GeneralItemId.
    OrderedMap<int, int> Boosters;
    std::vector<persistence::UniqReward> UniqReward;

    static void Describe(Fields<SystemRewardItem>& f);
};

/// The server's "ResetReward.json".
struct ResetRewardVO {
    std::vector<SystemRewardItem> Rewards;

    static void Describe(Fields<ResetRewardVO>& f);
};

}  // namespace hv::persistence
