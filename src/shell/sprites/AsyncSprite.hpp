#pragma once

#include "contracts/shell/AsyncSpritePtr.hpp"
#include "shell/assets/PrefabResult.hpp"

namespace hv::shell {

class ImageOverride;
class ImageOverrideSpinnerManager;

/// Hands out sprites by name, whether they are built in, lie in a bundle or are avatars.
class ISpriteManager {
public:
    virtual ~ISpriteManager() = default;

    /// One object for each name, which is `defaultSprite` when `spriteName` is empty; null when both are.
    virtual AsyncSpritePtr GetSprite(const std::string& spriteName, const std::string& defaultSprite = {},
                                     bool sync = false) = 0;
    virtual PrefabResultPtr GetPrefabResult(const std::string& spriteName, bool sync) = 0;
};

/// A sprite that may still be loading. Give it to an `ImageOverride`, which shows a spinner until it is there.
class AsyncSprite final : public Tracked {
public:
    AsyncSprite(std::string name, Handle<ImageOverrideSpinnerManager> spinnerManager,
                Handle<ISpriteManager> spriteManager, bool sync);

    /// Raised when the load has ended, well or badly.
    OneListener<AsyncSprite&> Loaded;

    const std::string& Name() const { return _name; }
    bool IsLoaded() const { return _prefabResult && _prefabResult->IsCompleted(); }
    bool IsLoading() const { return _prefabResult && _prefabResult->IsLoading(); }
    bool IsError() const { return !_prefabResult || _prefabResult->IsError(); }
    /// Also when its asset has been unloaded, or never came.
    bool IsDisposed() const { return !_prefabResult || (!IsLoading() && !_prefabResult->HasAsset()); }

    /// No sprite unless it is loaded. Each call counts one more use of the asset.
    Sprite GetSprite();

    void Reload(bool sync);
    /// Gives back one use, and stops listening to the load.
    void Dispose();

    /// The images that show it share it; it is disposed when the last lets go.
    void AddHold() { ++_holds; }
    void ReleaseHold();

    void ShowLoading(ImageOverride& image);
    void HideLoading(ImageOverride& image);

private:
    void OnComplete() { Loaded.Invoke(*this); }

    std::string _name;
    Handle<ImageOverrideSpinnerManager> _spinnerManager;
    Handle<ISpriteManager> _spriteManager;
    PrefabResultPtr _prefabResult;
    bool _wasTaken = false;
    int _holds = 0;
};

}  // namespace hv::shell
