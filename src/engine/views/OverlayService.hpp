#pragma once

#include "engine/host/BaseService.hpp"

namespace hv::engine {

class BaseItemView;

/// Lifts single views above the board and the UI, and puts them back.
class OverlayService : public BaseService {
public:
    void PushViewToOverlay(BaseItemView* view);
    /// Does nothing for a view that is not on the overlay.
    void PopViewFromOverlay(BaseItemView* view);
};

}  // namespace hv::engine
