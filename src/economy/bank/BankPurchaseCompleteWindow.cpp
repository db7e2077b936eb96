/*
 * Tells the player whether a bank purchase went through, with a picture and effect that depend on
 * what was bought. The mediator looks the product up by the id in the window data, picks the coin
 * or booster look, and then lays the error sign over it on a failure. The confirm button travels
 * from the view's event to the mediator, which hands the decision to the router or, without one,
 * closes the window.
 */
#include "economy/bank/BankPurchaseCompleteWindow.hpp"

#include <algorithm>

#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "ui/windows/WindowParts.hpp"

namespace hv::economy {

using ui::SetActive;
using ui::SetText;

HV_COMPONENT(BankPurchaseCompleteWindowView);
HV_WINDOW(BankPurchaseCompleteWindowMediator);

void BankPurchaseCompleteWindowView::Describe(Fields<BankPurchaseCompleteWindowView>& f) {
    f.Base<GameWindowView>();
    f("productIcon", &BankPurchaseCompleteWindowView::_productIcon).Required();
    f("productBackIcon", &BankPurchaseCompleteWindowView::_productBackIcon);
    f("bodyText", &BankPurchaseCompleteWindowView::_bodyText).Required();
    f("errorSign", &BankPurchaseCompleteWindowView::_errorSignObject).Required();
    f("confirmButton", &BankPurchaseCompleteWindowView::_confirmButton).Required();
    f("confirmButtonText", &BankPurchaseCompleteWindowView::_confirmButtonText);
    f("coinsSprite", &BankPurchaseCompleteWindowView::_coinsSprite).Required();
    f("boostersSprite", &BankPurchaseCompleteWindowView::_boostersSprite).Required();
    f("coinsEffect", &BankPurchaseCompleteWindowView::_coinsPS);
    f("boostersEffect", &BankPurchaseCompleteWindowView::_boostersPS);
}

void BankPurchaseCompleteWindowView::OnEnable() {
    GameWindowView::OnEnable();
    _confirmButton->onClick.Add(this, [this] { OnConfirmClickedEvent.Invoke(); });
}

void BankPurchaseCompleteWindowView::OnDisable() {
    if (_confirmButton) _confirmButton->onClick.RemoveAll(this);
    GameWindowView::OnDisable();
}

void BankPurchaseCompleteWindowView::SetBodyText(std::string text) { SetText(_bodyText, std::move(text)); }
void BankPurchaseCompleteWindowView::SetConfirmButtonText(std::string text) {
    SetText(_confirmButtonText, std::move(text));
}

// Sets both effects on every call, so switching the look also turns off the effect of the other
// one.
void BankPurchaseCompleteWindowView::ShowEffects(bool coins, bool boosters) {
    SetActive(_coinsPS, coins);
    SetActive(_boostersPS, boosters);
}

void BankPurchaseCompleteWindowView::SwitchToCoins() {
    _productIcon->SetSprite(_coinsSprite);
    ShowEffects(true, false);
}

void BankPurchaseCompleteWindowView::SwitchToCoinsWithBoosters() {
    _productIcon->SetSprite(_boostersSprite);
    ShowEffects(false, true);
}

void BankPurchaseCompleteWindowView::SetIsErrorSignEnabled(bool enabled) {
    SetActive(_errorSignObject, enabled);
    // An error silences both effects, but clearing the error does not bring them back; the caller
    // chooses the look first.
    if (enabled) ShowEffects(false, false);
}

ui::WindowDataPtr BankPurchaseCompleteWindowMediator::SampleData(IInjector&) {
    auto data = std::make_shared<BankPurchaseCompleteWindowData>();
    data->ProductId = "bundle2";
    data->IsSuccessful = true;
    return data;
}

void BankPurchaseCompleteWindowMediator::Mediate() {
    ui::GameWindowMediatorBase::Mediate();
    UpdateView();
}

bool BankPurchaseCompleteWindowMediator::IsSuccess() const {
    // An unknown product shows as a failure, whatever the flow said.
    const auto data = Data();
    return data && data->IsSuccessful && _bankManager->GetProduct(data->ProductId);
}

void BankPurchaseCompleteWindowMediator::UpdateLocales() {
    const bool success = IsSuccess();
    Target()->SetTitleLabel(Localize(success ? "TITLE_SUCCESS" : "TITLE_FAILED"));
    Target()->SetBodyText(Localize(success ? "TXT_SUCCESS" : "TXT_FAILED"));
    Target()->SetConfirmButtonText(Localize("BTN_CONTINUE"));
}

void BankPurchaseCompleteWindowMediator::UpdateView() {
    const auto data = Data();
    const auto product = data ? _bankManager->GetProduct(data->ProductId) : std::nullopt;
    // An unknown product gives false here and so the booster picture, while a known product with
    // an empty list counts as coins only, since all_of is true for no elements.
    const bool onlyCoins = product && std::ranges::all_of(product->StuffList, [](const BankProductStuff& stuff) {
                               return stuff.Type == EStuffType::Coins;
                           });
    if (onlyCoins) {
        Target()->SwitchToCoins();
    } else {
        Target()->SwitchToCoinsWithBoosters();
    }
    // Has to follow the switch above: each look turns an effect on, and in the reverse order a
    // failed purchase would still play it.
    Target()->SetIsErrorSignEnabled(!IsSuccess());
}

void BankPurchaseCompleteWindowMediator::ShowEnd() {
    ui::GameWindowMediatorBase::ShowEnd();
    // Listening starts only when the opening has ended and stops at HideStart, so clicks during
    // either animation do not confirm.
    Target()->OnConfirmClickedEvent.Add(this, &BankPurchaseCompleteWindowMediator::OnConfirm);
}

void BankPurchaseCompleteWindowMediator::HideStart() {
    ui::GameWindowMediatorBase::HideStart();
    if (Target()) Target()->OnConfirmClickedEvent.RemoveAll(this);
}

// Leaving by back counts as confirming, so a flow that waits on the router gets its answer this
// way too.
void BankPurchaseCompleteWindowMediator::Back(bool) { OnConfirm(); }

void BankPurchaseCompleteWindowMediator::OnConfirm() {
    const auto data = Data();
    if (data && data->Router) {
        // With a router the window does not close itself here; what follows is left to the router.
        data->Router->OnConfirmClicked();
    } else {
        Close(false);
    }
}

}  // namespace hv::economy
