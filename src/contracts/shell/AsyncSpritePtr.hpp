#pragma once

#include <memory>
#include <string>

#include "framework/events/OneListener.hpp"
#include "platform/render/Sprite.hpp"

namespace hv::shell {

/// A sprite that may still be loading, as the sprite manager hands it out. Give it to an `ImageOverride`, which
/// shows a spinner until it is there.
class IAsyncSprite {
public:
    virtual ~IAsyncSprite() = default;

    /// Raised when the load has ended, well or badly.
    OneListener<IAsyncSprite&> Loaded;

    virtual const std::string& Name() const = 0;
    virtual bool IsLoaded() const = 0;
    virtual bool IsLoading() const = 0;
    virtual bool IsError() const = 0;
    /// Also when its asset has been unloaded, or never came.
    virtual bool IsDisposed() const = 0;

    /// No sprite unless it is loaded. Each call counts one more use of the asset.
    virtual Sprite GetSprite() = 0;

    virtual void Reload(bool sync) = 0;
    /// Gives back one use, and stops listening to the load.
    virtual void Dispose() = 0;

    /// The images that show it share it; it is disposed when the last lets go.
    virtual void AddHold() = 0;
    virtual void ReleaseHold() = 0;
};

using AsyncSpritePtr = std::shared_ptr<IAsyncSprite>;

}  // namespace hv::shell
