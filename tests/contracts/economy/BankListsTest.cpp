/*
 * Checks which products the bank's short and full lists show, and in what order. The stub manager
 * serves six fixed products plus an optional promo and spin, the BankHelper list builders read
 * them through the manager interface, and Ids reduces the result to identifiers, so one comparison
 * covers both membership and order. The expected orders rest on the fixed prices, so changing one
 * price can move products in several tests.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "contracts/economy/IKestruneBankManager.hpp"
#include "stubs/IKestruneBankManager.hpp"

namespace hv::economy {
namespace {

using testing::ElementsAre;

BankProductPtr Product(std::string id, EType type, float price) {
    auto product = std::make_shared<BankProductItem>();
    product->Id = std::move(id);
    product->Type = type;
    product->Price = price;
    return product;
}

/// Three bundles, two of them at one price, and three coin packs, in catalogue order.
struct Catalogue : IKestruneBankManagerStub {
    // Each call builds new products, so nothing done to a returned one carries over to the next
    // call.
    std::vector<BankProductPtr> Packs() const override {
        return {Product("pack0", EType::SimplePack, 0.99f), Product("bundle0", EType::Bundle, 2.99f),
                Product("bundle1", EType::Bundle, 6.99f),   Product("pack1", EType::SimplePack, 4.99f),
                Product("bundle2", EType::Bundle, 14.99f),  Product("pack2", EType::SimplePack, 9.99f)};
    }
    std::optional<BankProductItem> ActivePromoPack() const override { return promo; }
    std::optional<BankProductItem> ActiveDailyBonusPack() const override { return spin; }
    // Both stay empty until a test sets them, and an empty one adds no entry to a list.
    std::optional<BankProductItem> promo;
    std::optional<BankProductItem> spin;
};

std::vector<std::string> Ids(const std::vector<BankProductPtr>& products) {
    std::vector<std::string> ids;
    ids.reserve(products.size());
    for (const auto& product : products) ids.push_back(product->Id);
    return ids;
}

TEST(BankLists, TheShortListFollowsWhatThePlayerHasPaidBefore) {
    Catalogue bank;
    // With a limit of 2, a best payment of 5 passes over bundle0 at 2.99 and shows the bundles at
    // 6.99 and 14.99. At 99 no bundle costs more, yet the dearest one is still shown, alone. The
    // coin packs do not depend on the payment.
    const struct {
        float best;
        std::vector<std::string> shown;
    } cases[] = {{0, {"bundle0", "bundle1", "pack0", "pack1"}},
                 {5, {"bundle1", "bundle2", "pack0", "pack1"}},
                 {99, {"bundle2", "pack0", "pack1"}}};
    for (const auto& c : cases)
        EXPECT_EQ(Ids(BankHelper::GenerateShortProductsListNonSolvent(bank, 2, c.best)), c.shown) << c.best;
}

TEST(BankLists, ASpecialPackAndThePaidSpinComeFirstAndAHiddenPackNever) {
    Catalogue bank;
    bank.spin = *Product("wheeloffortune0", EType::WheelOfFortune, 1.99f);
    bank.promo = *Product("Diamond Pack", EType::PromoPack, 39.99f);
    // The promo pack takes the place of the bundles: without it, bundle0 and bundle1 would stand
    // here, as in the first case of the test above.
    EXPECT_THAT(Ids(BankHelper::GenerateShortProductsListNonSolvent(bank, 2, 0)),
                ElementsAre("wheeloffortune0", "Diamond Pack", "pack0", "pack1"));

    bank.promo = *Product("Hidden pack", EType::HiddenPack, 0);
    // A hidden pack is left out and does not push the bundles out either. The limit is now 3, but
    // just two bundles cost more than 5, and bundle0 is not used to fill the gap.
    EXPECT_THAT(Ids(BankHelper::GenerateShortProductsListNonSolvent(bank, 3, 5)),
                ElementsAre("wheeloffortune0", "bundle1", "bundle2", "pack0", "pack1", "pack2"));
}

TEST(BankLists, TheFullListRunsFromTheCheapestForNewPlayersAndFromTheDearestForPayers) {
    Catalogue bank;
    bank.spin = *Product("wheeloffortune0", EType::WheelOfFortune, 1.99f);
    bank.promo = *Product("starterpack_1", EType::StarterPack, 4.99f);
    // The starter pack is sorted in among the bundles by price: 4.99 falls between 2.99 and 6.99.
    EXPECT_THAT(
        Ids(BankHelper::GenerateFullProductsListNonSolvent(bank)),
        ElementsAre("wheeloffortune0", "bundle0", "starterpack_1", "bundle1", "bundle2", "pack0", "pack1", "pack2"));
    // For payers the bundles and the starter pack turn round, while the coin packs stay cheapest
    // first and the spin keeps its place at the head despite its price of 1.99.
    EXPECT_THAT(
        Ids(BankHelper::GenerateFullProductsListSolvent(bank)),
        ElementsAre("wheeloffortune0", "bundle2", "bundle1", "starterpack_1", "bundle0", "pack0", "pack1", "pack2"));
}

}  // namespace
}  // namespace hv::economy
