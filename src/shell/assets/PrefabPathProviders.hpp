#pragma once

#include "framework/context/IContext.hpp"
#include "shell/assets/AssetTables.hpp"
#include "shell/assets/LoadingContracts.hpp"

namespace hv::game {
class IAssetBundleManager;
class IAsyncSpriteTextureProvider;
}  // namespace hv::game

namespace hv::shell {

/// Takes every name as the path of a built-in asset.
class PrefabPathProvider final : public IPrefabPathProvider, public Injectable {
public:
    BundleAddress GetBundlePathAndVersion(const std::string& prefabName) override { return {prefabName, {}}; }
    Route GetPath(const std::string& prefabName, const std::string&) override {
        return {prefabName, &*_asyncResourceLoader};
    }
    // Nothing asks these two.
    std::string GetBundlePath(const std::string& prefabName) const { return prefabName; }
    int GetVersion() const { return 0; }

private:
    Inject<IAsyncResourceLoader> _asyncResourceLoader{this};
};

/// The game's rules, of which the first that fits holds:
///
///     ends in Music, Sound, FX or Effect, in that case   the clip "Audio/<name>"
///     begins with "fb_"                                  that user's avatar
///     has a slash                                        the built-in path as it stands
///     lies in a bundle                                   that bundle's asset
///     has a row in the path table                        the row's path
///     anything else                                      "Scriptable/<name>"
class PrefabPathProviderConfiguration final : public IPrefabPathProvider, public Injectable {
public:
    BundleAddress GetBundlePathAndVersion(const std::string& prefabName) override;
    Route GetPath(const std::string& prefabName, const std::string& bundlePath) override;

private:
    Inject<IAsyncResourceLoader> _asyncResourceLoader{this};
    Inject<IAsyncResourceFromBundleLoader> _asyncResourceFromBundleLoader{this};
    Inject<IAsyncAvatarLoader> _asyncAvatarLoader{this};
    /// Without these two, no sprite lies in a bundle and any version of a bundle will do.
    Inject<game::IAsyncSpriteTextureProvider> _asyncSpriteTextureProvider{this};
    Inject<game::IAssetBundleManager> _assetBundleManager{this};
    PrefabPathLibrary _prefabPaths;
    PrefabBundlesLibrary _bundlesLibrary;
};

/// Puts the game's rules in place of the plain provider.
class PrefabPathExtenstion final : public IExtension {
public:
    void Extend(IContext& context) override;
};

}  // namespace hv::shell
