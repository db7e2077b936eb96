#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contracts/economy/BankProductItemDTO.hpp"
#include "contracts/economy/Decimal.hpp"
#include "platform/core/DateTime.hpp"
#include "platform/core/Math.hpp"

namespace hv::economy {

/// A product of the bank as the game sells it. The bank owns one of each; `GetProduct` hands out copies.
struct BankProductItem {
    BankProductItem() = default;
    explicit BankProductItem(const BankProductItemDTO& entry);

    /// What the bank hands out of its catalogue: the same product without the expiry of a running offer.
    BankProductItem CatalogueCopy() const {
        BankProductItem copy = *this;
        copy.ExpireTimeStamp = 0;
        return copy;
    }

    bool IsSimplePack() const { return Type == EType::SimplePack; }
    bool IsBundlePack() const { return Type == EType::Bundle; }
    bool IsStarterPack() const { return Type == EType::StarterPack; }
    bool IsHiddenPack() const { return Type == EType::HiddenPack; }
    bool IsWheelOfFortunePack() const { return Type == EType::WheelOfFortune; }
    bool HasDiscount() const { return Discount > 0; }
    TimeSpan WorkTimeSpan() const { return std::chrono::hours(WorkTimeHour); }

    /// "-30%" for a discount of 0.3, else empty.
    std::string DiscountToString() const;
    /// The catalogue's dollar price, "$4.99".
    std::string PriceToString() const;
    std::optional<BankProductStuff> GetStuff(EStuffType type) const;
    /// Empty when the product holds nothing of the type.
    std::string QuantityToString(EStuffType type) const;
    /// Products are the same pack when their pack identifiers are; bundles have none.
    bool Equals(const BankProductItem& other) const { return GuidId == other.GuidId; }
    std::string ToString() const;

    /// -1 when left is cheaper; otherwise 0 when the prices lie within 0.00001 of each other, else 1. It is no strict
    /// ordering, so sort with it through a stable sort of `a < b` = `SortByPrice(a, b) < 0`.
    static int SortByPrice(const BankProductItem& left, const BankProductItem& right);
    /// Opaque black when the text is no colour.
    static Color ParseHtmlColor(const std::string& text);
    static Color GetNormalizeColor(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f, 1}; }

    bool IsVisible = false;
    std::string LocalizePrice;
    /// ISO code of the currency of LocalizePrice.
    std::string Currency;
    Decimal LocalizePriceValue;
    /// In US dollars, for ordering, thresholds and analytics.
    float Price = 0;
    float Discount = 0;
    /// A text key of the Bank category.
    std::string Title;
    EType Type = EType::SimplePack;
    std::string Id;
    std::string AppStoreId;
    std::string GPlayId;
    int WorkTimeHour = 0;
    int ShowCircles = 0;
    std::string GuidId;
    Color MainColor = Color::Clear();
    Color ColorBank = Color::Clear();
    /// The end of a timed offer in Unix seconds, else 0.
    int64_t ExpireTimeStamp = 0;
    /// Copies of the contents: changing them changes no product.
    std::vector<BankProductStuff> StuffList;
};

/// The two prices of an offer: what it costs now, and what it would cost without the offer.
struct DataPrice {
    std::string SpecialPrice;
    std::string Price;
};

/// A product's ids in the catalogue and in the two stores.
struct BankProduct {
    BankProduct(std::string id, std::string appStoreId, std::string goolgPlayId)
        : Id(std::move(id)), AppStoreId(std::move(appStoreId)), GoolgPlayId(std::move(goolgPlayId)) {}
    std::string Id;
    std::string AppStoreId;
    std::string GoolgPlayId;
};

}  // namespace hv::economy
