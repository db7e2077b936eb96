#pragma once

#include <map>

#include <string>
#include <vector>

#include "framework/context/Manager.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "shell/sprites/AsyncSprite.hpp"

namespace hv::shell {

class IPrefabManager;

class AsyncSpriteManager final : public Manager, public ISpriteManager {
public:
    /// A sprite that was disposed is loaded again, across ticks whatever `sync` says.
    AsyncSpritePtr GetSprite(const std::string& spriteName, const std::string& defaultSprite = {},
                             bool sync = false) override;
    PrefabResultPtr GetPrefabResult(const std::string& spriteName, bool sync) override;
    /// Objects are destroyed at the end of a frame, so the unload waits a moment.
    void UnloadUnusedAssetsSoon() override;
    void Dispose() override;

private:
    void UnloadUnusedAssets();

    Inject<IPrefabManager> _prefabManager{this};
    Inject<ImageOverrideSpinnerManager> _imageOverrideSpinnerManager{this};
    Inject<ITaskScheduler> _taskScheduler{this};
    /// Every sprite handed out, by the name it was made for.
    std::map<std::string, AsyncSpritePtr> _sprites;
    bool _isUnloadPending = false;
};

}  // namespace hv::shell
