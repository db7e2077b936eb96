#pragma once

#include <string>
#include <vector>

#include "contracts/economy/IKestruneBankManager.hpp"
#include "contracts/persistence/ids/AdsIds.hpp"
#include "contracts/persistence/ids/GeneralItemId.hpp"
#include "contracts/ui/WindowData.hpp"
#include "framework/events/OneListener.hpp"
#include "framework/injection/Inject.hpp"

namespace hv {
class IInjector;
class IManageableTaskScheduler;
}  // namespace hv
namespace hv::ui {
class IWindowsManager;
}

namespace hv::economy {

/// Drives one flow of buying or watching through its windows and back to the window it started from (its root),
/// then tells its done handlers how it went. Each router is one shared instance; check IsRunning before starting.
///
///     router.SetRootWindow(WindowId::MORE_LIVES, data);
///     router.OnDoneEvent.Add(this, &MoreLivesWindowMediator::OnLivesRouterDone);
///     router.Navigate();
class AbstractRouter : public virtual Injectable, public Tracked {
public:
    ~AbstractRouter() override = default;

    /// Starts the flow.
    virtual void Navigate() { _isRunning = true; }

    /// The window to reopen at the end; UNDEFINED for none.
    void SetRootWindow(ui::WindowId id, ui::WindowDataPtr data = nullptr) {
        _rootWindowId = id;
        _rootWindowData = std::move(data);
    }
    ui::WindowId RootWindowId() const { return _rootWindowId; }
    const ui::WindowDataPtr& RootWindowData() const { return _rootWindowData; }
    bool IsRunning() const { return _isRunning; }

    OneListener<bool> OnDoneEvent;

protected:
    virtual void ShowRootWindow();
    virtual void CloseRootWindow();
    /// With `force`, over the current window, which Back returns to.
    virtual void ShowWindow(ui::WindowId id, ui::WindowDataPtr data, bool force = false);
    virtual void CloseWindow(ui::WindowId id);
    /// Forgets the root window and ends the flow before the handlers run, so that one may start it again.
    virtual void RaiseOnDone(bool result);

    Inject<IInjector> _injector{this};
    Inject<IManageableTaskScheduler> _managedTaskScheduler{this};
    Inject<ui::IWindowsManager> _windowsManager{this};

private:
    ui::WindowId _rootWindowId = ui::WindowId::UNDEFINED;
    ui::WindowDataPtr _rootWindowData;
    bool _isRunning = false;
};

// What the windows of the flows report to whichever router opened them.

class IBankRouter {
public:
    virtual ~IBankRouter() = default;
    virtual void OnBuyClicked(const std::string& productId) = 0;
    virtual void OnWheelOfFortuneClicked() = 0;
    virtual void OnCloseClicked(bool needShowBankExitPlacement) = 0;
    /// The router's done event: the bank window hears of each purchase through it.
    virtual OneListener<bool>& DoneEvent() = 0;
};

class IAdsOfferRouter {
public:
    virtual ~IAdsOfferRouter() = default;
    virtual void OnCloseClicked() = 0;
    virtual void OnConfirmClicked() = 0;
};

/// What the ad-removal window would report to a flow that opened it; the window is opened without one.
class IAdsFreeRouter {
public:
    virtual ~IAdsFreeRouter() = default;
    virtual void OnCloseClicked() = 0;
    virtual void OnConfirmClicked() = 0;
};

class IBankPurchaseCompleteRouter {
public:
    virtual ~IBankPurchaseCompleteRouter() = default;
    virtual void OnConfirmClicked() = 0;
};

class IAchieveRewardOverlayRouter {
public:
    virtual ~IAchieveRewardOverlayRouter() = default;
    virtual void OnRewardDispatched() = 0;
};

class IWheelOfFortuneRouter {
public:
    virtual ~IWheelOfFortuneRouter() = default;
    virtual void OnCloseClicked() = 0;
    virtual void OnShowBankClicked() = 0;
    virtual void OnBuySpinClicked() = 0;
    virtual void OnActivateFreeSpinClicked() = 0;
    virtual void OnActivatePaidSpinClicked() = 0;
};

// The routers as their users set them up. Their inputs are reset when they finish.

/// Buys one bank product in the store: spinner, store, reward overlay and the purchase-complete window.
class IBankCommonBuyRouter : public AbstractRouter {
public:
    std::string ProductId;
    BankTransactionLocations TransactionLocation = BankTransactionLocations::Map;
    /// Finishes without the purchase-complete window.
    bool IsAutoConfirm = false;
    bool IsSkipAchieveRewardAnimation = false;
    /// Whether the last purchase succeeded; it outlives the flow until the next one starts.
    bool isBoughtSomething = false;
};

/// Opens the bank from an icon and buys there until the player closes it.
class IBankIconClickRouter : public AbstractRouter {
public:
    BankTransactionLocations TransactionLocation = BankTransactionLocations::None;
    /// Ends the flow with the first purchase. Without it the bank stays open, and the done handlers hear of each.
    bool CloseOnPurchaseComplete = false;
};

/// Refills lives for coins, through the bank when they do not suffice.
class IBankBuyLivesRouter : public AbstractRouter {
public:
    /// FillLives or HillClimbLives.
    GeneralItemId LivesItemId = GeneralItemId::None;
};

/// Buys extra moves for coins, through the bank when they do not suffice. On success the root window stays closed.
class IBankBuyMovesRouter : public AbstractRouter {
public:
    /// The window also offered the moves for a video, which the player passed over by paying.
    bool AdsForExtraMovesAvailable = false;
};

/// Shows a rewarded video, optionally after offering it, and grants its reward.
class IAdsOfferCommonRouter : public AbstractRouter {
public:
    AdsPlacementId Placement = AdsPlacementId::None;
    /// Offers the video in its window first.
    bool IsShowOffer = false;
    /// Goes on without the no-connection window.
    bool DisableInternetWindow = false;
    /// Grants without the flight of the reward to the HUD.
    bool IsHideAnimateRewards = false;
    bool IsForceSyncCoins = true;
};

/// Shows the icons of items just granted, over everything, for a moment.
class ICommonAchieveRewardOverlayRouter : public AbstractRouter {
public:
    std::vector<GeneralItemId> Items;
};

/// Shows the wheel of fortune; its result is whether a spin was activated there.
class IWheelOfFortuneCommonRouter : public AbstractRouter {
public:
    BankTransactionLocations BankTransactionLocation = BankTransactionLocations::None;
    bool SpinActivated = false;
};

// What the routers open their windows with.

struct BankWindowData : ui::RoutedWindowData<IBankRouter> {};

struct BankPurchaseCompleteWindowData : ui::RoutedWindowData<IBankPurchaseCompleteRouter> {
    std::string ProductId;
    bool IsSuccessful = false;
};

struct AchieveRewardOverlayWindowData : ui::RoutedWindowData<IAchieveRewardOverlayRouter> {
    std::vector<GeneralItemId> Items;
};

struct SpinnerWindowData : ui::WindowData {};

struct AdsOfferWindowData : ui::RoutedWindowData<IAdsOfferRouter> {
    AdsPlacementId Id = AdsPlacementId::None;
};

struct AdsFreeWindowData : ui::RoutedWindowData<IAdsFreeRouter> {
    AdsPlacementId Id = AdsPlacementId::None;
};

struct RoutedWheelOfFortuneWindowData : ui::RoutedWindowData<IWheelOfFortuneRouter> {};

}  // namespace hv::economy
