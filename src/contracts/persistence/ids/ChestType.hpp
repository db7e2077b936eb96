/*
 * Lists the chest looks in one enum and names them again for HV_ENUM.
 */
#pragma once

#include "platform/records/Enum.hpp"

namespace hv::rewards {

/// The looks of chests and gift boxes. The numbers are stored.
enum class ChestType {
    // Position alone sets the numbers, from 0 here to 20 for HillClimbAtlantis, so add new looks
    // at the end.
    Unknown,
    TreasureWood,
    TreasureSilver,
    TreasureGold,
    Postcard,
    Star,
    TopScores_1,
    TopScores_2,
    TopScores_3,
    TopScores_4,
    HillClimb,
    HillClimbChristmas,
    FirstAttempt_0,
    FirstAttempt_1,
    FirstAttempt_2,
    RoyalRush_1,
    RoyalRush_2,
    RoyalRush_3,
    RoyalRush_4,
    // This is 19, away from FirstAttempt_2, which is 14. Placed beside it, it would shift
    // RoyalRush_1 to RoyalRush_4 from 15-18 to 16-19 and change what stored numbers mean.
    FirstAttempt_3,
    HillClimbAtlantis,
};
HV_ENUM(ChestType, Unknown, TreasureWood, TreasureSilver, TreasureGold, Postcard, Star, TopScores_1, TopScores_2,
        TopScores_3, TopScores_4, HillClimb, HillClimbChristmas, FirstAttempt_0, FirstAttempt_1, FirstAttempt_2,
        RoyalRush_1, RoyalRush_2, RoyalRush_3, RoyalRush_4, FirstAttempt_3, HillClimbAtlantis)

}  // namespace hv::rewards
