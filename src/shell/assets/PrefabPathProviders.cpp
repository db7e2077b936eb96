/*
 * Applies the game's naming rules to find the path and the loader of an asset. `PrefabManager`
 * calls `GetBundlePathAndVersion` first and hands the path it gets to `GetPath`, so the bundle is
 * looked up even for a name that an earlier rule then sends elsewhere.
 */
#include "shell/assets/PrefabPathProviders.hpp"

#include <algorithm>

#include "contracts/game/GameConstants.hpp"
#include "contracts/game/IAssetBundleManager.hpp"
#include "contracts/game/IAsyncSpriteTextureProvider.hpp"
#include "contracts/persistence/network/ServerConstants.hpp"

namespace hv::shell {
namespace {

constexpr std::string_view AudioSuffixes[] = {"Music", "Sound", "FX", "Effect"};
constexpr char LocalAudioDirectory[] = "Audio/";
constexpr char LocalSubdirectory[] = "Scriptable/";

}  // namespace

BundleAddress PrefabPathProviderConfiguration::GetBundlePathAndVersion(const std::string& prefabName) {
    // The table goes before the sprite provider, which is not asked about a name listed here.
    if (const std::string bundle = _bundlesLibrary.BundleOf(prefabName); !bundle.empty()) {
        return {persistence::ServerConstants::ASSET_BUNDLES_PATH.Url() + bundle,
                _assetBundleManager ? _assetBundleManager->GetBundleHash(bundle) : Hash128()};
    }
    if (!_asyncSpriteTextureProvider) return {};
    // The provider is asked in lower case, "icongold" for "IconGold", while the route keeps the
    // name as it is spelt.
    const game::BundleData holder = _asyncSpriteTextureProvider->GetTexturePathAndVersion(ToLowerAscii(prefabName));
    return {holder.Url, holder.Version};
}

IPrefabPathProvider::Route PrefabPathProviderConfiguration::GetPath(const std::string& prefabName,
                                                                    const std::string& bundlePath) {
    constexpr std::string_view AvatarPrefix = game::GameConstants::FacebookAvatarPrefix;
    IAsyncLoader* const builtIn = &*_asyncResourceLoader;
    // Goes before the slash rule: "ui/ClickSound" becomes "Audio/ui/ClickSound".
    if (std::ranges::any_of(AudioSuffixes, [&](std::string_view suffix) { return prefabName.ends_with(suffix); })) {
        return {LocalAudioDirectory + prefabName, builtIn};
    }
    // The avatar loader gets the bare id: "fb_42" gives "42".
    if (prefabName.starts_with(AvatarPrefix)) return {ReplaceAll(prefabName, AvatarPrefix, ""), &*_asyncAvatarLoader};
    if (prefabName.find('/') != std::string::npos) return {prefabName, builtIn};
    if (!bundlePath.empty()) return {prefabName, &*_asyncResourceFromBundleLoader};
    const std::string* listed = _prefabPaths.Find(prefabName);
    // `listed` is null for a name without a row.
    return {listed ? *listed : LocalSubdirectory + prefabName, builtIn};
}

void PrefabPathExtenstion::Extend(IContext& context) {
    // Has the same interface and link name as the provider that `PrefabManagerExtension` installs.
    context.Install(
        Link::To<IPrefabPathProvider>(std::make_shared<PrefabPathProviderConfiguration>(), "prefabPathProvider"));
}

}  // namespace hv::shell
