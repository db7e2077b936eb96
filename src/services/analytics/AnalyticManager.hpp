/*
 * Declares the class that stands between the game's events and the reporting services. The
 * overrides are the events that need a choice or several receivers; Receiver supplies the target
 * for the rest. The private handlers are bound to signals in Init, and the injected members are
 * either sinks that receive reports or managers asked for a fact, such as the purchase number or
 * the visible level.
 */
#pragma once

#include "contracts/ui/WindowData.hpp"
#include "contracts/ui/WindowId.hpp"
#include "platform/core/Tracked.hpp"
#include "services/analytics/ForwardedEvents.hpp"

namespace hv::clans {
class IClanManager;
}
namespace hv::economy {
class IPromoPackManager;
}
namespace hv::events {
class IRoyalRushManager;
}
namespace hv::level {
class ILastLevelResultManager;
}
namespace hv::services {
class IAFAnalyticManager;
class IBOAnalyticManager;
class IBankAnalyticsManager;
class ICorvellaIDManager;
class IFBAnalyticsManager;
class IFireBaseAnalyticManager;
class IPlayerManager;
class IZentrovaAnalyticManager;
class IZirur2AnalyticsManager;
}  // namespace hv::services
namespace hv::shell {
class IApplication;
}
namespace hv::ui {
class IWindowsManager;
}

namespace hv::services {

/// Decides which services hear of each event.
class AnalyticManager final : public ForwardedEvents, public Tracked {
public:
    void Init() override;

    void LevelStart(const std::string& eventId) override;
    // The level id is not used in the report; only the result decides what is sent.
    void LevelEnd(int levelId, LevelEndResult result) override;
    void LevelAttempt() override;
    void LevelUp() override;
    void LevelReached(int level) override;
    void CompleteTutorial(int level) override;
    void OutOfMovesPopUpOpen() override;

    // The payment record feeds four of the calls' sinks with prices and ids, while eventArgs is
    // handed on only to the Zentrova sink.
    void RealPayment(const PaymentInfo& payment, const StorePurchase& eventArgs) override;
    void InAppPurchase(economy::GeneralItemId purchaseId, int purchaseAmount, int purchasePrice) override;
    void IconTap(const std::string& iconName, int timeLeft) override;
    void ClanSystemWindowOpen(const std::string& windowTitle) override;

    // False until Init has run, and public, so code outside the class can switch reporting off
    // again.
    bool IsEnabled = false;

private:
    AnalyticEvents& Receiver() override;
    // Asks the manager on each call and keeps no copy, so a change of game mode counts from the
    // next event.
    bool IsRoyalRush() const;

    void OnFocusChange(bool hasFocus);
    // Data may be null; the windows that need it then report nothing.
    void OnWindowOpen(ui::WindowId windowId, const ui::WindowDataPtr& data);
    void OnServerIDChange();
    void OnLevelCompleteFirstTime(int level);
    void CampaignNameReceived();

    Inject<IAFAnalyticManager> _iafAnalyticManager{this};
    Inject<IBOAnalyticManager> _boAnalyticManager{this};
    Inject<IFBAnalyticsManager> _fbAnalytics{this};
    Inject<IFireBaseAnalyticManager> _fireBaseAnalyticManager{this};
    Inject<IZentrovaAnalyticManager> _zentrovaAnalyticManager{this};

    Inject<IBankAnalyticsManager> _bankAnalyticsManager{this};
    Inject<ICorvellaIDManager> _corvellaIdManager{this};
    Inject<IPlayerManager> _playerManager{this};
    Inject<IZirur2AnalyticsManager> _zirur2AnalyticsManager{this};
    Inject<events::IRoyalRushManager> _royalRushManager{this};
    Inject<level::ILastLevelResultManager> _lastLevelResultManager{this};
    Inject<shell::IApplication> _application{this};
    Inject<ui::IWindowsManager> _windowsManager{this};
    Inject<clans::IClanManager> _clanManager{this};
    Inject<economy::IPromoPackManager> _promoPackManager{this};

    /// Takes the events that come before Init.
    AnalyticEvents _nobody;
};

}  // namespace hv::services
