#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace hv::persistence {

/// The folders of data files, and their names as ILocalDataManager takes them.
namespace LocalPathConstants {

std::string APPLICATION();
std::string JSON_STREAMING_ASSETS();
/// The downloaded copies; each version of the application has its own.
std::string JSON();
/// The folder of the save. Ends in "/". It also holds the marker files of the consent prompts.
std::string ModelsStoreFolder();
/// The save.
std::string ModelsStorePath();

inline constexpr char ModelStoreFolderName[] = "Vantor";
inline constexpr char OldModelsStoreName[] = "ff82f0f4bfd9d7796b34cd89393caff8";
inline constexpr char ModelsStoreName[] = "ff82f0f4bfd9d7796b34cd89393caff9";
/// The endings of a data file's two forms.
inline constexpr char ModelsJsonFormat[] = ".json";
inline constexpr char ModelsBinaryFormat[] = ".dat";

inline constexpr char APP_DATA[] = "AppData";
inline constexpr char LEVELS_JSON_FOLDER[] = "Json";
inline constexpr char HILL_CLIMB_CONFIG_FOLDER[] = "HillClimb";
inline constexpr char PLAYER_PROGRESS[] = "PlayerProgress";
inline constexpr char LEGACY_POSTFIX[] = "Legacy";
inline constexpr char MANIFEST_CDN[] = "ManifestCDN";
inline constexpr char STORE_INFO[] = "StoreInfo";
inline constexpr char OFFLINE[] = "Offline";
inline constexpr char CONFIG[] = "Config";
inline constexpr char ADS_CONFIG[] = "AdsConfig";
inline constexpr char WHEEL_OF_FORTUNE[] = "WheelOfFortune{0}SpinConfig";
inline constexpr char STAR_CHESTS[] = "StarChests";
inline constexpr char CROWN_RUSH[] = "CrownRush";
inline constexpr char TREASURE_CHEST[] = "TreasureChest";
inline constexpr char POSTCARD_CHEST[] = "PostcardChest";
inline constexpr char TOP_SCORES[] = "TopScores";
inline constexpr char TOP_TEAM[] = "TopTeam";
inline constexpr char CORVELLA_ID[] = "CorvellaID";
inline constexpr char WELCOME_BACK[] = "WelcomeBack";
inline constexpr char ROYAL_RUSH[] = "RoyalRush";
inline constexpr char ROYAL_RUSH_LEVEL_PROGRESSION[] = "RoyalRushLevelProgression";
inline constexpr char HILL_CLIMB_CONFIG[] = "HillClimbConfig";
inline constexpr char SHOP_DATA[] = "ShopData";
inline constexpr char BANK_DATA[] = "BankData";
inline constexpr char BANK_PRODUCT_CONFIG[] = "BankProductConfig";
inline constexpr char ANALYTICS_DATA[] = "AnalyticsData";
inline constexpr char FRIENDS_CACHED[] = "Friends_cached";
inline constexpr char EXTERNAL_GAMES[] = "ExternalGamesConfig";
inline constexpr char EXTRA_MOVES[] = "ExtraMovesConfig";
inline constexpr char MULTI_OFFER[] = "MultiOfferConfig";
inline constexpr char CONTENT_MANIFEST[] = "ContentManifest";
/// The lists of the map's episodes and of their postcard collections.
inline constexpr char EPISODES_MANIFEST[] = "EpisodesManifest";
inline constexpr char EPISODES_POSTCARDS_MANIFEST[] = "EpisodesPostcardsManifest";
inline constexpr char AB_TEST[] = "ABTest";
inline constexpr char AB_TEST_FOLDER[] = "ABTests/";
inline constexpr char TOP_SCORES_FAKE_NAMES_POOL[] = "TopScoresFakeNamesPool";
inline constexpr char TOP_SCORES_GENERATED_FAKE_NAMES_TABLES[] = "TopScoresGeneratedFakeNamesTables";
inline constexpr char DAILY_BONUS[] = "DailyBonus";
inline constexpr char DAILY_TASK[] = "DailyTaskConfig";
inline constexpr char CHARACTER[] = "CharacterConfig";
inline constexpr char FIRST_ATTEMPT[] = "FirstAttemptConfig";
inline constexpr char ONE_TIME_OFFER[] = "OneTimeOffer";
inline constexpr char FORCE_UPDATE[] = "force_update";
inline constexpr char CDN_MANIFEST[] = "manifest";
inline constexpr char BUNDLES_MANIFEST[] = "AssetBundlesManifest";

/// The files that may have a binary form, each with the type of the record in it.
inline constexpr std::pair<std::string_view, std::string_view> RegisteredBinaryTypes[] = {
    {CONFIG, "ConfigJson"},
    {BANK_PRODUCT_CONFIG, "BankProductConfig"},
    {ADS_CONFIG, "AdsConfig"},
    {CROWN_RUSH, "CrownRushJson"},
    {HILL_CLIMB_CONFIG, "HillClimbConfigDTO"},
    {STAR_CHESTS, "StarChestsJson"},
    {TREASURE_CHEST, "TreasureChestJson"},
    {TOP_SCORES, "TopScoresConfig"},
    {EXTRA_MOVES, "ExtraMovesConfig"},
    {EPISODES_MANIFEST, "vector<string>"},
    {EPISODES_POSTCARDS_MANIFEST, "vector<string>"},
};

}  // namespace LocalPathConstants

}  // namespace hv::persistence
