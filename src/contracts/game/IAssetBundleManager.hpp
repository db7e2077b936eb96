#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "contracts/shell/Initialization.hpp"
#include "framework/injection/Inject.hpp"
#include "platform/records/Fields.hpp"
#include "platform/storage/BundleCache.hpp"

namespace hv::game {

/// The downloadable bundles. A value's name is the bundle's name.
enum class Bundles { none, episodes_pack_1, episodes_pack_2, episodes_pack_3, episodes_pack_4, episodes_pack_5, fonts };
HV_ENUM(Bundles, none, episodes_pack_1, episodes_pack_2, episodes_pack_3, episodes_pack_4, episodes_pack_5, fonts)

struct AssetBundleData {
    std::string Name;
    /// 32 hexadecimal digits.
    std::string Hash;
    int64_t FileSize = 0;
};
HV_RECORD(AssetBundleData, (), (Name, Hash, FileSize))

/// "AssetBundlesManifest": every bundle that can be downloaded, in the order of downloading.
struct AssetBundlesManifest {
    std::vector<AssetBundleData> Bundles;
};
HV_RECORD(AssetBundlesManifest, (), (Bundles))

struct ContentData {
    game::Bundles BundleNamel = game::Bundles::none;
    /// From this level index on the player needs the bundle.
    int StartLevelIndex = 0;
    int EndLevelIndex = 0;
};
HV_RECORD(ContentData, (), (BundleNamel, StartLevelIndex, EndLevelIndex))

/// "ContentManifest": from which level on each bundle belongs to the player's progress.
struct ContentManifest {
    int MaxLocalEpisodeID = 0;
    std::vector<game::ContentData> ContentData;
};
HV_RECORD(ContentManifest, (), (MaxLocalEpisodeID, ContentData))

/// Knows the downloadable bundles and which of them the player needs now.
class IAssetBundleManager : public virtual IEarlyInitializeManager {
public:
    /// Adopts a manifest from the server and keeps it.
    virtual void ApplyServerManifest(const AssetBundlesManifest& manifest, const std::string& serialized) = 0;
    /// Zero for a bundle that the manifest does not list.
    virtual Hash128 GetBundleHash(std::string_view bundleName) const = 0;
    virtual bool IsVersionCached(std::string_view bundleName) const = 0;
    virtual bool IsVersionCached(const AssetBundleData& bundle) const = 0;
    virtual bool IsBundleRequired(const AssetBundleData& bundle) const = 0;
    virtual bool IsManifestLoaded() const = 0;
    /// Null without one.
    virtual const AssetBundlesManifest* Manifest() const = 0;
    /// A manifest from the server was adopted in this run.
    virtual bool IsManifestUpdated() const = 0;
};

}  // namespace hv::game
