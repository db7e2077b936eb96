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

    Handle<Camera> _camera;
};

}  // namespace hv::engine
