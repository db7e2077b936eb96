#include "standins/device/DesktopStore.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "contracts/economy/ShopConfigs.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/core/Settings.hpp"
#include "platform/core/Strings.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/DeviceServices.hpp"
#include "platform/input/Input.hpp"
#include "platform/net/CallLog.hpp"
#include "platform/net/Http.hpp"
#include "platform/records/Codecs.hpp"
#include "platform/records/Value.hpp"
#include "platform/scene/Template.hpp"
#include "platform/storage/Resources.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::standins {

/// The sheet on which the stand-in store shows a purchase: product, price, that no money is taken, buy and cancel.
class StoreSheetView final : public Component {
public:
    void Show(const StoreProduct& product, const std::string& title, Delegate<void(bool)> answered) {
        _answered = std::move(answered);
        _product->SetText(title);
        _price->SetText(product.localizedPriceText);
        _buy->onClick.Add(this, [this] { Close(true); });
        _cancel->onClick.Add(this, [this] { Close(false); });
    }

    /// The back key cancels the purchase as the Cancel button does.
    void Update() override {
        if (_backKey.Take()) Close(false);
    }

    void Close(bool buy) {
        // The view goes first, and with it the handlers' owner.
        const Delegate<void(bool)> answered = std::move(_answered);
        Object().DestroyImmediate();
        answered(buy);
    }

    static void Describe(Fields<StoreSheetView>& f) {
        f("product", &StoreSheetView::_product).Required();
        f("price", &StoreSheetView::_price).Required();
        f("buy", &StoreSheetView::_buy).Required();
        f("cancel", &StoreSheetView::_cancel).Required();
    }

private:
    Handle<Text> _product;
    Handle<Text> _price;
    Handle<Button> _buy;
    Handle<Button> _cancel;
    Delegate<void(bool)> _answered;
    CoveringBackKey _backKey;
};
HV_COMPONENT(StoreSheetView);

namespace {

PerRun<DesktopStore*> current;
PerRun<std::optional<std::vector<economy::BankProductItemDTO>>> catalogue;

/// The store's own price list is the built-in catalogue.
const std::vector<economy::BankProductItemDTO>& Catalogue() {
    std::optional<std::vector<economy::BankProductItemDTO>>& read = *catalogue;
    if (!read) {
        const auto json = Resources::ReadJson(ResourceKind::Config, "BankProductConfig");
        read = json ? FromValue<persistence::BankProductConfig>(*json).BankProductList
                    : std::vector<economy::BankProductItemDTO>();
    }
    return *read;
}

std::optional<economy::BankProductItemDTO> Entry(const std::string& id) {
    const auto& entries = Catalogue();
    const auto found = std::ranges::find(entries, id, &economy::BankProductItemDTO::id);
    return found == entries.end() ? std::nullopt : std::optional(*found);
}

/// The entry's title, readable as a store would show it: "TITLE_DIAMOND_PACK" becomes "Diamond Pack", "Starter
/// Pack#1" "Starter Pack", "OneTimeOffer" "One Time Offer", and a pack of 100 coins "100 Coins".
std::string Readable(const economy::BankProductItemDTO& entry) {
    std::string title = entry.title.starts_with("TITLE_") ? entry.title.substr(6) : entry.title;
    title = std::string(Trim(title.substr(0, title.find('#'))));
    // A pack of coins alone has no title: its coins name it.
    const auto& stuff = entry.bankProductStuff;
    if (title.empty() && stuff.size() == 1 && stuff[0].Type == economy::EStuffType::Coins)
        return fmt::format("{} Coins", stuff[0].Quantity);
    if (title.empty()) title = entry.id;
    std::string text;
    bool wordStart = true;
    for (size_t i = 0; i < title.size(); ++i) {
        const auto c = static_cast<unsigned char>(title[i]);
        const bool isCapitalAfterSmall =
            i > 0 && std::isupper(c) && std::islower(static_cast<unsigned char>(title[i - 1]));
        if (c == '_' || c == ' ' || isCapitalAfterSmall) {
            if (!wordStart) text += ' ';
            wordStart = true;
            if (!isCapitalAfterSmall) continue;
        }
        text += static_cast<char>(wordStart ? std::toupper(c) : std::tolower(c));
        wordStart = false;
    }
    return text;
}

std::optional<StoreAnswer> AnswerOf(std::string_view setting) {
    if (setting == "buy") return StoreAnswer::Buy;
    if (setting == "cancel") return StoreAnswer::Cancel;
    if (setting == "fail") return StoreAnswer::Fail;
    if (setting == "sheet") return StoreAnswer::Sheet;
    return std::nullopt;
}

}  // namespace

DesktopStore::DesktopStore() {
    *current = this;
    const std::string setting = Settings::Get("store");
    _down = setting == "down";
    _answer = AnswerOf(setting).value_or(StoreAnswer::Sheet);
}

DesktopStore::~DesktopStore() {
    if (*current == this) *current = nullptr;
}

DesktopStore* DesktopStore::Current() { return *current; }

StoreProduct DesktopStore::PriceOf(const std::string& productId) {
    const auto entry = Entry(productId);
    // Store price tiers keep the dollar figures in euros.
    const double price = entry && entry->price > 0 ? std::round(entry->price * 100.0) / 100.0 : 0.99;
    return {.id = productId,
            .localizedPriceText =
                PriceText(price, Device::AppLanguage().empty() ? Device::Locale() : Device::AppLanguage()),
            .localizedPrice = price,
            .isoCurrencyCode = "EUR"};
}

