/*
 * Declares the bank window as a view that exposes widgets and card storage, and a mediator that
 * decides what goes into them. The view reports one click through MoreOffersClickedSignal; the
 * mediator builds the cards, puts them under Content and records product cards in ProductList.
 * Templates, card mediators and the placing task belong to the mediator and last from Mediate to
 * UnMediate.
 */
#pragma once

#include <memory>

#include "contracts/economy/Routers.hpp"
#include "framework/tasks/Task.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv {
class IManageableTaskScheduler;
}
namespace hv::level {
class IZirur2Bridge;
}
namespace hv::persistence {
class INetworkManager;
}
namespace hv::services {
class IBankAnalyticsManager;
class IPlayerManager;
}  // namespace hv::services
namespace hv::shell {
class ILoadPrefabHelpManager;
class IMediator;
class PrefabResult;
}  // namespace hv::shell
namespace hv::system {
class IConfirmationWindowService;
}  // namespace hv::system

namespace hv::economy {

class BankAdsView;
class BankProductBundleMediator;
class BankProductView;
class IAdsManager;
class IInventoryManager;

class BankWindowView final : public ui::BaseLevelWindowView {
public:
    // The mediator is the listener: it subscribes in Mediate and lets go in UnMediate.
    OneListener<> MoreOffersClickedSignal;

    void SetCoins(std::string text);
    void SetMoreOffersText(std::string text);
    void SetButtonPanelActive(bool active);
    // Dereferences without a test, which relies on the field being marked Required in Describe.
    SceneObject& Content() const { return *_content; }
    // Handed out for writing: the mediator adds to the list and clears it, and the view only
    // stores it.
    std::vector<Handle<BankProductView>>& ProductList() { return _bankProductList; }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<BankWindowView>& f);

private:
    Handle<Text> _coinsText;
    Handle<Text> _moreOffersText;
    Handle<SceneObject> _buttonPanel;
    Handle<SceneObject> _content;
    Handle<Button> _moreOffersButton;
    // Holds handles, not ownership. A card can be destroyed while its entry remains, so readers
    // test each entry first.
    std::vector<Handle<BankProductView>> _bankProductList;
};

/// The shop of real-money products: a short selection for the player's spending, and the full list on request.
class BankWindowMediator final : public ui::GameWindowMediator<BankWindowView, BankWindowData> {
public:
    static ui::WindowDataPtr SampleData(IInjector&);
    // Passed to the helper that makes the short list, together with the player's highest purchase
    // price.
    static constexpr int ShortListSize = 2;

    void Mediate() override;
    void UnMediate() override;
    void ShowStart() override;
    void CloseByIconClick() override;
    void Back(bool byEscapeClick) override;

private:
    void UpdateLocales() override;
    /// Holds a loaded template in `into`, with a use of it that `UnMediate` gives back.
    void Keep(std::shared_ptr<shell::PrefabResult>& into, shell::PrefabResult& prefab);
    void OnTemplateLoaded();
    std::vector<BankProductPtr> ShortList() const;
    std::vector<BankProductPtr> FullList() const;
    // Replaces all cards at once; there is no partial update. The flag shows or hides the panel
    // with the button for more offers.
    void UpdateView(const std::vector<BankProductPtr>& products, bool isMoreButtonActive);
    void ClearCards();
    void AddToContent(BankProductView& card, const BankProductItem& product);
    // Must follow UpdateView when both are called, because the rebuild clears this card and the
    // position depends on the product cards.
    void AddRewardVideoItem(bool isShortOffersList);
    void OnClickMoreOffers();
    void OnBuyClick(const BankProductItem& product);
    void AddWheelCard(const BankProductItem& product);
    void OnWheelOpenClicked();
    void OnAdsClickReact();
    void OnBuyDoneCallback(bool success, const std::string& productId, const std::string& description);
    void OnPurchaseComplete(bool result);
    void UpdateCoinPanel();
    IBankRouter* Router() const;

    Inject<shell::ILoadPrefabHelpManager> _loadPrefabHelpManager{this};
    Inject<IKestruneBankManager> _bankManager{this};
    Inject<IInventoryManager> _inventoryManager{this};
    Inject<services::IPlayerManager> _playerManager{this};
    Inject<services::IBankAnalyticsManager> _bankAnalyticsManager{this};
    Inject<level::IZirur2Bridge> _zirur2Bridge{this};
    Inject<IAdsManager> _adsManager{this};
    Inject<system::IConfirmationWindowService> _confirmationWindowService{this};
    Inject<IAdsOfferCommonRouter> _adsOfferCommonRouter{this};
    // Only asked whether a purchase is running, which blocks both the close icon and the back key.
    Inject<IBankCommonBuyRouter> _commonBuyRouter{this};
    Inject<persistence::INetworkManager> _networkManager{this};
    Inject<IManageableTaskScheduler> _managedTaskScheduler{this};

    // This field and the three after it stay null until Keep stores a result, which may be a
    // failed one; users check for null, loading and error.
    std::shared_ptr<shell::PrefabResult> _bundle;
    std::shared_ptr<shell::PrefabResult> _pack;
    std::shared_ptr<shell::PrefabResult> _wheelOfFortune;
    std::shared_ptr<shell::PrefabResult> _packAds;
    /// The four requests, whose callbacks `UnMediate` takes back.
    std::vector<std::shared_ptr<shell::PrefabResult>> _loads;
    // Only bundle cards have a mediator here; it covers Bundle, StarterPack, PromoPack and
    // HiddenPack products.
    std::vector<std::shared_ptr<BankProductBundleMediator>> _bankProductMediators;
    /// The wheel's card, whose mediator belongs to the wheel and is found by name.
    std::shared_ptr<shell::IMediator> _wheelOfFortuneProductMediator;
    Handle<Component> _wheelCard;
    Handle<BankAdsView> _adsCard;
    // Kept so that UnMediate can abort the delayed placing of the ad card.
    TaskPtr _placeAdsCard;
};

}  // namespace hv::economy
