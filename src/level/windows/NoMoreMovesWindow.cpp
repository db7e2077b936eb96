/*
 * Runs the window shown when a level runs out of moves: buy more with coins, earn them from a
 * video, buy a one-time offer, or give up. The mediator fills the views from the managers when it
 * mediates, then loads the offer's footer asynchronously. Purchases and videos go through routers,
 * which report back by done events. Giving up passes through TryLeave to IconClose or BackClose,
 * which lose the level. The flag _isLeaving is shared by the handlers, so once one way out has
 * been taken, late clicks and results are ignored.
 */
#include "level/windows/NoMoreMovesWindow.hpp"

#include <fmt/format.h>

#include "contracts/economy/IAdsManager.hpp"
#include "contracts/economy/IExtraMovesManager.hpp"
#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/economy/IKestruneBankManager.hpp"
#include "contracts/economy/IOneTimeOfferManager.hpp"
#include "contracts/economy/Routers.hpp"
#include "contracts/events/IHillClimbLivesManager.hpp"
#include "contracts/events/IHillClimbManager.hpp"
#include "contracts/events/IHillClimbSkinManager.hpp"
#include "contracts/events/IRoyalRushManager.hpp"
#include "contracts/game/IIconService.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/map/ILivesManager.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "contracts/services/IZirur2AnalyticsManager.hpp"
#include "level/host/Zirur2Manager.hpp"
#include "level/windows/LevelStartWindow.hpp"
#include "level/windows/LevelWindowSamples.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/Strings.hpp"
#include "platform/scene/Template.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/assets/IPrefabManager.hpp"
#include "shell/sprites/ImageOverride.hpp"
#include "ui/windows/WindowParts.hpp"

