#pragma once

#include <string>

#include "contracts/persistence/ids/ChestType.hpp"

namespace hv::events {

/// What goes with a place of a leaderboard, counted from 1. All places below the third share the fourth reward.
struct TopScoresHelper {
    static int PositionToRewardIndex(int place) { return place >= 1 && place <= 3 ? place - 1 : 3; }

    static rewards::ChestType PositionToChestType(int place) {
        using enum rewards::ChestType;
        constexpr rewards::ChestType Chests[] = {TopScores_1, TopScores_2, TopScores_3, TopScores_4};
        return Chests[PositionToRewardIndex(place)];
    }

    /// Empty below the third place.
    static std::string PositionToBadge(int place) {
        constexpr const char* Badges[] = {"TOP_FIRST", "TOP_SECOND", "TOP_THIRD", ""};
        return Badges[PositionToRewardIndex(place)];
    }

    static std::string PositionToRewardIcon(int place) {
        return "ICON_BOX_0" + std::to_string(PositionToRewardIndex(place) + 1);
    }

    /// No league has an icon.
    static std::string LeagueIdToIcon(int leagueId) { return {}; }
};

}  // namespace hv::events
