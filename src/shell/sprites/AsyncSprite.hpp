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
    /// Lets go of that sprite when nothing holds it any more, freeing its picture; a later GetSprite loads it again.
    virtual void ReleaseIfUnused(const std::string& spriteName) = 0;
    /// The same for every sprite, after which the asset manager unloads whatever else nothing uses: for a change of
    /// scene, once the last one's objects are gone.
    virtual void ReleaseUnused() = 0;
};

/// The shell's sprite, loaded through the asset bundles.
class AsyncSprite final : public IAsyncSprite, public Tracked {
public:
    AsyncSprite(std::string name, Handle<ImageOverrideSpinnerManager> spinnerManager,
                Handle<ISpriteManager> spriteManager, bool sync);

    const std::string& Name() const override { return _name; }
    bool IsLoaded() const override { return _prefabResult && _prefabResult->IsCompleted(); }
    bool IsLoading() const override { return _prefabResult && _prefabResult->IsLoading(); }
    bool IsError() const override { return !_prefabResult || _prefabResult->IsError(); }
    bool IsDisposed() const override { return !_prefabResult || (!IsLoading() && !_prefabResult->HasAsset()); }

    Sprite GetSprite() override;

    void Reload(bool sync) override;
    void Dispose() override;

    void AddHold() override { ++_holds; }
    void ReleaseHold() override;

    /// The spinner of the images that wait for it.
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
