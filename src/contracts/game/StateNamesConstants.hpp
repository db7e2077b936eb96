/*
 * Shared spellings of the state names; being inline constexpr, each array is one object across all
 * translation units that include it.
 */
#pragma once

namespace hv::game {

/// Names of game states.
namespace StateNamesConstants {

inline constexpr char Privacy[] = "privacy";
inline constexpr char SimpleInitialization[] = "simple_initialization";
inline constexpr char Welcome[] = "welcome";
inline constexpr char Main[] = "main";
inline constexpr char Game[] = "game";
inline constexpr char HillClimb[] = "hillClimb";
inline constexpr char Temporary[] = "temporary";

}  // namespace StateNamesConstants

}  // namespace hv::game
