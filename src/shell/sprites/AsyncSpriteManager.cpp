/*
 * Keeps one shared sprite for each name and frees unused ones later. Release requests only collect
 * names or set a flag; a single delayed task then drops the sprites that nobody else holds and
 * that are not loading. The reference count of the shared pointer decides what is in use.
 */
#include "shell/sprites/AsyncSpriteManager.hpp"

#include "platform/render/Sprite.hpp"
#include "shell/assets/IPrefabManager.hpp"
#include "shell/sprites/ImageOverrideSpinnerManager.hpp"

namespace hv::shell {
namespace {

/// Long enough for the objects destroyed with a window to be gone.
constexpr float ReleaseDelay = 0.1f;

}  // namespace

AsyncSpritePtr AsyncSpriteManager::GetSprite(const std::string& spriteName, const std::string& defaultSprite,
                                             bool sync) {
    const std::string& name = spriteName.empty() ? defaultSprite : spriteName;
    if (name.empty()) return nullptr;
    AsyncSpritePtr& sprite = _sprites[name];
    if (!sprite) {
        sprite = std::make_shared<AsyncSprite>(name, _imageOverrideSpinnerManager.Get(), this, sync);
    } else if (sprite->IsDisposed()) {
        // `IsDisposed` also holds after a load that ended without an asset, so asking again
        // retries it.
        sprite->Reload(false);
    }
    return sprite;
}

PrefabResultPtr AsyncSpriteManager::GetPrefabResult(const std::string& spriteName, bool sync) {
    return _prefabManager->Get(spriteName, sync, PrefabPriority::BelowNormal);
}

void AsyncSpriteManager::ReleaseIfUnused(const std::string& spriteName) {
    ScheduleRelease();
    _pendingRelease.push_back(spriteName);
}

void AsyncSpriteManager::ReleaseUnused() {
    ScheduleRelease();
    _isWholeReleasePending = true;
}

void AsyncSpriteManager::ScheduleRelease() {
    if (std::exchange(_isReleasePending, true)) return;
    _taskScheduler->Execute(TaskAction(this, &AsyncSpriteManager::ReleasePending), TaskDelay(ReleaseDelay));
}

void AsyncSpriteManager::ReleasePending() {
    // Cleared first, so that a request made while this runs schedules another task.
    _isReleasePending = false;
    std::vector<std::string> names = std::exchange(_pendingRelease, {});
    const bool isWhole = std::exchange(_isWholeReleasePending, false);
    if (isWhole) {
        // A whole release covers the single names too. The names are copied because the loop below
        // erases from `_sprites`.
        names.clear();
        for (const auto& [name, sprite] : _sprites) names.push_back(name);
    }
    for (const std::string& name : names) {
        const auto known = _sprites.find(name);
        // Held by an image or by anyone's data, it stays.
        if (known == _sprites.end() || known->second.use_count() > 1 || known->second->IsLoading()) continue;
        // The sprite has to give back its use of the asset before the prefab manager is asked to
        // unload it.
        known->second->Dispose();
        _sprites.erase(known);
        _prefabManager->UnloadIfUnused(name);
    }
    if (isWhole) {
        _prefabManager->UnloadUnusedAssets();
    } else {
        Sprite::ReleaseUnused();
    }
}

void AsyncSpriteManager::Dispose() {
    for (const auto& [name, sprite] : std::exchange(_sprites, {})) sprite->Dispose();
}

}  // namespace hv::shell
