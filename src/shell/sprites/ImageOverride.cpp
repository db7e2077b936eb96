/*
 * Paints an image whose sprite may still be loading. `SetAsyncSprite` takes a hold on the sprite,
 * then waits for its load or tries to show it; a loaded sprite appears only once the image has
 * been enabled. The end of a load arrives in `OnSpriteLoaded`, which stops the spinner and shows
 * the result.
 */
#include "shell/sprites/ImageOverride.hpp"

#include "platform/records/Codecs.hpp"
#include "platform/scene/RectTransform.hpp"

namespace hv::shell {

HV_COMPONENT(ImageOverride);

namespace {

/// The shell's own sprites turn the spinner while they load.
AsyncSprite* Spinning(const AsyncSpritePtr& sprite) { return dynamic_cast<AsyncSprite*>(sprite.get()); }

}  // namespace

void ImageOverride::Describe(Fields<ImageOverride>& f) {
    f.Base<Image>();
    f("nativeSize", &ImageOverride::useNativeSize);
}

ImageOverride::~ImageOverride() {
    // An image that was never active gets no OnDestroy.
    if (_asyncSprite) _asyncSprite->ReleaseHold();
}

void ImageOverride::SetAsyncSprite(AsyncSpritePtr sprite) {
    if (sprite && sprite == _asyncSprite) return;
    if (_asyncSprite) {
        // Must run while `_asyncSprite` is still the old one: it clears the picture and removes
        // the listener before the hold is released, which may dispose the sprite.
        StopLoad();
        _asyncSprite->ReleaseHold();
    }
    _asyncSprite = std::move(sprite);
    if (!_asyncSprite) {
        SetSprite({});
        return;
    }
    _asyncSprite->AddHold();
    _asyncSprite->IsLoading() ? StartLoad() : TryShowSprite();
}

void ImageOverride::OnEnable() {
    Image::OnEnable();
    _isInited = true;
    TryShowSprite();
}

void ImageOverride::StartLoad() {
    _asyncSprite->Loaded.Add(this, &ImageOverride::OnSpriteLoaded);
    if (AsyncSprite* sprite = Spinning(_asyncSprite)) sprite->ShowLoading(*this);
}

void ImageOverride::StopLoad() {
    _showsAsyncSprite = false;
    SetSprite({});
    _asyncSprite->Loaded.Remove(this, &ImageOverride::OnSpriteLoaded);
    if (AsyncSprite* sprite = Spinning(_asyncSprite)) sprite->HideLoading(*this);
}

void ImageOverride::TryShowSprite() {
    if (!_isInited || !_asyncSprite || _showsAsyncSprite) return;
    if (_asyncSprite->IsLoaded()) {
        _showsAsyncSprite = true;
        SetSprite(_asyncSprite->GetSprite());
        if (useNativeSize && GetSprite()) SetNativeSize();
        return;
    }
    // Listening starts before the reload, so a load that finishes at once is not missed.
    StartLoad();
    if (!_asyncSprite->IsLoading()) _asyncSprite->Reload(false);
}

void ImageOverride::OnSpriteLoaded() {
    StopLoad();
    // After a failed load `TryShowSprite` would start it again, and a sprite that keeps failing
    // would be requested without end.
    if (_asyncSprite->IsLoaded()) TryShowSprite();
}

void ImageOverride::Paint(Painter& painter) {
    if (!ShownSprite() && (_asyncSprite || rotationAngle)) return;
    if (!rotationAngle) {
        Image::Paint(painter);
        return;
    }
    const Rect& area = GetRectTransform().LocalRect();
    // The rotated sprite is drawn as a square around the centre: in an area of 100 by 60, a sprite
    // 48 wide gives a side of 48, and one 80 wide gives 60.
    const float side = std::min({area.width, area.height, ShownSprite().Size().x});
    const Affine placement = painter.Transform();
    painter.SetTransform(placement * Affine::Compose({area.Center(), 0}, {0, 0, *rotationAngle}, Vec3(1)));
    painter.Stretched(ShownSprite(), Rect::FromCenter(Vec2(0), Vec2(side)), color);
    painter.SetTransform(placement);
}

}  // namespace hv::shell
