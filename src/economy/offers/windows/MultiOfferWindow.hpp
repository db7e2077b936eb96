#pragma once

#include <string>
#include <vector>

#include "contracts/economy/IKestruneMultiOfferManager.hpp"
#include "contracts/economy/OfferWindowData.hpp"
#include "contracts/economy/Routers.hpp"
#include "contracts/shell/AsyncSpritePtr.hpp"
#include "platform/scene/Template.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv {
class Button;
class ITimer;
class Slider;
class Text;
}  // namespace hv
namespace hv::game {
class IIconService;
}
namespace hv::persistence {
class INetworkManager;
}
namespace hv::shell {
class ImageOverride;
}
namespace hv::system {
class IConfirmationWindowService;
}

namespace hv::economy {

class IAdsManager;

struct MultiOfferPackItemEntity {
    shell::AsyncSpritePtr Icon;
    std::string Amount;
};

/// One item of the pack as its card shows it.
struct MultiOfferPackEntity {
    enum class PackState { Default, Change, Bought };

    std::string Id;
    MultiOfferItemState Type = MultiOfferItemState::Buy;
    PackState State = PackState::Default;
    std::string Title;
    /// The old price.
    std::string Price;
    /// The price to pay, or the button's text of the free item.
    std::string SpecialPrice;
    std::string DiscountInPercents;
    std::vector<MultiOfferPackItemEntity> Items;
    bool IsRewardedVideoAvailable = false;
};

struct MultiOfferEntity {
    shell::AsyncSpritePtr ExtraBonusIcon;
    std::string ExtraBonusCount;
    std::string ExtraBonusDescription;
    int PurchaseProgressCurrent = 0;
    int PurchaseProgressTotal = 0;
    std::vector<MultiOfferPackEntity> Packs;
};

class MultiOfferPackItemView final : public Component {
public:
    void Set(const MultiOfferPackItemEntity& item, bool withTimes);
    static void Describe(Fields<MultiOfferPackItemView>& f);

private:
    Handle<shell::ImageOverride> _icon;
    Handle<Text> _text;
};

/// One card of the pack: free, for sale, or done.
class MultiOfferPackView final : public Component {
public:
    enum class AnimationType { OnShow, OnHide, ShowBlurred, HideBlurred };

    void SetData(const MultiOfferPackEntity& data);
    /// Plays one of the card's turns, and calls back at its end.
    void SetAnimation(AnimationType type, const Callback& callback = {});
    void SetTitle(const std::string& title);
    /// The card's title and button, as the item gives them now; its rewards and state stay as they are.
    void SetTexts(const MultiOfferPackEntity& data);
    const std::string& Id() const { return _id; }
    const MultiOfferPackEntity& Data() const { return _data; }

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<MultiOfferPackView>& f);

    OneListener<const std::string&> OnClick;

private:
    void Click() { OnClick.Invoke(_id); }

    std::string _id;
    MultiOfferPackEntity _data;
    Handle<Text> _titleText;
    Handle<shell::ImageOverride> _iconMain;
    Handle<Text> _textAmountMain;
    Handle<Button> _button;
    Handle<Button> _buttonWatch;
    Handle<Text> _buttonText;
    Handle<Text> _buttonWatchText;
    Handle<Text> _discountText;
    Handle<Text> _oldPriceText;
    Handle<MultiOfferPackItemView> _firstReward;
    Handle<MultiOfferPackItemView> _secondReward;
};

class MultiOfferWindowView final : public ui::GameWindowView {
public:
    static constexpr const char* DEFAULT_TIME = "00:00:00";

    void SetData(const MultiOfferEntity& entity);
    void SetExtraBonusText(const std::string& text);
    const std::vector<Handle<MultiOfferPackView>>& Cards() const { return _packViews; }
    void SetProgress(int current, int total);
    void SetTimer(const std::string& text);
    /// The time is up: the timer shows zero and goes.
    void HideTimer();
    void PlayComplete();
    /// The card of the item gives way to a done card with that title.
    void UpdateView(const std::string& id, const std::string& title);

    void OnDestroy() override;
    static void Describe(Fields<MultiOfferWindowView>& f);

    OneListener<const std::string&> OnPackClick;

private:
    MultiOfferPackView* Spawn(MultiOfferItemState type, int index);
    void Release(MultiOfferPackView& card);
    void ForwardClick(const std::string& id) { OnPackClick.Invoke(id); }

    Template _freeCard;
    Template _buyCard;
    Template _doneCard;
    Handle<SceneObject> _cards;
    std::vector<Handle<MultiOfferPackView>> _packViews;
    Handle<Text> _timerText;
    Handle<SceneObject> _timer;
    std::vector<Handle<Text>> _extraBonusAmountTexts;
    Handle<Text> _extraBonusText;
    Handle<Slider> _progressBarSlider;
    Handle<Text> _progressBarText;
    Handle<shell::ImageOverride> _extraRewardIcon;
    Handle<shell::ImageOverride> _extraRewardIconSmall;
    Handle<SceneObject> _bonus;
};

/// The current multi-offer pack: its three cards, the bonus for all three, their progress and the time left.
class MultiOfferWindowMediator final : public ui::GameWindowMediator<MultiOfferWindowView, MultiOfferWindowData> {
public:
    static ui::WindowDataPtr SampleData(IInjector& injector);

    void Mediate() override;
    void ShowStart() override;
    void ShowEnd() override;
    void HideStart() override;
    void HideEnd() override;
    void Close(bool byIconClick = false) override;

private:
    void UpdateLocales() override;
    MultiOfferEntity GetEntity();
    void SetupByType(MultiOfferPackEntity& pack, const MultiOfferItem& item);
    /// The texts of a card of its kind, in the current language.
    void LocalizePack(MultiOfferPackEntity& pack);
    void TryChangeRewardFromPlacement(MultiOfferPackEntity& pack);
    shell::AsyncSpritePtr IconOf(GeneralItemId item, int iconCode);
    void UpdateTimer();
    void OnPackClick(const std::string& id);
    void ClaimFree();
    void ClaimByVideo();
    void OnBought(bool success);
    void OnFreeClaimed(bool success);
    void OnVideoDone(bool success);
    void Success(const std::string& id);
    void OnComplete();
    void OnTimeOver();

    Inject<IKestruneMultiOfferManager> _multiOffer{this};
    Inject<game::IIconService> _icons{this};
    Inject<ITimer> _timer{this};
    Inject<IAdsManager> _ads{this};
    Inject<persistence::INetworkManager> _network{this};
    Inject<IBankCommonBuyRouter> _buyRouter{this};
    Inject<ICommonAchieveRewardOverlayRouter> _overlayRouter{this};
    Inject<IAdsOfferCommonRouter> _adsRouter{this};
    Inject<system::IConfirmationWindowService> _confirmation{this};

    MultiOfferEntity _current;
    std::string _packToBuy;
    std::string _freePackIdToAchieve;
};

}  // namespace hv::economy
