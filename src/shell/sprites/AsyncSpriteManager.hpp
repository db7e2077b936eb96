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
    /// Images let go of their sprites as their objects are destroyed, at the end of a frame, so the release waits
    /// a moment.
    void ReleaseIfUnused(const std::string& spriteName) override;
    void ReleaseUnused() override;
    void Dispose() override;

private:
    void ScheduleRelease();
    void ReleasePending();

    Inject<IPrefabManager> _prefabManager{this};
    Inject<ImageOverrideSpinnerManager> _imageOverrideSpinnerManager{this};
    Inject<ITaskScheduler> _taskScheduler{this};
    std::map<std::string, AsyncSpritePtr> _sprites;
    std::vector<std::string> _pendingRelease;
    bool _isReleasePending = false;
    bool _isWholeReleasePending = false;
};

}  // namespace hv::shell
