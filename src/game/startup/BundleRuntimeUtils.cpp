/*
 * Maps a platform, its texture support and its screen size to a bundle target and a texture
 * format, from the arguments alone and without any state.
 */
#include "game/startup/BundleRuntimeUtils.hpp"

namespace hv::game {
namespace {

// The limit itself is still Generic: 640 pixels give Generic, 641 give PVRTC.
MobileTextureSubtarget ByScreen(int smallerScreenSide) {
    constexpr int LargestGenericSide = 640;
    return smallerScreenSide <= LargestGenericSide ? MobileTextureSubtarget::Generic : MobileTextureSubtarget::PVRTC;
}

}  // namespace

BundleBuildTarget BundleRuntimeUtils::BuildTarget(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::Android: return BundleBuildTarget::Android;
        case RuntimePlatform::IPhonePlayer: return BundleBuildTarget::iOS;
        case RuntimePlatform::Editor: return BundleBuildTarget::Desktop;
    }
    // Reached by a platform without a case above.
    return BundleBuildTarget::None;
}

bool BundleRuntimeUtils::IsMobile(RuntimePlatform platform) {
    return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer;
}

MobileTextureSubtarget BundleRuntimeUtils::TextureTarget(RuntimePlatform platform, const TextureSupport& support,
                                                         std::string_view graphicsName, int smallerScreenSide) {
    using enum MobileTextureSubtarget;
    // The first match wins, so the order is the preference: a device with both ASTC and ETC2 gets
    // ASTC. A PowerVR device 600 pixels wide gets Generic even if it takes ETC2.
    if (platform == RuntimePlatform::Android) {
        if (support.astc) return ASTC;
        if (support.atc) return ATC;
        if (support.dxt) return DXT;
        if (support.pvrtc || graphicsName.find("PowerVR") != std::string_view::npos) return ByScreen(smallerScreenSide);
        return support.etc2 ? ETC2 : Generic;
    }
    if (platform == RuntimePlatform::IPhonePlayer) return support.astc ? ASTC : ByScreen(smallerScreenSide);
    return Generic;
}

}  // namespace hv::game
