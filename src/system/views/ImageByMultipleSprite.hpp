#pragma once

#include <vector>

#include "platform/render/Sprite.hpp"
#include "platform/scene/Component.hpp"

namespace hv::system {

/// Puts a picture together again from the slices of one sheet when it is switched on.
class ImageByMultipleSprite final : public Component {
public:
    void OnEnable() override;
    static void Describe(Fields<ImageByMultipleSprite>& f);

    std::vector<Sprite> Sprites;
};

}  // namespace hv::system
