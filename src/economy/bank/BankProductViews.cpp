/*
 * Draws the product cards of the bank and fills the big ones. The base card stores its product,
 * shows the price and reports the product when its button is clicked; the pack and bundle cards
 * build on it. The bundle mediator reads its product in Mediate, so SetProduct has to come first.
 * It then sets texts and pictures by product type, while the lines for the contents arrive through
 * a prefab callback. Title and amounts are written again on each language change, and a timed
 * starter pack also refreshes its countdown on every tick.
 */
#include "economy/bank/BankProductViews.hpp"

#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/game/ISpriteDataBaseManager.hpp"
#include "framework/tasks/ITimer.hpp"
#include "framework/time/Countdown.hpp"
#include "framework/time/TimeHelper.hpp"
#include "framework/util/Helper.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/assets/ILoadPrefabHelpManager.hpp"
#include "shell/assets/PrefabResult.hpp"
#include "shell/sprites/AsyncSprite.hpp"
#include "shell/sprites/ImageOverride.hpp"
#include "ui/windows/WindowParts.hpp"

namespace hv::economy {

using ui::SetActive;
using ui::SetText;

namespace {

// A null sprite leaves the current picture in place instead of clearing it.
void Show(const Handle<shell::ImageOverride>& image, const shell::AsyncSpritePtr& sprite) {
    if (image && sprite) image->SetAsyncSprite(sprite);
}

}  // namespace

HV_COMPONENT(BankProductView);
HV_COMPONENT(BankProductPackView);
HV_COMPONENT(BankProductStuffView);
HV_COMPONENT(BankProductBundleView);
HV_COMPONENT(BankAdsView);

void BankProductView::Describe(Fields<BankProductView>& f) {
    f("button", &BankProductView::_button).Required();
    f("buttonBackground", &BankProductView::_buttonBackground);
    f("titleText", &BankProductView::_titleText);
    f("buttonPriceText", &BankProductView::_buttonPriceText);
    f("buttonDbgPriceText", &BankProductView::_buttonDbgPriceText);
    f("animator", &BankProductView::_animator);
}

void BankProductView::Init(const BankProductItem& product) {
    // Stored before the early return below, so a card without a price text still reports the right
    // product on a click.
    _product = product;
    if (!_buttonPriceText) return;
    const bool priced = !product.LocalizePrice.empty();
    _buttonPriceText->SetText(priced ? product.LocalizePrice : "--");
    // A product without a price cannot be bought.
    _button->SetInteractable(priced);
    SetText(_buttonDbgPriceText, product.PriceToString());
}

void BankProductView::ShowAnimation() {
    if (_animator) _animator->SetEnabled(true);
}

void BankProductView::SetTitleText(std::string text) { SetText(_titleText, std::move(text)); }

void BankProductView::OnEnable() {
    // The product is read at the time of the click, not when the listener is added, so Init may
    // also run after the card was enabled.
    _button->onClick.Add(this, [this] { BuyClickedSignal.Invoke(_product); });
}

void BankProductView::OnDisable() {
    // Removes by owner, which matches the Add in OnEnable; without it, enabling the card again
    // would add a second listener.
    if (_button) _button->onClick.RemoveAll(this);
}

void BankProductPackView::Describe(Fields<BankProductPackView>& f) { f.Base<BankProductView>(); }

void BankProductPackView::Init(const BankProductItem& product) {
    BankProductView::Init(product);
    // The title of a pack is the quantity of its first content, whatever its type; an empty list
    // leaves the title as it was.
    if (!product.StuffList.empty()) SetTitleText(Helper::GameMoneyToString(product.StuffList.front().Quantity));
}

void BankProductStuffView::Describe(Fields<BankProductStuffView>& f) {
    f("icon", &BankProductStuffView::_icon).Required();
    f("text", &BankProductStuffView::_text).Required();
}

void BankProductStuffView::Fill(const shell::AsyncSpritePtr& icon, std::string text) {
    Show(_icon, icon);
    SetText(std::move(text));
}

void BankProductStuffView::SetText(std::string text) { _text->SetText(std::move(text)); }

void BankProductBundleView::Describe(Fields<BankProductBundleView>& f) {
    f.Base<BankProductView>();
    f("stuffRoot", &BankProductBundleView::_stuffRoot).Required();
    f("textCoins", &BankProductBundleView::_textCoins).Required();
    f("textSale", &BankProductBundleView::_textSale);
    f("textDebugPrice", &BankProductBundleView::_textDebugPrice);
    f("timerText", &BankProductBundleView::_timerText);
    f("imgBack", &BankProductBundleView::_imgBack);
    f("imgCaptionBackLeft", &BankProductBundleView::_imgCaptionBackLeft);
    f("imgCaptionBackRight", &BankProductBundleView::_imgCaptionBackRight);
    f("imgBundle", &BankProductBundleView::_imgBundle);
    f("saleTag", &BankProductBundleView::_saleTagGo);
    f("timer", &BankProductBundleView::_timer);
}

void BankProductBundleView::Start() {
    if (_textDebugPrice) _textDebugPrice->Object().SetActive(false);
}

void BankProductBundleView::ShowDiscount(const std::string& text) {
    // An empty text hides the tag, so a product without a discount needs no separate call.
    SetActive(_saleTagGo, !text.empty());
    SetText(_textSale, text);
}

void BankProductBundleView::EnableTimer(bool enabled) { SetActive(_timer, enabled); }
void BankProductBundleView::SetTimerText(std::string text) { SetText(_timerText, std::move(text)); }
void BankProductBundleView::SetDebugPrice(std::string text) { SetText(_textDebugPrice, std::move(text)); }
void BankProductBundleView::SetCoinsText(std::string text) { SetText(_textCoins, std::move(text)); }

void BankProductBundleView::SetSprites(const shell::AsyncSpritePtr& back, const shell::AsyncSpritePtr& caption) {
    Show(_imgBack, back);
    Show(_imgCaptionBackLeft, caption);
    Show(_imgCaptionBackRight, caption);
}

void BankProductBundleView::SetBundle(const shell::AsyncSpritePtr& bundle) {
    // Show ignores a null sprite, so the image is hidden here; otherwise a product without a
    // picture would keep displaying the previous one.
    if (_imgBundle) _imgBundle->Object().SetActive(static_cast<bool>(bundle));
    Show(_imgBundle, bundle);
}

void BankProductBundleView::Tint(Color back, Color caption) {
    if (_imgBack) _imgBack->color = back;
    // The list holds copies of the handles, which still refer to the same two images, so both
    // halves of the ribbon take the colour.
    for (const auto& image : {_imgCaptionBackLeft, _imgCaptionBackRight}) {
        if (image) image->color = caption;
    }
}

SceneObject& BankProductBundleView::StuffRoot() const { return *_stuffRoot; }

void BankAdsView::Describe(Fields<BankAdsView>& f) {
    f("button", &BankAdsView::_button).Required();
    f("textButton", &BankAdsView::_textButton);
    f("textRewardCount", &BankAdsView::_textRewardCount);
}

void BankAdsView::SetTexts(std::string button, std::string rewardCount) {
    SetText(_textButton, std::move(button));
    SetText(_textRewardCount, std::move(rewardCount));
}

// Goes through the table in order and compares the whole id, case included. For example,
// "starterpack_2" and "bundle1" both give "ICON_BANK_SET_02", while "Bundle1" matches nothing and
// gives an empty string. A new bundle needs a row here to get a picture.
std::string GetBundleBack(const std::string& productId) {
    static const std::pair<const char*, const char*> Pictures[] = {
        {"bundle0", "ICON_BANK_SET_01"},           {"starterpack_1", "ICON_BANK_SET_01"},
        {"bundle1", "ICON_BANK_SET_02"},           {"starterpack_2", "ICON_BANK_SET_02"},
        {"Professional Pack", "ICON_BANK_SET_02"}, {"bundle2", "ICON_BANK_SET_03"},
        {"starterpack_3", "ICON_BANK_SET_03"},     {"Advanced Pack", "ICON_BANK_SET_03"},
        {"bundle3", "ICON_BANK_SET_04"},           {"starterpack_4", "ICON_BANK_SET_04"},
        {"Superior Pack", "ICON_BANK_SET_04"},     {"bundle4", "ICON_BANK_SET_05"},
        {"starterpack_5", "ICON_BANK_SET_05"},     {"Diamond Pack", "ICON_BANK_SET_05"},
        {"bundle5", "ICON_BANK_SET_06"},           {"Luxury Pack", "ICON_BANK_SET_06"},
    };
    for (const auto& [id, sprite] : Pictures) {
        if (productId == id) return sprite;
    }
    return {};
}

void BankProductBundleMediator::Mediate() {
    const Handle<BankProductBundleView> view = Target();
    if (!view) return;
    _hvLocalizationManager->OnChange.Add(this, &BankProductBundleMediator::UpdateLocales);
    // At this point the content lines may not exist yet; the title and the coins are written
    // anyway, and AddStuffLines writes the amounts again once it has made the lines.
    UpdateLocales();
    _prefabHelpManager->LoadPrefab("BANKITEM - BOOST",
                                   {this, [this](shell::PrefabResult& line) { AddStuffLines(line.Asset<Template>()); }},
                                   shell::PrefabPriority::Normal);
    const std::string bundle = GetBundleBack(_product.Id);
    // An empty name is turned into a null sprite, which makes SetBundle hide the image.
    view->SetBundle(bundle.empty() ? nullptr : _spriteManager->GetSprite(bundle));

    const auto sprite = [this](const char* name) { return _spriteManager->GetSprite(name); };
    switch (_product.Type) {
        case EType::SimplePack:
        case EType::Bundle:
            view->ShowDiscount(_product.DiscountToString());
            view->EnableTimer(false);
            view->SetSprites(sprite("PLACEHOLDER_BACK"), sprite("SHOP_RIBBON_BLUE"));
            break;
        case EType::StarterPack:
            view->ShowDiscount(_product.DiscountToString());
            view->SetSprites(sprite("SHOP_PLACEHOLDER_YELLOW"), sprite("SHOP_RIBBON_YELLOW"));
            // A pack of 72 hours or less shows its countdown, while one of 73 or more shows none.
            // The result is kept because UnMediate uses it to decide whether there is a tick
            // listener to remove.
            _timed = _product.WorkTimeHour < 73;
            view->EnableTimer(_timed);
            if (_timed) {
                // Called once by hand so that the countdown is filled at once and does not wait
                // for the first tick.
                OnTick();
                _timer->ONE_SECOND_TICK.Add(this, &BankProductBundleMediator::OnTick);
            }
            break;
        case EType::PromoPack:
            view->ShowDiscount(_product.DiscountToString());
            view->EnableTimer(false);
            view->SetSprites(sprite("SHOP_PLACEHOLDER_GRAY"), sprite("SHOP_RIBBON_GRAY"));
            // The product's own colours go over the gray pictures, so promo packs can differ
            // without sprites of their own.
            view->Tint(_product.ColorBank, _product.MainColor);
            break;
        default: view->EnableTimer(false); break;
    }
}

void BankProductBundleMediator::UpdateLocales() {
    const Handle<BankProductBundleView> view = Target();
    if (!view) return;
    view->SetTitleText(_product.IsStarterPack()
                           ? _hvLocalizationManager->Localize("TITLE_SPECIAL_PROMO", game::LocalesCategory::Bank)
                           : _hvLocalizationManager->Localize(_product.Title, game::LocalesCategory::Bank));
    WriteAmounts();
}

void BankProductBundleMediator::AddStuffLines(const Template& line) {
    const Handle<BankProductBundleView> view = Target();
    // The prefab can arrive after the card has gone, or without a template; in both cases nothing
    // is built.
    if (!view || !line) return;
    for (const BankProductStuff& stuff : _product.StuffList) {
        // Coins have their own text on the card and get no line. WriteAmounts must skip them in
        // the same way, or the amounts would land on the wrong lines.
        if (stuff.Type == EStuffType::Coins) continue;
        auto& item = line.Instantiate<BankProductStuffView>(&view->StuffRoot());
        item.Object().SetLocalScale(1.f);
        // The text stays empty here, as WriteAmounts fills all lines after the loop.
        item.Fill(_spriteDataBaseManager->GetStuffImage(stuff.Type), {});
        _stuffLines.emplace_back(item);
    }
    WriteAmounts();
}

void BankProductBundleMediator::WriteAmounts() {
    const Handle<BankProductBundleView> view = Target();
    if (!view) return;
    // Pairs contents and lines by position. With coins, item A and item B in the list, coins go to
    // the coins text without moving the iterator, A takes the first line and B the second. Before
    // the lines are built, the iterator is at the end and only the coins are written.
    auto line = _stuffLines.begin();
    for (const BankProductStuff& stuff : _product.StuffList) {
        if (stuff.Type == EStuffType::Coins) {
            view->SetCoinsText(Helper::GameMoneyToString(stuff.Quantity));
        } else if (line != _stuffLines.end()) {
            if (*line) (*line)->SetText(stuff.QuantityToString());
            // Moves on even when the line's handle is empty, so the later amounts keep their own
            // lines.
            ++line;
        }
    }
}

void BankProductBundleMediator::OnTick() {
    if (const Handle<BankProductBundleView> view = Target()) {
        // Computed from the clock each time rather than counted down, so a late or missed tick
        // does not make the countdown drift.
        const int64_t left = _product.ExpireTimeStamp - TimeHelper::UtcTimestamp();
        view->SetTimerText(FormatCountdown(static_cast<double>(left)));
    }
}

void BankProductBundleMediator::UnMediate() {
    _hvLocalizationManager->OnChange.Remove(this, &BankProductBundleMediator::UpdateLocales);
    // After this, a language change or late call of WriteAmounts finds no lines to write to.
    _stuffLines.clear();
    if (_timed) _timer->ONE_SECOND_TICK.Remove(this, &BankProductBundleMediator::OnTick);
}

}  // namespace hv::economy
