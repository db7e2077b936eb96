#pragma once

#include <optional>

#include "platform/widgets/graphics/Image.hpp"
#include "shell/sprites/AsyncSprite.hpp"

namespace hv::shell {

/// An image that can show a sprite which is still loading: it spins until the sprite is there, and is blank if it
/// never comes.
class ImageOverride : public Image {
public:
    ~ImageOverride() override;

    const AsyncSpritePtr& GetAsyncSprite() const { return _asyncSprite; }
    /// Null clears the image.
    void SetAsyncSprite(AsyncSpritePtr sprite);

    /// Whether it takes the size of each sprite that arrives.
    bool useNativeSize = false;
    /// While set, it draws only its override sprite, as a square that is turned by so many degrees.
    std::optional<int> rotationAngle;

    void OnEnable() override;
    void OnDestroy() override { SetAsyncSprite(nullptr); }

    /// Those of Image, and nativeSize.
    static void Describe(Fields<ImageOverride>& f);

protected:
    void Paint(Painter& painter) override;

private:
    void StartLoad();
    void StopLoad();
    void TryShowSprite();
    void OnSpriteLoaded();

    AsyncSpritePtr _asyncSprite;
    bool _isInited = false;
    bool _showsAsyncSprite = false;
};

}  // namespace hv::shell
