#pragma once

#include <string>
#include <string_view>

#include "contracts/services/IFBAnalyticsManager.hpp"
#include "contracts/services/IFireBaseAnalyticManager.hpp"
#include "contracts/services/IZentrovaAnalyticManager.hpp"
#include "platform/core/Tracked.hpp"

namespace hv::persistence {
class IIdentityManager;
}

namespace hv::services {

class IPlayerManager;
class ISocialServiceConnection;

/// The social network's app events: purchases, the first two deposits, retention days and milestones.
class FBAnalyticManager final : public IFBAnalyticsManager, public Tracked {
public:
    static constexpr const char* PluginClass = "SocialAppEvents";

    void RetentionDay(int64_t installTimeStamp) override;
    void Payment(const std::string& purchasesName, const std::string& currency, float revenue,
                 const std::string& quantity, const std::string& idPayment) override;
    void Deposit(const std::string& purchasesName, const std::string& idPayment, const std::string& currency,
                 float revenue, const std::string& quantity, int purchaseSequenceNumber) override;
    void ReachedLevel(int numLevel) override;
    void CompleteTutorial(int level) override;

private:
    void OnSocialInitialized();

    Inject<IPlayerManager> _playerManager{this};
    Inject<ISocialServiceConnection> _facebookManager{this};
};

/// The maker's traffic service, reached through its plug-in's bridge, which hears of the player and of store
/// purchases.
class ZentrovaAnalyticManager final : public IZentrovaAnalyticManager {
public:
    static constexpr const char* ApplicationId = "107";

    void Init() override;
    void Purchase(const StorePurchase& eventArgs) override;

private:
    Inject<persistence::IIdentityManager> _identityManager{this};
};

/// Takes the campaign from the deep links by which the game is opened.
class FireBaseAnalyticManager final : public IFireBaseAnalyticManager, public Tracked {
public:
    static constexpr const char* PluginClass = "DeepLinks";

    void Init() override;
    std::string UtmCampaign() const override { return _utmCampaign; }

    /// Every "utm_campaign" pair of the link's query, as it stands.
    void OnDynamicLink(std::string_view link);

private:
    void OnLinkReceived(std::string_view link);

    std::string _utmCampaign;
    /// What the link SDK's check of its dependencies found.
    std::string _dependencyStatus = "UnavailableOther";
    bool _firebaseInitialized = false;
};

}  // namespace hv::services
