/*
 * Declares the router for a single store purchase, which answers to two windows itself and keeps
 * its progress in three flags.
 */
#pragma once

#include "contracts/economy/Routers.hpp"
#include "contracts/system/IConfirmationWindowService.hpp"

namespace hv::persistence {
class INetworkManager;
}
namespace hv::services {
class IBankAnalyticsManager;
}

namespace hv::economy {

class IInventoryManager;

/// Buys one product in the store: the spinner while the store works, the bought items in the overlay, then the
/// purchase-complete window with the outcome.
class BankCommonBuyRouter final : public IBankCommonBuyRouter,
                                  public system::IConfirmationRouter,
                                  public IBankPurchaseCompleteRouter {
public:
    void Navigate() override;

    // Closing matters only for the no-connection window; at other times the call is ignored.
    void OnCloseClicked() override { CloseNoConnection(); }
    void OnConfirmClicked() override;

protected:
    void RaiseOnDone(bool result) override;

private:
    void OnBuyEvent(bool success, const std::string& productId, const std::string& description);
    // The overlay's result is ignored, as the outcome was fixed by the store's answer.
    void OnOverlayDone(bool result);
    void Confirm();
    void CloseNoConnection();

    Inject<IKestruneBankManager> _bankManager{this};
    Inject<IInventoryManager> _inventoryManager{this};
    Inject<services::IBankAnalyticsManager> _bankAnalyticsManager{this};
    Inject<persistence::INetworkManager> _networkManager{this};
    Inject<system::IConfirmationWindowService> _confirmationWindowService{this};
    Inject<ICommonAchieveRewardOverlayRouter> _overlayRouter{this};

    // Set while a store answer is due; an answer that comes without it, or for another product, is
    // dropped.
    bool _awaitsStore = false;
    // Set while the purchase-complete window waits for its tap.
    bool _awaitsConfirmation = false;
    // Set from the offline exit of Navigate until that window is confirmed or closed.
    bool _noConnectionShown = false;
};

}  // namespace hv::economy
