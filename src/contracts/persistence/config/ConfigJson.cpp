/*
 * Lists the keys of the central configuration and the member that each one fills. A new setting
 * needs both a member in the struct and a line here, since a member without a line is not tied to
 * any key. Apart from one short key, the keys repeat the member names.
 */
#include "contracts/persistence/config/ConfigJson.hpp"

namespace hv::persistence {

void ConfigJson::Describe(Fields<ConfigJson>& f) {
    f("coinLogInFB", &ConfigJson::coinLogInFB);
    f("freeSpinSeconds", &ConfigJson::freeSpinSeconds);
    f("coinsCreateUser", &ConfigJson::coinsCreateUser);
    f("maxLives", &ConfigJson::maxLives);
    f("maxUnlimLivesDurationDays", &ConfigJson::maxUnlimLivesDurationDays);
    f("maxFailedCountForTutorial", &ConfigJson::maxFailedCountForTutorial);
    // A TimeSpan, unlike freeSpinSeconds above, which is a plain int.
    f("singleLifeTimeRegeneration", &ConfigJson::singleLifeTimeRegeneration);
    f("episodeLength", &ConfigJson::episodeLength);
    f("eraserTutorial", &ConfigJson::eraserTutorial);
    f("colorMagnetTutorial", &ConfigJson::colorMagnetTutorial);
    f("rollingPinTutorial", &ConfigJson::rollingPinTutorial);
    f("boxOfSodaTutorial", &ConfigJson::boxOfSodaTutorial);
    f("levelAbilityTutorial", &ConfigJson::levelAbilityTutorial);
    f("powerUpTutorial", &ConfigJson::powerUpTutorial);
    f("postcardTutorial", &ConfigJson::postcardTutorial);
    f("teamTutorial", &ConfigJson::teamTutorial);
    f("clanSystemStartLevel", &ConfigJson::clanSystemStartLevel);
    f("starChestOpen", &ConfigJson::starChestOpen);
    f("cdnRevisionFallback", &ConfigJson::cdnRevisionFallback);
    f("firstLevelsOfTutorial", &ConfigJson::firstLevelsOfTutorial);
    f("firstLevels", &ConfigJson::firstLevels);
    f("pingTime", &ConfigJson::pingTime);
    // This and idfaPermission are optional, so an absent block can be told from one that is
    // present but switched off.
    f("rateUs", &ConfigJson::rateUs);
    f("idfaPermission", &ConfigJson::idfaPermission);
    // The one key that differs from its member: searching the data for "forceUpdateReward" finds
    // nothing.
    f("fur", &ConfigJson::forceUpdateReward);
    f("wheeOfFortuneEnabled", &ConfigJson::wheeOfFortuneEnabled);
}

}  // namespace hv::persistence
