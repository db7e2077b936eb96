#pragma once

#include <string>
#include <utility>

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

// The three flows that a bank window can start under its owner, each ending in `then`.

/// Buys the bank's product `productId`, with the purchase-complete window.
template <class Owner, class Then>
void BuyInBank(Owner* owner, IBankCommonBuyRouter& buy, const std::string& productId, BankTransactionLocations location,
               Then then) {
    buy.ProductId = productId;
    buy.TransactionLocation = location;
    buy.IsAutoConfirm = false;
    AwaitDone(owner, buy, std::move(then));
    buy.Navigate();
}

/// Opens the wheel of fortune from the bank.
template <class Owner, class Then>
void SpinFromBank(Owner* owner, IWheelOfFortuneCommonRouter& wheel, BankTransactionLocations location, Then then) {
    wheel.BankTransactionLocation = location;
    AwaitDone(owner, wheel, std::move(then));
    wheel.Navigate();
}

/// Offers the bank's video as the player leaves it.
template <class Owner, class Then>
void OfferOnBankExit(Owner* owner, IAdsOfferCommonRouter& ads, Then then) {
    SetUpExitOffer(ads);
    AwaitDone(owner, ads, std::move(then));
    ads.Navigate();
}

/// Leaves the bank: at once after a purchase, when no video is to be offered on the way out, or while the video's flow
/// is busy; otherwise after the bank's video. `leave` hears whether the video was watched to its reward.
template <class Owner, class Leave>
void LeaveBank(Owner* owner, IBankCommonBuyRouter& buy, IAdsOfferCommonRouter& ads, bool needShowBankExitPlacement,
               Leave leave) {
    if (buy.isBoughtSomething || !needShowBankExitPlacement || ads.IsRunning()) return leave(false);
    OfferOnBankExit(owner, ads, std::move(leave));
}

}  // namespace hv::economy
