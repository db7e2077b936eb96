/*
 * Fills the icons of offers on the HUD and opens the matching window on a tap. The inner views
 * hold a picture or a text and look for it themselves when the template did not set it; a mediator
 * finds its inner view inside the icon's content. The promo pack mediator keeps no copy of the
 * pack but asks the manager for it again at every step, so colour, countdown and window follow the
 * pack of that moment.
 */
#include "economy/offers/hud/OfferIcons.hpp"

#include "contracts/economy/IPromoPackManager.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/system/IConfirmationWindowService.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "framework/time/TimeHelper.hpp"
#include "shell/mediation/MediatorClass.hpp"

namespace hv::economy {

HV_COMPONENT(PromoPackIconInnerView);
HV_COMPONENT(MultiOfferIconInnerView);
HV_COMPONENT(AdsFreeIconInnerView);
HV_MEDIATOR(PromoPackPanelMediator);
HV_MEDIATOR(AdsFreePanelMediator);

void PromoPackIconInnerView::SetSpriteColor(Color color) {
    if (_image) _image->color = color;
}

// A template may leave the picture out: the view's own one is meant.
void PromoPackIconInnerView::Awake() {
    if (!_image) _image = Object().GetComponent<Image>();
}

void PromoPackIconInnerView::Describe(Fields<PromoPackIconInnerView>& f) {
    f("image", &PromoPackIconInnerView::_image);
}

void MultiOfferIconInnerView::SetText(const std::string& text) {
    if (_text) _text->SetText(text);
}

void MultiOfferIconInnerView::Awake() {
    // The search takes in switched-off children, so the text is found even while its object is
    // hidden.
    if (!_text) _text = Object().GetComponentInChildren<hv::Text>(Inactive::Include);
}

void MultiOfferIconInnerView::Describe(Fields<MultiOfferIconInnerView>& f) {
    f("text", &MultiOfferIconInnerView::_text);
}

void AdsFreeIconInnerView::SetSpriteColor(Color color) {
    if (_image) _image->color = color;
}

void AdsFreeIconInnerView::Awake() {
    if (!_image) _image = Object().GetComponent<Image>();
}

void AdsFreeIconInnerView::Describe(Fields<AdsFreeIconInnerView>& f) { f("image", &AdsFreeIconInnerView::_image); }

Component* PromoPackPanelMediator::InnerViewType(SceneObject& content) const {
    return content.GetComponentInChildren<PromoPackIconInnerView>(Inactive::Include);
}

bool PromoPackPanelMediator::HasTimer() const {
    const std::optional<BankProductItem> pack = _promoPacks->Pack();
    // With the limit at 73, a starter pack of 72 working hours counts down and one of 73 does not;
    // a promo pack gets no countdown at any length.
    return pack && pack->IsStarterPack() && pack->WorkTimeHour < TimerHours;
}

void PromoPackPanelMediator::Show() {
    // Added before the check for a pack, so that the removal in Hide has its match even when Show
    // returns early.
    _promoPacks->OnIconColorChangeEvent.Add(this, &PromoPackPanelMediator::OnIconColorChange);
    const std::optional<BankProductItem> pack = _promoPacks->Pack();
    // Without a pack the icon takes no taps and counts nothing down.
    if (!pack) return;
    IsTimerAvailable = HasTimer();
    OnIconColorChange();
    BaseIconPanelMediator::Show();
}

void PromoPackPanelMediator::Hide() {
    BaseIconPanelMediator::Hide();
    _promoPacks->OnIconColorChangeEvent.Remove(this, &PromoPackPanelMediator::OnIconColorChange);
}

void PromoPackPanelMediator::UpdateTimer() {
    if (IsTimerAvailable) BaseIconPanelMediator::UpdateTimer();
}

// Seconds until the offer ends; below zero once that moment has passed.
int64_t PromoPackPanelMediator::TimeLeft() const { return _promoPacks->ExpireTimeStamp() - TimeHelper::UtcTimestamp(); }

void PromoPackPanelMediator::OnIconColorChange() {
    const Handle<ui::BaseUIIconView> view = Target();
    const std::optional<BankProductItem> pack = _promoPacks->Pack();
    if (!view || !pack) return;
    // Content of another type, or none, skips the colour, while the countdown below is still
    // brought up to date.
    if (auto* inner = dynamic_cast<PromoPackIconInnerView*>(view->ContentView()))
        inner->SetSpriteColor(pack->MainColor);
    // Worked out again here because the new pack may be of the other kind: a change from a short
    // starter pack to a promo pack must take the countdown away.
    IsTimerAvailable = HasTimer();
    view->SetTimerPanelEnabled(IsTimerAvailable);
}

void PromoPackPanelMediator::OnClickReact() {
    if (_network->IsInternetAvailable()) return Open();
    // Open is handed over as the callback and checks the connection once more, so coming back
    // still offline opens nothing.
    _confirmation->OpenNoInternetConnectionWindow({this, &PromoPackPanelMediator::Open});
}

void PromoPackPanelMediator::Open() {
    if (!_network->IsInternetAvailable()) return;
    const std::optional<BankProductItem> pack = _promoPacks->Pack();
    // Without a pack the choice falls to the promo pack window.
    _windowsManager->Open(pack && pack->IsStarterPack() ? ui::WindowId::STARTER_PACK : ui::WindowId::PROMO_PACK);
}

Component* AdsFreePanelMediator::InnerViewType(SceneObject& content) const {
    return content.GetComponentInChildren<AdsFreeIconInnerView>(Inactive::Include);
}

void AdsFreePanelMediator::OnClickReact() { _windowsManager->Open(ui::WindowId::ADS_FREE_POPUP); }

}  // namespace hv::economy