namespace hv::level {
namespace {

using economy::AdsPlacementId;
using ui::SetText;
using ui::WindowId;

constexpr char OneTimeOfferPanel[] = "BOTTOMPANEL - ONETIMEOFFER";

// An empty handle is skipped, so callers can pass parts that a window's layout does not have. The
// state is compared first, and SetActive runs just when it would change something.
void ShowObject(const Handle<SceneObject>& object, bool active) {
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}

}  // namespace

void NoMoreMovesBottomView::SetTitle(std::string text) { SetText(_title, std::move(text)); }
void NoMoreMovesBottomView::SetButtonText(std::string text) { SetText(_buttonText, std::move(text)); }
void NoMoreMovesBottomView::SetRewardText(std::string text) { SetText(_rewardText, std::move(text)); }

void NoMoreMovesBottomView::SetVisible(bool isVisible) {
    if (Object().ActiveSelf() != isVisible) Object().SetActive(isVisible);
}

void NoMoreMovesBottomView::Animate(std::string_view state) {
    if (_animator) _animator->Play(state);
}

// The click listener lives only while the component is enabled, so a hidden footer passes no
// purchase on. The button is used without a test here, which is why Describe marks it as required.
void NoMoreMovesBottomView::OnEnable() { _buyButton->onClick.Add(this, &NoMoreMovesBottomView::OnBuy); }
void NoMoreMovesBottomView::OnDisable() { _buyButton->onClick.Remove(this, &NoMoreMovesBottomView::OnBuy); }

void NoMoreMovesBottomView::Describe(Fields<NoMoreMovesBottomView>& f) {
    f("animator", &NoMoreMovesBottomView::_animator);
    f("title", &NoMoreMovesBottomView::_title);
    f("buyButton", &NoMoreMovesBottomView::_buyButton).Required();
    f("buttonText", &NoMoreMovesBottomView::_buttonText);
    f("rewardText", &NoMoreMovesBottomView::_rewardText);
}
HV_COMPONENT(NoMoreMovesBottomView);

void NoMoreMovesWindowView::SetBodyText(std::string text) { SetText(_body, std::move(text)); }
void NoMoreMovesWindowView::SetButtonText(std::string text) { SetText(_buttonText, std::move(text)); }
void NoMoreMovesWindowView::SetPriceText(std::string text) { SetText(_priceText, std::move(text)); }
void NoMoreMovesWindowView::SetContentText(std::string text) { SetText(_contentText, std::move(text)); }
void NoMoreMovesWindowView::SetWatchAdsText(std::string text) { SetText(_watchAdsText, std::move(text)); }

// The button and its row are separate objects and either may be missing, so each is tested and
// switched by itself.
void NoMoreMovesWindowView::SetAdsButtonAvailable(bool isAvailable) {
    if (_watchAdsButton) ShowObject(Handle<SceneObject>(_watchAdsButton->Object()), isAvailable);
    ShowObject(_watchAdsRow, isAvailable);
}

// The progress list and the mascot share one place: showing one hides the other. With false the
// mascot comes back even in a layout that has no progress list.
void NoMoreMovesWindowView::SetProgressEventActive(bool isActive) {
    if (_eventProgressContainer) ShowObject(Handle<SceneObject>(_eventProgressContainer->Object()), isActive);
    ShowObject(_characterContainer, !isActive);
}

// A null icon leaves the present picture in place instead of clearing it.
void NoMoreMovesWindowView::SetExtraMovesIcon(const shell::AsyncSpritePtr& icon) {
    if (_extraMovesIcon && icon) _extraMovesIcon->SetAsyncSprite(icon);
}

// The grid follows the icon, so null hides the whole block; the old sprite stays set underneath
// but is not seen.
void NoMoreMovesWindowView::SetAdsReward(const shell::AsyncSpritePtr& icon) {
    ShowObject(_adsRewardGrid, icon != nullptr);
    if (_adsRewardIcon && icon) _adsRewardIcon->SetAsyncSprite(icon);
}

void NoMoreMovesRewardView::SetReward(const economy::NoMoreMovesRewardVO& reward) {
    if (_icon) _icon->SetAsyncSprite(reward.Icon);
    if (_text) _text->SetText(reward.Text);
}

void NoMoreMovesRewardView::Describe(Fields<NoMoreMovesRewardView>& f) {
    f("icon", &NoMoreMovesRewardView::_icon);
    f("text", &NoMoreMovesRewardView::_text);
}
HV_COMPONENT(NoMoreMovesRewardView);

void NoMoreMovesWindowView::SetRewards(const std::vector<economy::NoMoreMovesRewardVO>& rewards, bool withMoves) {
    // The loop runs over the views, not the rewards, so that views left from a longer list are
    // switched off. With three views and two rewards, views 0 and 1 are filled and view 2 is
    // hidden; with five rewards the last two have no view and are not shown.
    for (size_t i = 0; i < _rewardViews.size(); ++i) {
        const Handle<NoMoreMovesRewardView>& view = _rewardViews[i];
        if (!view) continue;
        view->Object().SetActive(i < rewards.size());
        if (i < rewards.size()) view->SetReward(rewards[i]);
    }
    // The plus joins two things, so it needs both: moves alone or boosters alone show no sign.
    if (_plus) _plus->SetActive(withMoves && !rewards.empty());
    // The rewards have a line of their own under the offer's text, which is there only while there are some.
    if (!_rewardViews.empty() && _rewardViews.front()) {
        // The line is found as the parent of the first reward view, so the reward views have to
        // stay under one common parent in the layout.
        if (SceneObject* line = _rewardViews.front()->Object().Parent()) line->SetActive(!rewards.empty());
    }
}

void NoMoreMovesWindowView::Describe(Fields<NoMoreMovesWindowView>& f) {
    f.Base<BaseLevelWindowView>();
    // The head and the play button are required because Mediate uses them without a test. A part
    // that is not marked so may be absent, and code that reaches into one must test it first.
    f("headView", &NoMoreMovesWindowView::_head).Required();
    f("bodyText", &NoMoreMovesWindowView::_body);
    f("playButton", &NoMoreMovesWindowView::_playButton).Required();
    f("buttonText", &NoMoreMovesWindowView::_buttonText);
    f("priceText", &NoMoreMovesWindowView::_priceText);
    f("contentText", &NoMoreMovesWindowView::_contentText);
    f("watchAdsButton", &NoMoreMovesWindowView::_watchAdsButton);
    f("watchAdsText", &NoMoreMovesWindowView::_watchAdsText);
    f("watchAdsRow", &NoMoreMovesWindowView::_watchAdsRow);
    f("characterContainer", &NoMoreMovesWindowView::_characterContainer);
    f("extraMovesIcon", &NoMoreMovesWindowView::_extraMovesIcon);
    f("adsRewardGrid", &NoMoreMovesWindowView::_adsRewardGrid);
    f("adsRewardIcon", &NoMoreMovesWindowView::_adsRewardIcon);
    f("eventProgressContainer", &NoMoreMovesWindowView::_eventProgressContainer);
    f("footerSlot", &NoMoreMovesWindowView::_footerSlot);
    f("rewardViews", &NoMoreMovesWindowView::_rewardViews);
    f("plus", &NoMoreMovesWindowView::_plus);
}
HV_COMPONENT(NoMoreMovesWindowView);

// There is no window data to make up: the contents come from the managers once a level is chosen,
// and Data() is merely handed on to the moves router.
ui::WindowDataPtr NoMoreMovesWindowMediator::SampleData(IInjector& injector) {
    ChooseSampleLevel(injector);
    return nullptr;
}

int NoMoreMovesWindowMediator::WindowShownCount() const {
    // Turned into a yes or no, so the first placement adds one at most, however often it was
    // watched.
    const bool watched = _adsManager->WatchedPlacementsOnLevel(AdsPlacementId::ExtraMovesFirstAppearance) != 0;
    return _extraMovesManager->BuyNumber() + (watched ? 1 : 0);
}

// Two purchases and a watched first video make a count of 3, which gives the fourth placement;
// from 4 on the last one is used for good. The count moves during a level, so callers ask again
// each time instead of keeping the answer.
AdsPlacementId NoMoreMovesWindowMediator::RelevantPlacementId() const {
    switch (WindowShownCount()) {
        case 0: return AdsPlacementId::ExtraMovesFirstAppearance;
        case 1: return AdsPlacementId::ExtraMovesSecondAppearance;
        case 2: return AdsPlacementId::ExtraMovesThirdAppearance;
        case 3: return AdsPlacementId::ExtraMovesFourthAppearance;
        default: return AdsPlacementId::ExtraMovesFifthNAppearances;
    }
}

void NoMoreMovesWindowMediator::Mediate() {
    LoseWarningBaseWindowMediator::Mediate();
    // Cleared before the listeners are attached, since every click handler below gives up while it
    // is set.
    _isLeaving = false;
    const auto& view = Target();
    view->PlayButton()->onClick.Add(this, &NoMoreMovesWindowMediator::OnBuyClick);
    if (view->WatchAdsButton()) view->WatchAdsButton()->onClick.Add(this, &NoMoreMovesWindowMediator::OnWatchAdsClick);

    // The head: the goals still to collect, and the lives.
    auto targets = std::make_shared<LevelTargetsVO>();
    if (_zirur2Bridge->GameType() == Zirur2GameType::HillClimb) {
        // The manager counts Hill Climb levels from zero, so its level 4 is shown as 5.
        targets->Level = _hillClimbManager->Level() + 1;
    } else {
        targets->Level = ShownLevelNumber(*_zirur2Bridge, *_royalRushManager);
    }
    targets->Targets = MakeTargets(
        *_zirur2Bridge, true, [](const engine::LevelGoalInfo& goal) { return goal.CountGoal; },
        _injector->Get<game::IIconService>());
    // Kept in a member because UpdateLocales passes language changes on to this part, and
    // UnMediate has to release it.
    _levelTargetsMediator = MediatePart<LevelTargetsMediator>(*_injector, *view->Head(), targets);
    // The head names its level at a change of language; the window's title comes after it.
    UpdateLocalesAfterParts();
    UpdateHead();

    // The body.
    view->SetProgressEventActive(false);
    if (_hillClimbManager->IsHillClimbGame()) {
        Warning().ShowPresentWarning();
    } else if (const auto& container = view->EventProgressContainer(); container && Warning().IsProgressEventActive()) {
        // The list is emptied first, or items added by an earlier filling would stay beside the
        // new ones.
        container->Clear();
        const auto items = Warning().GetProgressEventItems();
        view->SetProgressEventActive(!items.empty());
        for (const auto& item : items) container->AddProgressEventItem(item);
    }
    this->PlaceMascot({view->CharacterContainer(), {0, -380, 0}, 0.95f, CharacterAnimationType::LevelPrelose});
    // Must come before the texts, the icon and the reward views: all of them read the price, the
    // count of moves or the rewards from this manager.
    _extraMovesManager->UpdateRewardsData();
    UpdateLocales();
    UpdateAdsReward();
    if (_extraMovesManager->IsExtraMoves()) view->SetExtraMovesIcon(_extraMovesManager->GetExtraMoveRewardSprite());
    view->SetRewards(_extraMovesManager->Rewards(), _extraMovesManager->IsExtraMoves());
    // The answer is kept so that the button and the analytics agree: availability is reported just
    // when the button is really shown.
    const bool adsAvailable = _adsManager->IsPlacementAvailable(RelevantPlacementId());
    view->SetAdsButtonAvailable(adsAvailable);
    if (adsAvailable) _adsManager->SendAvailabilityAnalytics(RelevantPlacementId());
    if (_oneTimeOfferManager->IsActive()) LoadOneTimeOffer();
}

void NoMoreMovesWindowMediator::LoadOneTimeOffer() {
    // Without a slot there is nowhere to put the footer, so the prefab is not even requested.
    if (!Target()->FooterSlot()) return;
    _prefabManager->Get(OneTimeOfferPanel, false, shell::PrefabPriority::Normal)
        ->WhenDone({this, [this](shell::PrefabResult& result) {
                        const auto& view = Target();
                        // The prefab can arrive after the window is gone or after a footer is
                        // already in place, so everything tested before the request is tested
                        // again. Without this a late result could reach a missing view or add a
                        // second footer.
                        if (!view || !view->FooterSlot() || _footer) return;
                        if (!result.Asset<Template>()) {
                            Console::Error("The no-more-moves window has no {}: {}", OneTimeOfferPanel, result.Error());
                            return;
                        }
                        OnOneTimeOfferLoaded(result.Instantiate(view->FooterSlot().Get()));
                    }});
}

void NoMoreMovesWindowMediator::OnOneTimeOfferLoaded(SceneObject& footer) {
    // Inactive objects are searched too, because the prefab's view may be switched off until
    // SetVisible turns it on.
    auto* bottom = footer.GetComponentInChildren<NoMoreMovesBottomView>(Inactive::Include);
    if (!bottom) {
        Console::Error("{} lacks its view", OneTimeOfferPanel);
        return;
    }
    // Stored before the offer is read, so that a footer without an offer still counts as loaded:
    // it is hidden, and a second result is turned away by the test in LoadOneTimeOffer.
    _footer = Handle<NoMoreMovesBottomView>(*bottom);
    _oneTimeOffer = _oneTimeOfferManager->Item();  // Read once: each reading chooses the offer again.
    if (!_oneTimeOffer) {
        _footer->SetVisible(false);
        return;
    }
    _footer->SetVisible(true);
    ShowObject(Target()->CharacterContainer(), false);  // The offer stands where the mascot would.
    UpdateOneTimeOfferLocales();
    // Listens last, when there is an offer to sell. OnOneTimeOfferBought and UnMediate both take
    // the listener off again.
    _footer->BuyClicked.Add(this, &NoMoreMovesWindowMediator::OnBuyOneTimeOfferClick);
}

void NoMoreMovesWindowMediator::UpdateOneTimeOfferLocales() {
    // UpdateLocales calls this whether or not the footer has arrived, and during Mediate it has
    // not even been requested. OnOneTimeOfferLoaded calls it again when the texts have somewhere
    // to go.
    if (!_footer || !_oneTimeOffer) return;
    _footer->SetTitle(Localize("TITLE_ONE_TIME_OFFER"));
    // A price that is still empty shows as dashes, so the button is never blank.
    _footer->SetButtonText(_oneTimeOffer->LocalizePrice.empty() ? "--" : _oneTimeOffer->LocalizePrice);
    _footer->SetRewardText(_oneTimeOffer->RewardAmount);
}

void NoMoreMovesWindowMediator::OnBuyOneTimeOfferClick() {
    if (_isLeaving || !_commonBuyRouter || _commonBuyRouter->IsRunning()) return;
    const std::string productId = _oneTimeOfferManager->ActivePackId();
    // The refusals all stand before the listener is added, so a click that leads nowhere leaves
    // nothing attached to the router.
    if (productId.empty()) return;
    _commonBuyRouter->OnDoneEvent.Add(this, &NoMoreMovesWindowMediator::OnOneTimeOfferBought);
    _commonBuyRouter->ProductId = productId;
    _commonBuyRouter->TransactionLocation = economy::BankTransactionLocations::OneTimeOffer;
    _commonBuyRouter->IsAutoConfirm = false;
    _commonBuyRouter->IsSkipAchieveRewardAnimation = false;
    _commonBuyRouter->Navigate();
}

void NoMoreMovesWindowMediator::OnOneTimeOfferBought(bool isSuccessful) {
    // Taken off on success and on failure alike, because each click adds it anew. After a failed
    // purchase the offer stays and its button can be pressed again.
    _commonBuyRouter->OnDoneEvent.Remove(this, &NoMoreMovesWindowMediator::OnOneTimeOfferBought);
    if (!isSuccessful || !_footer) return;
    // One offer a window: the coins are there to play on with.
    _footer->BuyClicked.RemoveAll(this);
    // The footer is animated away but its object and handle remain, and the mascot is not brought
    // back.
    _footer->Animate("Hide");
}

void NoMoreMovesWindowMediator::UpdateAdsReward() {
    // Only the first video of a level says what it gives; the later ones give the same as the coins.
    shell::AsyncSpritePtr icon;
    // The icon stays null, which hides the block, unless three things hold: nothing was bought or
    // watched yet, the first video is available, and it gives exactly one reward. With two pending
    // rewards nothing is shown, as there is room for one icon.
    if (WindowShownCount() == 0 && _adsManager->IsPlacementAvailable(AdsPlacementId::ExtraMovesFirstAppearance)) {
        const auto rewards = _adsManager->GetPendingRewards(AdsPlacementId::ExtraMovesFirstAppearance);
        auto* icons = _injector->Get<game::IIconService>();
        if (rewards.size() == 1 && icons) icon = icons->GetExtraMoveIcon(rewards.front().Quantity);
    }
    Target()->SetAdsReward(icon);
}

// Runs once the targets part has written its own texts, since both write to the same head. In a
// Hill Climb level the title is left as that part set it, and the lives come from the event's own
// manager.
void NoMoreMovesWindowMediator::UpdateHead() {
    const auto& head = Target()->Head();
    const bool isHillClimb = _hillClimbManager->IsHillClimbGame();
    if (!isHillClimb) head->SetTitle(Localize("TITLE_PREFAIL"));
    head->SetCloseButtonActive(true);
    if (isHillClimb) {
        head->SetLivesText(fmt::format("{}", _hillClimbLivesManager->LivesCount()), false);
        head->SetLivesIcon(_hillClimbSkinManager->LiveIcon());
    } else {
        head->SetLivesText(fmt::format("{}", _livesManager->LivesCount()), _livesManager->IsUnlimitedLives());
        head->SetLivesIcon(nullptr);
    }
}

void NoMoreMovesWindowMediator::UpdateLocales() {
    const auto& view = Target();
    view->SetBodyText(Localize("TXT_PREFAIL"));
    view->SetButtonText(Localize("BTN_PLAYON"));
    view->SetPriceText(fmt::format("{}", _extraMovesManager->Price()));
    // What the offer gives goes where the language puts it: "Get 5 moves", "5手を追加".
    std::string offered;
    // The text is built from what is on offer. With 5 moves and boosters it is the moves text, " +
    // " and the boosters text; with boosters alone `offered` is still empty at the second step, so
    // no plus is put in front.
    if (_extraMovesManager->IsExtraMoves())
        offered = LocalizeCount("TXT_PREFAIL_MOVES", _extraMovesManager->AddCount());
    if (!_extraMovesManager->Rewards().empty()) {
        offered += (offered.empty() ? "" : " + ") + Localize("TXT_PREFAIL_BOOSTERS");
    }
    view->SetContentText(ReplaceAll(Localize("TXT_PREFAIL_ADD"), "{0}", offered));
    view->SetWatchAdsText(Localize("BTN_WATCH"));
    if (view->EventProgressContainer() && !_hillClimbManager->IsHillClimbGame()) {
        view->EventProgressContainer()->SetEventProgressText(Localize("TXT_PREFAIL_EVENT"));
    }
    if (_levelTargetsMediator) {
        _levelTargetsMediator->UpdateLocales();
        UpdateHead();
    }
    UpdateOneTimeOfferLocales();
}

void NoMoreMovesWindowMediator::ShowStart() {
    LoseWarningBaseWindowMediator::ShowStart();
    _soundManager->Play(game::AudioNames::NoMoreMovesSound, 1.0f, false);
    // Keeps taps off the board while the window is up. OnVideoDone lifts the block when the player
    // earns moves here.
    _zirur2Bridge->SetIsZirur2Block(true);
}

void NoMoreMovesWindowMediator::OnBuyClick() {
    // Besides a window on its way out, this refuses a second click while the router is still busy
    // with the first.
    if (_isLeaving || Warning().IsFinishing() || !_movesRouter || _movesRouter->IsRunning()) return;
    // The router pays with coins, or through the bank, and leaves this window closed once the moves are bought.
    _movesRouter->AdsForExtraMovesAvailable = _adsManager->IsPlacementAvailable(RelevantPlacementId());
    _movesRouter->SetRootWindow(WindowId::NO_MORE_MOVES, Data());
    _movesRouter->Navigate();
}

void NoMoreMovesWindowMediator::OnWatchAdsClick() {
    if (_isLeaving || Warning().IsFinishing() || _adsRouter->IsRunning()) return;
    // Added before Navigate, so that a result given at once is not missed. The placement is also
    // fixed now, because a watched video changes what RelevantPlacementId returns.
    _adsRouter->OnDoneEvent.Add(this, &NoMoreMovesWindowMediator::OnVideoDone);
    _adsRouter->Placement = RelevantPlacementId();
    _adsRouter->IsShowOffer = false;
    _adsRouter->Navigate();
}

void NoMoreMovesWindowMediator::OnVideoDone(bool isWatched) {
    _adsRouter->OnDoneEvent.Remove(this, &NoMoreMovesWindowMediator::OnVideoDone);
    // A video that was not watched to its end leaves the offer as it was.
    if (!isWatched || _isLeaving) return;
    ++_levelAnalytics->Counters.UsedStep5;
    using Movement = economy::ProductMovementDTO;
    _analytics->ProductMovement({1, Movement::Action::Rewarded, economy::GeneralItemId::ExtraMoves,
                                 Movement::TriggerSourceId::RewardedVideo,
                                 std::to_string(_zirur2Bridge->Zirur2SelectedIndex())});
    // The ads manager has granted the moves; the board takes taps again, as after a purchase with coins.
    _zirur2Bridge->SetIsZirur2Block(false);
    _isLeaving = true;
    // Calls the base's Close directly, past TryLeave and LoseLevel, so the level goes on and no
    // life is spent.
    ui::GameWindowMediatorBase::Close(false);
}

void NoMoreMovesWindowMediator::CloseByIconClick() {
    // The layer answers the back key of a window with nothing behind it here, once the level is already lost.
    if (_isLeaving) return ui::GameWindowMediatorBase::Close(true);
    TryLeave([this] { IconClose(); });
}

void NoMoreMovesWindowMediator::Back(bool byEscapeClick) {
    if (_isLeaving || Warning().IsFinishing()) return;
    // Remembered because leaving may finish later, after the progress animation, when BackClose
    // needs to know how it was asked.
    _byEscapeClick = byEscapeClick;
    TryLeave([this] { BackClose(); });
}

// Every return before the last step leaves the window open, apart from the Hill Climb one, which
// closes it as the icon does even when the back key was pressed. Otherwise the base's warnings
// decide when `finish` runs.
void NoMoreMovesWindowMediator::TryLeave(const Callback& finish) {
    if (_isLeaving || Warning().IsFinishing()) return;
    // In a Hill Climb level the window loses the level at once.
    if (_hillClimbManager->IsHillClimbGame()) {
        IconClose();
        return;
    }
    if (!Warning().TryQuit()) return;
    const auto& container = Target()->EventProgressContainer();
    Warning().TryQuitWithProgress(
        [this](std::string_view name, bool withDelay) { ChangeProgressEventAnimation(name, withDelay); }, finish,
        container ? container->EventProgressAnimationLength() : 0);
}

void NoMoreMovesWindowMediator::ChangeProgressEventAnimation(std::string_view name, bool) {
    // Called back by the warning code, possibly when the view has gone, so both the view and its
    // list are looked up anew.
    if (!Target() || !Target()->EventProgressContainer()) return;
    Target()->EventProgressContainer()->EventProgressAnimation(name);
}

void NoMoreMovesWindowMediator::LoseLevel() { _zirur2Manager->LoseLevel(LevelEndResult::Fail, false, false); }

void NoMoreMovesWindowMediator::IconClose() {
    if (_isLeaving) return;
    // Set before LoseLevel, so that a close requested while the level is being lost stops at the
    // guard above and cannot lose it twice.
    _isLeaving = true;
    LoseLevel();
    ui::GameWindowMediatorBase::Close(true);
    // A skipped offer is reported only if a video was there to be skipped.
    if (_adsManager->IsPlacementAvailable(RelevantPlacementId())) _adsManager->ExtraMovesSkipped();
}

void NoMoreMovesWindowMediator::BackClose() {
    if (_isLeaving) return;
    _isLeaving = true;
    LoseLevel();
    // Takes the same steps as IconClose but ends in the base's Back, which gets the key flag saved
    // earlier.
    ui::GameWindowMediatorBase::Back(_byEscapeClick);
}

void NoMoreMovesWindowMediator::UnMediate() {
    if (const auto& view = Target()) {
        view->PlayButton()->onClick.RemoveAll(this);
        if (view->WatchAdsButton()) view->WatchAdsButton()->onClick.RemoveAll(this);
    }
    if (_footer) _footer->BuyClicked.RemoveAll(this);
    // The handle and the offer are dropped so that a later Mediate can load afresh: the load's
    // callback does nothing while a footer is set.
    _footer = {};
    _oneTimeOffer.reset();
    // A purchase or video may still be running when the window goes. Taking the listeners off
    // keeps its result from reaching this mediator.
    if (_commonBuyRouter) _commonBuyRouter->OnDoneEvent.RemoveAll(this);
    if (_adsRouter) _adsRouter->OnDoneEvent.RemoveAll(this);
    UnMediatePart(_levelTargetsMediator);
    LoseWarningBaseWindowMediator::UnMediate();
}

HV_WINDOW(NoMoreMovesWindowMediator);

}  // namespace hv::level
