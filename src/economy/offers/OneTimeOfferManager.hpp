#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/economy/IOneTimeOfferManager.hpp"
#include "platform/records/Fields.hpp"

namespace hv::persistence {
class ILocalDataManager;
}
namespace hv::services {
class IBankAnalyticsManager;
class IPlayerManager;
}  // namespace hv::services

namespace hv::economy {

class IKestruneBankManager;

struct OneTimeOfferPack {
    /// The bank product to offer.
    std::string Id;
    /// The range, both ends included, of the player's highest purchase price.
    float MinPaymentRangeValue = 0;
    float MaxPaymentRangeValue = 0;

    static void Describe(Fields<OneTimeOfferPack>& f);
};

/// The file "OneTimeOffer".
struct OneTimeOfferConfig {
    bool Enabled = false;
    /// The lowest level of the player at which it is offered.
    int StartLevel = 0;
    std::vector<OneTimeOfferPack> Offers;

    static void Describe(Fields<OneTimeOfferConfig>& f);
};

/// The coin pack at the foot of the no-more-moves window, chosen by the player's highest purchase.
class OneTimeOfferManager final : public IOneTimeOfferManager, public Tracked {
public:
    bool IsActive() const override;
    std::optional<OneTimeOfferEntity> Item() override;
    std::string ActivePackId() const override { return _activePackId; }
    void EarlyInit() override;

private:
    Inject<services::IBankAnalyticsManager> _bankAnalytics{this};
    Inject<services::IPlayerManager> _player{this};
    Inject<persistence::ILocalDataManager> _localData{this};
    Inject<IKestruneBankManager> _bank{this};

    std::optional<OneTimeOfferConfig> _config;
    std::string _activePackId;
};

}  // namespace hv::economy
