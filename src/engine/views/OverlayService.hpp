#pragma once

#include <vector>

#include "engine/base/BaseService.hpp"
#include "engine/views/BaseItemView.hpp"

namespace hv::engine {

/// Lifts single views above the board and the HUD, as for the flight to a goal, and puts them back.
class OverlayService : public BaseService {
public:
    void PushViewToOverlay(BaseItemView& view);
    /// Does nothing for a view that is not on the overlay, and neither does sorting.
    void PopViewFromOverlay(BaseItemView& view);
    /// Sets the view's sprites to `sortingOrder` above the orders that they had on the board.
    void SortViewOnOverlay(BaseItemView& view, int sortingOrder);

    void Cleanup() override;
    void Dispose() override;

protected:
    virtual SortingLayer OverlaySortingLayer() const;
    virtual int OverlaySortingOrder() const { return 0; }
    /// The render layer, which hands the view to the UI's camera.
    virtual int OverlayLayer() const { return UILayerIndex; }
    virtual Vec3 OverlayOffsetPosition() const { return {0, 0, 10}; }

private:
    /// How a sprite was drawn before.
    struct RendererData {
        Handle<SpriteRenderer> renderer;
        SortingPlace place;
        int layer = 0;
    };
    struct ViewOverlayData {
        Handle<BaseItemView> view;
        std::vector<RendererData> renderersData;
    };

    std::vector<ViewOverlayData>::iterator Find(const BaseItemView& view);

    std::vector<ViewOverlayData> _overlayComponents;
};

}  // namespace hv::engine
