/*
 * Sits between the game's screens and the advertising networks. Screens name a placement by its id
 * and ask whether it is available or start its video; the outcome comes back later, through
 * provider events whose signatures the private handlers share. Settings and counters are kept
 * apart, as AdsPlacementConfig and AdsPlacement, and both are looked up by placement id together
 * with a player category. One playing flag and one current placement serve the whole manager, so
 * its state describes a single show at a time. The rest of the game is reached through injected
 * interfaces.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/economy/IAdsManager.hpp"
#include "economy/ads/AdsConfig.hpp"
#include "framework/tasks/Task.hpp"

namespace hv {
class IInjector;
class ITimer;
class IManageableTaskScheduler;
}  // namespace hv
namespace hv::game {
class GameState;
class IGameStateManager;
}  // namespace hv::game
namespace hv::level {
class IZirur2Manager;
}
namespace hv::map {
class ILivesManager;
}
namespace hv::persistence {
class ILocalDataManager;
class INetworkManager;
}  // namespace hv::persistence
namespace hv::rewards {
class IStarChestManager;
}
namespace hv::services {
class IAnalyticManager;
class IPlayerManager;
}  // namespace hv::services

namespace hv::economy {

class IAdsMapScreenBoosterManager;
class IAdsProvider;
class IExtraMovesManager;
class IInventoryManager;
class IKestruneBankManager;

/// Decides whether an advert may be shown for a placement, plays it through the first usable provider, counts every
/// showing per level, session, day and provider, and grants what a watched video earns.
class AdsManager final : public IAdsManager, public Tracked {
public:
    // The braces take the reason, so a reason of "no config" reads "Placement is unavailable,
    // because no config!".
    static constexpr const char* ErrorFormat = "Placement is unavailable, because {}!";
    static constexpr const char* BankExit = "Bank Exit";
    static constexpr const char* ExtraLives = "Extra Lives";
    /// How long after a close a reward may still arrive.
    static constexpr float SkipDelaySeconds = 1.0f;

    // Only named here; its definition must be visible wherever the owning pointer below is
    // destroyed.
    class AdsBanner;

    AdsManager();
    // Must be defined where AdsBanner and IAdsProvider are complete types, because it destroys the
    // unique pointers to both. Defaulting it in this header would not compile for a file that sees
    // only the forward declarations.
    ~AdsManager() override;

    bool IsPlacementAvailable(AdsPlacementId placementId) const override;
    void SendAvailabilityAnalytics(AdsPlacementId placementId) override;
    int WatchedPlacementsOnLevel(AdsPlacementId placementId) const override;
    void PresentRewardedVideoForPlacement(AdsPlacementId placementId) override;
    void AchieveReward(AdsPlacementId placementId) override;
    std::vector<persistence::RewardItem> GetPendingRewards(AdsPlacementId placementId) const override;
    void ExtraMovesSkipped() override;
    void ShowBanner(bool isShow) override;
    int GetAdLives() const override;
    void UseAdsLife() override;
    void ReceiveAdsLife() override;
    int PlayerDepositorCategoryOnlyForAnalytics() const override;
    int HoursSinceLastRewardedVideoWatched() const override;
    int ExtraMovesSkippedCumulative() const override { return _extraMovesSkippedCumulative; }
    std::string GetPlacementForAnalytics(AdsPlacementId placementId) const override;
    std::string ToString() const override;

    // The icon follows the MapScreen placement alone; the availability of MapScreenBooster has no
    // part in it.
    bool IsIconAvailable() const override { return IsPlacementAvailable(AdsPlacementId::MapScreen); }

    void Reset() override;
    // The save comes in two forms, this one and the server's, each with its own Apply method. A
    // field added to one form has to be read by the partner of that same form.
    persistence::SaveRecord GetSaveDTO() override;
    void ApplySaveDTO(const persistence::SaveRecord& save) override;
    persistence::SaveRecord GetServerSaveDTO() override;
    void ApplyServerSaveDTO(const persistence::SaveRecord& save, bool isRestore) override;

    void EarlyInit() override;
    void Init() override;

    PlayerCategory CurrentPlayerCategory() const;
    /// The reward cycle's item for the map's booster video; `justAchieve` names the one that the last video earned.
    GeneralItemId GetCurrentRewardInCycle(bool justAchieve) const;
    const std::vector<AdsPlacement>& Placements() const { return _placements; }
    bool IsPlaying() const { return _isPlaying; }
    /// The reason a placement is unavailable, or nothing when it is available.
    std::optional<std::string> RefusalOf(AdsPlacementId placementId) const;

protected:
    /// The place for a debugger to listen; nothing is written.
    virtual void Log(const std::string& message) const {}

private:
    // Takes the provider by value, so the caller gives up ownership and must not use its own
    // pointer afterwards.
    void ConfigureProvider(std::unique_ptr<IAdsProvider> provider);
    void CreateMissingPlacements();
    void MergeConfigs();
    const AdsPlacementConfig* RelatedConfig(AdsPlacementId placementId) const;
    const AdsPlacementConfig* RewardConfig(AdsPlacementId placementId) const;
    const AdsPlacementConfig* ConfigFor(AdsPlacementId placementId, PlayerCategory category) const;
    AdsPlacement* RelatedPlacement(AdsPlacementId placementId);
    const AdsPlacement* RelatedPlacement(AdsPlacementId placementId) const;
    // The category is part of the key: the same placement id can have a separate record for
    // another player category. The result is a pointer, so a caller has to allow for null.
    AdsPlacement* FindPlacement(AdsPlacementId placementId, PlayerCategory category);
    const AdsPlacement* FindPlacement(AdsPlacementId placementId, PlayerCategory category) const;
    IAdsProvider* ChooseProvider(const AdsPlacementConfig& config, const AdsPlacement& placement) const;
    IAdsProvider* FindProvider(AdsProviderId id) const;
    static int ViewsOf(const AdsPlacement& placement, AdsProviderId id);
    // Changes the record it is handed, in place; being static, it cannot reach the manager's other
    // state.
    static void CompleteViews(AdsPlacement& placement);
    void RefuseLater();
    void Detach(IAdsProvider& provider);
    void RefreshMapIcon();
    void RaiseChange() { OnChange.Invoke(); }

    void OnPlacementWatched(IAdsProvider& provider, AdsPlacementId placementId);
    void OnPlacementClosed(IAdsProvider& provider, AdsPlacementId placementId);
    void OnAdsClosed(IAdsProvider& provider, AdsPlacementId placementId);
    void OnSkipped();
    void OnSecondTick();
    void OnLevelUp();
    void OnStateChanged(const game::GameState& state);
    void OnLevelRestart();
    void OnConnectionChanged(bool connected);
    // Availability and clicks carry just the provider's id, while watched and closed events carry
    // the provider itself.
    void OnProviderAvailability(AdsProviderId providerId, bool available);
    void OnProviderClicked(AdsProviderId providerId);
    void OnBankBuy(bool success, const std::string& productId, const std::string& description);

    Inject<IManageableTaskScheduler> _taskScheduler{this};
    Inject<ITimer> _timer{this};
    Inject<IInjector> _injector{this};
    Inject<persistence::ILocalDataManager> _localData{this};
    Inject<persistence::INetworkManager> _network{this};
    Inject<services::IAnalyticManager> _analytics{this};
    Inject<services::IPlayerManager> _player{this};
    Inject<game::IGameStateManager> _gameStates{this};
    Inject<map::ILivesManager> _lives{this};
    Inject<level::IZirur2Manager> _levelSession{this};
    Inject<IInventoryManager> _inventory{this};
    Inject<IExtraMovesManager> _extraMoves{this};
    Inject<rewards::IStarChestManager> _starChest{this};
    Inject<IKestruneBankManager> _bank{this};
    Inject<IAdsMapScreenBoosterManager> _mapScreenBooster{this};

    // Empty at the start, and dereferencing an empty optional is undefined, so code has to test it
    // before reading a setting.
    std::optional<AdsConfig> _config;
    std::vector<AdsPlacementConfig> _allPlacementConfigs;
    std::vector<AdsPlacementId> _interstitialIdList;
    std::vector<GeneralItemId> _trioCycleRewards;
    // Held by value: when the vector grows, pointers and references to its records become invalid,
    // including those got through Placements().
    std::vector<AdsPlacement> _placements;
    // A placement without an entry has to be read as zero. Const methods need find for that, since
    // operator[] inserts and does not compile on a const map.
    std::map<AdsPlacementId, int> _watchedPlacementsOnLevel;
    // Held by pointer, so a provider keeps its address when the vector grows; its events hand out
    // references to it.
    std::vector<std::unique_ptr<IAdsProvider>> _providers;
    std::unique_ptr<AdsBanner> _banner;
    // Providers pass on close and reward as two separate events, in the order in which the network
    // sends them. A close alone therefore does not prove that the video went unwatched.
    TaskPtr _skipTask;
    // A provider can report the close before its PresentRewardedVideo returns, as the IronSource
    // ones do on a device without the network. State that the close handler relies on has to be
    // set before that call.
    bool _isPlaying = false;
    AdsPlacementId _currentAdsPlacementId = AdsPlacementId::None;
    int64_t _lastTimeRewardedVideoWatched = 0;
    int _extraMovesSkippedCumulative = 0;
};

}  // namespace hv::economy
