#pragma once

#include <map>

#include "framework/context/Manager.hpp"
#include "shell/sprites/AsyncSprite.hpp"

namespace hv::shell {

class IPrefabManager;

class AsyncSpriteManager final : public Manager, public ISpriteManager {
public:
    /// A sprite that was disposed is loaded again, across ticks whatever `sync` says.
    AsyncSpritePtr GetSprite(const std::string& spriteName, const std::string& defaultSprite = {},
                             bool sync = false) override;
    PrefabResultPtr GetPrefabResult(const std::string& spriteName, bool sync) override;
    void Dispose() override;

private:
    Inject<IPrefabManager> _prefabManager{this};
    Inject<ImageOverrideSpinnerManager> _imageOverrideSpinnerManager{this};
    std::map<std::string, AsyncSpritePtr> _sprites;
};

}  // namespace hv::shell
