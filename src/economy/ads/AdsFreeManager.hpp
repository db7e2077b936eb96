#pragma once

#include "contracts/economy/IAdsFreeManager.hpp"
#include "contracts/economy/IAdsMapScreenBoosterManager.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::events {
class IServerDictionaryManager;
}

namespace hv::economy {

class IAdsManager;
class IBankCommonBuyRouter;

/// The removal of advertising, bought once as "adsfree1": no banner and no interstitial, while rewarded videos stay.
class AdsFreeManager final : public IAdsFreeManager, public Tracked {
public:
    static constexpr const char* ProductId = "adsfree1";

    bool IsEnableAdsFree() const override;
    void SetEnableAdsFree(bool enabled) override;
    void UpdateIcon() override;
    bool IsIconAvailable() const override { return !IsEnableAdsFree(); }
    /// The end of the purchase that the ad-removal window started.
    void OnPurchaseDone(bool success);

private:
    Inject<events::IServerDictionaryManager> _dictionary{this};
    Inject<IBankCommonBuyRouter> _buyRouter{this};
};

/// Owns the map's icon that offers a booster for a video.
class AdsMapScreenBoosterManager final : public IAdsMapScreenBoosterManager, public Tracked {
public:
    void UpdateIcon() override;
    bool IsIconAvailable() const override;

private:
    Inject<IAdsManager> _ads{this};
};

}  // namespace hv::economy
