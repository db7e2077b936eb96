#pragma once

#include "platform/core/Event.hpp"

namespace hv::rewards {

/// The wheel's card among the bank's products. The bank finds its mediator by this name, mediates the card's view
/// with it and opens the wheel when the card asks.
class IWheelOfFortuneCard {
public:
    static constexpr const char* MediatorName = "WheelOfFortuneProductMediator";

    virtual ~IWheelOfFortuneCard() = default;
    /// Raised when the card's button is tapped while the wheel has a spin to offer.
    virtual Event<>& OpenClicked() = 0;
};

}  // namespace hv::rewards
