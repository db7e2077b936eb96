#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "contracts/economy/BankProductItemDTO.hpp"

namespace hv::economy {

/// A product of the bank as its windows show it.
struct BankProductItem {
    bool IsStarterPack() const { return Type == EType::StarterPack; }

    std::string Id;
    /// A text key.
    std::string Title;
    EType Type = EType::SimplePack;
    /// In US dollars.
    float Price = 0;
    std::string LocalizePrice;
    std::vector<BankProductStuff> StuffList;
    /// The end of a timed offer in Unix seconds, else 0.
    int64_t ExpireTimeStamp = 0;
};

}  // namespace hv::economy
