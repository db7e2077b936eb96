#pragma once

#include <string_view>

#include "framework/injection/Inject.hpp"
#include "platform/storage/BundleCache.hpp"

namespace hv::game {

/// Knows the current version of every downloadable bundle.
class IAssetBundleManager : public virtual Injectable {
public:
    /// Zero for a bundle that the manifest does not list.
    virtual Hash128 GetBundleHash(std::string_view bundleName) const = 0;
};

}  // namespace hv::game
