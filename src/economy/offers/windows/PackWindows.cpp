/*
 * Fills the starter-pack and promo-pack windows and carries a tap on their buy button to the
 * purchase router. The mediator copies the manager's current pack in Mediate, and the fill, the
 * hidden-pack check and the product id sent to the router use that copy. Filling runs through
 * UpdateLocales, so it happens again at a change of language and has to replace what it wrote
 * before. Clicks and ticks are wired from ShowStart to HideEnd. A successful purchase, or a tap
 * with nothing to sell, closes the window and raises the abort on the window data.
 */
#include "economy/offers/windows/PackWindows.hpp"

#include "contracts/economy/IPromoPackManager.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "contracts/game/ISpriteDataBaseManager.hpp"
#include "contracts/level/ICharacterManager.hpp"
#include "economy/bank/BankProductViews.hpp"
#include "economy/offers/PromoPackManager.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/ITimer.hpp"
#include "framework/time/Countdown.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "ui/windows/WindowParts.hpp"

namespace hv::economy {

using ui::SetActive;
using ui::SetText;

namespace {

// An image absent from the layout is skipped, so the remaining ones still get their colour.
void Tint(const Handle<Image>& image, Color color) {
    if (image) image->color = color;
}

/// Where the mascot stands beside the pack, facing it.
constexpr Vec3 MascotPosition{0, -170, 0};
constexpr float MascotScale = -0.65f;

// Passes the formatter the difference between the two stamps: an expiry of 5000 read at 4400 gives
// 600. Once the expiry has passed, the difference is negative.
std::string TimerText(int64_t expireTimeStamp) {
    return FormatCountdown(static_cast<double>(expireTimeStamp - TimeHelper::UtcTimestamp()));
}

}  // namespace

HV_COMPONENT(StarterPackWindowView);
HV_COMPONENT(PromoPackWindowView);
HV_WINDOW(StarterPackWindowMediator);
HV_WINDOW(PromoPackWindowMediator);

void PackWindowView::SetPrice(const std::string& text) { SetText(_buttonPrice, text); }

// The text is written even when the tag is hidden, so the tag's visibility alone decides whether a
// discount is seen.
void PackWindowView::SetDiscount(bool hasDiscount, const std::string& text) {
    SetActive(_saleTagGO, hasDiscount);
    SetText(_textDiscount, text);
}

// The rocket quantity stands for all the boosters: SetBoosters puts that one string on each
// booster label. A pack whose boosters differ in number would need more than this one value passed
// on.
void PackWindowView::SetContents(const BankProductItem& pack) {
    SetText(_textCoins, pack.QuantityToString(EStuffType::Coins));
    SetText(_textLifeTime, pack.QuantityToString(EStuffType::EndlessLife));
    SetBoosters(pack.QuantityToString(EStuffType::Rocket));
}

void PackWindowView::SetTimer(const std::string& text) { SetText(_textTimer, text); }

void PackWindowView::SetTimerVisible(bool visible) { SetActive(_timerGO, visible); }

// Paired with OnDisable, so a view switched off and on again holds one subscription and a tap
// raises the signal once.
void PackWindowView::OnEnable() {
    GameWindowView::OnEnable();
    if (_buttonBuy) _buttonBuy->onClick.Add(this, &PackWindowView::OnBuy);
}

void PackWindowView::OnDisable() {
    GameWindowView::OnDisable();
    if (_buttonBuy) _buttonBuy->onClick.Remove(this, &PackWindowView::OnBuy);
}

// The buy button alone is marked Required. The enable and disable code still tests it before use.
void PackWindowView::Describe(Fields<PackWindowView>& f) {
    f.Base<GameWindowView>();
    f("buyButton", &PackWindowView::_buttonBuy).Required();
    f("characterContainer", &PackWindowView::_characterContainerTr);
    f("price", &PackWindowView::_buttonPrice);
    f("discount", &PackWindowView::_textDiscount);
    f("lifeTime", &PackWindowView::_textLifeTime);
    f("coins", &PackWindowView::_textCoins);
    f("timerText", &PackWindowView::_textTimer);
    f("saleTag", &PackWindowView::_saleTagGO);
    f("timer", &PackWindowView::_timerGO);
}

void StarterPackWindowView::SetBoosters(const std::string& count) {
    SetText(_textRocket, count);
    SetText(_textCompass, count);
    SetText(_textHammer, count);
}

void StarterPackWindowView::Describe(Fields<StarterPackWindowView>& f) {
    f.Base<PackWindowView>();
    f("rocket", &StarterPackWindowView::_textRocket);
    f("compass", &StarterPackWindowView::_textCompass);
    f("hammer", &StarterPackWindowView::_textHammer);
}

void PromoPackWindowView::SetBoosters(const std::string& count) {
    SetText(_textBoosters, count);
    SetText(_textAbilities, count);
    SetText(_textCompass, count);
}

void PromoPackWindowView::SetColor(Color color) {
    Tint(_imgRoof, color);
    Tint(_imgTape1, color);
    Tint(_imgTape2, color);
}

// Runs at each fill, including a change of language, so the old tiles go first or the row would
// grow each time.
void PromoPackWindowView::SetStuff(const std::vector<std::pair<shell::AsyncSpritePtr, std::string>>& stuff) {
    for (const Handle<SceneObject>& tile : _stuff) {
        if (tile) tile->Destroy();
    }
    // Cleared before the early return, so no handles to destroyed tiles stay behind when the root
    // or the template is absent.
    _stuff.clear();
    if (!_stuffRoot || !_stuffItem) return;
    for (const auto& [icon, amount] : stuff) {
        auto& tile = _stuffItem.Instantiate<BankProductStuffView>(_stuffRoot.Get());
        tile.Fill(icon, amount);
        // The scene object is kept rather than the tile's view, because the next call destroys the
        // whole object.
        _stuff.emplace_back(tile.Object());
    }
}

void PromoPackWindowView::Describe(Fields<PromoPackWindowView>& f) {
    f.Base<PackWindowView>();
    f("boosters", &PromoPackWindowView::_textBoosters);
    f("abilities", &PromoPackWindowView::_textAbilities);
    f("compass", &PromoPackWindowView::_textCompass);
    f("roof", &PromoPackWindowView::_imgRoof);
    f("tape1", &PromoPackWindowView::_imgTape1);
    f("tape2", &PromoPackWindowView::_imgTape2);
    f("stuffRoot", &PromoPackWindowView::_stuffRoot);
    f("stuffItem", &PromoPackWindowView::_stuffItem);
}

// These template bodies live in this source file, so they are instantiated for the mediators
// defined here. A mediator in another source file would fail to link unless its instantiation is
// added here.
template <class TView, class TData>
void PackWindowMediator<TView, TData>::Mediate() {
    // The pack is known before the base writes the texts, which it does again at each change of language.
    _pack = _promoPacks->Pack();
    Base::Mediate();
    // The window data may be absent; the window then works without being registered on it.
    if (const auto data = this->Data()) data->SetWindow(this->Id());
    this->PlaceMascot({this->Target()->CharacterContainer(), MascotPosition, MascotScale,
                       level::CharacterAnimationType::Idle2_promo});
}

// With no pack at Mediate there is nothing to fill, and the view keeps the contents of its layout.
template <class TView, class TData>
void PackWindowMediator<TView, TData>::UpdateLocales() {
    if (_pack) Fill(*this->Target(), *_pack);
}

template <class TView, class TData>
void PackWindowMediator<TView, TData>::ShowStart() {
    Base::ShowStart();
    this->Target()->_buyButtonClickSignal.Add(this, &PackWindowMediator::OnBuyClick);
    _timer->ONE_SECOND_TICK.Add(this, &PackWindowMediator::OnSecondTick);
}

// Undoes the wiring of ShowStart. The view may already be gone, hence the test, but the timer is
// injected and must drop this listener in either case, or it would go on calling the mediator. The
// manager hears of the state change after each hide, whether or not something was bought.
template <class TView, class TData>
void PackWindowMediator<TView, TData>::HideEnd() {
    Base::HideEnd();
    if (this->Target()) this->Target()->_buyButtonClickSignal.Remove(this, &PackWindowMediator::OnBuyClick);
    _timer->ONE_SECOND_TICK.Remove(this, &PackWindowMediator::OnSecondTick);
    _promoPacks->OnChangeState();
}

template <class TView, class TData>
void PackWindowMediator<TView, TData>::AbortSequence() {
    if (const auto data = this->Data()) data->RaiseOnSequenceAborted();
}

// A tap with no pack, or with a hidden one, ends the offer instead of starting a purchase.
template <class TView, class TData>
void PackWindowMediator<TView, TData>::OnBuyClick() {
    this->_soundManager->Play(game::AudioNames::TapButtonSound, 1, false);
    if (!_pack || _pack->IsHiddenPack()) {
        // Passes false because both final mediators raise the abort themselves when Close gets
        // true; with true here it would be raised twice.
        this->Close(false);
        return AbortSequence();
    }
    // A purchase under way keeps its product and its listener; a second tap must not overwrite the
    // id or subscribe again.
    if (_buyRouter->IsRunning()) return;
    // The listener and the settings go in before Navigate, so a result that arrives during that
    // call still finds them.
    _buyRouter->OnDoneEvent.Add(this, &PackWindowMediator::OnBought);
    _buyRouter->ProductId = _pack->Id;
    _buyRouter->IsAutoConfirm = false;
    _buyRouter->TransactionLocation = Location();
    _buyRouter->Navigate();
}

// Unsubscribes first, whatever the result, so later purchases through the router don't reach this
// window and a new tap can subscribe again. A failed purchase leaves the window open for another
// try.
template <class TView, class TData>
void PackWindowMediator<TView, TData>::OnBought(bool success) {
    _buyRouter->OnDoneEvent.Remove(this, &PackWindowMediator::OnBought);
    if (!success) return;
    this->Close(false);
    AbortSequence();
}

ui::WindowDataPtr StarterPackWindowMediator::SampleData(IInjector& injector) {
    // The gallery shows the first pack of the chain, whatever the player's own state.
    auto& packs = injector.Require<PromoPackManager>();
    const std::optional<BankProductItem> pack = packs.Pack();
    // A starter pack that is already current stays selected; the first one is chosen when there is
    // no pack or one of another kind.
    if (!pack || !pack->IsStarterPack()) packs.Starter().SelectFirstPack();
    return std::make_shared<StarterPackWindowData>();
}

void StarterPackWindowMediator::Fill(StarterPackWindowView& view, const BankProductItem& pack) {
    view.SetPrice(pack.LocalizePrice);
    view.SetTitleLabel(Localize("TITLE_SPECIAL_PROMO", game::LocalesCategory::Bank));
    view.SetDiscount(pack.HasDiscount(), pack.DiscountToString());
    view.SetContents(pack);
}

// Ticks once by hand after the base has subscribed, so the timer is right from the start and
// doesn't wait for the first second to pass.
void StarterPackWindowMediator::ShowStart() {
    // The multi-offer learns here how far the starter packs have come.
    _promoPacks->ShowedPack();
    PackWindowMediator::ShowStart();
    OnSecondTick();
}

// The expiry comes from the manager and belongs to its current pack, so the timer shows only while
// that is still the pack of this window. The pack's working time must also be under 72 hours: 48
// shows the timer, 72 hides it.
void StarterPackWindowMediator::OnSecondTick() {
    const std::optional<BankProductItem> current = _promoPacks->Pack();
    const bool visible = _pack && current && current->GuidId == _pack->GuidId && _pack->WorkTimeHour < 72;
    Target()->SetTimerVisible(visible);
    Target()->SetTimer(TimerText(_promoPacks->ExpireTimeStamp()));
}

// Closing by the icon also raises the abort, here after the base has handled the close. The
// purchase path passes false and raises it on its own.
void StarterPackWindowMediator::Close(bool byIconClick) {
    PackWindowMediator::Close(byIconClick);
    if (byIconClick) AbortSequence();
}

ui::WindowDataPtr PromoPackWindowMediator::SampleData(IInjector& injector) {
    auto& packs = injector.Require<PromoPackManager>();
    const std::optional<BankProductItem> pack = packs.Pack();
    // Keeps a current promo pack, and selects the first of the promo chain otherwise.
    if (!pack || pack->Type != EType::PromoPack) packs.Promo().SelectFirstPack();
    return std::make_shared<PromoPackWindowData>();
}

// Unlike the starter window with its fixed title, the title key and the colour come from the pack.
void PromoPackWindowMediator::Fill(PromoPackWindowView& view, const BankProductItem& pack) {
    view.SetTitleLabel(Localize(pack.Title, game::LocalesCategory::Bank));
    view.SetPrice(pack.LocalizePrice);
    view.SetDiscount(pack.HasDiscount(), pack.DiscountToString());
    view.SetContents(pack);
    // Every thing of the pack but its coins, which have a line of their own.
    std::vector<std::pair<shell::AsyncSpritePtr, std::string>> stuff;
    for (const BankProductStuff& item : pack.StuffList) {
        if (item.Type != EStuffType::Coins)
            stuff.emplace_back(_sprites->GetStuffImage(item.Type), item.QuantityToString());
    }
    view.SetStuff(stuff);
    view.SetColor(pack.MainColor);
    // The base subscribes to the tick only in ShowStart, so this call sets the timer's state and
    // text already at the first fill.
    OnSecondTick();
}

// The timer object stays hidden in this window whatever the pack, while its text keeps following
// the expiry.
void PromoPackWindowMediator::OnSecondTick() {
    Target()->SetTimerVisible(false);
    Target()->SetTimer(TimerText(_promoPacks->ExpireTimeStamp()));
}

// Here the abort is raised before the base starts closing, so its listeners run ahead of the
// close, the reverse of the starter window.
void PromoPackWindowMediator::Close(bool byIconClick) {
    if (byIconClick) AbortSequence();
    PackWindowMediator::Close(byIconClick);
}

}  // namespace hv::economy
