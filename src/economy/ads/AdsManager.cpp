/*
 * Decides whether an ad may run for a placement, plays it through one of three providers and keeps
 * the counters that limit further shows. The state is one AdsPlacement for each pair of placement
 * id and player category, and the matching config is found by the same pair. A presentation ends
 * in OnPlacementWatched, or in OnSkipped when no reward follows the closing within a delay.
 * Handing out the reward is a separate call to AchieveReward, which relies on the view having been
 * counted already. EarlyInit has to run before Init, because Init merges the config that EarlyInit
 * loads.
 */
#include "economy/ads/AdsManager.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "contracts/economy/IAdsMapScreenBoosterManager.hpp"
#include "contracts/economy/IExtraMovesManager.hpp"
#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/economy/IKestruneBankManager.hpp"
#include "contracts/game/GameState.hpp"
#include "contracts/game/IGameStateManager.hpp"
#include "contracts/level/IZirur2Manager.hpp"
#include "contracts/map/ILivesManager.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/rewards/IStarChestManager.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "economy/ads/AdsBanner.hpp"
#include "economy/ads/AdsProviders.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/tasks/ITimer.hpp"
#include "framework/time/Countdown.hpp"
#include "framework/time/TimeHelper.hpp"
#include "framework/util/Ordering.hpp"
#include "platform/core/Console.hpp"

