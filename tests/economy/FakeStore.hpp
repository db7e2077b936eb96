#pragma once

#include <string>
#include <vector>

#include "platform/device/Store.hpp"

namespace hv::test {

/// A store that the test answers for.
struct Store : IStore {
    void Initialize(const std::vector<ProductDefinition>& products, StoreListener listener) override {
        registered = products;
        this->listener = std::move(listener);
        ++initializations;
    }
    void Purchase(const std::string& id, const std::string& requestId) override {
        purchases.push_back(id);
        requestIds.push_back(requestId);
    }
    void Recall(const std::string& id, const std::string& requestId) override {
        recalls.push_back(id);
        requestIds.push_back(requestId);
    }
    /// Every registered product, at a price in euros.
    void Open() {
        std::vector<StoreProduct> offered;
        offered.reserve(registered.size());
        for (const ProductDefinition& product : registered)
            offered.push_back({product.id, true, "1,99 €", 1.99, "EUR"});
        listener.initialized(offered);
    }
    std::vector<ProductDefinition> registered;
    StoreListener listener;
    std::vector<std::string> purchases;
    std::vector<std::string> recalls;
    /// Of every purchase and recall, in order.
    std::vector<std::string> requestIds;
    int initializations = 0;
};

}  // namespace hv::test
