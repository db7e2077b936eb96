#pragma once

#include "platform/records/Codecs.hpp"
#include "platform/tween/Ease.hpp"

// The tuning of the rewards that fly from the map or a window to the HUD. Each is a configuration at its Path; times
// are in seconds, offsets in UI pixels, and each curve runs from 0 to 1.
namespace hv::map {

struct MapStarsAchievePreferences {
    static constexpr const char* Path = "UIElements/AchieveReward/Stars/StarsAchievePreferences";

    /// From the map point to the middle of the screen.
    float initialAnimationDuration = 0.6f;
    /// Over which the stars light up one after another.
    float delayBetweenAnimations = 0.3f;
    /// From the middle to the star chest.
    float finalAnimationDuration = 0.7f;
    Ease initialAnimationPositionCurve = Ease::OutCubic;
    Ease initialAnimationScaleCurve = Ease::OutBack;
    Ease finalAnimationPositionCurve = Ease::InOutCubic;
    Ease finalAnimationScaleCurve = Ease::InQuad;
    float delayBetweenStarsAchieve = 0.2f;
};
HV_RECORD(MapStarsAchievePreferences, (),
          (initialAnimationDuration, delayBetweenAnimations, finalAnimationDuration, initialAnimationPositionCurve,
           initialAnimationScaleCurve, finalAnimationPositionCurve, finalAnimationScaleCurve, delayBetweenStarsAchieve))

struct CoinsAchievePreferences {
    static constexpr const char* Path = "UIElements/AchieveReward/Coins/CoinsAchievePreferences";

    /// However many coins are won.
    int totalCoinsCount = 7;
    /// The "+{0}" label flies too.
    bool isShowIndicator = true;
    float initialAnimationDuration = 0.45f;
    /// Coin i starts i times this later.
    float initialAnimationDelay = 0.06f;
    float finalAnimationDuration = 0.55f;
    float finalAnimationDelay = 0;
    Ease initialAnimationPositionCurve = Ease::OutCubic;
    Ease initialAnimationScaleCurve = Ease::OutBack;
    Ease finalAnimationPositionCurve = Ease::InCubic;
    Ease finalAnimationScaleCurve = Ease::InQuad;
    float indicatorAnimationDuration = 0.8f;
    Ease indicatorAnimationPositionCurve = Ease::OutCubic;
    Ease indicatorAnimationScaleCurve = Ease::OutBack;
    /// From the footer point.
    Vec2 initialPositionOffset{0, -100};
    Vec2 initialIndicatorPositionOffset{0, -100};
    Vec2 finalIndicatorPositionOffset{0, -100};
    /// A random spread either way, per axis.
    Vec3 initialPositionScatter{0.2f, 0.05f, 0};
    Vec3 middlePositionScatter{0.5f, 0.2f, 0};
};
HV_RECORD(CoinsAchievePreferences, (),
          (totalCoinsCount, isShowIndicator, initialAnimationDuration, initialAnimationDelay, finalAnimationDuration,
           finalAnimationDelay, initialAnimationPositionCurve, initialAnimationScaleCurve, finalAnimationPositionCurve,
           finalAnimationScaleCurve, indicatorAnimationDuration, indicatorAnimationPositionCurve,
           indicatorAnimationScaleCurve, initialPositionOffset, initialIndicatorPositionOffset,
           finalIndicatorPositionOffset, initialPositionScatter, middlePositionScatter))

/// What boosters and tickets share: from a start point to a row in the middle, and on to their target.
struct RowFlightPreferences {
    Vec2 boostersOriginOffset{0, -100};
    Vec2 boostersOriginScatter{0.2f, 0.1f};
    Vec2 boostersMiddleOffset{0, 0};
    /// The width of the middle row.
    float boostersContaienerSize = 600;
    /// Item i of n stands this high in the row, at i / n.
    Ease boostersVerticalPositionCurve = Ease::Linear;
    float boostersInitialSize = 0.4f;
    float boostersMiddleSize = 1.2f;
    /// A factor on the target's own scale.
    float boostersTargetSize = 0.6f;
    /// Item i starts i times this later.
    float moveToMiddleDelay = 0.08f;
    float moveToMiddleDuration = 0.45f;
    Ease moveToMiddlePositionCurve = Ease::OutCubic;
    Ease moveToMiddleScaleCurve = Ease::OutBack;
    /// Item i waits i times this in the middle.
    float moveToTargetDelay = 0.1f;
    float moveToTargetDuration = 0.55f;
    Ease moveToTargetPositionCurve = Ease::InOutCubic;
    Ease moveToTargetScaleCurve = Ease::InQuad;
};
HV_RECORD(RowFlightPreferences, (),
          (boostersOriginOffset, boostersOriginScatter, boostersMiddleOffset, boostersContaienerSize,
           boostersVerticalPositionCurve, boostersInitialSize, boostersMiddleSize, boostersTargetSize,
           moveToMiddleDelay, moveToMiddleDuration, moveToMiddlePositionCurve, moveToMiddleScaleCurve,
           moveToTargetDelay, moveToTargetDuration, moveToTargetPositionCurve, moveToTargetScaleCurve))

struct BoostersAchievePreferences : RowFlightPreferences {
    static constexpr const char* Path = "UIElements/AchieveReward/Boosters/BoostersAchievePreferences";

