/*
 * Builds catalogue entries for the kinds of product and turns an entry into the product that the
 * game shows. Apart from the hidden pack's, the builders start from Entry, which sets the ids, and
 * fill the contents through AddStuff, which keeps them sorted by type. The BankProductItem
 * constructor then copies an entry, derives the price text and picks the colours. The remaining
 * methods format or look up what the product already holds.
 */
#include "contracts/economy/BankProductItem.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "framework/util/Helper.hpp"

namespace hv::economy {
namespace {

/// Floats such as 0.3 × 100 land beside the number meant; two decimals are all that prices and discounts have.
double Tidy(double value) { return std::round(value * 100.0) / 100.0; }

// Six digits with leading zeros, so 0xFF gives "#0000FF"; bits above the lower 24 are dropped. The
// result is stored as text and read back by ParseHtmlColor.
std::string HtmlColor(unsigned rgb) { return fmt::format("#{:06X}", rgb & 0xFFFFFFu); }

}  // namespace

std::string BankProductStuff::QuantityToString() const {
    switch (Type) {
        // The quantity of lives is a duration in seconds, so it goes through the time formatter
        // instead of being shown as a count.
        case EStuffType::EndlessLife: return Helper::SecondToHours(Quantity);
        case EStuffType::Coins: return std::to_string(Quantity);
        default: return "x" + std::to_string(Quantity);
    }
}

std::string BankProductStuff::ToString() const { return EnumName(Type) + " " + std::to_string(Quantity); }

void BankProductItemDTO::AddStuff(EStuffType stuffType, int quantity) {
    // Lets the builders pass their counts on unchecked: a bundle built with 0 hours simply gets no
    // line for lives.
    if (quantity == 0) return;
    // After the last line of the same type or below, so that the list stays sorted and stable.
    const auto place = std::ranges::upper_bound(bankProductStuff, stuffType, {}, &BankProductStuff::Type);
    // A type added twice gets two lines, which are not summed, and GetStuff finds only the earlier
    // one.
    bankProductStuff.insert(place, {stuffType, quantity});
}

namespace {

BankProductItemDTO Entry(EType type, std::string id, std::string title, float price) {
    BankProductItemDTO entry{.price = price, .title = std::move(title), .id = std::move(id), .type = type};
    // Both stores get the same id, the prefix followed by the catalogue id: "pack1" becomes
    // "com.corvella.halvane.pack1". It reads entry.id because the parameter has been moved from by
    // now.
    entry.AppStoreId = entry.GPlayId = BankProductItemDTO::IAP_CORVELLA_PATH + entry.id;
    return entry;
}

// Gives the same count of each booster. Lives come in hours and are stored in seconds, so 24 hours
// become 86400.
void AddEverything(BankProductItemDTO& entry, int coins, int stuffCount, int endlessLifeHours) {
    entry.AddStuff(EStuffType::Coins, coins);
    for (EStuffType type : {EStuffType::Rocket, EStuffType::Bomb, EStuffType::Compass, EStuffType::Hammer,
                            EStuffType::ColorMagnet, EStuffType::CrossFireworks, EStuffType::RocketMaker})
        entry.AddStuff(type, stuffCount);
    entry.AddStuff(EStuffType::EndlessLife, endlessLifeHours * 3600);
}

}  // namespace

BankProductItemDTO BankProductItemDTO::GetSimplePack(int index, int count, float price) {
    BankProductItemDTO entry = Entry(EType::SimplePack, "pack" + std::to_string(index), "", price);
    entry.AddStuff(EStuffType::Coins, count);
    return entry;
}

BankProductItemDTO BankProductItemDTO::GetWheelOfFortune(int index, float price, std::string title) {
    BankProductItemDTO entry =
        Entry(EType::WheelOfFortune, "wheeloffortune" + std::to_string(index), std::move(title), price);
    entry.AddStuff(EStuffType::PaidSpin, 1);
    return entry;
}

BankProductItemDTO BankProductItemDTO::GetBundle(int index, float price, int coins, int stuffCount,
                                                 int endlessLifeHours, std::string title) {
    BankProductItemDTO entry = Entry(EType::Bundle, "bundle" + std::to_string(index), std::move(title), price);
    AddEverything(entry, coins, stuffCount, endlessLifeHours);
    return entry;
}

BankProductItemDTO BankProductItemDTO::GetStarterPack(int index, float price, int coins, int stuffCount,
                                                      int endlessLifeHours, float discount, int workTimeHour,
                                                      std::string guidId, int showCircles) {
    // The number goes into both the id and the title: index 2 gives "starterpack_2" and "Starter
    // Pack#2".
    const std::string number = std::to_string(index);
    BankProductItemDTO entry = Entry(EType::StarterPack, "starterpack_" + number, "Starter Pack#" + number, price);
    entry.AddStuff(EStuffType::Coins, coins);
    // A starter pack holds just these three boosters, unlike bundles and promo packs, which take
    // the full set from AddEverything.
    for (EStuffType type : {EStuffType::Rocket, EStuffType::Compass, EStuffType::Hammer})
        entry.AddStuff(type, stuffCount);
    entry.AddStuff(EStuffType::EndlessLife, endlessLifeHours * 3600);
    entry.discount = discount;
    entry.WorkTimeHour = workTimeHour;
    entry.guidId = std::move(guidId);
    entry.showCircles = showCircles;
    return entry;
}

BankProductItemDTO BankProductItemDTO::GetPromoPack(float price, int coins, int stuffCount, int endlessLifeHours,
                                                    float discount, int workTimeHour, std::string title,
                                                    std::string idPrefix, std::string guidId, unsigned backColor,
                                                    unsigned bankColor) {
    // The prefix is used as the whole id with no index added, so it must already tell this pack
    // from others.
    BankProductItemDTO entry = Entry(EType::PromoPack, std::move(idPrefix), std::move(title), price);
    AddEverything(entry, coins, stuffCount, endlessLifeHours);
    entry.discount = discount;
    entry.WorkTimeHour = workTimeHour;
    entry.guidId = std::move(guidId);
    entry.colorBackHtml = HtmlColor(backColor);
    entry.colorBankBackHtml = HtmlColor(bankColor);
    return entry;
}

BankProductItemDTO BankProductItemDTO::GetHiddenPack(int workTimeHour, std::string guidId) {
    // Does without Entry, so the store ids stay empty, the price 0 and the contents bare. What it
    // carries is its working time and its pack identifier.
    return {.WorkTimeHour = workTimeHour,
            .title = "Hidden pack",
            .id = "Hidden pack",
            .guidId = std::move(guidId),
            .type = EType::HiddenPack};
}

BankProductItemDTO BankProductItemDTO::GetMultiOffer(int id, float price, int coins, int type, int rewardCount) {
    BankProductItemDTO entry = Entry(EType::MultiOffer, "multioffer" + std::to_string(id), "MultiOffers", price);
    entry.AddStuff(EStuffType::Coins, coins);
    // Any type other than 0 and 1 leaves the offer with its coins alone.
    if (type == 1) {
        entry.AddStuff(EStuffType::CrossFireworks, rewardCount);
        entry.AddStuff(EStuffType::ColorMagnet, rewardCount);
    } else if (type == 0) {
        entry.AddStuff(EStuffType::Hammer, rewardCount);
        entry.AddStuff(EStuffType::RocketMaker, rewardCount);
    }
    return entry;
}

BankProductItemDTO BankProductItemDTO::GetOneTimeOffer(int id, float price, int coins) {
    BankProductItemDTO entry = Entry(EType::OneTimeOffer, "onetimeoffer_" + std::to_string(id), "OneTimeOffer", price);
    entry.AddStuff(EStuffType::Coins, coins);
    return entry;
}

BankProductItemDTO BankProductItemDTO::GetAdsFreeOffer(float price) {
    // Shares its type with the one-time offers, so the id "adsfree1" is what tells it apart from
    // them.
    BankProductItemDTO entry = Entry(EType::OneTimeOffer, "adsfree1", "ADS FREE", price);
    entry.AddStuff(EStuffType::Coins, 1);
    return entry;
}

// The price text and the decimal value are rounded to cents, because a float 4.99 widened to
// double is about 4.98999977. Price keeps the raw float. Visibility and expiry are not part of an
// entry and stay at false and 0.
BankProductItem::BankProductItem(const BankProductItemDTO& entry)
    : LocalizePrice(fmt::format("${}", Tidy(entry.price))),
      Currency("USD"),
      LocalizePriceValue(Decimal::FromDouble(Tidy(entry.price))),
      Price(entry.price),
      Discount(entry.discount),
      Title(entry.title),
      Type(entry.type),
      Id(entry.id),
      AppStoreId(entry.AppStoreId),
      GPlayId(entry.GPlayId),
      WorkTimeHour(entry.WorkTimeHour),
      ShowCircles(entry.showCircles),
      GuidId(entry.guidId),
      StuffList(entry.bankProductStuff) {
    // Colour components run from 0 to 1. Only promo packs bring colours of their own; the other
    // kinds have fixed ones, and kinds without a case are fully clear.
    switch (Type) {
        case EType::SimplePack:
            MainColor = {0, 0, 128 / 255.f, 1};
            ColorBank = GetNormalizeColor(50, 50, 50);
            break;
        case EType::Bundle:
            MainColor = GetNormalizeColor(58, 150, 180);
            ColorBank = GetNormalizeColor(0, 171, 255);
            break;
        case EType::StarterPack: MainColor = ColorBank = {1, 0, 0, 1}; break;
        case EType::PromoPack:
            MainColor = ParseHtmlColor(entry.colorBackHtml);
            ColorBank = ParseHtmlColor(entry.colorBankBackHtml);
            break;
        default: MainColor = ColorBank = Color::Clear(); break;
    }
}

std::string BankProductItem::DiscountToString() const {
    // The fraction is widened before it is multiplied, and the rounding removes the float's error:
    // 0.3 gives about 30.000001, shown as "-30%".
    return HasDiscount() ? fmt::format("-{}%", Tidy(double{Discount} * 100.0)) : std::string();
}

std::string BankProductItem::PriceToString() const { return fmt::format("${}", Tidy(Price)); }

// Returns a copy of the first line of that type, so changing the result leaves the product as it
// was.
std::optional<BankProductStuff> BankProductItem::GetStuff(EStuffType type) const {
    const auto found = std::ranges::find(StuffList, type, &BankProductStuff::Type);
    return found == StuffList.end() ? std::nullopt : std::optional(*found);
}

std::string BankProductItem::QuantityToString(EStuffType type) const {
    const auto stuff = GetStuff(type);
    return stuff ? stuff->QuantityToString() : std::string();
}

std::string BankProductItem::ToString() const {
    return fmt::format("Title: {}, ColorBack {}", Title, MainColor.ToHex());
}

int BankProductItem::SortByPrice(const BankProductItem& left, const BankProductItem& right) {
    // This test comes first, so the tolerance applies only when left is not cheaper: 4.99 against
    // 5.99 gives -1, the reverse gives 1, and equal prices give 0.
    if (left.Price < right.Price) return -1;
    return std::abs(left.Price - right.Price) < 0.00001f ? 0 : 1;
}

// An entry with an empty or malformed colour therefore still yields a product that can be drawn.
Color BankProductItem::ParseHtmlColor(const std::string& text) { return Color::Parse(text).value_or(Color::Black()); }

}  // namespace hv::economy
