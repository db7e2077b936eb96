#pragma once

#include "contracts/economy/IExtraMovesManager.hpp"
#include "contracts/economy/IOneTimeOfferManager.hpp"
#include "contracts/level/ICharacterManager.hpp"
#include "contracts/persistence/ids/AdsIds.hpp"
#include "level/windows/LevelTargets.hpp"
#include "level/windows/LoseWarning.hpp"

namespace hv {
class Animator;
}
namespace hv::economy {
class IAdsManager;
class IAdsOfferCommonRouter;
class IBankBuyMovesRouter;
class IBankCommonBuyRouter;
class IExtraMovesManager;
class IInventoryManager;
}  // namespace hv::economy
namespace hv::events {
class IHillClimbLivesManager;
class IHillClimbManager;
class IHillClimbSkinManager;
class IRoyalRushManager;
}  // namespace hv::events
namespace hv::map {
class ILivesManager;
}
namespace hv::services {
class IAnalyticManager;
class IZirur2AnalyticsManager;
}  // namespace hv::services
namespace hv::shell {
class IPrefabManager;
}

namespace hv::level {

class Zirur2Manager;

/// The one-time offer below the window: a coin pack bought in the store.
class NoMoreMovesBottomView final : public Component {
public:
    OneListener<> BuyClicked;

    void SetTitle(std::string text);
    void SetButtonText(std::string text);
    void SetRewardText(std::string text);
    void SetVisible(bool isVisible);
    /// Plays a state of the footer's animator, when it has one.
    void Animate(std::string_view state);

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<NoMoreMovesBottomView>& f);

private:
    void OnBuy() { BuyClicked.Invoke(); }

    Handle<Animator> _animator;
    Handle<Text> _title;
    Handle<Button> _buyButton;
    Handle<Text> _buttonText;
    Handle<Text> _rewardText;
};

/// One more reward that comes with the moves: its icon and "x" with its count.
class NoMoreMovesRewardView final : public Component {
public:
    void SetReward(const economy::NoMoreMovesRewardVO& reward);

    static void Describe(Fields<NoMoreMovesRewardView>& f);

private:
    Handle<shell::ImageOverride> _icon;
    Handle<Text> _text;
};

class NoMoreMovesWindowView final : public ui::BaseLevelWindowView {
public:
    const Handle<LevelTargetsView>& Head() const { return _head; }
    const Handle<Button>& PlayButton() const { return _playButton; }
    const Handle<Button>& WatchAdsButton() const { return _watchAdsButton; }
    const Handle<SceneObject>& CharacterContainer() const { return _characterContainer; }
    const Handle<LoseProgressListView>& EventProgressContainer() const { return _eventProgressContainer; }
    /// Where the one-time offer goes; none in a window without the slot.
    const Handle<SceneObject>& FooterSlot() const { return _footerSlot; }
    void SetBodyText(std::string text);
    void SetButtonText(std::string text);
    void SetPriceText(std::string text);
    void SetContentText(std::string text);
    void SetWatchAdsText(std::string text);
    void SetAdsButtonAvailable(bool isAvailable);
    void SetProgressEventActive(bool isActive);
    void SetExtraMovesIcon(const shell::AsyncSpritePtr& icon);
    /// What the first video of a level gives, shown beside its button; null hides it.
    void SetAdsReward(const shell::AsyncSpritePtr& icon);
    /// Fills the first reward views with the rewards, in order, and hides the rest; the plus sign shows when the
    /// moves come with at least one.
    void SetRewards(const std::vector<economy::NoMoreMovesRewardVO>& rewards, bool withMoves);

    static void Describe(Fields<NoMoreMovesWindowView>& f);

private:
    Handle<LevelTargetsView> _head;
    Handle<Text> _body;
    Handle<Button> _playButton;
    Handle<Text> _buttonText;
    Handle<Text> _priceText;
    Handle<Text> _contentText;
    Handle<Button> _watchAdsButton;
    Handle<Text> _watchAdsText;
    /// The row of the video's button, which gives its room back while there is no video.
    Handle<SceneObject> _watchAdsRow;
    Handle<SceneObject> _characterContainer;
    Handle<shell::ImageOverride> _extraMovesIcon;
    Handle<SceneObject> _adsRewardGrid;
    Handle<shell::ImageOverride> _adsRewardIcon;
    Handle<LoseProgressListView> _eventProgressContainer;
    Handle<SceneObject> _footerSlot;
    std::vector<Handle<NoMoreMovesRewardView>> _rewardViews;
    Handle<SceneObject> _plus;
};

/// Out of moves: play on for coins, or give the level up.
class NoMoreMovesWindowMediator final : public LoseWarningBaseWindowMediator<NoMoreMovesWindowView> {
public:
    static ui::WindowDataPtr SampleData(IInjector& injector);

    /// Coin purchases of moves in this level, and one more once the first video was watched.
    int WindowShownCount() const;
    economy::AdsPlacementId RelevantPlacementId() const;

    void Mediate() override;
    void UnMediate() override;
    void ShowStart() override;
    void CloseByIconClick() override;
    void Back(bool byEscapeClick = false) override;

private:
    void UpdateLocales() override;
    void UpdateHead();
    void UpdateAdsReward();
    void OnBuyClick();
    void OnWatchAdsClick();
    void OnVideoDone(bool isWatched);
    /// The two-step confirmation of the lose-warning base, then `finish`.
    void TryLeave(const Callback& finish);
    void IconClose();
    void BackClose();
    void LoseLevel();
    void ChangeProgressEventAnimation(std::string_view name, bool withDelay);
    void LoadOneTimeOffer();
    void OnOneTimeOfferLoaded(SceneObject& footer);
    void UpdateOneTimeOfferLocales();
    void OnBuyOneTimeOfferClick();
    void OnOneTimeOfferBought(bool isSuccessful);

    Inject<events::IHillClimbLivesManager> _hillClimbLivesManager{this};
    Inject<economy::IExtraMovesManager> _extraMovesManager{this};
    Inject<economy::IInventoryManager> _inventoryManager{this};
    Inject<events::IHillClimbManager> _hillClimbManager{this};
    Inject<events::IHillClimbSkinManager> _hillClimbSkinManager{this};
    Inject<events::IRoyalRushManager> _royalRushManager{this};
    Inject<Zirur2Manager> _zirur2Manager{this};
    Inject<map::ILivesManager> _livesManager{this};
    Inject<IZirur2Bridge> _zirur2Bridge{this};
    Inject<economy::IAdsManager> _adsManager{this};
    Inject<economy::IBankBuyMovesRouter> _movesRouter{this};
    Inject<economy::IOneTimeOfferManager> _oneTimeOfferManager{this};
    Inject<economy::IBankCommonBuyRouter> _commonBuyRouter{this};
    Inject<economy::IAdsOfferCommonRouter> _adsRouter{this};
    Inject<services::IAnalyticManager> _analytics{this};
    Inject<services::IZirur2AnalyticsManager> _levelAnalytics{this};
    Inject<shell::IPrefabManager> _prefabManager{this};
    Handle<NoMoreMovesBottomView> _footer;
    std::optional<economy::OneTimeOfferEntity> _oneTimeOffer;
    std::shared_ptr<LevelTargetsMediator> _levelTargetsMediator;
    bool _byEscapeClick = false;
    /// One guard for every way of closing, so that a level costs one life at most.
    bool _isLeaving = false;
};

}  // namespace hv::level