    /// The count label, from its booster.
    Vec2 indicatorPositionOffset{40, -40};
    float indicatorZoomInDuration = 0.25f;
    Ease indicatorZoomInPositionCurve = Ease::OutCubic;
    Ease indicatorZoomInScaleCurve = Ease::OutBack;
    float indicatorZoomOutDuration = 0.2f;
    Ease indicatorZoomOutPositionCurve = Ease::InCubic;
    Ease indicatorZoomOutScaleCurve = Ease::InQuad;
    /// Between the label's growing and shrinking.
    float indicatorIncrementDuration = 0.3f;
};
HV_RECORD(BoostersAchievePreferences, (RowFlightPreferences),
          (indicatorPositionOffset, indicatorZoomInDuration, indicatorZoomInPositionCurve, indicatorZoomInScaleCurve,
           indicatorZoomOutDuration, indicatorZoomOutPositionCurve, indicatorZoomOutScaleCurve,
           indicatorIncrementDuration))

/// Tickets start at a map point, so their origin fields go unread.
struct FallbackTopScoresTicketsAchievePreferences : RowFlightPreferences {
    static constexpr const char* Path =
        "UIElements/AchieveReward/TopScoresTickets/FallbackTopScoresTicketsAchievePreferences";
};
HV_RECORD(FallbackTopScoresTicketsAchievePreferences, (RowFlightPreferences), ())

struct PostcardAchievePreferences {
    static constexpr const char* Path = "UIElements/AchieveReward/Postcard/PostcardAchievePreferences";

    /// For the screen's fade to come in and to go.
    float fadeDuration = 0.5f;
    /// A factor on the info point's size, for the postcard's first scale.
    float initialScreenScaleFactor = 0.3f;
    /// From the middle of the screen.
    Vec2 middleScreenPositionOffset{0, 0};
    Vec2 middleScreenScale{2, 2};
    float moveToMiddleDiration = 1;
    Ease moveToMiddleEase = Ease::InOutSine;
    /// On arrival at the postcards' icon.
    Vec2 targetScreenScale{0.5f, 0.5f};
    float moveToTargetDelay = 0.5f;
    float moveToTargetDiration = 1;
    Ease moveToTargetEase = Ease::InOutSine;
};
HV_RECORD(PostcardAchievePreferences, (),
          (fadeDuration, initialScreenScaleFactor, middleScreenPositionOffset, middleScreenScale, moveToMiddleDiration,
           moveToMiddleEase, targetScreenScale, moveToTargetDelay, moveToTargetDiration, moveToTargetEase))

}  // namespace hv::map
