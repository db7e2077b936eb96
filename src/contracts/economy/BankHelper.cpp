/*
 * Builds the product lists of the bank from the packs on sale and the two timed offers, the daily
 * spin and the special pack. The short list keeps the bank's order and is cut by a count and a
 * price threshold, while the full lists are sorted by price. In both, the spin leads and the
 * simple packs come last.
 */
#include <algorithm>

#include "contracts/economy/IKestruneBankManager.hpp"

namespace hv::economy {
namespace {

// Filters its own copy of the list, so the bank's list stays whole, though the products themselves
// are shared with it.
std::vector<BankProductPtr> OfType(const IKestruneBankManager& bank, EType type) {
    std::vector<BankProductPtr> products = bank.Packs();
    std::erase_if(products, [type](const BankProductPtr& product) { return product->Type != type; });
    return products;
}

/// The current special pack, unless it is hidden.
std::optional<BankProductItem> ShownPromoPack(const IKestruneBankManager& bank) {
    auto pack = bank.ActivePromoPack();
    if (pack && pack->IsHiddenPack()) pack.reset();
    return pack;
}

// Only the special pack and the bundles are sorted and reversed. The simple packs and the spin
// join afterwards, so they keep their places in either direction.
std::vector<BankProductPtr> FullList(const IKestruneBankManager& bank, bool dearestFirst) {
    std::vector<BankProductPtr> products;
    if (const auto pack = ShownPromoPack(bank)) products.push_back(std::make_shared<BankProductItem>(*pack));
    std::ranges::copy(OfType(bank, EType::Bundle), std::back_inserter(products));
    // An insertion sort: stable, and content with a comparison that is no strict ordering.
    for (auto it = products.begin(); it != products.end(); ++it) {
        const auto place = std::upper_bound(products.begin(), it, *it, [](const auto& left, const auto& right) {
            return BankProductItem::SortByPrice(*left, *right) < 0;
        });
        // Moves the product in front of the first dearer one: prices 2, 5, 3 become 2, 3, 5. Equal
        // prices keep their order.
        std::rotate(place, it, it + 1);
    }
    if (dearestFirst) std::ranges::reverse(products);
    std::ranges::copy(OfType(bank, EType::SimplePack), std::back_inserter(products));
    if (const auto spin = bank.ActiveDailyBonusPack())
        products.insert(products.begin(), std::make_shared<BankProductItem>(*spin));
    return products;
}

}  // namespace

std::vector<BankProductPtr> BankHelper::GenerateShortProductsListNonSolvent(const IKestruneBankManager& bank,
                                                                            int maxVisibleCount, float lastPrice) {
    std::vector<BankProductPtr> products;
    float threshold = lastPrice;
    if (const auto spin = bank.ActiveDailyBonusPack()) products.push_back(std::make_shared<BankProductItem>(*spin));
    if (const auto pack = ShownPromoPack(bank)) {
        products.push_back(std::make_shared<BankProductItem>(*pack));
        // A special pack on show replaces the caller's price as the threshold for bundles.
        threshold = pack->Price;
    }
    const std::vector<BankProductPtr> bundles = OfType(bank, EType::Bundle);
    for (size_t i = 0; i < bundles.size(); ++i) {
        if (std::ssize(products) >= maxVisibleCount) break;
        // The last bundle passes at any price if there is still room. With bundles at 2, 5 and 10,
        // a threshold of 5 admits 5 and 10, and a threshold of 20 only 10.
        if (bundles[i]->Price >= threshold || i + 1 == bundles.size()) products.push_back(bundles[i]);
    }
    const std::vector<BankProductPtr> packs = OfType(bank, EType::SimplePack);
    // The limit counts simple packs afresh, whatever is already listed; a negative limit becomes 0
    // before the cast, which would otherwise make it huge.
    const auto count = std::min<size_t>(packs.size(), static_cast<size_t>(std::max(0, maxVisibleCount)));
    products.insert(products.end(), packs.begin(), packs.begin() + static_cast<std::ptrdiff_t>(count));
    return products;
}

std::vector<BankProductPtr> BankHelper::GenerateFullProductsListNonSolvent(const IKestruneBankManager& bank) {
    return FullList(bank, false);
}

std::vector<BankProductPtr> BankHelper::GenerateFullProductsListSolvent(const IKestruneBankManager& bank) {
    return FullList(bank, true);
}

}  // namespace hv::economy
