#pragma once

#include <array>
#include <vector>

#include "contracts/persistence/ids/GeneralItemId.hpp"
#include "platform/records/Fields.hpp"

namespace hv::economy {

/// Chosen before a level and placed on its board.
inline constexpr std::array PreLevelBoosters{GeneralItemId::LineBooster, GeneralItemId::BombBooster,
                                             GeneralItemId::ColorBombBooster};
/// Used during play.
inline constexpr std::array InLevelBoosters{GeneralItemId::Eraser, GeneralItemId::ColorMagnet,
                                            GeneralItemId::RollingPin, GeneralItemId::BoxOfSoda};
/// What every inventory has an entry for, in its order.
inline constexpr std::array embeddedBoosters{
    GeneralItemId::LineBooster, GeneralItemId::ColorBombBooster, GeneralItemId::BombBooster, GeneralItemId::Eraser,
    GeneralItemId::RollingPin,  GeneralItemId::ColorMagnet,      GeneralItemId::BoxOfSoda};

bool IsPreLevelBooster(GeneralItemId item);
bool IsInLevelBooster(GeneralItemId item);
inline bool IsBooster(GeneralItemId item) { return IsPreLevelBooster(item) || IsInLevelBooster(item); }
/// Its amount is seconds of unlimited use of a pre-level booster.
bool IsTimedBooster(GeneralItemId item);

struct ItemIdConverter {
    /// The single item that a timed one stands for. Throws std::invalid_argument for any other.
    static GeneralItemId ToSingleItemId(GeneralItemId id);
};

struct RewardPair {
    GeneralItemId id = GeneralItemId::None;
    int count = 0;
};
HV_RECORD(RewardPair, (), (id, count))

/// One row of a leaderboard's prizes.
struct Reward {
    int position = 0;
    std::vector<RewardPair> rewards;
};
HV_RECORD(Reward, (), (position, rewards))

struct ExtraMovesReward {
    GeneralItemId Id = GeneralItemId::None;
    int Count = 0;
};
HV_RECORD(ExtraMovesReward, (), (Id, Count))

}  // namespace hv::economy
