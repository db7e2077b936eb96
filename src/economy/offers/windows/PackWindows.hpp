/*
 * Declares the views and mediators of two windows that each sell one pack. A shared view holds the
 * common labels and the buy button, and leaves the booster labels to its two final classes. A
 * shared mediator template does the same for behaviour: it keeps the pack, wires clicks and ticks
 * and runs the purchase, while the final mediators supply the filling, the tick and the
 * transaction location. A tap goes from the button through the view's signal to the mediator, and
 * from there to the purchase router.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "contracts/economy/BankProductItem.hpp"
#include "contracts/economy/OfferWindowData.hpp"
#include "contracts/economy/Routers.hpp"
#include "contracts/shell/AsyncSpritePtr.hpp"
#include "platform/scene/Template.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv {
class Button;
class Image;
class ITimer;
class Text;
}  // namespace hv
namespace hv::level {
class ICharacterManager;
}
namespace hv::game {
class ISpriteDataBaseManager;
}

namespace hv::economy {

class IPromoPackManager;

/// What the starter-pack and the promo-pack windows have in common: the mascot, the contents, the price and a timer.
class PackWindowView : public ui::GameWindowView {
public:
    void SetPrice(const std::string& text);
    void SetDiscount(bool hasDiscount, const std::string& text);
    // Writes coins and endless life itself and hands the rocket quantity to SetBoosters, so it
    // relies on the final view for the rest.
    void SetContents(const BankProductItem& pack);
    void SetTimer(const std::string& text);
    /// Changes the timer only when it differs.
    void SetTimerVisible(bool visible);
    SceneObject* CharacterContainer() const { return _characterContainerTr.Get(); }

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<PackWindowView>& f);

    // Raised by OnBuy while the view is enabled. The mediator listens from ShowStart to HideEnd,
    // so taps outside that span start no purchase.
    OneListener<> _buyButtonClickSignal;

protected:
    // Gets one string meant for all the booster labels of the final view.
    virtual void SetBoosters(const std::string& count) = 0;

    Handle<Button> _buttonBuy;
    Handle<SceneObject> _characterContainerTr;
    Handle<Text> _buttonPrice;
    Handle<Text> _textDiscount;
    Handle<Text> _textLifeTime;
    Handle<Text> _textCoins;
    Handle<Text> _textTimer;
    Handle<SceneObject> _saleTagGO;
    Handle<SceneObject> _timerGO;

private:
    void OnBuy() { _buyButtonClickSignal.Invoke(); }
};

class StarterPackWindowView final : public PackWindowView {
public:
    static void Describe(Fields<StarterPackWindowView>& f);

protected:
    void SetBoosters(const std::string& count) override;

private:
    Handle<Text> _textRocket;
    Handle<Text> _textCompass;
    Handle<Text> _textHammer;
};

class PromoPackWindowView final : public PackWindowView {
public:
    static constexpr const char* SORTING_LAYER_NAME = "UI_POPUP";

    /// The roof and the ribbons take the pack's colour.
    void SetColor(Color color);
    /// A tile for each of these, an icon with its amount, in place of those of the pack shown before.
    void SetStuff(const std::vector<std::pair<shell::AsyncSpritePtr, std::string>>& stuff);
    static void Describe(Fields<PromoPackWindowView>& f);

protected:
    void SetBoosters(const std::string& count) override;

private:
    Handle<Text> _textBoosters;
    Handle<Text> _textAbilities;
    Handle<Text> _textCompass;
    Handle<Image> _imgRoof;
    Handle<Image> _imgTape1;
    Handle<Image> _imgTape2;
    Handle<SceneObject> _stuffRoot;
    Template _stuffItem;
    // The tiles made by the last SetStuff, kept so that the next call can destroy them.
    std::vector<Handle<SceneObject>> _stuff;
};

/// Sells the current pack of its chain through the common purchase flow.
template <class TView, class TData>
class PackWindowMediator : public ui::GameWindowMediator<TView, TData> {
public:
    void Mediate() override;
    // An override has to call this one, since it connects the buy signal and the one-second tick.
    void ShowStart() override;
    void HideEnd() override;

protected:
    using Base = ui::GameWindowMediator<TView, TData>;

    // Fills the whole view again from the stored pack, prices and contents included, not just the
    // translated texts.
    void UpdateLocales() override;
    /// Writes the pack into the view, its texts in the current language.
    virtual void Fill(TView& view, const BankProductItem& pack) = 0;
    virtual BankTransactionLocations Location() const = 0;
    // Called at each second from ShowStart to HideEnd, and once by hand earlier: from the
    // starter's ShowStart and from the promo's Fill. It must therefore work before the first real
    // tick.
    virtual void OnSecondTick() = 0;
    void AbortSequence();
    void OnBuyClick();
    // Gets the router's result once for each purchase started here, as it removes itself on entry.
    void OnBought(bool success);

    Inject<IPromoPackManager> _promoPacks{this};
    Inject<ITimer> _timer{this};
    Inject<IBankCommonBuyRouter> _buyRouter{this};
    // A copy taken in Mediate and empty before it. The window goes on showing and selling this
    // pack even if the manager moves to another.
    std::optional<BankProductItem> _pack;
};

class StarterPackWindowMediator final : public PackWindowMediator<StarterPackWindowView, StarterPackWindowData> {
public:
    static ui::WindowDataPtr SampleData(IInjector& injector);
    void ShowStart() override;
    void Close(bool byIconClick = false) override;

protected:
    void Fill(StarterPackWindowView& view, const BankProductItem& pack) override;
    // Goes to the purchase router as the place of the transaction, so it differs between the two
    // windows.
    BankTransactionLocations Location() const override { return BankTransactionLocations::Map; }
    void OnSecondTick() override;
};

class PromoPackWindowMediator final : public PackWindowMediator<PromoPackWindowView, PromoPackWindowData> {
public:
    static ui::WindowDataPtr SampleData(IInjector& injector);
    void Close(bool byIconClick = false) override;

protected:
    void Fill(PromoPackWindowView& view, const BankProductItem& pack) override;
    BankTransactionLocations Location() const override { return BankTransactionLocations::PromoOfferWindow; }
    void OnSecondTick() override;

private:
    Inject<game::ISpriteDataBaseManager> _sprites{this};
};

}  // namespace hv::economy
