/*
 * Runs the rewards window from the chest's arrival until the opener's chain can go on. The view
 * forwards its button clicks and shows or hides its parts; the mediator loads the chest, drives
 * the animator and grants the rewards. Control moves by events: OnStateChanged records the last
 * animation that ended, and OnActionClicked picks its next step from that record. A rewarded video
 * runs beside this and is settled when both its result and its close have come in.
 */
#include "rewards/window/RewardsWindow.hpp"

#include <fmt/format.h>

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "contracts/system/IConfirmationWindowService.hpp"
#include "contracts/tutorials/IHintManager.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/log/Log.hpp"
#include "platform/core/Strings.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "rewards/views/ChestViews.hpp"
#include "rewards/views/Configurators.hpp"
#include "ui/widgets/Buttons.hpp"

namespace hv::rewards {

using economy::AdsPlacementId;
using economy::RewardedVideoShownResult;
using persistence::RewardItem;

namespace {

// Skips the call when the object's own flag already has the wanted value, so setting the same
// state twice does not activate or deactivate it again.
void ShowObject(SceneObject& object, bool active) {
    if (object.ActiveSelf() != active) object.SetActive(active);
}

}  // namespace

// Several types share one location: all four TopScores places count as GoldenTicket, for example.
// The switch has no default, so a value outside the listed types ends at the None below it.
services::Locations LocationOf(ChestType type) {
    using enum ChestType;
    using services::Locations;
    switch (type) {
        case Unknown: return Locations::None;
        case TreasureWood:
        case TreasureSilver:
        case TreasureGold: return Locations::TreasureChest;
        case Postcard: return Locations::PostcardChest;
        case Star: return Locations::StarChest;
        case TopScores_1:
        case TopScores_2:
        case TopScores_3:
        case TopScores_4: return Locations::GoldenTicket;
        case HillClimb:
        case HillClimbChristmas:
        case HillClimbAtlantis: return Locations::HillClimb;
        case FirstAttempt_0:
        case FirstAttempt_1:
        case FirstAttempt_2:
        case FirstAttempt_3: return Locations::RoyalWay;
        case RoyalRush_1:
        case RoyalRush_2:
        case RoyalRush_3:
        case RoyalRush_4: return Locations::RoyalRush;
    }
    return Locations::None;
}

// The numbers fill the text's placeholders by position: TreasureSilver gives {2, 3}, so "{0}"
// becomes 2 and "{1}" becomes 3 in UpdateLocales. Types without a case, such as Star and Postcard,
// get an empty key, which hides the title plate.
ChestTitle TitleOf(ChestType type) {
    using enum ChestType;
    switch (type) {
        case TreasureWood: return {"TITLE_CHEST_WON", {1, 3}};
        case TreasureSilver: return {"TITLE_CHEST_WON", {2, 3}};
        case TreasureGold: return {"TITLE_CHEST_WON", {3, 3}};
        case TopScores_1:
        case RoyalRush_1: return {"TITLE_PLACE_1", {}};
        case TopScores_2:
        case RoyalRush_2: return {"TITLE_PLACE_2", {}};
        case TopScores_3:
        case RoyalRush_3: return {"TITLE_PLACE_3", {}};
        case TopScores_4:
        case RoyalRush_4: return {"TITLE_PLACE_PRIZE", {}};
        case HillClimb:
        case HillClimbChristmas:
        case HillClimbAtlantis: return {"TITLE_CLIMB_TOP", {}};
        default: return {};
    }
}

// The plate is set first because the text is moved away in the second step; tested afterwards, it
// could look empty.
void RewardsWindowView::SetTitle(std::string text) {
    if (_titlePlate) ShowObject(*_titlePlate, !text.empty());
    if (_title) _title->SetText(std::move(text));
}

// Enabled means that the button's object is active at all; an enabled button can still refuse
// clicks through SetOpenButtonInteractable.
void RewardsWindowView::SetOpenButtonEnabled(bool enabled) {
    if (_openButton) ShowObject(_openButton->Object(), enabled);
}
void RewardsWindowView::SetClimeButtonEnabled(bool enabled) {
    if (_claimButton) ShowObject(_claimButton->Object(), enabled);
}
// A missing button counts as not enabled.
bool RewardsWindowView::OpenButtonEnabled() const { return _openButton && _openButton->Object().ActiveSelf(); }
bool RewardsWindowView::ClimeButtonEnabled() const { return _claimButton && _claimButton->Object().ActiveSelf(); }
void RewardsWindowView::SetOpenButtonInteractable(bool interactable) {
    if (_openButton) _openButton->SetInteractable(interactable);
}
void RewardsWindowView::SetClimeButtonInteractable(bool interactable) {
    if (_claimButton) _claimButton->SetInteractable(interactable);
}
void RewardsWindowView::SetOpenButtonText(std::string text) {
    if (_openButton) _openButton->SetText(std::move(text));
}
void RewardsWindowView::SetClaimButtonText(std::string text) {
    if (_claimButton) _claimButton->SetText(std::move(text));
}
void RewardsWindowView::SetWatchAdsButtonText(std::string text) {
    if (_watchAdsButton) _watchAdsButton->SetText(std::move(text));
}
// Switches the container rather than the button, so whatever else sits in it appears and goes with
// the button.
void RewardsWindowView::SetIsWatchAdsButtonAvailable(bool available) {
    if (_watchAdsButtonContainer) ShowObject(*_watchAdsButtonContainer, available);
}
bool RewardsWindowView::IsWatchAdsButtonAvailable() const {
    return _watchAdsButtonContainer && _watchAdsButtonContainer->ActiveSelf();
}
SceneObject* RewardsWindowView::ChestContainer() const { return _chestContainer.Get(); }
SceneObject* RewardsWindowView::BoxContainer() const { return _boxContainer.Get(); }

// Pairs with OnDisable: the listeners are taken off there, so showing the view again does not make
// one click count twice.
void RewardsWindowView::OnEnable() {
    GameWindowView::OnEnable();
    if (_openButton) _openButton->onClick.Add(this, &RewardsWindowView::OnOpen);
    if (_claimButton) _claimButton->onClick.Add(this, &RewardsWindowView::OnClaim);
    if (_watchAdsButton) _watchAdsButton->onClick.Add(this, &RewardsWindowView::OnWatchAds);
}

void RewardsWindowView::OnDisable() {
    if (_openButton) _openButton->onClick.RemoveAll(this);
    if (_claimButton) _claimButton->onClick.RemoveAll(this);
    if (_watchAdsButton) _watchAdsButton->onClick.RemoveAll(this);
    GameWindowView::OnDisable();
}

// The title plate, the title and the scale are not marked as required: SetTitle copes without the
// first two, and _chestScale starts at 1.
void RewardsWindowView::Describe(Fields<RewardsWindowView>& f) {
    f.Base<GameWindowView>();
    f("rewardsAnimator", &RewardsWindowView::_rewardsAnimator).Required();
    f("watchAdsButtonContainer", &RewardsWindowView::_watchAdsButtonContainer).Required();
    f("openButton", &RewardsWindowView::_openButton).Required();
    f("climeButton", &RewardsWindowView::_claimButton).Required();
    f("watchAdsButton", &RewardsWindowView::_watchAdsButton).Required();
    f("chestContainer", &RewardsWindowView::_chestContainer).Required();
    f("boxContainer", &RewardsWindowView::_boxContainer).Required();
    f("titlePlate", &RewardsWindowView::_titlePlate);
    f("title", &RewardsWindowView::_title);
    f("chestScale", &RewardsWindowView::_chestScale);
}
HV_COMPONENT(RewardsWindowView);

// Constructor and destructor are defined here because the header only forward-declares the two
// configurators, and a unique_ptr needs the complete type to delete what it owns.
RewardsWindowMediator::RewardsWindowMediator() = default;
RewardsWindowMediator::~RewardsWindowMediator() = default;

ui::WindowDataPtr RewardsWindowMediator::SampleData(IInjector&) {
    auto data = std::make_shared<RewardsWindowData>();
    data->Type = ChestType::Star;
    data->Rewards = {{economy::GeneralItemId::Coin, 150},
                     {economy::GeneralItemId::LineBooster, 1},
                     {economy::GeneralItemId::InfinityLives, 3600}};
    // The gallery only shows the chest; nothing is granted.
    data->IgnoreRewardDispatch = true;
    return data;
}

// Open and Claim share one handler, which tells them apart by _animationType and not by the
// button. The configurators are created and injected here because ShowStart already relies on
// them.
void RewardsWindowMediator::Mediate() {
    ui::GameWindowMediatorBase::Mediate();
    Target()->Open.Add(this, &RewardsWindowMediator::OnActionClicked);
    Target()->Claim.Add(this, &RewardsWindowMediator::OnActionClicked);
    Target()->WatchAds.Add(this, &RewardsWindowMediator::OnWatchAdsClicked);
    _animator = Target()->Animator();
    if (_animator) _animator->STATE_CHANGE.Add(this, &RewardsWindowMediator::OnStateChanged);
    _chestsConfigurator = std::make_unique<ChestsConfigurator>();
    _rewardsConfigurator = std::make_unique<RewardsConfigurator>();
    _injector->Inject(*_chestsConfigurator);
    _injector->Inject(*_rewardsConfigurator);
}

void RewardsWindowMediator::UpdateLocales() {
    const auto data = Data();
    const ChestTitle title = TitleOf(data ? data->Type : ChestType::Unknown);
    std::string text = title.key.empty() ? "" : Localize(title.key);
    // The doubled braces are fmt's escape for literal ones, so the index 0 yields the placeholder
    // "{0}". A title without numbers skips the loop.
    for (size_t at = 0; at < title.numbers.size(); ++at)
        text = ReplaceAll(text, fmt::format("{{{}}}", at), std::to_string(title.numbers[at]));
    Target()->SetTitle(std::move(text));
    Target()->SetOpenButtonText(Localize("BTN_OPEN"));
    Target()->SetClaimButtonText(Localize("BTN_CLAIM"));
    Target()->SetWatchAdsButtonText(Localize("BTN_CLAIM_ALL"));
}

void RewardsWindowMediator::ShowStart() {
    ui::GameWindowMediatorBase::ShowStart();
    const auto data = Data();
    const ChestType type = data ? data->Type : ChestType::Unknown;
    _chestsConfigurator->Preload(type);
    SetChest();
    // Returns at once while the chest is still loading; SetTarget calls it again when the chest is
    // in place.
    SetAnimator();
    Target()->SetOpenButtonEnabled(true);
    Target()->SetClimeButtonEnabled(false);
    Target()->SetOpenButtonInteractable(true);
    Target()->SetClimeButtonInteractable(true);
}

// The chest may be ready at once or arrive later, and both ways end in SetTarget. A result that
// has already completed or failed is handed over directly, as waiting for its COMPLETE could leave
// the window without a chest.
void RewardsWindowMediator::SetChest() {
    const auto data = Data();
    _chestResult =
        _chestsConfigurator->GetInstance(data ? data->Type : ChestType::Unknown, shell::PrefabPriority::High);
    if (!_chestResult) {
        Log::Warning({}, "The rewards window has no chest for this type");
        return;
    }
    if (_chestResult->IsCompleted() || _chestResult->IsError())
        SetTarget(*_chestResult);
    else
        _chestResult->COMPLETE.Add(this, &RewardsWindowMediator::SetTarget);
}

// Takes itself off COMPLETE first, so one result places one chest; on the direct path from
// SetChest there is no listener to take off. A failed load, or a view that has gone, leaves the
// window without a chest.
void RewardsWindowMediator::SetTarget(shell::PrefabResult& result) {
    result.COMPLETE.Remove(this, &RewardsWindowMediator::SetTarget);
    if (result.IsError() || !Target()) return;
    SceneObject& instance = result.Instantiate();
    auto* chest = instance.GetComponent<RewardsWindowChestView>();
    if (!chest) {
        Log::Warning({}, "The chest template " + result.Name() + " has no chest view");
        // The instance already exists here, so it goes back to the configurator instead of staying
        // in the scene unused.
        _chestsConfigurator->Release(instance);
        return;
    }
    const auto data = Data();
    // Compares by the order of the enum: types up to and including Star go into the chest
    // container, later ones into the box container. Reordering ChestType or inserting a type
    // before Star changes where chests appear.
    const bool isChest = static_cast<int>(data ? data->Type : ChestType::Unknown) <= static_cast<int>(ChestType::Star);
    chest->SetParent(isChest ? Target()->ChestContainer() : Target()->BoxContainer());
    instance.SetLocalPosition(Vec3(0));
    chest->SetScale(Vec3(Target()->ChestScale()));
    chest->SetActive(true);
    chest->Mode = ChestMode::Closed;
    _chestView = *chest;
    SetAnimator();
}

// Needs both the chest and the animator, and does nothing until they are there. The animator gets
// a plain pointer to the rewards configurator, which the mediator goes on owning.
void RewardsWindowMediator::SetAnimator() {
    if (!_chestView || !_animator) return;
    _animator->Initialize(_chestView, _rewardsConfigurator.get());
    _animator->ResetAnimator();
    _animator->Show();
}

void RewardsWindowMediator::OnStateChanged(AnimationType type, AnimationState state) {
    if (!Target()) return;
    if (state == AnimationState::Started) {
        Target()->SetOpenButtonInteractable(false);
        // While the rewards leave the chest, Claim takes them at once (OnActionClicked).
        Target()->SetClimeButtonInteractable(type == AnimationType::Dispatch);
        return;
    }
    // Set on Ended and not on Started, so while the rewards are leaving the chest this still says
    // Show. The end of Hide is what closes the window after a Claim.
    _animationType = type;
    Target()->SetOpenButtonInteractable(true);
    Target()->SetClimeButtonInteractable(true);
    if (type == AnimationType::Hide) Close(false);
}

// Finishing the dispatch has to come before the switch. Until its Ended event arrives
// _animationType is still Show, and the Show case would grant the rewards a second time.
void RewardsWindowMediator::OnActionClicked() {
    // A Claim while the rewards still come out of the chest puts them in their slots at once, and claims them.
    if (_animator && _animator->IsDispatching()) _animator->FinishDispatch();
    _soundManager->Play(game::AudioNames::TapButtonSound, 1, false);
    Target()->SetOpenButtonInteractable(false);
    // Has to precede the switch: the Started event of a dispatch makes Claim clickable again, and
    // disabling it afterwards would block the early Claim.
    Target()->SetClimeButtonInteractable(false);
    Target()->SetOpenButtonEnabled(_animationType == AnimationType::Hide);
    // A first click on Open finds Show here, so Open disappears and Claim takes its place before
    // the rewards start to fly.
    Target()->SetClimeButtonEnabled(_animationType == AnimationType::Show || _animationType == AnimationType::Dispatch);
    const auto data = Data();
    switch (_animationType) {
        case AnimationType::Dispatch:
            if (_animator) _animator->Hide();
            break;
        case AnimationType::Show: {
            if (!data) break;
            // The animator gets the full list before GetActualReward may shorten it, so the
            // rewards behind the video are still shown, greyed.
            if (_animator) _animator->StartDispatch(data->Rewards, {this, &RewardsWindowMediator::PlayRewardCollected});
            const std::vector<RewardItem> granted = GetActualReward();
            // With IgnoreRewardDispatch set, neither the inventory nor analytics hears of the
            // chest; OnRewardReceived below still gets the list.
            if (!data->IgnoreRewardDispatch) {
                const economy::OptionalMovement movement = data->ProductMovementDto;
                for (const RewardItem& reward : granted)
                    _inventoryManager->Add(reward.Id, reward.Quantity, false, movement);
                SendAnalytics();
            }
            if (data->OnRewardReceived) data->OnRewardReceived(granted);
            break;
        }
        case AnimationType::Hide: break;
    }
}

void RewardsWindowMediator::PlayRewardCollected() {
    _soundManager->Play(game::AudioNames::RewardCollectedSound, 1, false);
}

// Decides what is granted now, and also switches the video button. The caller must have checked
// the data for null. Without ads the whole list is returned; with ads, a type other than Star
// returns the ads manager's pending MapScreen rewards. A Star chest with 150 coins and two
// boosters returns the coins, and the rest wait for the video.
std::vector<RewardItem> RewardsWindowMediator::GetActualReward() {
    const auto data = Data();
    Target()->SetIsWatchAdsButtonAvailable(data->IsAdsAvailable);
    if (!data->IsAdsAvailable) return data->Rewards;
    if (data->Type != ChestType::Star) return _adsManager->GetPendingRewards(AdsPlacementId::MapScreen);
    // Shortens the shared data itself, so SendAnalytics and the opener's OnHideEnd see the one
    // reward too. The check matters because front() on an empty vector is undefined.
    if (!data->Rewards.empty()) data->Rewards = {data->Rewards.front()};
    if (_animator) {
        _animator->LockAdsRewards();
        _animator->OnLockedAdsRewardClick.Add(this, &RewardsWindowMediator::OnWatchAdsClicked);
    }
    return data->Rewards;
}

void RewardsWindowMediator::SendAnalytics() {
    const auto data = Data();
    _analyticManager->RewardCollect(data->Rewards, LocationOf(data->Type), "", AdsPlacementId::None, 0);
}

// Reached from the video button and from a tap on a locked reward. Without a connection it returns
// before any state changes, so the player can simply try again.
void RewardsWindowMediator::OnWatchAdsClicked() {
    // One video at a time: its result and its close both have to come before another may start.
    if (_isVideoRunning) return;
    if (!_networkManager->IsInternetAvailable()) {
        _confirmationWindowService->OpenNoInternetConnectionWindow();
        return;
    }
    _isVideoRunning = true;
    _isVideoClosed = false;
    _cachedResult = RewardedVideoShownResult::None;
    // Remembers the player's own setting, so OnAdsClosed does not switch music on for someone who
    // had it off.
    _cachedMusicSettings = _soundManager->IsMusicEnabled();
    _soundManager->SetIsMusicEnabled(false);
    if (_animator) _animator->OnLockedAdsRewardClick.Remove(this, &RewardsWindowMediator::OnWatchAdsClicked);
    _hintManager->Notify({.type = tutorials::HintType::Processing, .showTime = 0});
    // Both listeners are in place before the video is asked for, so a result that comes back
    // during the call is not missed.
    _adsManager->OnRewardedWindowShownEvent.Add(this, &RewardsWindowMediator::RewardedVideoShownCallback);
    _adsManager->OnAdsClosedCompletely.Add(this, &RewardsWindowMediator::OnAdsClosed);
    _adsManager->PresentRewardedVideoForPlacement(AdsPlacementId::StarChest);
}

// Result and close may come in either order, and the later one calls FinishVideo. If Watched
// arrives first, it is cached and OnAdsClosed finishes; if the close arrives first, _isVideoClosed
// is set and this method finishes.
void RewardsWindowMediator::RewardedVideoShownCallback(RewardedVideoShownResult result) {
    _adsManager->OnRewardedWindowShownEvent.Remove(this, &RewardsWindowMediator::RewardedVideoShownCallback);
    _cachedResult = result;
    _hintManager->HideNotification();
    if (_isVideoClosed) FinishVideo();
}

void RewardsWindowMediator::OnAdsClosed() {
    _adsManager->OnAdsClosedCompletely.Remove(this, &RewardsWindowMediator::OnAdsClosed);
    _isVideoClosed = true;
    _soundManager->SetIsMusicEnabled(_cachedMusicSettings);
    // None stands for a result that has not arrived yet.
    if (_cachedResult != RewardedVideoShownResult::None) FinishVideo();
}

// The state is cleared before the reward is applied, because ApplyReward closes the window. After
// any result but Watched the window stays open, and the video can be asked for again.
void RewardsWindowMediator::FinishVideo() {
    const RewardedVideoShownResult result = _cachedResult;
    _cachedResult = RewardedVideoShownResult::None;
    _isVideoRunning = false;
    _isVideoClosed = false;
    if (result == RewardedVideoShownResult::Watched) ApplyReward();
}

void RewardsWindowMediator::ApplyReward() {
    const auto data = Data();
    if (!data) return;
    const AdsPlacementId placement =
        data->Type == ChestType::Star ? AdsPlacementId::StarChest : AdsPlacementId::MapScreen;
    // Read before AchieveReward so that OnRewardReceived can be told what was unlocked. For a Star
    // chest this is that callback's second call: the first, at Open, carried the reward that was
    // not locked.
    const std::vector<RewardItem> unlocked = _adsManager->GetPendingRewards(placement);
    _adsManager->AchieveReward(placement);
    if (data->OnRewardReceived) data->OnRewardReceived(unlocked);
    Close(false);
}

// Reached when the Hide animation ends or when a watched video has been applied. The fly-out opens
// only if the window table has a row for it and that row has a class.
void RewardsWindowMediator::Close(bool byIconClick) {
    if (_adsManager)
        _adsManager->OnRewardedWindowShownEvent.Remove(this, &RewardsWindowMediator::RewardedVideoShownCallback);
    const auto data = Data();
    const ui::WindowRow* rewardWindow = ui::WindowTable::Find(ui::WindowId::ACHIEVE_REWARD);
    // The fly-out ends after this window has gone and its mediator has been let go: what hands the chain on belongs
    // to the chain, not to this window.
    const Callback goOn{[sequence = data ? data->Sequence : nullptr] {
        if (sequence && sequence->ABORTED) sequence->ABORTED();
    }};
    if (rewardWindow && rewardWindow->Class()) {
        auto animation = std::make_shared<AnimateAchieveRewardWindowData>();
        animation->Callback = goOn;
        _windowsManager->Open(ui::WindowId::ACHIEVE_REWARD, animation);
    } else if (data && data->Sequence) {
        // Without the fly-out window the chain goes on at once.
        goOn();
    }
    ui::GameWindowMediatorBase::Close(byIconClick);
}

void RewardsWindowMediator::HideEnd() {
    ui::GameWindowMediatorBase::HideEnd();
    const auto data = Data();
    // Passes a copy of the list as it stands now, which for a Star chest with ads holds at most
    // the first reward. OpenRewardsChestAction completes through this call.
    if (data && data->OnHideEnd) data->OnHideEnd(std::vector<RewardItem>(data->Rewards));
    if (_chestView) {
        // The instance is released before its type is unloaded below, and clearing the handle
        // keeps a second HideEnd from releasing it again.
        _chestsConfigurator->Release(_chestView->Object());
        _chestView = {};
    }
    if (data) _chestsConfigurator->Unload(data->Type, false);
    if (_animator) _animator->Dispose();
}

void RewardsWindowMediator::UnMediate() {
    if (Target()) {
        Target()->Open.RemoveAll(this);
        Target()->Claim.RemoveAll(this);
        Target()->WatchAds.RemoveAll(this);
    }
    if (_animator) {
        _animator->STATE_CHANGE.RemoveAll(this);
        _animator->OnLockedAdsRewardClick.RemoveAll(this);
    }
    // A chest may still be loading when the window goes; without this its COMPLETE would call a
    // mediator that is no longer there.
    if (_chestResult) _chestResult->COMPLETE.Remove(this, &RewardsWindowMediator::SetTarget);
    // Covers a window that goes while a video is still running, when neither one-time listener has
    // removed itself.
    if (_adsManager) {
        _adsManager->OnRewardedWindowShownEvent.RemoveAll(this);
        _adsManager->OnAdsClosedCompletely.RemoveAll(this);
    }
    ui::GameWindowMediatorBase::UnMediate();
}

HV_WINDOW(RewardsWindowMediator);

}  // namespace hv::rewards
