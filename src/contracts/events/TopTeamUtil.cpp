/*
 * Builds each string of a league by joining a fixed prefix, and in one case a suffix, to one
 * shared word.
 */
#include <algorithm>
#include <array>

#include "contracts/events/ITopTeamManager.hpp"

namespace hv::events {
namespace {

constexpr std::array<const char*, 6> Names{"WOOD", "IRON", "BRONZE", "SILVER", "GOLD", "BRILLIANT"};

std::string NameOf(int league) {
    // The clamp keeps the index within 0 to 5: league 0 gives WOOD, league 9 BRILLIANT.
    return Names[static_cast<size_t>(std::clamp(league, TopTeamUtil::MIN_LEAGUE, TopTeamUtil::MAX_LEAGUE) - 1)];
}

}  // namespace

std::string TopTeamUtil::GetLeagueNameByID(int league) { return "TXT_" + NameOf(league); }
std::string TopTeamUtil::GetLeagueTextByID(int league) { return "TXT_" + NameOf(league) + "_LEAGUE"; }
std::string TopTeamUtil::GetLeagueIconByID(int league) { return "LEAGUE_" + NameOf(league); }

}  // namespace hv::events
