#pragma once

#include "platform/core/Math.hpp"
#include "platform/records/Codecs.hpp"
#include "platform/tween/Curve.hpp"

// The tuning of the rewards that fly to the map's HUD. Each is a configuration at its Path; times are in seconds,
// positions and sizes in world units unless they say pixels.
namespace hv::map {

/// Stars from a won point to the star chest, through a row in the middle of the screen.
struct MapStarsAchievePreferences {
    static constexpr const char* Path = "UIElements/AchieveReward/Stars/StarsAchievePreferences";

    float initialAnimationDuration = 0.45f;
    /// Over which the stars' highlights come on, one after another.
    float delayBetweenAnimations = 0.3f;
    float finalAnimationDuration = 0.55f;
    Curve initialAnimationPositionCurve{Ease::OutCubic};
    Curve initialAnimationScaleCurve{Ease::OutBack};
    Curve finalAnimationPositionCurve{Ease::InCubic};
    Curve finalAnimationScaleCurve{Ease::InQuad};
    float delayBetweenStarsAchieve = 0.2f;
};
HV_RECORD(MapStarsAchievePreferences, (),
          (initialAnimationDuration, delayBetweenAnimations, finalAnimationDuration, initialAnimationPositionCurve,
           initialAnimationScaleCurve, finalAnimationPositionCurve, finalAnimationScaleCurve, delayBetweenStarsAchieve))

/// Coins rising from the foot of the screen to the coins panel.
struct CoinsAchievePreferences {
    static constexpr const char* Path = "UIElements/AchieveReward/Coins/CoinsAchievePreferences";

    int totalCoinsCount = 7;
    bool isShowIndicator = true;
    float initialAnimationDuration = 0.4f;
    /// Coin i starts i times this later.
    float initialAnimationDelay = 0.08f;
    float finalAnimationDuration = 0.6f;
    float finalAnimationDelay = 0;
    Curve initialAnimationPositionCurve{Ease::OutCubic};
    Curve initialAnimationScaleCurve{Ease::OutBack};
    Curve finalAnimationPositionCurve{Ease::InOutCubic};
    Curve finalAnimationScaleCurve{Ease::InQuad};
    float indicatorAnimationDuration = 0.8f;
    Curve indicatorAnimationPositionCurve{Ease::OutCubic};
    Curve indicatorAnimationScaleCurve{Ease::OutBack};
    /// Pixels, from the footer point.
    Vec2 initialPositionOffset{0, -100};
    Vec2 initialIndicatorPositionOffset{0, -100};
    Vec2 finalIndicatorPositionOffset{0, -100};
    Vec3 initialPositionScatter{0.2f, 0.05f, 0};
    Vec3 middlePositionScatter{0.5f, 0.2f, 0};
};
HV_RECORD(CoinsAchievePreferences, (),
          (totalCoinsCount, isShowIndicator, initialAnimationDuration, initialAnimationDelay, finalAnimationDuration,
           finalAnimationDelay, initialAnimationPositionCurve, initialAnimationScaleCurve, finalAnimationPositionCurve,
           finalAnimationScaleCurve, indicatorAnimationDuration, indicatorAnimationPositionCurve,
           indicatorAnimationScaleCurve, initialPositionOffset, initialIndicatorPositionOffset,
           finalIndicatorPositionOffset, initialPositionScatter, middlePositionScatter))

/// Items that rise to a row in the middle of the screen, one after another, and fly on to their target.
struct RowFlightPreferences {
    /// Pixels, from where the items start.
    Vec2 boostersOriginOffset{0, 0};
    Vec2 boostersOriginScatter{0, 0};
    Vec2 boostersMiddleOffset{0, 0.5f};
    float boostersContaienerSize = 8;
    Curve boostersVerticalPositionCurve{{0, 0}, {0.5f, 0.3f}, {1, 0}};
    float boostersInitialSize = 0.4f;
    float boostersMiddleSize = 1.2f;
    float boostersTargetSize = 0.5f;
    float moveToMiddleDelay = 0.1f;
    float moveToMiddleDuration = 0.45f;
    Curve moveToMiddlePositionCurve{Ease::OutCubic};
    Curve moveToMiddleScaleCurve{Ease::OutBack};
    float moveToTargetDelay = 0.1f;
    float moveToTargetDuration = 0.5f;
    Curve moveToTargetPositionCurve{Ease::InOutCubic};
    Curve moveToTargetScaleCurve{Ease::InQuad};
};
HV_RECORD(RowFlightPreferences, (),
          (boostersOriginOffset, boostersOriginScatter, boostersMiddleOffset, boostersContaienerSize,
           boostersVerticalPositionCurve, boostersInitialSize, boostersMiddleSize, boostersTargetSize,
           moveToMiddleDelay, moveToMiddleDuration, moveToMiddlePositionCurve, moveToMiddleScaleCurve,
           moveToTargetDelay, moveToTargetDuration, moveToTargetPositionCurve, moveToTargetScaleCurve))

/// Boosters rising from the foot of the screen to a row in the middle, with their amounts, and on to the play button.
struct BoostersAchievePreferences : RowFlightPreferences {
    static constexpr const char* Path = "UIElements/AchieveReward/Boosters/BoostersAchievePreferences";

