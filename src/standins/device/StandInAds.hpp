#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Delegate.hpp"

namespace hv::standins {

/// How a stand-in advert ends. Without a scripted outcome the advert plays on screen and the player decides.
enum class AdOutcome {
    /// Plays to its reward, then closes.
    Watch,
    /// Closes, and the reward follows a moment later, as some networks report it.
    RewardAfterClose,
    /// Closes, and the reward follows too late to count.
    RewardLate,
    /// Closed before its end: no reward.
    Skip,
    /// Cannot be shown.
    ShowFailed,
    /// The player taps the advert, then watches it to the end.
    Click,
};

/// What an advert reports while it plays.
struct AdCallbacks {
    Callback opened;
    Callback rewarded;
    Callback clicked;
    Callback closed;
    Callback failed;
};

/// The stand-in advertising of the networks: a few seconds of a placeholder video that can be skipped, and a banner.
/// Tests script the outcomes of the next adverts and switch the fill off.
struct StandInAds {
    /// Seconds that a video on screen plays before it earns its reward.
    static constexpr float VideoSeconds = 4;
    /// The delay of RewardAfterClose and of RewardLate.
    static constexpr float EarlyRewardDelay = 0.4f;
    static constexpr float LateRewardDelay = 1.6f;

    /// The next adverts end so, in order.
    static void Script(std::initializer_list<AdOutcome> outcomes);
    /// Every advert after the scripted ones ends so; without an outcome they play on screen.
    static void SetAnswer(std::optional<AdOutcome> outcome);
    /// "watch", "after-close", "late", "skip", "fail" or "click"; nothing for any other text.
    static std::optional<AdOutcome> OutcomeOf(std::string_view name);
    /// Without fill nothing loads: no video or interstitial is ever ready, and the banner does not load.
    static void SetFill(bool hasFill);
    static bool HasFill();

    /// The title is a key of the game's texts.
    static void Play(const std::string& titleKey, AdCallbacks callbacks);
    static void ShowBanner(Callback clicked);
    static void HideBanner();
    /// Runs `action` after that many seconds of the game's unscaled clock.
    static void After(float seconds, Callback action);
};

/// Puts the stand-in of the mediation network in the device's services.
void InstallStandInAdvertising();

}  // namespace hv::standins
