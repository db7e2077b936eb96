#include "shell/sprites/AsyncSpriteManager.hpp"

#include "shell/assets/IPrefabManager.hpp"
#include "shell/sprites/ImageOverrideSpinnerManager.hpp"

namespace hv::shell {
namespace {

/// Long enough for the objects destroyed with a window to be gone.
constexpr float UnloadDelay = 0.1f;

}  // namespace

AsyncSpritePtr AsyncSpriteManager::GetSprite(const std::string& spriteName, const std::string& defaultSprite,
                                             bool sync) {
    const std::string& name = spriteName.empty() ? defaultSprite : spriteName;
    if (name.empty()) return nullptr;
    AsyncSpritePtr& sprite = _sprites[name];
    if (!sprite) {
        sprite = std::make_shared<AsyncSprite>(name, _imageOverrideSpinnerManager.Get(), this, sync);
    } else if (sprite->IsDisposed()) {
        sprite->Reload(false);
    }
    return sprite;
}

PrefabResultPtr AsyncSpriteManager::GetPrefabResult(const std::string& spriteName, bool sync) {
    return _prefabManager->Get(spriteName, sync, PrefabPriority::BelowNormal);
}

void AsyncSpriteManager::UnloadUnusedAssetsSoon() {
    if (std::exchange(_isUnloadPending, true)) return;
    _taskScheduler->Execute(TaskAction(this, &AsyncSpriteManager::UnloadUnusedAssets), TaskDelay(UnloadDelay));
}

void AsyncSpriteManager::UnloadUnusedAssets() {
    _isUnloadPending = false;
    _prefabManager->UnloadUnusedAssets();
}

void AsyncSpriteManager::Dispose() {
    for (const auto& [name, sprite] : std::exchange(_sprites, {})) sprite->Dispose();
}

}  // namespace hv::shell
