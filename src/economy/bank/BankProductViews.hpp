#pragma once

#include "contracts/economy/BankProductItem.hpp"
#include "contracts/shell/AsyncSpritePtr.hpp"
#include "framework/events/OneListener.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Template.hpp"
#include "shell/mediation/IMediator.hpp"

namespace hv {
class Animator;
class Button;
class IInjector;
class ITimer;
class Image;
class Text;
}  // namespace hv
namespace hv::game {
class IHVLocalizationManager;
class ISpriteDataBaseManager;
}  // namespace hv::game
namespace hv::shell {
class ILoadPrefabHelpManager;
class ISpriteManager;
class ImageOverride;
}  // namespace hv::shell

namespace hv::economy {

/// The card of one product in the bank. Its buy button reports the product.
class BankProductView : public Component {
public:
    OneListener<const BankProductItem&> BuyClickedSignal;

    virtual void Init(const BankProductItem& product);
    virtual void ShowAnimation();
    void SetTitleText(std::string text);
    EType GetProductType() const { return _product.Type; }
    const BankProductItem& Product() const { return _product; }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<BankProductView>& f);

protected:
    Handle<Button> _button;
    Handle<Image> _buttonBackground;
    Handle<Text> _titleText;
    Handle<Text> _buttonPriceText;
    Handle<Text> _buttonDbgPriceText;
    Handle<Animator> _animator;
    BankProductItem _product;
};

/// The small card of a coin pack.
class BankProductPackView final : public BankProductView {
public:
    void Init(const BankProductItem& product) override;
    static void Describe(Fields<BankProductPackView>& f);
};

/// One line of what a big card holds.
class BankProductStuffView final : public Component {
public:
    void Fill(const shell::AsyncSpritePtr& icon, std::string text);
    void SetText(std::string text);
    static void Describe(Fields<BankProductStuffView>& f);

private:
    Handle<shell::ImageOverride> _icon;
    Handle<Text> _text;
};

/// The big card of a bundle or a special pack.
class BankProductBundleView final : public BankProductView {
public:
    void Start() override;
    /// The sale tag shows only for a text.
    void ShowDiscount(const std::string& text);
    void EnableTimer(bool enabled);
    void SetTimerText(std::string text);
    void SetDebugPrice(std::string text);
    void SetCoinsText(std::string text);
    void SetSprites(const shell::AsyncSpritePtr& back, const shell::AsyncSpritePtr& caption);
    void SetBundle(const shell::AsyncSpritePtr& bundle);
    void Tint(Color back, Color caption);
    SceneObject& StuffRoot() const;

    static void Describe(Fields<BankProductBundleView>& f);

private:
    Handle<SceneObject> _stuffRoot;
    Handle<Text> _textCoins;
    Handle<Text> _textSale;
    Handle<Text> _textDebugPrice;
    Handle<Text> _timerText;
    Handle<shell::ImageOverride> _imgBack;
    Handle<shell::ImageOverride> _imgCaptionBackLeft;
    Handle<shell::ImageOverride> _imgCaptionBackRight;
    Handle<shell::ImageOverride> _imgBundle;
    Handle<SceneObject> _saleTagGo;
    Handle<SceneObject> _timer;
};

/// The card that offers coins for a video.
class BankAdsView final : public Component {
public:
    const Handle<Button>& ButtonView() const { return _button; }
    void SetTexts(std::string button, std::string rewardCount);
    static void Describe(Fields<BankAdsView>& f);

private:
    Handle<Button> _button;
    Handle<Text> _textButton;
    Handle<Text> _textRewardCount;
};

/// The picture of a bundle by its product id; empty for one that has none.
std::string GetBundleBack(const std::string& productId);

/// Fills a big card: its title, pictures, contents and the timer of a timed pack.
class BankProductBundleMediator final : public shell::MediatorOf<BankProductBundleView> {
public:
    void SetProduct(BankProductItem product) { _product = std::move(product); }
    void Mediate() override;
    void UnMediate() override;

private:
    void OnTick();
    /// The title and the amounts, whose words for hours and digit groups follow the language.
    void UpdateLocales();
    void AddStuffLines(const Template& line);
    void WriteAmounts();

    Inject<game::IHVLocalizationManager> _hvLocalizationManager{this};
    Inject<game::ISpriteDataBaseManager> _spriteDataBaseManager{this};
    Inject<shell::ILoadPrefabHelpManager> _prefabHelpManager{this};
    Inject<shell::ISpriteManager> _spriteManager{this};
    Inject<ITimer> _timer{this};
    BankProductItem _product;
    /// A line for each of the product's contents but its coins, in their order.
    std::vector<Handle<BankProductStuffView>> _stuffLines;
    bool _timed = false;
};

}  // namespace hv::economy
