#pragma once

#include "contracts/economy/INativeStoreService.hpp"
#include "platform/device/Store.hpp"

namespace hv::economy {

/// A store that sells nothing and never answers, for builds without one.
class DummyNativeStoreService final : public INativeStoreService {
public:
    void Init() override {}
    void RegisterProduct(const std::string&, ProductType, const std::string&, const std::string&) override {}
    void BuyProduct(const std::string&, const std::string&) override {}
    void RecallPurchase(const std::string&, const std::string&) override {}
    std::optional<StoreProduct> FindProduct(const std::string&) const override { return std::nullopt; }
    std::vector<StoreProduct> GetProducts() const override { return {}; }
};

}  // namespace hv::economy
