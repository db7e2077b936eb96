#pragma once

#include <string_view>

#include "platform/device/Device.hpp"

namespace hv::game {

enum class BundleBuildTarget { None, Android, iOS, Desktop, WebGL };
enum class MobileTextureSubtarget { Generic = 0, DXT = 1, PVRTC = 2, ATC = 3, ETC2 = 4, ASTC = 5 };

/// Which texture formats the graphics device takes.
struct TextureSupport {
    bool astc = false;
    bool atc = false;
    bool dxt = false;
    bool pvrtc = false;
    bool etc2 = false;
};

/// What the bundles of a device are built for. Nothing in the game asks yet: each platform gets the same bundles.
struct BundleRuntimeUtils {
    static BundleBuildTarget BuildTarget(RuntimePlatform platform);
    static bool IsMobile(RuntimePlatform platform);
    /// `smallerScreenSide` in pixels.
    static MobileTextureSubtarget TextureTarget(RuntimePlatform platform, const TextureSupport& support,
                                                std::string_view graphicsName, int smallerScreenSide);
};

}  // namespace hv::game
