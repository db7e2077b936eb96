#pragma once

#include "contracts/economy/Routers.hpp"

namespace hv::economy {

/// Runs `then` once, when a nested router ends. The nested router is given no root window, so the outer one
/// reopens its own. An outer flow that the player has ended meanwhile opens nothing again.
template <class Owner, class Router, class Then>
void AwaitDone(Owner* owner, Router& router, Then then) {
    router.OnDoneEvent.Add(owner, [owner, &router, then](bool result) {
        const Then next = then;
        router.OnDoneEvent.RemoveAll(owner);
        if (owner->IsRunning()) next(result);
    });
}

/// The bank window, answering to `router`.
inline ui::WindowDataPtr BankWindowFor(IBankRouter& router) {
    auto data = std::make_shared<BankWindowData>();
    data->Router = &router;
    return data;
}

/// Sets up the video that the bank offers when the player leaves it.
inline void SetUpExitOffer(IAdsOfferCommonRouter& ads) {
    ads.Placement = AdsPlacementId::Bank;
    ads.IsShowOffer = true;
    ads.DisableInternetWindow = true;
}

}  // namespace hv::economy
