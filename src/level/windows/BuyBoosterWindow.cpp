/*
 * Offers a booster pack for coins, or lets the player take along a booster already owned, in one
 * window with two forms. Mediate looks up the shop item, picks the picture and sets the form from
 * the data's isUse; the stored shop item then feeds the texts and the purchase. The buttons listen
 * only from the end of the show to the start of the hide, and both lead to OnBuyClick, which
 * chooses between buying and using. The data's router carries out the purchase and is told when
 * the window should close.
 */
#include "level/windows/BuyBoosterWindow.hpp"

#include <fmt/format.h>

#include "contracts/economy/ICoinsShopManager.hpp"
#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "ui/windows/WindowParts.hpp"

namespace hv::level {
namespace {

using economy::GeneralItemId;
using ui::SetText;

void ShowObject(const Handle<SceneObject>& object, bool active) {
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}

/// The kit's drawing of a booster whose shop picture the game lacks.
std::string_view KitIconOf(GeneralItemId item) {
    switch (item) {
        case GeneralItemId::LineBooster: return "kit/rocket";
        case GeneralItemId::BombBooster: return "kit/bomb";
        case GeneralItemId::ColorBombBooster: return "kit/compass";
        case GeneralItemId::Eraser: return "kit/hammer";
        case GeneralItemId::ColorMagnet: return "kit/magnet";
        case GeneralItemId::RollingPin: return "kit/rolling-pin";
        case GeneralItemId::BoxOfSoda: return "kit/box-of-soda";
        default: return {};
    }
}

}  // namespace

// Both setters also switch the pack's count, and the later call wins. Mediate passes them opposite
// values, so they agree: for buying, true here and false for the use button both show the count.
void BuyBoosterWindowView::SetBuyButtonActive(bool isActive) {
    if (_buyButton) ShowObject(Handle<SceneObject>(_buyButton->Object()), isActive);
    ShowObject(_boosterCount, isActive);
}

void BuyBoosterWindowView::SetUseButtonActive(bool isActive) {
    if (_useButton) ShowObject(Handle<SceneObject>(_useButton->Object()), isActive);
    ShowObject(_boosterCount, !isActive);
}

void BuyBoosterWindowView::SetIcon(const Sprite& sprite) {
    if (_icon) _icon->SetSprite(sprite);
}

void BuyBoosterWindowView::SetTexts(std::string title, std::string main, std::string price, std::string count,
                                    std::string use) {
    SetText(_titleText, std::move(title));
    SetText(_mainText, std::move(main));
    SetText(_priceText, std::move(price));
    SetText(_countText, std::move(count));
    SetText(_useLabel, std::move(use));
}

// Only the two buttons are required here, because Connect and Disconnect use them without a check.
void BuyBoosterWindowView::Describe(Fields<BuyBoosterWindowView>& f) {
    f.Base<BaseLevelWindowView>();
    f("buyButton", &BuyBoosterWindowView::_buyButton).Required();
    f("useButton", &BuyBoosterWindowView::_useButton).Required();
    f("useLabel", &BuyBoosterWindowView::_useLabel);
    f("icon", &BuyBoosterWindowView::_icon);
    f("priceText", &BuyBoosterWindowView::_priceText);
    f("mainText", &BuyBoosterWindowView::_mainText);
    f("titleText", &BuyBoosterWindowView::_titleText);
    f("countText", &BuyBoosterWindowView::_countText);
    f("boosterCount", &BuyBoosterWindowView::_boosterCount);
}
HV_COMPONENT(BuyBoosterWindowView);

ui::WindowDataPtr BuyBoosterWindowMediator::SampleData(IInjector&) {
    auto data = std::make_shared<BuyBoosterWindowData>();
    data->item = GeneralItemId::BombBooster;
    return data;
}

// An empty name makes Mediate skip the picture altogether, the kit's drawing included. A new item
// therefore needs a name here even if only KitIconOf has art for it.
std::string_view BuyBoosterWindowMediator::IconOf(GeneralItemId item) {
    switch (item) {
        case GeneralItemId::Eraser: return "SHOP_HAMMER";
        case GeneralItemId::ColorMagnet: return "SHOP_MAGNET";
        case GeneralItemId::LineBooster: return "ICON_LINE_FRAME";
        case GeneralItemId::BombBooster: return "ICON_BOMB_FRAME";
        case GeneralItemId::ColorBombBooster: return "ICON_COMPAS_FRAME";
        case GeneralItemId::RollingPin: return "SHOP_ROLLING";
        case GeneralItemId::BoxOfSoda: return "SHOP_BOX";
        default: return {};
    }
}

void BuyBoosterWindowMediator::Mediate() {
    const auto data = Data();
    const GeneralItemId item = data ? data->item : GeneralItemId::None;
    // An item that the shop doesn't sell leaves a default record, so the texts and the purchase
    // still have something to read.
    _shopItemVo = _coinsShopManager->GetShopItem(item).value_or(persistence::ShopItemVO{});
    if (const std::string_view icon = IconOf(item); !icon.empty()) {
        // The shop picture is tried first and the kit's drawing second: the eraser looks for
        // "Scriptable/SHOP_HAMMER", then for "kit/hammer". If neither is found, the icon keeps the
        // sprite it has.
        Sprite sprite = Sprite::Find(fmt::format("Scriptable/{}", icon));
        if (!sprite) sprite = Sprite::Find(KitIconOf(item));
        if (sprite) Target()->SetIcon(sprite);
    }
    // A window opened without data takes the buy form.
    const bool isUse = data && data->isUse;
    Target()->SetBuyButtonActive(!isUse);
    Target()->SetUseButtonActive(isUse);
    // Runs last, so that the base finds the shop item, the picture and the form already set.
    ui::GameWindowMediatorBase::Mediate();
}

void BuyBoosterWindowMediator::UpdateLocales() {
    const bool isUse = Data() && Data()->isUse;
    // In the buy form, a cost of 900 and a quantity of 3 read "900" and "x3". The use form leaves
    // the count empty, in step with its hidden badge.
    Target()->SetTexts(Localize(_shopItemVo.visibleName, game::LocalesCategory::BuyBooster),
                       Localize(_shopItemVo.description, game::LocalesCategory::BuyBooster),
                       fmt::format("{}", _shopItemVo.cost), isUse ? "" : fmt::format("x{}", _shopItemVo.quantity),
                       Localize("BTN_USE_IT"));
}

void BuyBoosterWindowMediator::ShowStart() {
    ui::GameWindowMediatorBase::ShowStart();
    // The block set here is lifted again in CloseByIconClick.
    _zirur2Bridge->SetIsZirur2Block(true);
}

void BuyBoosterWindowMediator::ShowEnd() {
    ui::GameWindowMediatorBase::ShowEnd();
    // Connecting only now keeps taps during the opening from starting a purchase.
    Connect();
}

void BuyBoosterWindowMediator::HideStart() {
    // Taps are cut off before the hiding begins, so a closing window can't buy anything.
    Disconnect();
    ui::GameWindowMediatorBase::HideStart();
}

// Adds the handlers without looking for earlier ones, so a repeated call must come after
// Disconnect, as it does in OnBuyClick.
void BuyBoosterWindowMediator::Connect() {
    Target()->BuyButton()->onClick.Add(this, &BuyBoosterWindowMediator::OnBuyClick);
    Target()->UseButton()->onClick.Add(this, &BuyBoosterWindowMediator::OnBuyClick);
}

void BuyBoosterWindowMediator::Disconnect() {
    // The view may be gone by the time of the hide. Calling this twice does no harm: after a
    // purchase, HideStart finds the handlers already removed.
    if (!Target()) return;
    Target()->BuyButton()->onClick.RemoveAll(this);
    Target()->UseButton()->onClick.RemoveAll(this);
}

void BuyBoosterWindowMediator::OnBuyClick() {
    // One purchase at a time.
    Disconnect();
    _soundManager->Play(game::AudioNames::TapButtonSound, 1.0f, false);
    const auto data = Data();
    if (!data || !data->Router) {
        // Without a router nothing can be bought or used, so the buttons are made live again
        // instead of staying dead.
        Connect();
        return;
    }
    if (data->isUse) {
        // The result isn't looked at: the window is asked to close even if the inventory refuses
        // the choice.
        _inventoryManager->TrySelectBooster(data->item, 1);
        data->Router->OnCloseClicked();
        return;
    }
    // A refused purchase makes the buttons live again for another try. After an accepted one they
    // stay disconnected, so a second tap can't buy the pack twice.
    if (!data->Router->TryBuy(_shopItemVo.id)) Connect();
}

void BuyBoosterWindowMediator::CloseByIconClick() {
    const auto data = Data();
    // Comes before the branch, so the block is lifted whichever way the window closes.
    _zirur2Bridge->SetIsZirur2Block(false);
    if (data && data->Router && data->Router->IsRunning()) {
        data->Router->OnCloseClicked();
    } else {
        // Opened without a flow behind it, or left open by one that has ended, the window closes itself.
        ui::GameWindowMediatorBase::Close(true);
    }
}

HV_WINDOW(BuyBoosterWindowMediator);

}  // namespace hv::level
