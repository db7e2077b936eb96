/*
 * Fills the bank window with product cards and passes the player's clicks on to the router of the
 * flow that opened it. Mediate subscribes to the managers and requests four card templates; once
 * the three product templates have settled, UpdateView clears the content and builds one card per
 * product it has a template for. The reward video card comes from the fourth template and is
 * placed among the others afterwards. Purchases leave through the router and come back as its
 * DoneEvent, which rebuilds the short list. UnMediate undoes the subscriptions, the template uses
 * and the cards.
 */
#include "economy/bank/BankWindow.hpp"

#include <initializer_list>
#include <utility>

#include "contracts/economy/IAdsManager.hpp"
#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/game/IGameManager.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/rewards/WheelOfFortuneCard.hpp"
#include "contracts/services/IBankAnalyticsManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/system/IConfirmationWindowService.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "economy/bank/BankProductViews.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/util/Helper.hpp"
#include "platform/core/Console.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/assets/ILoadPrefabHelpManager.hpp"
#include "shell/assets/PrefabResult.hpp"
#include "shell/mediation/MediatorClass.hpp"

namespace hv::economy {

HV_COMPONENT(BankWindowView);
HV_WINDOW(BankWindowMediator);

// The two fields without Required, moreOffersText and list, are the ones whose handles are tested
// before use; the required ones are used directly. The list field is inherited from the base view.
void BankWindowView::Describe(Fields<BankWindowView>& f) {
    f.Base<BaseLevelWindowView>();
    f("coinsText", &BankWindowView::_coinsText).Required();
    f("moreOffersText", &BankWindowView::_moreOffersText);
    f("buttonPanel", &BankWindowView::_buttonPanel).Required();
    f("list", &BankWindowView::_list);
    f("content", &BankWindowView::_content).Required();
    f("moreOffersButton", &BankWindowView::_moreOffersButton).Required();
}

void BankWindowView::OnEnable() {
    BaseLevelWindowView::OnEnable();
    _moreOffersButton->onClick.Add(this, [this] { MoreOffersClickedSignal.Invoke(); });
}

void BankWindowView::OnDisable() {
    // Removes what OnEnable added, so that a view enabled again does not answer one press twice.
    // The handle is tested because the button may be gone by now.
    if (_moreOffersButton) _moreOffersButton->onClick.RemoveAll(this);
    BaseLevelWindowView::OnDisable();
}

void BankWindowView::SetCoins(std::string text) { _coinsText->SetText(std::move(text)); }
void BankWindowView::SetMoreOffersText(std::string text) {
    if (_moreOffersText) _moreOffersText->SetText(std::move(text));
}
// Lets the list take over the panel's height while the panel is hidden. The height is worked out
// from the remembered one, not from the current one, so repeated calls do not add up: with a list
// of 600 and a panel of 120, hiding gives 720 however often it is called, and showing gives 600
// again.
void BankWindowView::SetButtonPanelActive(bool active) {
    if (_buttonPanel->ActiveSelf() != active) _buttonPanel->SetActive(active);
    if (!_list) return;
    // Remembered before the first resize below; read later, it could already include the freed
    // height.
    if (_listHeight <= 0) _listHeight = _list->SizeDelta().y;
    const RectTransform* panel = _buttonPanel->GetComponent<RectTransform>();
    const float freed = active || !panel ? 0 : panel->SizeDelta().y;
    _list->SetSizeDelta({_list->SizeDelta().x, _listHeight + freed});
}

ui::WindowDataPtr BankWindowMediator::SampleData(IInjector&) { return std::make_shared<BankWindowData>(); }

// Gives the flow that should hear the player's clicks, or null when the window has no data, no
// router, or a router whose flow has stopped. A router that is no AbstractRouter has no running
// state to ask for and is returned as it is. Callers take null as leave to act alone: closing
// closes the window directly, and a buy click does nothing.
IBankRouter* BankWindowMediator::Router() const {
    const auto data = Data();
    IBankRouter* router = data ? data->Router : nullptr;
    // A bank that a flow left open after it ended answers for itself, as one opened without a flow does.
    const auto* flow = dynamic_cast<const AbstractRouter*>(router);
    return flow && !flow->IsRunning() ? nullptr : router;
}

void BankWindowMediator::Mediate() {
    ui::GameWindowMediatorBase::Mediate();
    Target()->MoreOffersClickedSignal.Add(this, &BankWindowMediator::OnClickMoreOffers);
    _bankManager->OnBuyEvent.Add(this, &BankWindowMediator::OnBuyDoneCallback);
    _inventoryManager->OnChange.Add(this, &BankWindowMediator::UpdateCoinPanel);
    // OnChange reports later changes only, so the present amount is shown once by hand.
    UpdateCoinPanel();

    // The callback holds a reference to the field it fills. That works because each field passed
    // in is a member of this mediator, and UnMediate takes the callbacks back. The ad template
    // only adds its own card; the others may complete the set that UpdateView waits for.
    const auto load = [this](const char* name, std::shared_ptr<shell::PrefabResult>& into, bool isAds) {
        _loads.push_back(_loadPrefabHelpManager->LoadPrefab(name,
                                                            {this,
                                                             [this, &into, isAds](shell::PrefabResult& prefab) {
                                                                 Keep(into, prefab);
                                                                 if (isAds) return AddRewardVideoItem(true);
                                                                 OnTemplateLoaded();
                                                             }},
                                                            shell::PrefabPriority::Normal));
    };
    load("PLACEHOLDER - BANKBIG", _bundle, false);
    load("PLACEHOLDER - BANKSMALL", _pack, false);
    load("PLACEHOLDER - WHEELOFFORTUNE", _wheelOfFortune, false);
    load("PLACEHOLDER - BANKADS", _packAds, true);
}

void BankWindowMediator::Keep(std::shared_ptr<shell::PrefabResult>& into, shell::PrefabResult& prefab) {
    // The same result delivered twice must not be retained twice, because UnMediate gives back a
    // single use.
    if (into.get() == &prefab) return;
    if (into) into->ReleaseAsset();
    // Shares ownership with the pointers that already exist, which requires the result to be held
    // by a shared_ptr.
    into = prefab.shared_from_this();
    // The cards are taken from it again when the full list is asked for: a use of its own keeps it while the window
    // holds it, through unloading what is unused. A template that failed has nothing to keep.
    if (!into->IsError()) into->RetainAsset();
}

// Runs for each of the three product templates. The earlier calls end at UpdateView's loading
// checks, and the one that finds all three settled builds the cards.
void BankWindowMediator::OnTemplateLoaded() {
    UpdateView(ShortList(), true);
    UpdateLocales();
}

void BankWindowMediator::UpdateLocales() {
    Target()->SetTitleLabel(Localize("TITLE_BANK", game::LocalesCategory::Bank));
    Target()->SetMoreOffersText(Localize("BTN_MORE_OFFERS", game::LocalesCategory::Bank));
}

void BankWindowMediator::ShowStart() {
    ui::GameWindowMediatorBase::ShowStart();
    _zirur2Bridge->SetIsZirur2Block(true);
}

void BankWindowMediator::UnMediate() {
    _bankManager->OnBuyEvent.RemoveAll(this);
    _inventoryManager->OnChange.RemoveAll(this);
    // Looked up before the base class unmediates, because Router reads the window's data.
    if (IBankRouter* router = Router()) router->DoneEvent().RemoveAll(this);
    if (_placeAdsCard) _placeAdsCard->Abort();
    // A template that arrives after the window has gone is no longer the window's to keep.
    for (const std::shared_ptr<shell::PrefabResult>& load : std::exchange(_loads, {})) load->COMPLETE.RemoveAll(this);
    ui::GameWindowMediatorBase::UnMediate();
    for (std::shared_ptr<shell::PrefabResult>* kept : {&_bundle, &_pack, &_wheelOfFortune, &_packAds}) {
        // The field is emptied before the release, so a use cannot be given back a second time.
        if (const std::shared_ptr<shell::PrefabResult> prefab = std::exchange(*kept, nullptr)) prefab->ReleaseAsset();
    }
    ClearCards();
    if (const Handle<BankWindowView> view = Target()) view->MoreOffersClickedSignal.RemoveAll(this);
}

std::vector<BankProductPtr> BankWindowMediator::ShortList() const {
    return BankHelper::GenerateShortProductsListNonSolvent(*_bankManager, ShortListSize,
                                                           _bankAnalyticsManager->MaxPurchasePrice());
}

std::vector<BankProductPtr> BankWindowMediator::FullList() const {
    // Solvency decides only the full list; the short one is always made by the non-solvent helper,
    // from the size limit and the highest purchase price.
    return _playerManager->IsPlayerSolvent() ? BankHelper::GenerateFullProductsListSolvent(*_bankManager)
                                             : BankHelper::GenerateFullProductsListNonSolvent(*_bankManager);
}

// Takes down every card, both before a rebuild and when the window goes. Mediators are unmediated
// first, while the objects they work on still exist; the scene objects follow. UnMediate calls
// this after the base class has finished, so the view may be missing and is tested.
void BankWindowMediator::ClearCards() {
    if (_wheelOfFortuneProductMediator) {
        if (auto* card = dynamic_cast<rewards::IWheelOfFortuneCard*>(_wheelOfFortuneProductMediator.get()))
            card->OpenClicked().RemoveAll(this);
        _wheelOfFortuneProductMediator->UnMediate();
        _wheelOfFortuneProductMediator = nullptr;
    }
    // An empty handle also tells AddRewardVideoItem that there is no wheel card to count.
    _wheelCard = {};
    for (const auto& mediator : _bankProductMediators) mediator->UnMediate();
    _bankProductMediators.clear();
    if (const Handle<BankWindowView> view = Target()) {
        view->ProductList().clear();
        // Walks a copy of the children, since destroying one may change the collection being
        // walked.
        for (SceneObject* child : std::vector<SceneObject*>(view->Content().Children())) child->Destroy();
    }
    _adsCard = {};
}

// Finishes a card whose view is a BankProductView. The wheel card and the ad card have other views
// and are attached by their own methods.
void BankWindowMediator::AddToContent(BankProductView& card, const BankProductItem& product) {
    card.BuyClickedSignal.Add(this, &BankWindowMediator::OnBuyClick);
    card.Init(product);
    SceneObject& object = card.Object();
    object.SetParent(&Target()->Content(), Keep::Local);
    object.SetLocalScale(1.f);
    // Each card goes to the end, so the order on screen follows the order of the product list.
    object.SetAsLastSibling();
    object.SetActive(product.IsVisible);
    // AddRewardVideoItem later reads this list to find where the coin packs begin.
    Target()->ProductList().emplace_back(card);
    card.ShowAnimation();
}

void BankWindowMediator::UpdateView(const std::vector<BankProductPtr>& products, bool isMoreButtonActive) {
    // Done before the loading checks, so the panel is already right while templates are still on
    // their way.
    Target()->SetButtonPanelActive(isMoreButtonActive);
    // A null field means that its template has not been delivered yet. A failed template passes
    // both checks, so it holds up nothing and only its own products are left out below.
    if (!_bundle || !_pack || !_wheelOfFortune) return;
    if (_bundle->IsLoading() || _pack->IsLoading() || _wheelOfFortune->IsLoading()) return;
    ClearCards();
    for (const BankProductPtr& shared : products) {
        // Set through the shared pointer before the card is built: product refers to the same
        // object, and AddToContent activates the card by this flag.
        shared->IsVisible = true;
        const BankProductItem& product = *shared;
        switch (product.Type) {
            case EType::Bundle:
            case EType::StarterPack:
            case EType::PromoPack:
            case EType::HiddenPack: {
                // Leaves the switch only; the loop goes on with the next product.
                if (_bundle->IsError()) break;
                auto& card = _bundle->Instantiate().RequireComponent<BankProductBundleView>();
                auto mediator = _injector->Make<BankProductBundleMediator>();
                mediator->SetProduct(product);
                mediator->SetTarget(Handle<Component>(card));
                mediator->Mediate();
                // Keeps the mediator alive as long as its card, and lets ClearCards unmediate it.
                // Simple packs have no mediator and need only their view.
                _bankProductMediators.push_back(std::move(mediator));
                AddToContent(card, product);
                break;
            }
            case EType::WheelOfFortune:
                if (!_wheelOfFortune->IsError()) AddWheelCard(product);
                break;
            case EType::SimplePack:
                if (!_pack->IsError())
                    AddToContent(_pack->Instantiate().RequireComponent<BankProductPackView>(), product);
                break;
            // MultiOffer and OneTimeOffer products, among others, get no card in this window.
            default: break;
        }
    }
}

// Builds the wheel's card without knowing its classes: the mediator class is found by name, its
// view is searched for on the new object, and IWheelOfFortuneCard is the only link back. Any
// failure is logged and costs this card alone.
void BankWindowMediator::AddWheelCard(const BankProductItem& product) {
    const shell::MediatorClass* type = shell::MediatorClasses::Find(rewards::IWheelOfFortuneCard::MediatorName);
    if (!type || !type->View.FindOn) {
        Console::Error("The bank has no card for the wheel's {}: this program lacks its mediator", product.Id);
        return;
    }
    SceneObject& object = _wheelOfFortune->Instantiate();
    Component* view = type->View.FindOn(object);
    const AnyObject instance = type->Mediator.CreateInstance(*_injector);
    // Injection comes before Mediate, which may already need the injected services.
    _injector->InjectIfInjectable(instance);
    std::shared_ptr<shell::IMediator> mediator = instance.Share<shell::IMediator>();
    auto* card = dynamic_cast<rewards::IWheelOfFortuneCard*>(mediator.get());
    if (!view || !card) {
        Console::Error("The wheel's card {} has no view or cannot open the wheel", product.Id);
        // The object was created before the checks, so it has to be removed here or it would stay
        // behind without an owner.
        object.Destroy();
        return;
    }
    mediator->SetTarget(Handle<Component>(*view));
    mediator->Mediate();
    card->OpenClicked().Add(this, &BankWindowMediator::OnWheelOpenClicked);
    // Moving the pointer leaves the mediator where it is, so the subscription made through card
    // stays valid.
    _wheelOfFortuneProductMediator = std::move(mediator);
    _wheelCard = Handle<Component>(*view);
    object.SetParent(&Target()->Content(), Keep::Local);
    object.SetLocalScale(1.f);
    object.SetAsLastSibling();
    object.SetActive(product.IsVisible);
}

void BankWindowMediator::AddRewardVideoItem(bool isShortOffersList) {
    // Every condition ends quietly, since the ad card is an extra and the window works without it.
    if (!_packAds || _packAds->IsLoading() || _packAds->IsError() || !Target()) return;
    if (!_adsManager->IsPlacementAvailable(AdsPlacementId::OnBank)) return;
    const auto rewards = _adsManager->GetPendingRewards(AdsPlacementId::OnBank);
    // Without a reward to promise, there is nothing to offer.
    if (rewards.empty()) return;

    auto& card = _packAds->Instantiate().RequireComponent<BankAdsView>();
    SceneObject& object = card.Object();
    object.SetParent(&Target()->Content(), Keep::Local);
    object.SetLocalScale(1.f);
    object.SetActive(true);
    // Only the first pending reward is promised on the card, even when there are several.
    card.SetTexts(Localize("BTN_WATCH"), std::to_string(rewards.front().Quantity));
    card.ButtonView()->onClick.RemoveAll();
    card.ButtonView()->onClick.Add(this, &BankWindowMediator::OnAdsClickReact);
    _adsCard = card;

    // After the leading cards that are no coin packs, and before the coin packs.
    int index = _wheelCard ? 1 : 0;
    for (const Handle<BankProductView>& view : Target()->ProductList()) {
        // Counts places from zero. With a wheel card, two bundles and three simple packs the index
        // is 1 + 2 = 3, so the ad card lands fourth, right before the first simple pack.
        if (view && view->GetProductType() != EType::SimplePack) ++index;
    }
    _placeAdsCard = _managedTaskScheduler->Execute({this,
                                                    [this, index] {
                                                        // The cards may have been cleared while the task
                                                        // waited, so the handle is tested again. UnMediate
                                                        // aborts the task if the window goes first.
                                                        if (_adsCard) _adsCard->Object().SetSiblingIndex(index);
                                                    }},
                                                   0.2f);
    _adsManager->SendAvailabilityAnalytics(AdsPlacementId::OnBank);
}

void BankWindowMediator::OnClickMoreOffers() {
    _soundManager->Play(game::AudioNames::TapButtonSound, 1.0f, false);
    UpdateView(FullList(), false);
    // The rebuild destroys the ad card along with the others, so a new one is made here.
    AddRewardVideoItem(false);
}

void BankWindowMediator::OnBuyClick(const BankProductItem& product) {
    IBankRouter* router = Router();
    if (!router) return;
    // Subscribed before the purchase starts, so that an answer given at once is not missed.
    router->DoneEvent().Add(this, &BankWindowMediator::OnPurchaseComplete);
    router->OnBuyClicked(product.Id);
}

void BankWindowMediator::OnWheelOpenClicked() {
    if (IBankRouter* router = Router()) router->OnWheelOfFortuneClicked();
}

void BankWindowMediator::OnAdsClickReact() {
    _soundManager->Play(game::AudioNames::TapButtonSound, 1.0f, false);
    // Fetched before Close, because Router reads the data of the window that is about to go.
    IBankRouter* router = Router();
    _windowsManager->Close(ui::WindowId::BANK);
    // Read before the router is told, so that whatever the router does next cannot change the
    // decision below.
    const bool busy = _gameManager->StateIsBusy();
    // The router always learns that the bank was left, so that its caller is not stalled; it reopens its root.
    if (router) router->OnCloseClicked(false);
    if (busy) return;
    if (!_networkManager->IsInternetAvailable()) return _confirmationWindowService->OpenNoInternetConnectionWindow();
    // An offer already running keeps its settings, which the assignments below would replace.
    if (_adsOfferCommonRouter->IsRunning()) return;
    _adsOfferCommonRouter->Placement = AdsPlacementId::OnBank;
    _adsOfferCommonRouter->IsShowOffer = false;
    _adsOfferCommonRouter->IsHideAnimateRewards = false;
    _adsOfferCommonRouter->Navigate();
}

void BankWindowMediator::OnBuyDoneCallback(bool success, const std::string&, const std::string&) {
    // A success is announced after the contents were granted, so the new coins are already in the
    // inventory.
    if (success) _inventoryManager->ForceSyncCoins();
}

void BankWindowMediator::OnPurchaseComplete(bool result) {
    // A failed purchase leaves the cards as they are. A successful one returns to the short list
    // and brings the panel with the button back, even if the full list was open.
    if (result && Target()) UpdateView(ShortList(), true);
}

void BankWindowMediator::UpdateCoinPanel() {
    if (const Handle<BankWindowView> view = Target())
        view->SetCoins(Helper::GameMoneyToString(_inventoryManager->VisibleCoins()));
}

void BankWindowMediator::CloseByIconClick() {
    // A purchase under way ends in its own window; leaving the bank now would leave that flow behind.
    if (_commonBuyRouter && _commonBuyRouter->IsRunning()) return;
    // With a flow behind the window, closing is the flow's decision; the window closes itself only
    // when there is none.
    if (IBankRouter* router = Router()) return router->OnCloseClicked(true);
    Close(true);
}

void BankWindowMediator::Back(bool byEscapeClick) {
    // Guards the back key like the close icon, so neither way out can interrupt a purchase.
    if (_commonBuyRouter && _commonBuyRouter->IsRunning()) return;
    if (IBankRouter* router = Router()) return router->OnCloseClicked(true);
    ui::GameWindowMediatorBase::Back(byEscapeClick);
}

}  // namespace hv::economy
