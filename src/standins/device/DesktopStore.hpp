#pragma once

#include <optional>
#include <string>

#include "platform/core/Tracked.hpp"
#include "platform/device/Store.hpp"
#include "platform/records/Fields.hpp"
#include "standins/StorePurchases.hpp"

namespace hv::standins {

class StoreSheetView;

/// How the stand-in store answers. The setting `store` gives the first state: "down" refuses to start, and "buy",
/// "cancel" or "fail" answer every purchase at once instead of showing the sheet.
enum class StoreAnswer { Sheet, Buy, Cancel, Fail };
HV_ENUM(StoreAnswer, Sheet, Buy, Cancel, Fail)

/// The in-app store of a desktop: it sells what the catalogue lists at its prices in euros, and shows each purchase
/// on a sheet that says that no money is taken. What it charges, it keeps on the servers of the setting `server`
/// under the game's request id (`StorePurchasePath`), so that the same id is never charged twice and a game that died
/// before the answer learns of it with `Recall`. It answers in the next frame, or once the servers have.
class DesktopStore final : public IStore, public Tracked {
public:
    DesktopStore();
    ~DesktopStore() override;

    void Initialize(const std::vector<ProductDefinition>& products, StoreListener listener) override;
    void Purchase(const std::string& productId, const std::string& requestId) override;
    void Recall(const std::string& productId, const std::string& requestId) override;

    /// The stand-in of this run, if there is one.
    static DesktopStore* Current();

    /// While down, initialisation fails with "PurchasingUnavailable".
    void SetDown(bool down) { _down = down; }
    void SetAnswer(StoreAnswer answer) { _answer = answer; }

    /// What the store asks for a product, such as "4,99 €". Products outside the catalogue cost 0,99 €.
    static StoreProduct PriceOf(const std::string& productId);
    /// A price in euros as a store writes it in that language ("de", "en_US").
    static std::string PriceText(double price, std::string_view language);
    /// The receipt of a purchase: its order id and signature in the payload, where the traffic plug-in reads them.
    static std::string ReceiptOf(const std::string& productId, const std::string& transactionId);

private:
    void Answer(const std::string& productId, const std::string& requestId, StoreAnswer answer);
    /// Has the servers charge the purchase (or, recalled, only tell whether they did) and tells the game.
    void Charge(const std::string& productId, const std::string& requestId, bool isRecall);

    StoreListener _listener;
    std::vector<StoreProduct> _products;
    Handle<StoreSheetView> _sheet;
    bool _down = false;
    StoreAnswer _answer = StoreAnswer::Sheet;
};

}  // namespace hv::standins
