#pragma once

namespace hv::persistence {

/// Keys of the server dictionary.
namespace ServerDictionaryConstants {

inline constexpr char BANK_MAX_PURCHASE_PRICE[] = "BANK_MAX_PURCHASE_PRICE";
inline constexpr char BANK_LAST_PURCHASE_DATE[] = "BANK_LAST_PURCHASE_DATE";
inline constexpr char MULTI_OFFER_SEQUENCE_SERVER_ID[] = "MULTI_OFFER_SEQUENCE_ID";
inline constexpr char MULTI_OFFER_SEQUENCE_SERVER_EXPIRE_TS[] = "MULTI_OFFER_SEQUENCE_SERVER_EXPIRE_TS";
inline constexpr char MULTI_OFFER_SEQUENCE_SERVER_LAST_COMPLETED_TS[] = "MULTI_OFFER_SEQUENCE_SERVER_LAST_COMPLETED_TS";
inline constexpr char MULTI_OFFER_SEQUENCE_SERVER_MODE[] = "MULTI_OFFER_SEQUENCE_SERVER_MODE";
inline constexpr char MULTI_OFFER_SEQUENCE_SERVER_BOUGHT_ITEMS[] = "MULTI_OFFER_SEQUENCE_SERVER_BOUGHT_ITEMS";
inline constexpr char MULTI_OFFER_IS_STARTER_PACK_WAS_SHOWED[] = "MULTI_OFFER_IS_STARTER_PACK_WAS_SHOWED";
inline constexpr char TOP_SCORES_ACTIVE_EVENT_ID[] = "TOP_SCORES_ACTIVE_EVENT_ID";
inline constexpr char TOP_TEAM_ACTIVE_EVENT_ID[] = "TOP_TEAM_ACTIVE_EVENT_ID";
inline constexpr char ROYAL_RUSH_ACTIVE_EVENT_ID[] = "ROYAL_RUSH_ACTIVE_EVENT_ID";
inline constexpr char IS_ENABLE_ADSFREE[] = "IS_ENABLE_ADSFREE";
/// The daily bonus's streak: the day reached, how many of its last days wait for their claim, and when the streak
/// began and its last day opened, in minutes since 1970 (UTC).
inline constexpr char DAILY_BONUS_DAY_IN_A_ROW[] = "DAILY_BONUS_DAY_IN_A_ROW";
inline constexpr char DAILY_BONUS_PENDING_DAYS[] = "DAILY_BONUS_PENDING_DAYS";
inline constexpr char DAILY_BONUS_START_MINUTE[] = "DAILY_BONUS_START_MINUTE";
inline constexpr char DAILY_BONUS_LAST_MINUTE[] = "DAILY_BONUS_LAST_MINUTE";

}  // namespace ServerDictionaryConstants

}  // namespace hv::persistence
