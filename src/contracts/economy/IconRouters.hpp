#pragma once

#include "contracts/economy/AdsIds.hpp"
#include "contracts/economy/IKestruneBankManager.hpp"
#include "framework/events/OneListener.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::economy {

/// Opens the bank from an icon and leads through its purchases.
class IBankIconClickRouter : public virtual Injectable {
public:
    virtual bool IsRunning() const = 0;
    virtual void Navigate() = 0;

    BankTransactionLocations TransactionLocation = BankTransactionLocations::None;
    bool CloseOnPurchaseComplete = false;
};

/// Offers a rewarded video of one placement, shows it and grants what it gives.
class IAdsOfferCommonRouter : public virtual Injectable {
public:
    virtual bool IsRunning() const = 0;
    virtual void Navigate() = 0;

    AdsPlacementId Placement = AdsPlacementId::None;
    /// The ad-offer window comes before the video.
    bool IsShowOffer = false;
    /// Go on without the no-connection window.
    bool DisableInternetWindow = false;
    bool IsHideAnimateRewards = false;
    bool IsForceSyncCoins = true;
    /// Whether a video was watched to its end.
    OneListener<bool> OnDoneEvent;
};

}  // namespace hv::economy
