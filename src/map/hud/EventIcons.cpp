/*
 * Drives icons for rewarded ads, the daily task, offers, team and rush events and cross-promotion.
 * Each mediator reads its manager, writes the result into its view and answers taps by opening a
 * window, an offer or a chain of pop-ups. Countdown icons compute the time left from the manager's
 * end time, and several redraw on the shared one-second tick. Listeners added in Mediate or Show
 * are dropped in UnMediate or Hide, where the view is tested first because it may already be gone.
 */
#include "map/hud/EventIcons.hpp"
#include "ui/hud/GameLauncher.hpp"

#include <algorithm>
#include <regex>

#include "contracts/economy/IAdsManager.hpp"
#include "contracts/economy/IKestruneMultiOfferManager.hpp"
#include "contracts/economy/IconRouters.hpp"
#include "contracts/events/EventWindowData.hpp"
#include "contracts/events/IDailyTaskManager.hpp"
#include "contracts/events/IRoyalRushManager.hpp"
#include "contracts/events/ITopTeamManager.hpp"
#include "contracts/game/IGameManager.hpp"
#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/game/IIconService.hpp"
#include "contracts/game/IPopUpSequences.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/rewards/ICrossPromoManager.hpp"
#include "contracts/rewards/RewardWindowData.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "contracts/system/IConfirmationWindowService.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "contracts/ui/SequenceWindowData.hpp"
#include "framework/log/DebugLogger.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/tasks/ITimer.hpp"
#include "framework/time/Countdown.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/core/Console.hpp"
#include "platform/device/Device.hpp"
#include "shell/sprites/AsyncSprite.hpp"
#include "shell/sprites/ImageOverride.hpp"
#include "ui/windows/UILinkStorageManager.hpp"

