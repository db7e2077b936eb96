#pragma once

#include "engine/model/ElementTypes.hpp"
#include "engine/views/BaseItemView.hpp"
#include "platform/core/OrderedMap.hpp"

namespace hv::engine {

class ColoredLanternsView : public BaseItemView {
public:
    /// One lamp for each of one to six colours.
    void SetItems(const OrderedMap<ElementColors, Sprite>& items);
    void SetItems(ElementColors color, const Sprite& sprite, int count);
};

}  // namespace hv::engine
