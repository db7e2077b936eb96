/*
 * Defines the ids used for advertising: the place of an ad, its provider, its kind and the
 * category of player. HV_ENUM lists the names of each enum a second time, so a new value has to be
 * added in both places.
 */
#pragma once

#include "platform/records/Enum.hpp"

namespace hv::economy {

enum class AdsPlacementId {
    None = 0,
    WheelOfFortune = 1,
    StarChest = 2,
    ExtraMovesFirstAppearance = 3,
    ExtraMovesSecondAppearance = 4,
    ExtraMovesThirdAppearance = 5,
    ExtraMovesFourthAppearance = 6,
    // By its name this one value serves the fifth appearance and those after it, whereas the first
    // four have a value each.
    ExtraMovesFifthNAppearances = 7,
    NoMoreLives = 8,
    LevelStart = 9,
    LivesInBox = 10,
    MapScreen = 11,
    Bank = 12,
    LevelComplete = 13,
    MultyOffer = 14,
    OnBank = 15,
    MapScreenBooster = 16,
    OnLevel = 17,
};
HV_ENUM(AdsPlacementId, None, WheelOfFortune, StarChest, ExtraMovesFirstAppearance, ExtraMovesSecondAppearance,
        ExtraMovesThirdAppearance, ExtraMovesFourthAppearance, ExtraMovesFifthNAppearances, NoMoreLives, LevelStart,
        LivesInBox, MapScreen, Bank, LevelComplete, MultyOffer, OnBank, MapScreenBooster, OnLevel)

enum class AdsProviderId { Zentrova = 0, IronSource = 1, IronSourceInterstitial = 2 };
HV_ENUM(AdsProviderId, Zentrova, IronSource, IronSourceInterstitial)

enum class AdsType { RewardedVideo, Interstitial, Banner };
// AdsType has no written numbers, so its order decides them: RewardedVideo is 0, Interstitial 1
// and Banner 2.
HV_ENUM(AdsType, RewardedVideo, Interstitial, Banner)

enum class PlayerCategory { NonPayed = 0, Payed = 1, Broad = 2 };
HV_ENUM(PlayerCategory, NonPayed, Payed, Broad)

}  // namespace hv::economy
