/*
 * Numbers the items that rewards, among others, refer to, and lists their names for HV_ENUM.
 * RewardItem holds one of these ids and prints its name.
 */
#pragma once

#include "platform/records/Enum.hpp"

namespace hv::economy {

/// Everything that the player can own or receive. Saves, servers and configuration files hold the numbers.
enum class GeneralItemId {
    None = 0,
    LevelAbility = 1,
    Eraser = 2,
    ColorMagnet = 3,
    LineBooster = 4,
    BombBooster = 5,
    ColorBombBooster = 6,
    InfinityLives = 7,
    ExtraMoves = 8,
    FillLives = 9,
    Spin = 10,
    Coin = 11,
    PaintPoints = 12,
    Star = 13,
    PaidSpin = 14,
    // The three unlimited boosters lie 11 above their plain forms: LineBooster is 4 and this is
    // 15, and so on to 6 and 17.
    InfinityLineBooster = 15,
    InfinityBombBooster = 16,
    InfinityColorBombBooster = 17,
    RollingPin = 18,
    BoxOfSoda = 19,
    Ticket = 20,
    HillClimbLives = 21,
    CreateClan = 22,
    SingleLife = 23,
    SocialConnect = 24,
    DefaultCoins = 25,
    OpenedStarChests = 26,
    Move = 27,
    OpenLevel = 28,
    CorvellaID = 29,
    // The highest number in use. Give a new item the next free one, and never reuse or renumber an
    // old one, because stored data would then name another item.
    TeamJoinReward = 30,
};
// Must list the same names as the enum, so extend both together.
HV_ENUM(GeneralItemId, None, LevelAbility, Eraser, ColorMagnet, LineBooster, BombBooster, ColorBombBooster,
        InfinityLives, ExtraMoves, FillLives, Spin, Coin, PaintPoints, Star, PaidSpin, InfinityLineBooster,
        InfinityBombBooster, InfinityColorBombBooster, RollingPin, BoxOfSoda, Ticket, HillClimbLives, CreateClan,
        SingleLife, SocialConnect, DefaultCoins, OpenedStarChests, Move, OpenLevel, CorvellaID, TeamJoinReward)

}  // namespace hv::economy
