#pragma once

#include <string>
#include <vector>

#include "contracts/economy/BankProductItemDTO.hpp"
#include "contracts/persistence/wire/ProgressGroups.hpp"

namespace hv::persistence {

/// One row of "ShopData": something that coins buy.
struct ShopItemVO {
    /// The number of a GeneralItemId.
    int id = 0;
    std::string visibleName;
    int cost = 0;
    int quantity = 0;
    std::string description;
    bool isLocalized = false;
};
HV_RECORD(ShopItemVO, (), (id, visibleName, cost, quantity, description, isLocalized))

/// "BankProductConfig": everything that money buys.
struct BankProductConfig {
    std::string EditTime;
    std::vector<economy::BankProductItemDTO> BankProductList;

    /// Stamped with the local time.
    static BankProductConfig Of(std::vector<economy::BankProductItemDTO> products);
};
HV_RECORD(BankProductConfig, (), (EditTime, BankProductList))

/// The bank's promotion state.
struct Promo {
    std::vector<PromoDTO> promoActions;
    int sinceLastPromo = 0;
    std::string uidActivePromo;
    int timeAction = 0;
};
HV_RECORD(Promo, (), (promoActions, sinceLastPromo, uidActivePromo, timeAction))

}  // namespace hv::persistence
