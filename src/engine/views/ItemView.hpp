#pragma once

#include "engine/views/BaseItemView.hpp"

namespace hv::engine {

/// A view with extra sprites just behind the main one, and the sparkle of the move tip.
class ItemView : public BaseItemView {
public:
    void SetAdditionalSpritesOrder(int order);
    /// Does nothing when the template has no such effect.
    void PlayMoveTip();
};

}  // namespace hv::engine
