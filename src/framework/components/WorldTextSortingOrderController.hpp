#pragma once

#include "platform/render/SortingLayer.hpp"
#include "platform/scene/Component.hpp"

namespace hv {

class WorldText;

/// Gives a world text its place in the drawing order each time it is enabled.
class WorldTextSortingOrderController final : public Component {
public:
    void OnEnable() override;

    /// text (by default that of its own object), sortingLayer, order.
    static void Describe(Fields<WorldTextSortingOrderController>& f);

private:
    Handle<WorldText> _text;
    SortingLayer _sortingLayer;
    int _sortingOrder = 0;
};

}  // namespace hv
