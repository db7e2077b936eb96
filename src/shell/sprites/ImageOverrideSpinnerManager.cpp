/*
 * Puts one shared spinner sprite on images that wait for their own, and takes their angles from
 * one clock so that they turn together. Show lists an image and subscribes the post tick handler,
 * which sets the angle until the image has a sprite of its own. Hide takes the image off the list
 * and unsubscribes the handler once the list is empty.
 */
#include "shell/sprites/ImageOverrideSpinnerManager.hpp"

#include <algorithm>

#include "framework/tasks/ITimer.hpp"
#include "platform/core/Time.hpp"
#include "shell/sprites/ImageOverride.hpp"

namespace hv::shell {
namespace {

constexpr int FullTurn = 360;

void StopSpinning(ImageOverride& image) {
    image.SetOverrideSprite({});
    image.rotationAngle.reset();
}

}  // namespace

void ImageOverrideSpinnerManager::Initialize() {
    Manager::Initialize();
    _sprite = Sprite::Load(PreloaderPath);
}

void ImageOverrideSpinnerManager::Dispose() {
    _timer->POST_TICK.Remove(this, &ImageOverrideSpinnerManager::TimerOnPostTick);
    _sprite = {};
    _spinners.clear();
}

void ImageOverrideSpinnerManager::Show(ImageOverride& image) {
    image.SetSprite({});
    image.SetOverrideSprite(_sprite);
    image.rotationAngle = 0;
    if (std::ranges::count(_spinners, Handle(&image)) == 0) _spinners.push_back(image);
    _timer->POST_TICK.Add(this, &ImageOverrideSpinnerManager::TimerOnPostTick);
}

void ImageOverrideSpinnerManager::Hide(ImageOverride& image) {
    StopSpinning(image);
    // Handles whose image is gone leave the list here too, or they would keep it from ever
    // becoming empty.
    const auto isGone = [&](const Handle<ImageOverride>& spinner) { return !spinner || spinner.Get() == &image; };
    if (std::erase_if(_spinners, isGone) > 0 && _spinners.empty()) {
        _timer->POST_TICK.Remove(this, &ImageOverrideSpinnerManager::TimerOnPostTick);
    }
}

void ImageOverrideSpinnerManager::TimerOnPostTick() {
    // At 0.25 s, 0.25 / 0.6 * 6 = 2.5 is cut to step 2, and the angle becomes -2 * 360 / 6 = -120
    // degrees.
    const auto step = static_cast<int>(static_cast<int64_t>(Time::Now() / PreloaderCycle * Frames) % Frames);
    for (const Handle<ImageOverride>& image : _spinners) {
        if (!image) continue;
        if (image->GetSprite()) {
            StopSpinning(*image);
        } else {
            image->rotationAngle = -step * FullTurn / Frames;
        }
    }
}

}  // namespace hv::shell
