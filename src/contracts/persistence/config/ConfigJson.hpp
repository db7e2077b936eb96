#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/persistence/config/RewardItem.hpp"

namespace hv::persistence {

struct RateUs {
    std::string clientMinVersion;
    int startLevel = 0;
    int finishLevel = 0;
    /// The least number of seconds between two prompts.
    int delay = 0;
    bool enabled = false;
};
HV_RECORD(RateUs, (), (clientMinVersion, startLevel, finishLevel, delay, enabled))

struct IdfaPermission {
    bool enable = false;
    /// Whether the game's own window comes before the platform's prompt.
    bool customWindow = false;
};
HV_RECORD(IdfaPermission, (), (enable, customWindow))

/// The central configuration, "Config". The tutorial members are level indices.
struct ConfigJson {
    int coinLogInFB = 0;
    int freeSpinSeconds = 0;
    int coinsCreateUser = 0;
    int maxLives = 0;
    int maxUnlimLivesDurationDays = 0;
    int maxFailedCountForTutorial = 0;
    TimeSpan singleLifeTimeRegeneration{};
    int episodeLength = 0;
    int eraserTutorial = 0;
    int colorMagnetTutorial = 0;
    int rollingPinTutorial = 0;
    int boxOfSodaTutorial = 0;
    int levelAbilityTutorial = 0;
    int powerUpTutorial = 0;
    int postcardTutorial = 0;
    int teamTutorial = 0;
    int clanSystemStartLevel = 0;
    int starChestOpen = 0;
    int cdnRevisionFallback = 0;
    int firstLevelsOfTutorial = 0;
    int firstLevels = 2;
    float pingTime = 3;
    std::optional<RateUs> rateUs;
    std::optional<IdfaPermission> idfaPermission;
    std::vector<RewardItem> forceUpdateReward;
    bool wheeOfFortuneEnabled = false;

    static void Describe(Fields<ConfigJson>& f);
};

enum class GraphicQuality { HD = 0, SD = 1 };
HV_ENUM(GraphicQuality, HD, SD)

/// What the build says about itself, "AppData".
struct AppData {
    int bundleVersion = 0;
    GraphicQuality graphicQuality = GraphicQuality::HD;
};
HV_RECORD(AppData, (), (bundleVersion, graphicQuality))

/// The same file, as the game manager reads it.
struct AppDataDTO {
    int BundleVersion = 0;
};
HV_RECORD(AppDataDTO, (), (BundleVersion))

}  // namespace hv::persistence