namespace hv::economy {
namespace {

constexpr int64_t DaySeconds = 86'400;
// CreateMissingPlacements makes one record of every registered placement for each of these
// categories.
constexpr PlayerCategory Categories[] = {PlayerCategory::NonPayed, PlayerCategory::Payed, PlayerCategory::Broad};
constexpr AdsProviderId ProviderIds[] = {AdsProviderId::Zentrova, AdsProviderId::IronSource,
                                         AdsProviderId::IronSourceInterstitial};

int64_t Now() { return TimeHelper::UtcTimestamp(); }

std::string DateOf(int64_t seconds) {
    return TimeHelper::FormatDate(DateOptions::ToDateTime(seconds), "yyyy-MM-dd HH:mm:ss");
}

bool IsExtraMovesOrLevelComplete(AdsPlacementId id) {
    // The range test relies on the extra-moves values standing next to each other in the enum; a
    // value inserted between them would be treated as extra moves too.
    return (id >= AdsPlacementId::ExtraMovesFirstAppearance && id <= AdsPlacementId::ExtraMovesFifthNAppearances) ||
           id == AdsPlacementId::LevelComplete;
}

bool IsMapScreen(AdsPlacementId id) {
    return id == AdsPlacementId::MapScreen || id == AdsPlacementId::MapScreenBooster;
}

std::vector<AdsPlacementId> RegisteredPlacements() {
    std::vector<AdsPlacementId> ids = EnumValues<AdsPlacementId>();
    // None stands for no placement, so it gets no record and no counters.
    std::erase(ids, AdsPlacementId::None);
    return ids;
}

}  // namespace

std::string AdsPlacement::ToString() const {
    return fmt::format(
        " - Ads Placement - \nid : {}\nplayer category : {}\ntime to present : {}\n presents count \nfor level   : {}\n"
        "for session : {}\nfor day     : {}\nPlacement day finish timestamp : {}",
        EnumName(Id), EnumName(PlayerCategory), DateOf(TimeToPresent), PresentsCountForLevel, PresentsCountForSession,
        PresentsCountForDay, PlacementDayFinishTimeStamp);
}

std::string AdsSaveDTO::ToString() const {
    std::string text = " - Ads Save - \n";
    for (const AdsPlacement& placement : Placements) text += placement.ToString() + "\n";
    text += " - LastTimeRewardedVideoWatched :  " +
            FormatCountdown(static_cast<double>(LastTimeRewardedVideoWatchedTimestamp - Now())) + "\n";
    text += " - ExtraMovesSkippedCumulative :  " + std::to_string(ExtraMovesSkippedCumulative);
    return text;
}

AdsManager::AdsManager() = default;
AdsManager::~AdsManager() = default;

// The category selects both the config and the counters, so a player whose category changes
// continues with another set of counts. Broad wins over everything else. For the first configured
// days after installation the player counts as Payed whether or not they paid: with 3 days, that
// holds until DayInstall + 259200 seconds. Without a config the period is 0 days.
PlayerCategory AdsManager::CurrentPlayerCategory() const {
    if (_player->IsPlayerBroad()) return PlayerCategory::Broad;
    const int days = _config ? _config->ignorePaymentStatusDaysCount : 0;
    if (Now() < _player->DayInstall + days * DaySeconds) return PlayerCategory::Payed;
    return _player->IsPlayerDepositor() ? PlayerCategory::Payed : PlayerCategory::NonPayed;
}

// Returns null when the pair has no config. The pointer leads into _allPlacementConfigs, so it
// must not be kept across MergeConfigs, which refills that list.
const AdsPlacementConfig* AdsManager::ConfigFor(AdsPlacementId placementId, PlayerCategory category) const {
    const auto found = std::ranges::find_if(_allPlacementConfigs, [&](const AdsPlacementConfig& config) {
        return config.id == placementId && config.playerCategory == category;
    });
    return found == _allPlacementConfigs.end() ? nullptr : &*found;
}

const AdsPlacementConfig* AdsManager::RelatedConfig(AdsPlacementId placementId) const {
    return ConfigFor(placementId, CurrentPlayerCategory());
}

// Looks by id alone and ignores the category, so the first entry in the list decides the reward.
// MergeConfigs puts the ordinary placements before the interstitial ones, so an ordinary entry
// with the same id wins.
const AdsPlacementConfig* AdsManager::RewardConfig(AdsPlacementId placementId) const {
    const auto found = std::ranges::find(_allPlacementConfigs, placementId, &AdsPlacementConfig::id);
    return found == _allPlacementConfigs.end() ? nullptr : &*found;
}

// The pointer leads into _placements and becomes invalid once records are added or the list is
// replaced, as Reset and both Apply methods do.
AdsPlacement* AdsManager::FindPlacement(AdsPlacementId placementId, PlayerCategory category) {
    const auto found = std::ranges::find_if(_placements, [&](const AdsPlacement& placement) {
        return placement.Id == placementId && placement.PlayerCategory == category;
    });
    return found == _placements.end() ? nullptr : &*found;
}

const AdsPlacement* AdsManager::FindPlacement(AdsPlacementId placementId, PlayerCategory category) const {
    // Shares the search with the other overload, which changes nothing, and the result becomes
    // const again on return.
    return const_cast<AdsManager*>(this)->FindPlacement(placementId, category);
}

AdsPlacement* AdsManager::RelatedPlacement(AdsPlacementId placementId) {
    return FindPlacement(placementId, CurrentPlayerCategory());
}

const AdsPlacement* AdsManager::RelatedPlacement(AdsPlacementId placementId) const {
    return FindPlacement(placementId, CurrentPlayerCategory());
}

IAdsProvider* AdsManager::FindProvider(AdsProviderId id) const {
    const auto found = std::ranges::find_if(_providers, [&](const auto& provider) { return provider->Id() == id; });
    return found == _providers.end() ? nullptr : found->get();
}

// A provider without a counter has no views, so records that CompleteViews has not filled yet can
// be read as well.
int AdsManager::ViewsOf(const AdsPlacement& placement, AdsProviderId id) {
    const auto found = std::ranges::find(placement.ViewsCount, id, &persistence::ProvidersViewCount::id);
    return found == placement.ViewsCount.end() ? 0 : found->count;
}

void AdsManager::CompleteViews(AdsPlacement& placement) {
    // A list from an older game or from the server may lack a provider; it has seen no views of it.
    for (const AdsProviderId id : ProviderIds) {
        if (!Contains(placement.ViewsCount, id, &persistence::ProvidersViewCount::id))
            placement.ViewsCount.push_back({id, 0});
    }
}

// Returns the first reason against showing the placement, or nullopt when it may be shown. The
// order matters: the config and the placement are tested for null before the later checks read
// them.
std::optional<std::string> AdsManager::RefusalOf(AdsPlacementId placementId) const {
    if (_isPlaying) return "video already playing";
    if (!_network->IsInternetAvailable()) return "internet connection is unavailable";
    const AdsPlacementConfig* config = RelatedConfig(placementId);
    if (!config) return "CDN config is missing";
    if (_player->VisibleLevel() < config->startLevel) return "CDN config start level is higher than player's levels";
    const AdsPlacement* placement = RelatedPlacement(placementId);
    if (!placement) return "placement isn't registered";
    // A placement is free again in the very second that TimeToPresent names.
    if (placement->TimeToPresent > Now()) return "not time to show";
    // With a limit of 3, counts 0 to 2 pass and the fourth show of the day is refused.
    if (placement->PresentsCountForDay >= config->presentsForDayLimit) return "limit to present for day";
    // A config with an empty provider list is refused here, because any_of finds nothing in it.
    const bool anyAvailable = std::ranges::any_of(config->providers, [&](const AdsProviderConfig& entry) {
        const IAdsProvider* provider = FindProvider(entry.id);
        return provider && provider->IsAvailable();
    });
    if (!anyAvailable) return "providers for placement unavailable";
    // Availability and view limits are tested separately. If provider A is available but has used
    // up its views, and provider B has views left but is unavailable, both tests pass and
    // ChooseProvider still finds nobody.
    const bool allReached = std::ranges::all_of(config->providers, [&](const AdsProviderConfig& entry) {
        return ViewsOf(*placement, entry.id) >= entry.viewsLimit;
    });
    if (allReached) return "show counts are reached limits";
    return std::nullopt;
}

bool AdsManager::IsPlacementAvailable(AdsPlacementId placementId) const {
    const std::optional<std::string> refusal = RefusalOf(placementId);
    // Each refused query writes a log line, so polling this method fills the log.
    if (refusal) Log(fmt::format(ErrorFormat, *refusal));
    return !refusal;
}

// Takes the first provider by priority that is available and still under its view limit. A limit
// of 2 admits counts 0 and 1. Returns null when none qualifies.
IAdsProvider* AdsManager::ChooseProvider(const AdsPlacementConfig& config, const AdsPlacement& placement) const {
    // Sorting works on a copy, so the config keeps its order; the stable sort lets equal
    // priorities stay in the order of the config.
    std::vector<AdsProviderConfig> entries = config.providers;
    StableSortBy(entries, &AdsProviderConfig::priority);
    for (const AdsProviderConfig& entry : entries) {
        IAdsProvider* provider = FindProvider(entry.id);
        if (provider && provider->IsAvailable() && ViewsOf(placement, entry.id) < entry.viewsLimit) return provider;
        Log(fmt::format("something wrong with provider {}", EnumName(entry.id)));
    }
    return nullptr;
}

void AdsManager::RefuseLater() {
    // Callers listen once the call has returned, and always hear how the presentation ended.
    _taskScheduler->Execute(TaskAction(this, [this](Task&) {
        OnRewardedWindowShownEvent.Invoke(RewardedVideoShownResult::Skipped);
        OnAdsClosedCompletely.Invoke();
    }));
}

// Starts a video or refuses the request. On success the result arrives later through the
// provider's events, which lead to OnPlacementWatched, OnPlacementClosed and OnAdsClosed.
void AdsManager::PresentRewardedVideoForPlacement(AdsPlacementId placementId) {
    if (const std::optional<std::string> refusal = RefusalOf(placementId)) {
        Log(fmt::format(ErrorFormat, *refusal));
        // The video on screen will answer for itself.
        if (!_isPlaying) RefuseLater();
        return;
    }
    const AdsPlacementConfig* config = RelatedConfig(placementId);
    const AdsPlacement* placement = RelatedPlacement(placementId);
    IAdsProvider* provider = ChooseProvider(*config, *placement);
    // RefusalOf can pass while no single provider is both available and under its limit, so the
    // choice is checked again here.
    if (!provider) return RefuseLater();

    Console::Info(">>> analytics send event AdsStarted {}", EnumName(config->adsType));
    _analytics->AdsStarted(provider->Id(), placementId, config->adsType, "");
    // The flag, the current placement and the listeners are all set before the provider is called,
    // so an answer that comes during the call itself is handled too. The flag blocks further
    // presentations until the video is watched or the skip task runs.
    _isPlaying = true;
    // Kept because a skip and a click have no placement of their own to report and read it from
    // here.
    _currentAdsPlacementId = placementId;
    provider->OnNeedToRewardEvent.Add(this, &AdsManager::OnPlacementWatched);
    provider->OnAdsClosedEvent.Add(this, &AdsManager::OnPlacementClosed);
    provider->OnAdsClosedEvent.Add(this, &AdsManager::OnAdsClosed);
    provider->PresentRewardedVideo(placementId);
}

// Leaves OnAdsClosed attached on purpose: a rewarded video is still to be closed, and
// OnAdsClosedCompletely has to be raised then. OnAdsClosed removes itself.
void AdsManager::Detach(IAdsProvider& provider) {
    provider.OnNeedToRewardEvent.Remove(this, &AdsManager::OnPlacementWatched);
    provider.OnAdsClosedEvent.Remove(this, &AdsManager::OnPlacementClosed);
}

// Handles the reward event in either order. If it comes before the closing, Detach keeps
// OnPlacementClosed from starting a skip; if it comes after, the waiting skip task is aborted.
// Either way listeners hear Watched and no Skipped for the same video.
void AdsManager::OnPlacementWatched(IAdsProvider& provider, AdsPlacementId placementId) {
    _isPlaying = false;
    if (_skipTask) std::exchange(_skipTask, nullptr)->Abort();
    Detach(provider);
    // Views outside a level, such as those from the map, are left out of the per-level count.
    if (const game::GameState* state = _gameStates->Current(); state && *state == game::GameState::Game)
        ++_watchedPlacementsOnLevel[placementId];

    const AdsPlacementConfig* config = RelatedConfig(placementId);
    // The counters are raised before the event below, so listeners already see the new counts, and
    // so does the reward cycle that GetCurrentRewardInCycle derives from the day count.
    if (AdsPlacement* placement = RelatedPlacement(placementId)) {
        ++placement->PresentsCountForLevel;
        ++placement->PresentsCountForSession;
        ++placement->PresentsCountForDay;
        // Without this, a record with no entry for the provider would not count the view in the
        // loop below.
        CompleteViews(*placement);
        for (auto& views : placement->ViewsCount) {
            if (views.id == provider.Id()) ++views.count;
        }
        // The placement's day starts with its first view, not at midnight: a view at second 1000
        // sets the end to 87400. Later views leave a running day alone.
        if (placement->PlacementDayFinishTimeStamp == 0) placement->PlacementDayFinishTimeStamp = Now() + DaySeconds;
        // With a cooldown of 300, a view at second 1000 blocks the placement until 1300. Without a
        // config there is no cooldown.
        placement->TimeToPresent = Now() + (config ? config->presentCooldownInSeconds : 0);
    }
    OnRewardedWindowShownEvent.Invoke(RewardedVideoShownResult::Watched);
    RaiseChange();
    if (IsExtraMovesOrLevelComplete(placementId)) {
        // The sum counts skips since the last watched ad of this group, so it starts again from
        // zero.
        _extraMovesSkippedCumulative = 0;
        RaiseChange();
    } else if (IsMapScreen(placementId)) {
        RefreshMapIcon();
    }
    const AdsType type = config ? config->adsType : AdsType::RewardedVideo;
    Console::Info(">>> analytics send event AdsComplete {}", EnumName(type));
    _analytics->AdsComplete(provider.Id(), placementId, type, "");
    // Interstitials leave the time of the last rewarded video untouched; a placement without a
    // config counts as a rewarded video.
    if (type == AdsType::RewardedVideo) {
        _lastTimeRewardedVideoWatched = Now();
        RaiseChange();
    }
}

// A closing alone does not prove a skip, because the reward event may follow it. The task waits
// SkipDelaySeconds, and OnPlacementWatched aborts it if the reward arrives in time. Until then
// _isPlaying stays true and new requests are refused.
void AdsManager::OnPlacementClosed(IAdsProvider& provider, AdsPlacementId placementId) {
    // A second closing restarts the wait, so one skip is reported rather than two.
    if (_skipTask) _skipTask->Abort();
    _skipTask = _taskScheduler->Execute(TaskAction(this,
                                                   [this, provider = &provider](Task&) {
                                                       // Cleared first, so nothing later tries to abort a
                                                       // task that has already run.
                                                       _skipTask = nullptr;
                                                       _isPlaying = false;
                                                       Detach(*provider);
                                                       OnSkipped();
                                                   }),
                                        TaskDelay(SkipDelaySeconds));
}

// No counter and no cooldown changes after a skip, so the placement can be offered again at once.
void AdsManager::OnSkipped() {
    OnRewardedWindowShownEvent.Invoke(RewardedVideoShownResult::Skipped);
    if (IsMapScreen(_currentAdsPlacementId)) RefreshMapIcon();
}

// Runs for watched and skipped videos alike and detaches itself, so the next presentation does not
// leave two listeners on the provider.
void AdsManager::OnAdsClosed(IAdsProvider& provider, AdsPlacementId placementId) {
    provider.OnAdsClosedEvent.Remove(this, &AdsManager::OnAdsClosed);
    OnAdsClosedCompletely.Invoke();
    Log(fmt::format("Ads closed - {}", EnumName(placementId)));
}

// Two icons depend on the ads, so both this manager's event and that of the booster manager are
// raised.
void AdsManager::RefreshMapIcon() {
    OnIconAvailabilityChangedEvent.Invoke(TypeId::Of<IAdsManager>());
    _mapScreenBooster->UpdateIcon();
    Console::Info(">>> UPD map Icon");
}

// Ends the placements' days. The end moves on by exactly one day instead of starting from the
// current time, so it keeps the hour of the first view. After a long absence it catches up one day
// per tick: with an end of 100000 and a current time of 300000, three ticks bring it to 359200.
void AdsManager::OnSecondTick() {
    const int64_t now = Now();
    for (AdsPlacement& placement : _placements) {
        // Zero means that no day has begun, because the placement has not been watched yet.
        if (placement.PlacementDayFinishTimeStamp == 0 || placement.PlacementDayFinishTimeStamp > now) continue;
        placement.PresentsCountForDay = 0;
        placement.PlacementDayFinishTimeStamp += DaySeconds;
        // The view limits of the providers are daily as well, so their counts fall together with
        // the day count.
        for (auto& views : placement.ViewsCount) views.count = 0;
        RaiseChange();
    }
}

void AdsManager::OnLevelUp() {
    // Covers the records of all categories, so a later change of category does not bring back
    // counts from an earlier level.
    for (AdsPlacement& placement : _placements) placement.PresentsCountForLevel = 0;
    RaiseChange();
}

void AdsManager::OnStateChanged(const game::GameState&) {
    // Acts on leaving the level; changes between other states leave the counts alone.
    if (_gameStates->IsPreviousState(game::GameState::Game)) _watchedPlacementsOnLevel.clear();
}

void AdsManager::OnLevelRestart() { _watchedPlacementsOnLevel.clear(); }

// A lost connection needs nothing here, as RefusalOf tests the network itself. When it returns,
// every provider is shut down and started again.
void AdsManager::OnConnectionChanged(bool connected) {
    if (!connected) return;
    for (const auto& provider : _providers) {
        provider->DeInit();
        provider->Init();
    }
}

void AdsManager::OnProviderAvailability(AdsProviderId, bool) { RefreshMapIcon(); }

void AdsManager::OnProviderClicked(AdsProviderId providerId) {
    Console::Info(">>> OnAdsClicked Start");
    const AdsPlacementConfig* config = RelatedConfig(_currentAdsPlacementId);
    _analytics->AdsClick(providerId, _currentAdsPlacementId, config ? config->adsType : AdsType::RewardedVideo, "");
}

void AdsManager::OnBankBuy(bool success, const std::string&, const std::string&) {
    // The category depends on whether the player has paid, so a purchase can change which
    // placements are available.
    if (success) RefreshMapIcon();
}

int AdsManager::WatchedPlacementsOnLevel(AdsPlacementId placementId) const {
    const auto found = _watchedPlacementsOnLevel.find(placementId);
    return found == _watchedPlacementsOnLevel.end() ? 0 : found->second;
}

// Picks the cycle's item from today's views of the map booster. With three items, counts 0, 1, 2
// and 3 give items 0, 1, 2 and 0 again, and the cycle restarts when the day count is reset.
GeneralItemId AdsManager::GetCurrentRewardInCycle(bool justAchieve) const {
    const auto length = static_cast<int>(_trioCycleRewards.size());
    if (length == 0) return GeneralItemId::LineBooster;
    const AdsPlacement* placement = RelatedPlacement(AdsPlacementId::MapScreenBooster);
    int n = placement ? placement->PresentsCountForDay : 0;
    if (n >= length) n %= length;
    // The view just watched is already counted, so its reward lies one step back: count 1 gives
    // item 0, and count 3, which wraps to 0, gives the last item, 2.
    if (justAchieve) n = n == 0 ? length - 1 : n - 1;
    return _trioCycleRewards[n];
}

// Tells what a placement would give without giving it. The result is empty when there is no config
// or the kind is not handled below.
std::vector<persistence::RewardItem> AdsManager::GetPendingRewards(AdsPlacementId placementId) const {
    const AdsPlacementConfig* config = RewardConfig(placementId);
    if (!config) return {};
    const int amount = config->rewardAmount;
    using enum GeneralItemId;
    switch (config->rewardKind) {
        case AdsRewardKind::WheelOfFortuneFreeSpin: return {{Spin, amount}};
        case AdsRewardKind::StarChestRewards: {
            // A copy, so dropping the first reward leaves the star chest itself unchanged.
            std::vector<persistence::RewardItem> rewards = _starChest->CurrentStarChest().Rewards;
            if (!rewards.empty()) rewards.erase(rewards.begin());
            return rewards;
        }
        case AdsRewardKind::Coins: return {{Coin, amount}};
        case AdsRewardKind::Live: return {{SingleLife, amount}};
        case AdsRewardKind::ExtraMoves: return {{Move, amount}};
        case AdsRewardKind::ExtraMovesAndBoosters: {
            std::vector<persistence::RewardItem> rewards;
            for (const ExtraMovesReward& item : _extraMoves->ItemsWithoutBoosters())
                rewards.push_back({item.Id, item.Count});
            return rewards;
        }
        // Asked anew on each call, so the booster named here can change when the inventory does.
        case AdsRewardKind::LeastPowerUp: return {{_inventory->LowestCountBooster(), amount}};
        case AdsRewardKind::TrioCycle: return {{GetCurrentRewardInCycle(false), amount}};
        case AdsRewardKind::ColorBombPU: return {{ColorBombBooster, amount}};
    }
    return {};
}

// Adds the reward to the inventory and reports it, once as a collection and once per item as a
// product movement. For the map booster it has to follow OnPlacementWatched, since the cycle is
// read from the raised count.
void AdsManager::AchieveReward(AdsPlacementId placementId) {
    std::vector<persistence::RewardItem> rewards = GetPendingRewards(placementId);
    if (placementId == AdsPlacementId::MapScreenBooster && !rewards.empty())
        rewards.front().Id = GetCurrentRewardInCycle(true);
    if (rewards.empty()) return;
    _inventory->Add(rewards, false);
    _analytics->RewardCollect(rewards, services::Locations::RewardedVideo, "", placementId, 0);
    const auto source = placementId == AdsPlacementId::LevelComplete
                            ? ProductMovementDTO::TriggerSourceId::Interstitial
                            : ProductMovementDTO::TriggerSourceId::RewardedVideo;
    const std::string level = std::to_string(_player->VisibleLevel());
    for (const persistence::RewardItem& reward : rewards)
        _analytics->ProductMovement(ProductMovementDTO::Rewarded(source, level).Of(reward.Id, reward.Quantity));
}

void AdsManager::ExtraMovesSkipped() {
    ++_extraMovesSkippedCumulative;
    RaiseChange();
}

// Two placements go by names of their own in analytics; the others use their enum name.
std::string AdsManager::GetPlacementForAnalytics(AdsPlacementId placementId) const {
    if (placementId == AdsPlacementId::Bank) return BankExit;
    if (placementId == AdsPlacementId::NoMoreLives) return ExtraLives;
    return EnumName(placementId);
}

void AdsManager::ShowBanner(bool isShow) {
    // The banner is created at the end of Init, so earlier calls do nothing.
    if (!_banner) return;
    // Copied on each call, so the banner works with the current value of the flag.
    _banner->IsEnableShowBanner = IsEnableShowBanner;
    _banner->Show(isShow);
}

// The ad lives are kept in CustomValue of the first LivesInBox record, whatever its category.
// Reading, receiving and using them all search the same way and so meet the same record; a search
// by category would split the stock.
int AdsManager::GetAdLives() const {
    const auto found = std::ranges::find(_placements, AdsPlacementId::LivesInBox, &AdsPlacement::Id);
    return found == _placements.end() ? 0 : found->CustomValue;
}

void AdsManager::ReceiveAdsLife() {
    const auto found = std::ranges::find(_placements, AdsPlacementId::LivesInBox, &AdsPlacement::Id);
    if (found == _placements.end()) return;
    ++found->CustomValue;
    RaiseChange();
}

void AdsManager::UseAdsLife() {
    const auto found = std::ranges::find(_placements, AdsPlacementId::LivesInBox, &AdsPlacement::Id);
    // The stock cannot fall below zero, and no life is added when it is empty.
    if (found == _placements.end() || found->CustomValue <= 0) return;
    --found->CustomValue;
    RaiseChange();
    _lives->AddLives(1);
}

// Uses a fixed period of 14 days, or 1209600 seconds, and not the configured one of
// CurrentPlayerCategory. Within it a player who is not broad is reported as 1.
int AdsManager::PlayerDepositorCategoryOnlyForAnalytics() const {
    if (_player->IsPlayerBroad()) return 0;
    if (Now() < _player->DayInstall + 14 * DaySeconds) return 1;
    return _player->IsPlayerSolvent() ? 1 : 0;
}

// Counts full hours: 7199 seconds give 1. A result of 0 means either less than an hour or no video
// yet.
int AdsManager::HoursSinceLastRewardedVideoWatched() const {
    if (_lastTimeRewardedVideoWatched == 0) return 0;
    return static_cast<int>((Now() - _lastTimeRewardedVideoWatched) / 3600);
}

void AdsManager::SendAvailabilityAnalytics(AdsPlacementId placementId) {
    const AdsPlacement* placement = RelatedPlacement(placementId);
    const AdsPlacementConfig* config = RelatedConfig(placementId);
    if (!placement) return Log(fmt::format(ErrorFormat, "placement isn't registered"));
    if (!config) return Log(fmt::format(ErrorFormat, "CDN config is missing"));
    // Asks for the provider that would really play, so availability is reported with that
    // provider's id and not at all when none qualifies.
    const IAdsProvider* provider = ChooseProvider(*config, *placement);
    if (provider && config->adsType == AdsType::RewardedVideo)
        _analytics->AdsAvailable(provider->Id(), placementId, "");
}

std::string AdsManager::ToString() const {
    std::string text = "<color=green><<< Player Status >>></color>\n";
    text += fmt::format("Category: <color=yellow>{}</color>\n", EnumName(CurrentPlayerCategory()));
    text += "<color=green><<< Providers availability >>></color>\n";
    for (const auto& provider : _providers) {
        const bool available = provider->IsAvailable();
        text += fmt::format("{} : <color={}>{}</color>\n", EnumName(provider->Id()), available ? "green" : "red",
                            available ? "True" : "False");
    }
    text += "<color=green><<< Additional data >>></color>\n";
    text += fmt::format("ExtraMoves were skipped : {}\n", _extraMovesSkippedCumulative);
    text += fmt::format("Time since last rewarded video watched: {}\n", DateOf(_lastTimeRewardedVideoWatched));
    const auto block = [this](const AdsPlacement& placement) {
        std::string lines =
            fmt::format("Id: <color=orange>{}</color>\nCategory: {}\nAvailable from: {}\n", EnumName(placement.Id),
                        EnumName(placement.PlayerCategory), DateOf(placement.TimeToPresent));
        lines += fmt::format("Day presents count: {}\nDay finish time: {}\n", placement.PresentsCountForDay,
                             DateOf(placement.PlacementDayFinishTimeStamp));
        // Uses the record's own category, not the player's current one, so each block shows the
        // limits that belong to its counts. A provider without a config entry shows a limit of 0.
        const AdsPlacementConfig* config = ConfigFor(placement.Id, placement.PlayerCategory);
        for (const auto& views : placement.ViewsCount) {
            int limit = 0;
            if (config) {
                const auto entry = std::ranges::find(config->providers, views.id, &AdsProviderConfig::id);
                if (entry != config->providers.end()) limit = entry->viewsLimit;
            }
            lines += fmt::format("{} views: {} / {}\n", EnumName(views.id), views.count, limit);
        }
        return lines + std::string(53, '-') + "\n";
    };
    text += "<color=green><<<Interstitial Placements >>></color>\n";
    for (const AdsPlacement& placement : _placements) {
        if (Contains(_interstitialIdList, placement.Id)) text += block(placement);
    }
    text += "<color=green><<<RewardedVideo Placements >>></color>\n";
    for (const AdsPlacement& placement : _placements) text += block(placement);
    return text;
}

// Adds the pairs that are absent and leaves existing records alone, so it can run after any load.
// New records are free from now on. Adding may move the list, so pointers from FindPlacement must
// not be held across it.
void AdsManager::CreateMissingPlacements() {
    const int64_t now = Now();
    for (const AdsPlacementId id : RegisteredPlacements()) {
        for (const PlayerCategory category : Categories) {
            if (!FindPlacement(id, category))
                _placements.push_back({.Id = id, .PlayerCategory = category, .TimeToPresent = now});
        }
    }
}

void AdsManager::MergeConfigs() {
    // Both lists are emptied first, so a repeated merge does not double the entries, and without a
    // config they stay empty.
    _allPlacementConfigs.clear();
    _interstitialIdList.clear();
    if (!_config) return;
    if (_config->placementsConfigs) _allPlacementConfigs = *_config->placementsConfigs;
    for (const InterstitialAdsPlacementConfig& config :
         _config->interstitialPlacementsConfigs.value_or(std::vector<InterstitialAdsPlacementConfig>())) {
        Console::Info(">>> CDN config.rewardAmount = {}", config.rewardAmount);
        _allPlacementConfigs.push_back(config);
        // The id is remembered apart, because the merged list alone no longer tells which entries
        // were interstitials.
        _interstitialIdList.push_back(config.id);
    }
}

// Drops all records, and with them the ad lives kept in CustomValue, then builds a fresh set.
void AdsManager::Reset() {
    _placements.clear();
    _lastTimeRewardedVideoWatched = 0;
    _extraMovesSkippedCumulative = 0;
    CreateMissingPlacements();
}

persistence::SaveRecord AdsManager::GetSaveDTO() {
    return AdsSaveDTO{_placements, _lastTimeRewardedVideoWatched, _extraMovesSkippedCumulative};
}

void AdsManager::ApplySaveDTO(const persistence::SaveRecord& save) {
    const auto* record = save.As<AdsSaveDTO>();
    // A save without this record starts from a fresh state.
    if (!record) return Reset();
    _placements = record->Placements;
    for (AdsPlacement& placement : _placements) CompleteViews(placement);
    _lastTimeRewardedVideoWatched = record->LastTimeRewardedVideoWatchedTimestamp;
    _extraMovesSkippedCumulative = record->ExtraMovesSkippedCumulative;
    // Adds the placements that the save does not know; this comes last, so the saved ones keep
    // their counts.
    CreateMissingPlacements();
}

persistence::SaveRecord AdsManager::GetServerSaveDTO() {
    std::vector<persistence::AdDTO> list;
    list.reserve(_placements.size());
    for (const AdsPlacement& placement : _placements) {
        list.push_back({.Id = placement.Id,
                        .PlayerCategory = placement.PlayerCategory,
                        .TimeToPresent = static_cast<int>(placement.TimeToPresent),
                        .PresentsCountForLevel = placement.PresentsCountForLevel,
                        .PresentsCountForSession = placement.PresentsCountForSession,
                        .PresentsCountForDay = placement.PresentsCountForDay,
                        .PlacementDayFinishTimeStamp = static_cast<int>(placement.PlacementDayFinishTimeStamp),
                        .ViewsCount = placement.ViewsCount,
                        .CustomValue = placement.CustomValue});
    }
    return list;
}

void AdsManager::ApplyServerSaveDTO(const persistence::SaveRecord& save, bool) {
    const auto* list = save.As<std::vector<persistence::AdDTO>>();
    // Anything but a placement list leaves the present state untouched.
    if (!list) return;
    // The ad lives stay on the device: the server never hears of them.
    const int adLives = GetAdLives();
    _placements.clear();
    for (const persistence::AdDTO& dto : *list) {
        // The session count is not taken over from the server. Every LivesInBox record receives
        // the ad lives, so whichever comes first, GetAdLives finds them.
        AdsPlacement placement{.Id = dto.Id,
                               .PlayerCategory = dto.PlayerCategory,
                               .TimeToPresent = dto.TimeToPresent,
                               .PresentsCountForLevel = dto.PresentsCountForLevel,
                               .PresentsCountForDay = dto.PresentsCountForDay,
                               .PlacementDayFinishTimeStamp = dto.PlacementDayFinishTimeStamp,
                               .ViewsCount = dto.ViewsCount,
                               .CustomValue = dto.Id == AdsPlacementId::LivesInBox ? adLives : 0};
        CompleteViews(placement);
        _placements.push_back(std::move(placement));
    }
    // With no records at all, each request would be refused as not registered.
    if (list->empty()) CreateMissingPlacements();
}

void AdsManager::EarlyInit() {
    // Loaded before the event, so its listeners can already rely on the config.
    _config = _localData->GetConfigOverridenByCDN<AdsConfig>(persistence::LocalPathConstants::ADS_CONFIG);
    OnEarlyInitEvent.Invoke(*this);
}

// Injection comes before Init, so the provider has its dependencies when it starts; the list then
// owns it.
void AdsManager::ConfigureProvider(std::unique_ptr<IAdsProvider> provider) {
    _injector->Inject(*provider);
    provider->Init();
    _providers.push_back(std::move(provider));
}

// Builds the providers, records and configs before subscribing to anything, so no handler here
// runs on a half-filled state. Availability changes raised during a provider's own Init are not
// heard, because the listeners are added afterwards.
void AdsManager::Init() {
    ConfigureProvider(std::make_unique<ZentrovaAdsProvider>());
    ConfigureProvider(std::make_unique<IronSourceRewardedVideoAdsProvider>());
    ConfigureProvider(std::make_unique<IronSourceInterstitialAdsProvider>());
    CreateMissingPlacements();
    MergeConfigs();
    _trioCycleRewards =
        _config && _config->trioCycleRewards
            ? *_config->trioCycleRewards
            : std::vector{GeneralItemId::LineBooster, GeneralItemId::BombBooster, GeneralItemId::ColorBombBooster};
    // A list that is present but empty gets the default cycle too.
    if (_trioCycleRewards.empty())
        _trioCycleRewards = {GeneralItemId::LineBooster, GeneralItemId::BombBooster, GeneralItemId::ColorBombBooster};
    for (const auto& provider : _providers) {
        provider->OnAvailabilityChangedEvent.Add(this, &AdsManager::OnProviderAvailability);
        provider->OnAdsClicked.Add(this, &AdsManager::OnProviderClicked);
        Console::Info(">>> On provider init {}", EnumName(provider->Id()));
    }
    _network->ON_CHANGE_CONNECTION_STATE.Add(this, &AdsManager::OnConnectionChanged);
    _gameStates->CHANGE_STATE.Add(this, &AdsManager::OnStateChanged);
    _levelSession->OnLevelRestart.Add(this, &AdsManager::OnLevelRestart);
    _player->OnLevelUpEvent.Add(this, &AdsManager::OnLevelUp);
    _timer->ONE_SECOND_TICK.Add(this, &AdsManager::OnSecondTick);
    _bank->OnBuyEvent.Add(this, &AdsManager::OnBankBuy);
    _banner = std::make_unique<AdsBanner>(*this, *_analytics);
}

}  // namespace hv::economy