    BoostersAchievePreferences() {
        boostersOriginOffset = {0, -200};
        boostersOriginScatter = {0.3f, 0.1f};
        boostersInitialSize = 0.5f;
        boostersMiddleSize = 1.4f;
        boostersTargetSize = 0.6f;
    }

    Vec2 indicatorPositionOffset{0.4f, -0.5f};
    float indicatorZoomInDuration = 0.25f;
    Curve indicatorZoomInPositionCurve{Ease::OutCubic};
    Curve indicatorZoomInScaleCurve{Ease::OutBack};
    float indicatorZoomOutDuration = 0.2f;
    Curve indicatorZoomOutPositionCurve{Ease::InCubic};
    Curve indicatorZoomOutScaleCurve{Ease::InBack};
    float indicatorIncrementDuration = 0.5f;
};
HV_RECORD(BoostersAchievePreferences, (RowFlightPreferences),
          (indicatorPositionOffset, indicatorZoomInDuration, indicatorZoomInPositionCurve, indicatorZoomInScaleCurve,
           indicatorZoomOutDuration, indicatorZoomOutPositionCurve, indicatorZoomOutScaleCurve,
           indicatorIncrementDuration))

/// Golden tickets from the last level's point to the event's icon; they start on the map, not at the foot.
struct FallbackTopScoresTicketsAchievePreferences : RowFlightPreferences {
    static constexpr const char* Path =
        "UIElements/AchieveReward/TopScoresTickets/FallbackTopScoresTicketsAchievePreferences";
};
HV_RECORD(FallbackTopScoresTicketsAchievePreferences, (RowFlightPreferences), ())

/// A new postcard rising from its info point to the middle of the screen, and on into its icon.
struct PostcardAchievePreferences {
    static constexpr const char* Path = "UIElements/AchieveReward/Postcard/PostcardAchievePreferences";

    float fadeDuration = 0.5f;
    float initialScreenScaleFactor = 0.3f;
    Vec2 middleScreenPositionOffset{0, 0};
    Vec2 middleScreenScale{2, 2};
    float moveToMiddleDiration = 1;
    Curve moveToMiddleEase{Ease::InOutSine};
    Vec2 targetScreenScale{0.5f, 0.5f};
    float moveToTargetDelay = 0.5f;
    float moveToTargetDiration = 1;
    Curve moveToTargetEase{Ease::InOutSine};
};
HV_RECORD(PostcardAchievePreferences, (),
          (fadeDuration, initialScreenScaleFactor, middleScreenPositionOffset, middleScreenScale, moveToMiddleDiration,
           moveToMiddleEase, targetScreenScale, moveToTargetDelay, moveToTargetDiration, moveToTargetEase))

/// The bank's own tuning of the boosters' flight; no fly-out reads it.
struct BoostersAchieveBankPreferences : BoostersAchievePreferences {};

/// The event's own tuning of the tickets' flight; it has no values and no fly-out reads it.
struct TopScoresTicketsAchievePreferences {};

}  // namespace hv::map
