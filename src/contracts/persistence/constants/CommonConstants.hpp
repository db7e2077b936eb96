/*
 * Gathers paths, names and numbers for use across features. The paths are functions because they
 * depend on folders that are known only at run time, while the rest are compile-time constants.
 */
#pragma once

#include <cstdint>
#include <string>

namespace hv::persistence {

/// Folders, files and numbers that many features share. Durations are in seconds.
namespace CommonConstants {

std::string PersistentDataPath();
std::string StreamingAssetsPath();
/// Ends in "/". It also holds the marker files of the consent prompts.
std::string ModelsStoreFolder();
std::string ModelsStorePath();
std::string SupportEmail();

// LocalPathConstants has its own copy of this name, of the two store names and of the two endings,
// and builds the same save path from them. Change both sets together, or the two paths will part.
inline constexpr char ModelStoreFolderName[] = "Vantor";
inline constexpr char OldModelsStoreName[] = "ff82f0f4bfd9d7796b34cd89393caff8";
// Differs from OldModelsStoreName only in its last character, so files of both names can lie in
// one folder.
inline constexpr char ModelsStoreName[] = "ff82f0f4bfd9d7796b34cd89393caff9";
inline constexpr char ModelsJsonFormat[] = ".json";
inline constexpr char ModelsBinaryFormat[] = ".dat";
inline constexpr char DefaultEpisodeName[] = "Episode_1_";
inline constexpr char FacebookServerName[] = "fb";
inline constexpr char CurrencyUSD[] = "USD";
inline constexpr char QUANTITY_PREFIX[] = "x";

inline constexpr int CURRENT_LEVEL_TO_VISIBLE_LEVEL = 1;
inline constexpr int LEVEL_ABILITY_START = 12;
inline constexpr int INITIAL_TUTORIAL_LEVELS_COUNT = 2;
inline constexpr int MaxStarsCount = 3;
inline constexpr int64_t TOP_TEAM_CACHE_DURATION = 60;

inline constexpr float LoadingWindowFadeInOutDuration = 1.0f;
inline constexpr float LoadingZirur2FadeInOutDuration = 1.0f;
inline constexpr float TutorialLevelAbilitySpawnTIme = 1.5f;
inline constexpr float TutorialElementsFadeInTime = 0.4f;
inline constexpr float TutorialRepeatActionDelay = 0.1f;
inline constexpr float HintDelay = 1.0f;
inline constexpr float LoseWarningHintDelay = 1.0f;
// A size among durations, so the unit of seconds does not apply to it.
inline constexpr float LanguageBundleSize = 21.7f;
// A bare number, not a duration. ProjectSettingsConstants holds the same value.
inline constexpr float FLOAT_TOLERANCE = 0.00001f;

}  // namespace CommonConstants

}  // namespace hv::persistence
