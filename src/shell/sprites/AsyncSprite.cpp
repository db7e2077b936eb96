/*
 * Loads one named sprite through the sprite manager and tells listeners when loading ends.
 * `Reload` requests the result, `GetSprite` takes one use of its asset, and `Dispose`, which also
 * runs when the last hold is released, gives that use back. A disposed sprite can be loaded again.
 */
#include "shell/sprites/AsyncSprite.hpp"

#include "shell/sprites/ImageOverride.hpp"
#include "shell/sprites/ImageOverrideSpinnerManager.hpp"

namespace hv::shell {

AsyncSprite::AsyncSprite(std::string name, Handle<ImageOverrideSpinnerManager> spinnerManager,
                         Handle<ISpriteManager> spriteManager, bool sync)
    : _name(std::move(name)), _spinnerManager(spinnerManager), _spriteManager(spriteManager) {
    Reload(sync);
}

Sprite AsyncSprite::GetSprite() {
    if (!IsLoaded()) return {};
    // One use for as long as it is taken, however often it is asked for: Dispose gives back one.
    if (!std::exchange(_wasTaken, true)) _prefabResult->RetainAsset();
    return _prefabResult->Asset<Sprite>();
}

void AsyncSprite::Reload(bool sync) {
    Dispose();
    const PrefabResultPtr result = _spriteManager->GetPrefabResult(_name, sync);
    // Stored before the callback is attached, since listeners of `Loaded` may ask `IsLoaded`,
    // which reads this field.
    _prefabResult = result;
    result->WhenDone({this, &AsyncSprite::OnComplete});
}

void AsyncSprite::Dispose() {
    const PrefabResultPtr result = std::exchange(_prefabResult, nullptr);
    if (!result) return;
    // A load given up midway must no longer report through this sprite.
    result->COMPLETE.Remove(this, &AsyncSprite::OnComplete);
    if (std::exchange(_wasTaken, false)) result->ReleaseAsset();
}

void AsyncSprite::ReleaseHold() {
    if (--_holds == 0) Dispose();
}

void AsyncSprite::ShowLoading(ImageOverride& image) {
    if (_spinnerManager) _spinnerManager->Show(image);
}

void AsyncSprite::HideLoading(ImageOverride& image) {
    if (_spinnerManager) _spinnerManager->Hide(image);
}

}  // namespace hv::shell
