#pragma once

#include "contracts/economy/ShopConfigs.hpp"
#include "contracts/level/LevelWindowData.hpp"
#include "platform/render/Sprite.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv {
class Image;
class Text;
}  // namespace hv
namespace hv::economy {
class ICoinsShopManager;
class IInventoryManager;
}  // namespace hv::economy

namespace hv::level {

class IZirur2Bridge;

class BuyBoosterWindowView final : public ui::BaseLevelWindowView {
public:
    /// The buy form shows the count of the pack; the use form does not.
    void SetBuyButtonActive(bool isActive);
    void SetUseButtonActive(bool isActive);
    void SetIcon(const Sprite& sprite);
    void SetTexts(std::string title, std::string main, std::string price, std::string count, std::string use);
    const Handle<Button>& BuyButton() const { return _buyButton; }
    const Handle<Button>& UseButton() const { return _useButton; }

    static void Describe(Fields<BuyBoosterWindowView>& f);

private:
    Handle<Button> _buyButton;
    Handle<Button> _useButton;
    Handle<Text> _useLabel;
    Handle<Image> _icon;
    Handle<Text> _priceText;
    Handle<Text> _mainText;
    Handle<Text> _titleText;
    Handle<Text> _countText;
    Handle<SceneObject> _boosterCount;
};

/// One booster pack for coins, or a booster the player owns to take along.
class BuyBoosterWindowMediator final : public ui::GameWindowMediator<BuyBoosterWindowView, BuyBoosterWindowData> {
public:
    static ui::WindowDataPtr SampleData(IInjector&);
    /// The picture of the item in the shop; empty for an item that has none.
    static std::string_view IconOf(economy::GeneralItemId item);

    void Mediate() override;
    void ShowStart() override;
    void ShowEnd() override;
    void HideStart() override;
    void CloseByIconClick() override;
    void OnBuyClick();

private:
    void UpdateLocales() override;
    void Connect();
    void Disconnect();

    Inject<economy::IInventoryManager> _inventoryManager{this};
    Inject<economy::ICoinsShopManager> _coinsShopManager{this};
    Inject<IZirur2Bridge> _zirur2Bridge{this};
    persistence::ShopItemVO _shopItemVo;
};

}  // namespace hv::level
