#pragma once

#include "platform/render/Camera.hpp"

namespace hv::engine {

/// Sizes a camera so that the whole design area is seen on any screen. The level's cameras share one size, and
/// zoom out together to make room for a banner. Templates call it "BoardLetterBox".
class LetterBox : public Component {
public:
    static constexpr float BannerFactor = 1.2f;

    /// The orthographic size at which an area of design pixels just fits the screen.
    static float FittingSize(Vec2 design, float pixelsPerUnit);

    static void SetIsOrthographicSizeWithBanner(bool withBanner);
    static void UpdateOrthographicSize(bool withBanner);
    /// How far the board's cameras stand above (positive) or below its centre, in world units, so that the banner's
    /// strip leaves the board clear. Moves the cameras at once; the board keeps it when it centres them.
    static void SetBannerCameraShift(float y);
    static float BannerCameraShift();

    /// The band of the screen that the board must lie in, clear of what stands above and below it (the level's head,
    /// and its booster row on the banner's strip): its lower and upper edges in pixels from the bottom of the
    /// screen. With the board's extent known, the cameras then show the board in the middle of the band, farther
    /// out than the design's size where the band or the screen's width would not hold it otherwise.
    static void KeepBoardWithin(float lower, float upper);
    /// The part of the board to keep in view: the height of its centre and its extent, its frame included, in world
    /// units. The cameras that the board centres on itself stand at that height plus the shift.
    static void SetBoard(float centre, Vec2 extent);
    /// The orthographic size and the cameras' shift that show a board of `extent` in the band of a screen of
    /// `screen` pixels, no nearer than `size`.
    struct Fit {
        float size = 0;
        float shift = 0;
    };
    static Fit FitBoard(float size, Vec2 extent, Vec2 screen, float lower, float upper);

    void CameraResize();
    void Awake() override;

    /// isPortrait, camera (its own object's unless set), pixelPerUnit, targetHeight, targetWidth.
    static void Describe(Fields<LetterBox>& f);

    bool isPortrait = true;
    float PIXEL_PER_UNIT = 140;
    // The design area as it lies in landscape.
    float TARGET_HEIGHT = 1710;
    float TARGET_WIDTH = 2732;

private:
    void Register();
    void OnScreenChanged();
    /// Moves a camera that the board centres on itself by what the shift changed since it last followed it.
    void FollowShift();

    Handle<Camera> _camera;
    /// The shift this camera was moved by.
    float _appliedShift = 0;
};

}  // namespace hv::engine