std::string DesktopStore::PriceText(double price, std::string_view language) {
    // English and the East Asian languages put the sign first with a point ("€2.99"); the others of the game write
    // a comma and the sign after, apart ("2,99 €").
    const std::string_view code = language.substr(0, language.find_first_of("-_"));
    if (code == "en" || code == "ja" || code == "ko" || code == "zh") return fmt::format("€{:.2f}", price);
    std::string text = fmt::format("{:.2f}\u00a0€", price);
    std::ranges::replace(text, '.', ',');
    return text;
}

void DesktopStore::Initialize(const std::vector<ProductDefinition>& products, StoreListener listener) {
    CallLog::Record(CallKind::Device, "Store.Initialize", {static_cast<int64_t>(products.size())});
    _listener = std::move(listener);
    if (_down) {
        DeviceServices::Post({this, [this] { _listener.initializeFailed("PurchasingUnavailable"); }});
        return;
    }
    _products.clear();
    for (const ProductDefinition& definition : products) _products.push_back(PriceOf(definition.id));
    DeviceServices::Post({this, [this] { _listener.initialized(_products); }});
}

void DesktopStore::Purchase(const std::string& productId, const std::string& requestId) {
    CallLog::Record(CallKind::Device, "Store.Purchase", {productId});
    if (std::ranges::find(_products, productId, &StoreProduct::id) == _products.end()) {
        DeviceServices::Post({this, [this, productId] { _listener.purchaseFailed(productId, "ProductUnavailable"); }});
        return;
    }
    if (_answer != StoreAnswer::Sheet) {
        DeviceServices::Post(
            {this, [this, productId, requestId, answer = _answer] { Answer(productId, requestId, answer); }});
        return;
    }
    if (_sheet) _sheet->Close(false);
    const auto entry = Entry(productId);
    _sheet = Template::Load("device/StoreSheet").Instantiate<StoreSheetView>();
    _sheet->Show(PriceOf(productId), entry ? Readable(*entry) : productId,
                 {this, [this, productId, requestId](bool buy) {
                      // Outside the click, so that the game hears of it as it would of a real store.
                      DeviceServices::Post({this, [this, productId, requestId, buy] {
                                                Answer(productId, requestId,
                                                       buy ? StoreAnswer::Buy : StoreAnswer::Cancel);
                                            }});
                  }});
}

void DesktopStore::Recall(const std::string& productId, const std::string& requestId) {
    CallLog::Record(CallKind::Device, "Store.Recall", {productId});
    Charge(productId, requestId, true);
}

std::string DesktopStore::ReceiptOf(const std::string& productId, const std::string& transactionId) {
    // Laid out as a phone's store lays out its receipts: the purchase data and its signature, as one JSON text in the
    // payload. The signature says what the stand-in is; nothing checks it, as no money is taken.
    const Value purchase(Value::Object{{"orderId", Value(transactionId)}, {"productId", Value(productId)}});
    const Value payload(
        Value::Object{{"json", Value(purchase.ToJson())}, {"signature", Value("stand-in store, no money taken")}});
    return Value(Value::Object{{"Store", Value("StandIn")},
                               {"TransactionID", Value(transactionId)},
                               {"Payload", Value(payload.ToJson())}})
        .ToJson();
}

void DesktopStore::Answer(const std::string& productId, const std::string& requestId, StoreAnswer answer) {
    CallLog::Record(CallKind::Device, "Store.Answer", {productId, std::string(EnumName(answer))});
    switch (answer) {
        case StoreAnswer::Buy:
        case StoreAnswer::Sheet: Charge(productId, requestId, false); break;
        case StoreAnswer::Cancel: _listener.purchaseFailed(productId, "UserCancelled"); break;
        case StoreAnswer::Fail: _listener.purchaseFailed(productId, "PaymentDeclined"); break;
    }
}

void DesktopStore::Charge(const std::string& productId, const std::string& requestId, bool isRecall) {
    const std::string server = Settings::Get("server");
    if (server.empty()) {
        // Nowhere to keep a purchase, so nothing is charged.
        DeviceServices::Post({this, [this, productId, isRecall] {
                                  _listener.purchaseFailed(productId,
                                                           isRecall ? PurchaseOutcomeUnknown : "PurchasingUnavailable");
                              }});
        return;
    }
    // A purchase under way waits no longer than a player would: an answer that has not come by then is not known.
    Http::Send({.url = server + StorePurchasePath,
                .method = HttpMethod::POST,
                .body = ToJson(StorePurchaseRecord{requestId, productId, isRecall}),
                .connectTimeout = std::chrono::seconds(8),
                .timeout = std::chrono::seconds(8)},
               {this, [this, productId, requestId](const HttpResponse& response) {
                    std::optional<StoreChargeRecord> charge;
                    if (response.status == 200) {
                        try {
                            charge = FromJson<StoreChargeRecord>(response.body);
                        } catch (const std::exception&) {
                            // An answer that does not read as a charge counts as none, below.
                        }
                    }
                    // Without an answer, the servers may have charged it: the game asks again at its next start.
                    if (!charge || (charge->TransactionId.empty() && charge->Refused.empty()))
                        return _listener.purchaseFailed(productId, PurchaseOutcomeUnknown);
                    if (charge->TransactionId.empty()) return _listener.purchaseFailed(productId, charge->Refused);
                    _listener.purchased({.product = PriceOf(productId),
                                         .transactionId = charge->TransactionId,
                                         .receipt = ReceiptOf(productId, charge->TransactionId),
                                         .requestId = requestId});
                }});
}

}  // namespace hv::standins
