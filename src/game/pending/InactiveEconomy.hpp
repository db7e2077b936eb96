#pragma once

#include "contracts/economy/IKestruneMultiOfferManager.hpp"
#include "contracts/economy/IOneTimeOfferManager.hpp"
#include "contracts/economy/IPromoPackManager.hpp"
#include "game/pending/InactiveParts.hpp"

// Nothing is on offer and no advertising is shown.
namespace hv::economy {

class InactivePromoPackManager final : public IPromoPackManager,
                                       public game::NoSave,
                                       public game::NoInit,
                                       public game::NoIcon {
public:
    bool IsEnableShowUI() const override { return false; }
    bool IsNeedToIntroduce() const override { return false; }
    std::optional<BankProductItem> Pack() const override { return {}; }
    void ReportPromoPackPresented() override {}
    void ReportGameLose() override {}
};

class InactiveMultiOfferManager final : public IKestruneMultiOfferManager,
                                        public game::NoSave,
                                        public game::NoServerSave,
                                        public game::NoEarlyInit,
                                        public game::NoInit,
                                        public game::NoIcon {
public:
    bool IsActive() const override { return false; }
    bool IsFreeAvailable() const override { return false; }
    int PackId() const override { return 0; }
    int64_t ExpireTimeStamp() const override { return 0; }
    int MaxDiscount() const override { return 0; }
    void RequestActivity() override {}
    void ReportGameLose() override {}
};

class InactiveOneTimeOfferManager final : public IOneTimeOfferManager, public game::NoEarlyInit {
public:
    bool IsActive() const override { return false; }
    std::optional<OneTimeOfferEntity> Item() override { return {}; }
    std::string ActivePackId() const override { return {}; }
};

}  // namespace hv::economy
