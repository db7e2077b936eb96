#pragma once

#include <string>
#include <vector>

#include "framework/events/OneListener.hpp"
#include "framework/injection/Inject.hpp"
#include "platform/storage/BundleCache.hpp"

namespace hv::game {

struct BundleData {
    std::string Url;
    Hash128 Version;
};

/// Knows which downloaded bundle holds a sprite.
class IAsyncSpriteTextureProvider : public virtual Injectable {
public:
    /// The address is empty for an unknown name, and while the provider is not ready.
    virtual BundleData GetTexturePathAndVersion(std::string_view spriteName) const = 0;
    /// The bundles that hold the sprites of the whole game.
    virtual std::vector<BundleData> GetMainBundles() const = 0;

    OneListener<> ERROR;
};

}  // namespace hv::game
