/*
 * Adds to the shared AnalyticEvents the calls that the back office needs in a form of its own. The
 * inherited events may be left out by an implementation, since they have empty bodies, but the
 * calls declared here are pure and must all be written. Data also flows the other way:
 * OnInstallUIDRecieve hands the install id out to its listener.
 */
#pragma once

#include <string>

#include "contracts/services/AnalyticEvents.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "framework/events/OneListener.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::services {

/// The back office, which hears of almost everything.
class IBOAnalyticManager : public virtual Injectable, public virtual AnalyticEvents {
public:
    virtual void Init() = 0;
    virtual void SetCampaign(const std::string& campaign) = 0;
    /// An empty token is ignored.
    virtual void SetPushToken(const std::string& token) = 0;
    virtual void AppOpen(const std::string& appId, const std::string& gameUserId, const std::string& previousToken,
                         bool needUpdate) = 0;
    virtual void ShowFAQ() = 0;
    virtual void CreateTicket() = 0;
    virtual void WindowOpen(const std::string& location, const std::string& second) = 0;
    virtual void IconTap(const std::string& iconName, int timeLeft) = 0;
    virtual void RealPayment(const PaymentInfo& payment) = 0;
    // The id is text here but a GeneralItemId in IAnalyticManager::InAppPurchase, so it has to be
    // converted on the way.
    virtual void InAppPurchase(const std::string& purchaseId, int purchaseAmount, int purchasePrice) = 0;
    virtual void LevelStart() = 0;
    // Drops the level id that IAnalyticManager::LevelEnd receives.
    virtual void LevelEnd(LevelEndResult result) = 0;
    virtual void LevelAttempts() = 0;
    virtual void LevelUp() = 0;
    virtual void OutOfMovesPopUpOpen() = 0;
    virtual void RoyalRushLevelStart() = 0;
    virtual void RoyalRushLevelEnd(LevelEndResult result) = 0;
    virtual void RoyalRushOutOfMovesWindowOpen() = 0;

    /// The back office's install id, each time its SDK has started.
    OneListener<std::string> OnInstallUIDRecieve;
};

}  // namespace hv::services