namespace hv::map {

using economy::AdsPlacementId;
using economy::GeneralItemId;
using game::AudioNames;
using game::LocalesCategory;

HV_COMPONENT(CrossPromoIconView);
HV_MEDIATOR(AdsPanelMediator);
HV_MEDIATOR(AdsBoostersPanelMediator);
HV_MEDIATOR(DailyTaskPanelMediator);
HV_MEDIATOR(MultiOfferPanelMediator);
HV_MEDIATOR(RoyalRushPanelMediator);
HV_MEDIATOR(TopTeamPanelMediator);
HV_MEDIATOR(CrossPromoPanelMediator);

namespace {

/// Seconds from the game clock to an event's end.
int64_t SecondsUntil(int64_t expireTimestamp) { return expireTimestamp - TimeHelper::UtcTimestamp(); }

// Local time serves the daily task's end and the cross-promotion dates, while SecondsUntil works
// in UTC. Mixing the two shifts a countdown by the player's time zone offset.
int64_t LocalNowTimestamp() { return DateOptions::ConvertToTimestamp(TimeHelper::Now()); }

/// A chain that the game does not have yet is none.
void RunPopUps(TaskPtr chain, IManageableTaskScheduler& scheduler) {
    if (chain) scheduler.ExecuteImmediately(std::move(chain));
}

}  // namespace

// The fill of the progress bar. A total of zero gives 0 instead of a division by zero, and a
// negative progress also ends at 0. With a total above MinTotalToUpdate, any progress above zero
// shows at least MinProgressView, so that a first small step can be seen; 0 of 50 still draws an
// empty bar.
float DailyTaskFill::Of(int progress, int total) {
    const float ratio = total > 0 ? static_cast<float>(progress) / static_cast<float>(total) : 0;
    const float floor = ratio > 0 && total > MinTotalToUpdate ? MinProgressView : 0;
    return std::max(ratio, floor);
}

// Both the reward lookup and the offer ask for this, so the boosters' panel only has to answer
// with its own placement.
AdsPlacementId AdsPanelMediator::Placement() const { return AdsPlacementId::MapScreen; }

void AdsPanelMediator::Mediate() {
    HudMediator::Mediate();
    Target()->OnClick().Add(this, &AdsPanelMediator::OnClickReact);
    UpdateView();
}

void AdsPanelMediator::UnMediate() {
    if (const Handle<ui::AdsIconInnerView> view = Target()) view->OnClick().RemoveAll(this);
    HudMediator::UnMediate();
}

// Only the first pending reward is drawn, a quantity of 3 as "x3". With none pending, the icon
// keeps what it showed before.
void AdsPanelMediator::UpdateView() {
    const std::vector<persistence::RewardItem> rewards = _adsManager->GetPendingRewards(Placement());
    const Handle<ui::AdsIconInnerView> view = Target();
    if (rewards.empty() || !view) return;
    view->SetIcon(_iconService->GetGeneralItemIcon(rewards.front().Id));
    view->SetText("x" + std::to_string(rewards.front().Quantity));
}

void AdsPanelMediator::OnClickReact() {
    _soundManager->Play(AudioNames::TapButtonSound, 1, false);
    // A tap while the game is busy is heard but does nothing more.
    if (_gameManager->StateIsBusy()) return;
    if (!_networkManager->IsInternetAvailable()) {
        _confirmationWindowService->OpenNoInternetConnectionWindow();
        return;
    }
    // The router is optional, so it is tested before its fields are written.
    if (!_adsOfferRouter) {
        Console::Error("The game has no rewarded videos to offer");
        return;
    }
    // Navigate takes no arguments: these fields are its input and must be set before it, on every
    // tap.
    _adsOfferRouter->Placement = Placement();
    _adsOfferRouter->IsShowOffer = true;
    _adsOfferRouter->IsHideAnimateRewards = false;
    _adsOfferRouter->Navigate();
}

AdsPlacementId AdsBoostersPanelMediator::Placement() const { return AdsPlacementId::MapScreenBooster; }

void AdsBoostersPanelMediator::Mediate() {
    AdsPanelMediator::Mediate();
    // The view is refreshed whatever the video's result was. As a lambda cannot be named again,
    // UnMediate removes it by its owner.
    _adsManager->OnRewardedWindowShownEvent.Add(this, [this](economy::RewardedVideoShownResult) { UpdateView(); });
}

void AdsBoostersPanelMediator::UnMediate() {
    _adsManager->OnRewardedWindowShownEvent.RemoveAll(this);
    AdsPanelMediator::UnMediate();
}

void AdsBoostersPanelMediator::Show() {
    AdsPanelMediator::Show();
    UpdateButtonText();  // The language may have changed meanwhile.
}

void AdsBoostersPanelMediator::UpdateView() {
    const std::vector<persistence::RewardItem> rewards = _adsManager->GetPendingRewards(Placement());
    const Handle<ui::AdsIconInnerView> view = Target();
    if (rewards.empty() || !view) return;
    const GeneralItemId id = rewards.front().Id;
    const char* sprite = id == GeneralItemId::LineBooster        ? "DAILY_REWARD_ROCKET_PB"
                         : id == GeneralItemId::BombBooster      ? "REWARD_BOOSTER_BOMB"
                         : id == GeneralItemId::ColorBombBooster ? "REWARD_BOOSTER_COMPASS"
                                                                 : nullptr;
    // Another kind of reward keeps the current picture, but its quantity is still written.
    if (sprite) view->SetIcon(_spriteManager->GetSprite(sprite));
    view->SetText("x" + std::to_string(rewards.front().Quantity));
    UpdateButtonText();
}

void AdsBoostersPanelMediator::UpdateButtonText() {
    if (const Handle<ui::AdsIconInnerView> view = Target())
        view->SetButtonText(_localization->Localize("BTN_WATCH", LocalesCategory::UI));
}

int64_t DailyTaskPanelMediator::TimeLeft() const { return _dailyTaskManager->ExpireTime() - LocalNowTimestamp(); }

// The three listeners added here live only while the icon is shown; Hide drops them all, so a
// hidden icon does no work on the tick.
void DailyTaskPanelMediator::Show() {
    const Handle<ui::DailyTaskIconInnerView> view = Target();
    _dailyTaskManager->OnIconChangeEvent.Add(this, &DailyTaskPanelMediator::OnIconChange);
    if (view) view->OnClick().Add(this, &DailyTaskPanelMediator::OnClick);
    _timer->ONE_SECOND_TICK.Add(this, &DailyTaskPanelMediator::OnTick);
    if (IsTimerAvailable) {
        UpdateTimer();
    } else {
        OnTimerDoneCallback();
    }
    HudMediator::Show();
    UpdateView();
}

void DailyTaskPanelMediator::Hide() {
    HudMediator::Hide();
    _dailyTaskManager->OnIconChangeEvent.RemoveAll(this);
    if (const Handle<ui::DailyTaskIconInnerView> view = Target()) view->OnClick().RemoveAll(this);
    _timer->ONE_SECOND_TICK.RemoveAll(this);
}

void DailyTaskPanelMediator::UpdateView() {
    UpdateProgress();
    OnIconChange();
    IsTimerAvailable = _dailyTaskManager->IsAvailable();
}

void DailyTaskPanelMediator::UpdateProgress() {
    const Handle<ui::DailyTaskIconInnerView> view = Target();
    if (!view) return;
    // With 7 done, 2 of them from the last level, the bar stands at 5 while the animation is
    // pending and at 7 on the next update after it.
    int progress = _dailyTaskManager->Progress();
    // What the last level added is still to fly onto the icon.
    if (_dailyTaskManager->IsNeedToAnimateProgressIcon()) progress -= _dailyTaskManager->AccumulatedProgress();
    view->SetProgress(DailyTaskFill::Of(progress, _dailyTaskManager->Total()));
}

// Runs on the manager's event and also from UpdateView. The condition picks two pictures, one for
// the HUD and one for the map animation.
void DailyTaskPanelMediator::OnIconChange() {
    const Handle<ui::DailyTaskIconInnerView> view = Target();
    if (!view) return;
    const events::DailyTaskCondition condition = _dailyTaskManager->Condition();
    view->SetSpriteIcon(_iconService->GetDailyTaskHUDIcon(condition));
    view->SetSpriteAnimationIcon(_iconService->GetDailyTaskMapAnimationIcon(condition));
    view->SetTimerPanelEnabled(_dailyTaskManager->IsAvailable());
}

void DailyTaskPanelMediator::OnClick() {
    _soundManager->Play(AudioNames::TapButtonSound, 1, false);
    if (_gameManager->StateIsBusy()) return;
    _analyticManager->IconTap(std::string(EnumName(services::Locations::DailyTask)),
                              _dailyTaskManager->GetRemainingHours());
    ui::WindowDataPtr data;
    // Only a pending task gives the window a claim callback; in any other status the window opens
    // with null data.
    if (_dailyTaskManager->Status() == persistence::DailyTaskStatus::Pending) {
        auto claim = std::make_shared<rewards::DailyTaskData>();
        claim->ClaimCLick = Callback(this, &DailyTaskPanelMediator::AnimateReward);
        data = claim;
    }
    _windowsManager->Open(ui::WindowId::DAYLY_TASK, data);
}

void DailyTaskPanelMediator::AnimateReward() {
    // Completing the task can take its icon off the HUD, and this mediator with it: hold on to what comes after.
    ui::IWindowsManager& windows = *_windowsManager;
    _dailyTaskManager->ApplyRewardSilence();
    // This is the last use of a member; after it only the local reference may be touched.
    _dailyTaskManager->UpdateActivity();
    windows.Open(ui::WindowId::ACHIEVE_REWARD, std::make_shared<rewards::AnimateAchieveRewardWindowData>());
}

void MultiOfferPanelMediator::Mediate() {
    BaseIconPanelMediator::Mediate();
    // Buying a pack can change both the free offer and the highest discount, so the label is
    // written again.
    _multiOfferManager->OnPackBought.Add(this, &MultiOfferPanelMediator::UpdateView);
}

void MultiOfferPanelMediator::UnMediate() {
    BaseIconPanelMediator::UnMediate();
    _multiOfferManager->OnPackBought.RemoveAll(this);
}

void MultiOfferPanelMediator::Show() {
    // The first time, the countdown is still off: the base asks the offer whether it still runs.
    BaseIconPanelMediator::Show();
    IsTimerAvailable = true;
    UpdateView();
}

int64_t MultiOfferPanelMediator::TimeLeft() const { return SecondsUntil(_multiOfferManager->ExpireTimeStamp()); }

// The label is the first Text under the icon's content, inactive ones included; without one
// nothing is drawn. A free pack takes precedence over the discount, which reads "40%" for 40.
void MultiOfferPanelMediator::UpdateView() {
    const Handle<ui::BaseUIIconView> view = Target();
    SceneObject* content = view ? view->Content() : nullptr;
    Text* text = content ? content->GetComponentInChildren<Text>(Inactive::Include) : nullptr;
    if (!text) return;
    text->SetText(_multiOfferManager->IsFreeAvailable() ? "Free"
                                                        : std::to_string(_multiOfferManager->MaxDiscount()) + "%");
}

void MultiOfferPanelMediator::OnClickReact() { _windowsManager->Open(ui::WindowId::MULTI_OFFER); }

void MultiOfferPanelMediator::OnTimerDoneCallback() {
    BaseIconPanelMediator::OnTimerDoneCallback();
    _multiOfferManager->RequestActivity();
}

// Unclaimed rewards count as one second left, so the icon does not run out before they are
// collected. An event that ended an hour ago gives 1 with rewards pending and -3600 without.
// Callers that want to know whether the event is over must therefore also ask
// IsPendingEventRewards.
int64_t RoyalRushPanelMediator::TimeLeft() const {
    if (_royalRushManager->IsPendingEventRewards()) return 1;
    return SecondsUntil(_royalRushManager->EventExpireTS());
}

void RoyalRushPanelMediator::Mediate() {
    HudMediator::Mediate();
    const Handle<ui::RoyalRushIconInnerView> view = Target();
    view->OnClick().Add(this, &RoyalRushPanelMediator::OnClickReact);
    _royalRushManager->OnChange.Add(this, &RoyalRushPanelMediator::UpdateView);
    _links->Link(ui::UILinkKey::BaseHudLeftPanel_RoyalRush, *view);
    // The reward count is written only here; UpdateView does not refresh it.
    view->SetRewardCountText(std::to_string(_royalRushManager->RewardCount()));
    UpdateView();
}

void RoyalRushPanelMediator::UnMediate() {
    _links->Unlink(ui::UILinkKey::BaseHudLeftPanel_RoyalRush);
    if (const Handle<ui::RoyalRushIconInnerView> view = Target()) view->OnClick().RemoveAll(this);
    // UpdateView can start the tick from Mediate or OnChange without Show, so dropping it in Hide
    // alone would not be enough.
    _timer->ONE_SECOND_TICK.RemoveAll(this);
    _royalRushManager->OnChange.RemoveAll(this);
    HudMediator::UnMediate();
}

void RoyalRushPanelMediator::Show() {
    IsTimerAvailable = true;
    UpdateView();
    HudMediator::Show();
}

void RoyalRushPanelMediator::Hide() {
    _timer->ONE_SECOND_TICK.RemoveAll(this);
    HudMediator::Hide();
}

void RoyalRushPanelMediator::UpdateView() {
    const Handle<ui::RoyalRushIconInnerView> view = Target();
    if (!view) return;
    const int place = _royalRushManager->LeaderBoardPlaceCashed();
    // A place of zero or less means there is none to show, and the badge is hidden.
    view->SetRatingContainerActive(place > 0);
    if (place > 0) view->SetRatingText(std::to_string(place));
    if (TimeLeft() <= 0 || _royalRushManager->IsPendingEventRewards()) {
        ShowResults();
        return;
    }
    // UpdateView runs many times, and without the Remove each run would add another call per
    // second. OnTick is then called at once, so the text does not wait for the first second.
    _timer->ONE_SECOND_TICK.Remove(this, &RoyalRushPanelMediator::OnTick);
    _timer->ONE_SECOND_TICK.Add(this, &RoyalRushPanelMediator::OnTick);
    OnTick();
}

void RoyalRushPanelMediator::UpdateTimer() {
    if (!Target()) return;
    CountdownHudMediator::UpdateTimer();
    // The base has just written the countdown, so the results text must come after it to replace
    // it.
    if (TimeLeft() <= 0 || _royalRushManager->IsPendingEventRewards()) ShowResults();
}

void RoyalRushPanelMediator::ShowResults() {
    const Handle<ui::RoyalRushIconInnerView> view = Target();
    if (!view) return;
    view->SetTimerPanelEnabled(true);
    view->SetTimerText(_localization->Localize("TXT_RESULTS", LocalesCategory::GameEvents));
}

void RoyalRushPanelMediator::OnClickReact() {
    _soundManager->Play(AudioNames::TapButtonSound, 1, false);
    if (_gameManager->StateIsBusy()) return;
    if (!_networkManager->IsInternetAvailable()) {
        _confirmationWindowService->OpenNoInternetConnectionWindow();
        return;
    }
    RunPopUps(_popUpSequences->IconClickRoyalRush(std::make_shared<ui::SequenceData>()), *_taskScheduler);
}

void TopTeamPanelMediator::Mediate() {
    BaseIconPanelMediator::Mediate();
    _links->Link(ui::UILinkKey::BaseHudLeftPanel_TopTeam, *Target());
}

void TopTeamPanelMediator::UnMediate() {
    // Unlinked before the base takes the panel down, the reverse of the order in Mediate.
    _links->Unlink(ui::UILinkKey::BaseHudLeftPanel_TopTeam);
    BaseIconPanelMediator::UnMediate();
}

void TopTeamPanelMediator::Show() {
    IsTimerAvailable = true;
    BaseIconPanelMediator::Show();
}

// As for the Royal Rush, pending rewards keep the time above zero.
int64_t TopTeamPanelMediator::TimeLeft() const {
    if (_topTeamManager->IsPendingEventRewards()) return 1;
    return SecondsUntil(_topTeamManager->EventExpireTS());
}

void TopTeamPanelMediator::UpdateTimer() {
    BaseIconPanelMediator::UpdateTimer();
    const Handle<ui::BaseUIIconView> view = Target();
    // While the event runs, the base's countdown stays; once it is over or rewards wait, the
    // results text replaces it.
    if (!view || (TimeLeft() > 0 && !_topTeamManager->IsPendingEventRewards())) return;
    view->SetTimerPanelEnabled(true);
    view->SetTimerText(_localization->Localize("TXT_RESULTS", LocalesCategory::GameEvents));
}

void TopTeamPanelMediator::OnClickReact() {
    if (!_networkManager->IsInternetAvailable()) {
        _confirmationWindowService->OpenNoInternetConnectionWindow();
        return;
    }
    // Whole hours are reported, never negative: 5400 seconds left give 1, and an event that ended
    // two hours ago gives 0.
    const int64_t hours = std::max<int64_t>(0, SecondsUntil(_topTeamManager->EventExpireTS()) / 3600);
    _analyticManager->IconTap(std::string(EnumName(services::Locations::TopTeam)), static_cast<int>(hours));
    RunPopUps(_popUpSequences->IconClickTopTeam(std::make_shared<ui::SequenceData>()), *_taskScheduler);
}

// Makes one icon from the template, under the container or, without one, under the view's own
// object. The object is activated last, when its name, picture and click are in place.
void CrossPromoIconView::CreateIcon(const rewards::CrossPromoData& data, const shell::AsyncSpritePtr& sprite) {
    if (!_iconTemplate) return;
    SceneObject& object = _iconTemplate.Instantiate(_container ? &*_container : &Object());
    auto* icon = object.GetComponent<ui::CrossPromoIconInnerView>();
    // A template without the icon view is logged, and the fresh copy is destroyed so that no empty
    // object stays on the HUD.
    if (!icon) {
        DebugLogger::LogError("The cross-promotion icon has no icon view", LogTags::Random);
        object.Destroy();
        return;
    }
    _icons.emplace_back(*icon);
    icon->Initialize(data.name, data.link);
    icon->SetSpriteIcon(sprite);
    icon->OnIconClick.Add(this, [this](const std::string& link) { OnIconClicked.Invoke(link); });
    object.SetActive(true);
}

// Finds the icon by the project name given to it in CreateIcon. Handles whose icon is already gone
// are skipped, and an unknown name does nothing.
void CrossPromoIconView::RemoveIcon(const std::string& projectName) {
    const auto found =
        std::ranges::find_if(_icons, [&](const auto& icon) { return icon && icon->Name() == projectName; });
    if (found == _icons.end()) return;
    // Copied before the erase, which makes the iterator invalid.
    const Handle<ui::CrossPromoIconInnerView> icon = *found;
    _icons.erase(found);
    DestroyIcon(*icon);
}

void CrossPromoIconView::Dispose() {
    // The list is emptied before the first icon is destroyed, so a call that comes back into the
    // view meanwhile finds no half-destroyed icons.
    for (const Handle<ui::CrossPromoIconInnerView>& icon : std::exchange(_icons, {})) {
        if (icon) DestroyIcon(*icon);
    }
    OnIconClicked.RemoveAll();
}

void CrossPromoIconView::DestroyIcon(ui::CrossPromoIconInnerView& icon) {
    // The icon's object goes last, since the component must not be used after it.
    icon.OnIconClick.RemoveAll(this);
    icon.Dispose();
    icon.Object().Destroy();
}

void CrossPromoIconView::Describe(Fields<CrossPromoIconView>& f) {
    f("container", &CrossPromoIconView::_container);
    f("iconTemplate", &CrossPromoIconView::_iconTemplate);
}

// Takes the word after the fixed package prefix: a package ending in ".farm_saga" gives
// "farm_saga", and the next dot or question mark ends it. A link without the prefix gives an empty
// string, which UpdateView takes as a reason to skip it. The expression is built once, because
// this runs for each link on every tick.
std::string CrossPromoPanelMediator::ProjectName(const std::string& link) {
    static const std::regex Maker(R"(com\.corvella\.(\w+))");
    std::smatch match;
    return std::regex_search(link, match, Maker) ? match[1].str() : std::string();
}

void CrossPromoPanelMediator::Show() {
    HudMediator::Show();
    const Handle<CrossPromoIconView> view = Target();
    if (view) view->OnIconClicked.Add(this, &CrossPromoPanelMediator::PlayGame);
    _timer->ONE_SECOND_TICK.Add(this, &CrossPromoPanelMediator::UpdateView);
    // Both maps are keyed by link, so of two entries with the same link the later dates win. Every
    // link starts as not shown, so Hide must come before another Show, or UpdateView would create
    // the icons a second time.
    for (const rewards::CrossPromoData& entry : _crossPromoManager->Data()) {
        _dates[entry.link] = {entry.showFrom, entry.showTo};
        _icons[entry.link] = false;
    }
    UpdateView();
}

void CrossPromoPanelMediator::UpdateView() {
    const Handle<CrossPromoIconView> view = Target();
    if (!view) return;
    const int64_t now = LocalNowTimestamp();
    // The loop walks a copy, so the flags can be written to _icons inside it.
    for (const auto& [link, shown] : OrderedMap<std::string, bool>(_icons)) {
        const std::string project = ProjectName(link);
        if (project.empty()) {
            DebugLogger::Log("Can't parse icon name from link: " + link, LogTags::Random, LogColor::Red);
            continue;
        }
        const auto [showFrom, showTo] = _dates[link];
        // With dates from 100 to 200, the icon is created from 101 to 199, still stays at 200 and
        // is removed at 201.
        if (shown) {
            if (showTo >= now) continue;
            view->RemoveIcon(project);
            _icons[link] = false;
        } else if (showFrom < now && showTo > now) {
            std::string upper = project;
            // Sprites are named by the project in capitals, "farm_saga" becoming "FARM_SAGA". The
            // unsigned parameter matters, as toupper is undefined for negative values.
            std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return std::toupper(c); });
            view->CreateIcon({.name = project, .link = link, .showFrom = showFrom, .showTo = showTo},
                             _spriteManager->GetSprite(upper));
            _icons[link] = true;
        }
    }
}

void CrossPromoPanelMediator::PlayGame(const std::string& link) {
    _soundManager->Play(AudioNames::TapButtonSound, 1, false);
    ui::GameLauncher::LaunchGame(ui::GameLauncher::PackageId(link), link);
}

// Forgets the dates and flags together with the icons, so the next Show reads the manager's data
// afresh.
void CrossPromoPanelMediator::Hide() {
    _icons.clear();
    _dates.clear();
    if (const Handle<CrossPromoIconView> view = Target()) {
        view->OnIconClicked.RemoveAll(this);
        view->Dispose();
    }
    _timer->ONE_SECOND_TICK.RemoveAll(this);
    HudMediator::Hide();
}

}  // namespace hv::map
