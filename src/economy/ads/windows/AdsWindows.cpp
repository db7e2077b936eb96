/*
 * Fills the two advertising windows with text and passes the player's choice on. A tap travels
 * from the button to the view's CONFIRM_CLICK and from there to the mediator, which starts a
 * purchase in one window and informs the offer's router in the other. The view listens to its
 * button between OnEnable and OnDisable, and the mediator listens to the view between ShowStart
 * and HideStart. Neither window handles the outcome: the ads-free manager hears of the purchase,
 * and the router carries the offer on.
 */
#include "economy/ads/windows/AdsWindows.hpp"

#include <fmt/format.h>

#include "contracts/economy/IAdsFreeManager.hpp"
#include "contracts/economy/IAdsManager.hpp"
#include "contracts/economy/IKestruneBankManager.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "economy/ads/AdsFreeManager.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/sprites/AsyncSprite.hpp"
#include "shell/sprites/ImageOverride.hpp"
#include "ui/windows/ExitManager.hpp"

namespace hv::economy {
namespace {

// An index into the sprites available to the offer text, so it has to change if their order does.
constexpr int CoinsSprite = 12;

/// What a video gives, as its sprite in the text and its amount, which a no-break space keeps on one line.
std::string SpriteWithAmount(int sprite, int quantity) {
    // Sprite 12 with quantity 50 gives the tag "<sprite index=12>", a no-break space and "x50".
    // The escape takes exactly four hex digits, so the x after it is ordinary text.
    return fmt::format("<sprite index={}>\u00A0x{}", sprite, quantity);
}

}  // namespace

HV_COMPONENT(AdsFreeWindowView);
HV_COMPONENT(AdsOfferWindowView);
HV_WINDOW(AdsFreeWindowMediator);
HV_WINDOW(AdsOfferWindowMediator);

void AdsFreeWindowView::SetOfferText(std::string text) {
    // The text is not marked Required in Describe, so a layout may lack it; the call then does
    // nothing.
    if (_offerText) _offerText->SetText(std::move(text));
}

void AdsFreeWindowView::SetConfirmButtonLabel(std::string text) {
    if (_confirmLabel) _confirmLabel->SetText(std::move(text));
}

void AdsFreeWindowView::OnEnable() {
    GameWindowView::OnEnable();
    if (_confirmButton) _confirmButton->onClick.Add(this, &AdsFreeWindowView::OnConfirm);
}

void AdsFreeWindowView::OnDisable() {
    GameWindowView::OnDisable();
    // Mirrors OnEnable. Without it a window enabled again could answer one tap twice.
    if (_confirmButton) _confirmButton->onClick.Remove(this, &AdsFreeWindowView::OnConfirm);
}

void AdsFreeWindowView::Describe(Fields<AdsFreeWindowView>& f) {
    f.Base<GameWindowView>();
    f("offerText", &AdsFreeWindowView::_offerText);
    // The one field marked Required, since without this button the player could not confirm. The
    // quoted names are the keys that layouts use, so renaming one means changing the layouts too.
    f("confirmButton", &AdsFreeWindowView::_confirmButton).Required();
    f("confirmLabel", &AdsFreeWindowView::_confirmLabel);
}

void AdsOfferWindowView::SetIcon(const shell::AsyncSpritePtr& sprite) {
    // A null sprite leaves the present picture in place.
    if (_icon && sprite) _icon->SetAsyncSprite(sprite);
}

void AdsOfferWindowView::Describe(Fields<AdsOfferWindowView>& f) {
    f.Base<AdsFreeWindowView>();
    f("icon", &AdsOfferWindowView::_icon);
}

void AdsFreeWindowMediator::UpdateLocales() {
    AdsFreeWindowView& view = *Target();
    view.SetTitleLabel(Localize("TITLE_VIDEO_AD_ADS_FREE"));
    view.SetOfferText(Localize("TXT_VIDEO_AD_ADS_FREE"));
    const std::optional<BankProductItem> product = _bank->GetProduct(AdsFreeManager::ProductId);
    // The bank may not know the product, and the button then shows "--" in place of a price.
    view.SetConfirmButtonLabel(product ? Localize(product->LocalizePrice) : "--");
}

void AdsFreeWindowMediator::ShowStart() {
    ui::GameWindowMediator<AdsFreeWindowView>::ShowStart();
    Target()->CONFIRM_CLICK.Add(this, &AdsFreeWindowMediator::OnConfirm);
}

void AdsFreeWindowMediator::HideStart() {
    ui::GameWindowMediator<AdsFreeWindowView>::HideStart();
    // The view is tested because it may already be gone. After a confirmation the handler has been
    // removed once, so this second Remove must be harmless.
    if (Target()) Target()->CONFIRM_CLICK.Remove(this, &AdsFreeWindowMediator::OnConfirm);
}

void AdsFreeWindowMediator::CloseByIconClick() { Close(); }

void AdsFreeWindowMediator::Back(bool) { Close(); }

void AdsFreeWindowMediator::OnConfirm() {
    _soundManager->Play(game::AudioNames::TapButtonSound, 1, false);
    // Detached at once, so a second tap while the window is closing cannot start another purchase.
    Target()->CONFIRM_CLICK.Remove(this, &AdsFreeWindowMediator::OnConfirm);
    if (_buyRouter->IsRunning()) return;
    // The window closes now; the manager hears how the purchase went.
    _buyRouter->OnDoneEvent.Add(&*_adsFree, &AdsFreeManager::OnPurchaseDone);
    // The router takes its orders from these fields, so they are filled before Navigate. The
    // listener is attached earlier too, so a result that comes during the call is not lost.
    _buyRouter->ProductId = AdsFreeManager::ProductId;
    _buyRouter->TransactionLocation = BankTransactionLocations::Map;
    _buyRouter->IsAutoConfirm = false;
    _buyRouter->IsSkipAchieveRewardAnimation = true;
    _buyRouter->Navigate();
    Close();
}

// Sets only the placement and no router, which is one reason why the code below tests Router() for
// null.
ui::WindowDataPtr AdsOfferWindowMediator::SampleData(IInjector&) {
    auto data = std::make_shared<AdsOfferWindowData>();
    data->Id = AdsPlacementId::MapScreenBooster;
    return data;
}

IAdsOfferRouter* AdsOfferWindowMediator::Router() const {
    const auto data = Data();
    // Null means either that the window has no data or that the data names no router. The pointer
    // is borrowed, not owned.
    return data ? data->Router : nullptr;
}

void AdsOfferWindowMediator::UpdateLocales() {
    AdsOfferWindowView& view = *Target();
    // Needs no data, so it is set before the early returns; without data or a pending reward it is
    // the only text this method sets.
    view.SetConfirmButtonLabel(Localize("BTN_WATCH"));
    const auto data = Data();
    if (!data) return;
    const std::vector<persistence::RewardItem> rewards = _ads->GetPendingRewards(data->Id);
    if (rewards.empty()) return;
    // Only the first pending reward is shown, even if the placement gives several.
    const persistence::RewardItem& reward = rewards.front();
    const auto offer = [&](const std::string& argument) {
        // The translated pattern is known only at run time, hence fmt::runtime. A malformed
        // pattern throws, and one without braces simply loses the amount.
        view.SetOfferText(fmt::format(fmt::runtime(Localize("TXT_FREE_REWARD_VIDEO_AD")), argument));
    };
    switch (data->Id) {
        // Both placements are shown as paying coins and differ only in title; the reward's
        // quantity is read, but not its id.
        case AdsPlacementId::MapScreen:
        case AdsPlacementId::Bank:
            view.SetTitleLabel(Localize(data->Id == AdsPlacementId::MapScreen ? "TITLE_FREE_COINS_VIDEO_AD"
                                                                              : "TITLE_EXIT_BANK_VIDEO_AD"));
            offer(SpriteWithAmount(CoinsSprite, reward.Quantity));
            view.SetIcon(_sprites->GetSprite("ICON_COINS_ADS"));
            break;
        case AdsPlacementId::MapScreenBooster: {
            view.SetTitleLabel(Localize("TITLE_EXIT_BANK_VIDEO_AD"));
            struct Booster {
                GeneralItemId item;
                const char* icon;
                int sprite;
            };
            // Each row holds the item, its picture and its sprite index in the text. One
            // BombBooster gives ICON_REWARD_BOMB and sprite 1 with "x1".
            const Booster boosters[] = {{GeneralItemId::ColorBombBooster, "ICON_REWARD_COMPASS", 2},
                                        {GeneralItemId::BombBooster, "ICON_REWARD_BOMB", 1},
                                        {GeneralItemId::LineBooster, "ICON_REWARD_LINE", 0}};
            const auto* booster = std::ranges::find(boosters, reward.Id, &Booster::item);
            if (booster == std::end(boosters)) {
                // An item outside the table gets a general name without an amount, and the picture
                // stays as it was. A new booster needs a row above to be shown properly.
                offer(Localize("TITLE_BOMB"));
            } else {
                offer(SpriteWithAmount(booster->sprite, reward.Quantity));
                view.SetIcon(_sprites->GetSprite(booster->icon));
            }
            break;
        }
        default: break;
    }
}

void AdsOfferWindowMediator::ShowStart() {
    ui::GameWindowMediator<AdsOfferWindowView, AdsOfferWindowData>::ShowStart();
    Target()->CONFIRM_CLICK.Add(this, &AdsOfferWindowMediator::OnConfirm);
}

void AdsOfferWindowMediator::HideStart() {
    ui::GameWindowMediator<AdsOfferWindowView, AdsOfferWindowData>::HideStart();
    if (Target()) Target()->CONFIRM_CLICK.Remove(this, &AdsOfferWindowMediator::OnConfirm);
}

void AdsOfferWindowMediator::OnConfirm() {
    _soundManager->Play(game::AudioNames::TapButtonSound, 1, false);
    // Prevents a second tap from confirming the same offer twice.
    Target()->CONFIRM_CLICK.Remove(this, &AdsOfferWindowMediator::OnConfirm);
    IAdsOfferRouter* router = Router();
    // The router is told before the window closes, while the window's data still leads to it.
    // Without a router the tap just closes the window.
    if (router) router->OnConfirmClicked();
    Close();
}

void AdsOfferWindowMediator::BackgroundClick() {
    if (IAdsOfferRouter* router = Router()) router->OnCloseClicked();
    Close();
}

// The router closes the window itself, goes back to its root window and finishes without success.
void AdsOfferWindowMediator::CloseByIconClick() {
    if (IAdsOfferRouter* router = Router()) return router->OnCloseClicked();
    // Reached only without a router, when nothing else would close the window.
    Close();
}

// Going back counts as declining the offer, exactly like the close icon, whatever triggered it.
void AdsOfferWindowMediator::Back(bool) { CloseByIconClick(); }

}  // namespace hv::economy
