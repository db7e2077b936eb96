/*
 * Receives game actions through the overrides of IBOAnalyticManager and prepares back-office
 * events from them, with private helpers for the parameter groups that several events share. Those
 * helpers hand a BackOfficeParamsWrapper around by value: one method starts it, others may add to
 * it, and SendEvent takes it together with the event's name. The injected managers are live
 * sources, so an event describes the game as it stands when its parameters are gathered. Between
 * calls the class itself keeps one changing flag, about the last level; the level counters belong
 * to an injected manager and are shared.
 */
#pragma once

#include <map>
#include <string>

#include "contracts/backoffice/BackOfficeSdk.hpp"
#include "contracts/game/IPreloadBuildConfigurationService.hpp"
#include "contracts/services/IBOAnalyticManager.hpp"
#include "platform/core/Tracked.hpp"

namespace hv::economy {
// Forward declarations are enough here because the managers appear only as template arguments and
// pointers. A source file that calls through one of them needs that manager's own header.
class IAdsManager;
class IInventoryManager;
class IKestruneBankManager;
class IKestruneMultiOfferManager;
class IOneTimeOfferManager;
}  // namespace hv::economy
namespace hv::events {
class ICrownRushManager;
class IDailyTaskManager;
class IFirstAttemptManager;
class IHillClimbLivesManager;
class IHillClimbManager;
class IKestruneTopScoresManager;
class IRoyalRushManager;
class ITopTeamManager;
}  // namespace hv::events
namespace hv::rewards {
class IWheelOfFortuneManager;
}
namespace hv::game {
class IGameStateManager;
}
namespace hv::level {
class ILastLevelResultManager;
class IZirur2Bridge;
}  // namespace hv::level
namespace hv::map {
class IDynamicDifficultyAdjustmentsManager;
class IMapMetaManager;
class ILivesManager;
class IMapProgressManager;
}  // namespace hv::map
namespace hv::persistence {
class IABTestManager;
class ICDNManager;
}  // namespace hv::persistence

namespace hv::services {

// Incomplete at this point, which is enough to declare functions that take or return it by value.
// Code that defines or calls those functions must include BackOfficeParamsWrapper.hpp.
class BackOfficeParamsWrapper;
class IBankAnalyticsManager;
class IPlayerManager;
class IZirur2AnalyticsManager;

/// Turns each game action that the facade forwards into one named event of the back office.
class BOAnalyticManager final : public IBOAnalyticManager, public Tracked {
public:
    /// The application as the back office knows it. The build configuration may choose another before start-up.
    static std::string& BACKOFFICE_APP_ID();
    // The maps are const, so operator[] does not compile on them. Look up with find or at, and
    // decide what happens for a server type that has no entry.
    static const std::map<game::ServerType, std::string>& AppIdAndroidMap();
    static const std::map<game::ServerType, std::string>& AppIdIOSdMap();
    static const std::map<game::ServerType, std::string>& AppIdDebugMap();

    void Init() override;
    void SetCampaign(const std::string& campaign) override;
    void SetPushToken(const std::string& token) override;
    // Three strings stand in a row, so swapping the application id, the user id and the previous
    // token still compiles.
    void AppOpen(const std::string& appId, const std::string& gameUserId, const std::string& previousToken,
                 bool needUpdate) override;
    void ShowFAQ() override;
    void CreateTicket() override;

    void RealPayment(const PaymentInfo& payment) override;
    void InAppPurchase(const std::string& purchaseId, int purchaseAmount, int purchasePrice) override;
    void LoadingStage(const std::string& sceneName) override;
    void WindowOpen(const std::string& location, const std::string& second) override;
    void LevelUp() override;
    void LevelStart() override;
    void EventAvailable(events::KestruneEvents ev, const std::string& id, int expireTimeStamp) override;
    void StarChestReady() override;
    void IconTap(const std::string& iconName, int timeLeft) override;
    void LocationOpen(const std::string& locationName) override;
    void InformationPointTap(const std::string& id, const std::string& location) override;
    void InformationPointOpen(const std::string& id, const std::string& location) override;
    void LevelAttempts() override;
    void LevelEnd(LevelEndResult result) override;
    void OutOfMovesPopUpOpen() override;
    void BoosterSpend(economy::GeneralItemId typeItem, int amount) override;
    void TutorialStarted(int tutorialIndex) override;
    void PlayExternalGameClicked(const std::string& gameName) override;
    void RoyalRushLevelStart() override;
    void RoyalRushLevelEnd(LevelEndResult result) override;
    void RoyalRushOutOfMovesWindowOpen() override;
    void ProductMovement(const economy::ProductMovementDTO& dto) override;
    void HCLevelStart() override;
    void HCLevelEnd(LevelEndResult result) override;
    void HCOutOfMovesWindowOpen() override;
    void RoyalWay(const std::string& locationName) override;
    void RoyalRushWindowOpen(RoyalRushLocations locations) override;
    void TopScoreWindowOpen(TopScoresLocations location, const LeaderboardWindowInfo& info) override;
    void TopTeamWindowOpen(TopTeamLocations location, const LeaderboardWindowInfo& info) override;
    void FacebookLoginStart(const std::string& windowName) override;
    void FacebookLoginFail(const std::string& errorId, bool wasCanceled, const std::string& windowName) override;
    void FacebookLoginComplete(const std::string& windowName) override;
    void FacebookAutoConnect() override;
    void CorvellaLogin(const std::string& windowName, const std::string& action, const std::string& error) override;
    void ClanSystemLifeAsk(int teamId, int members) override;
    void ClanSystemLifeSend(int teamId, int members) override;
    void ClanSystemLifeUse() override;
    void ClanSystemLifeAskAvailable(int teamId) override;
    // The four whole numbers are told apart by position alone: team, gold, members, then the
    // necessary level.
    void ClanSystemCreateTeam(int teamId, int gold, int members, int necessaryLevel, const std::string& teamName,
                              const std::string& teamType) override;
    void ClanSystemJoinTeam(int teamId, int teamStars, int members) override;
    void ClanSystemRequestToJoin(int teamId, int teamStars, const std::string& teamType, int members) override;
    void ClanSystemPrivatJoin(int teamId, int teamStars, const std::string& teamType, int members,
                              int acception) override;
    // The order differs among the clan calls: here excludeType comes before members, while
    // ClanSystemPrivatJoin has its extra number after members. All of them are ints, so a mix-up
    // goes unnoticed by the compiler.
    void ClanSystemLeaveTeam(int teamId, int teamStars, const std::string& teamType, int excludeType,
                             int members) override;
    void RewardCollect(const std::vector<persistence::RewardItem>& reward, Locations location,
                       const std::string& productId, economy::AdsPlacementId adsPlacementId,
                       int dailyBonusDay) override;
    void ClanSystemRewardCollect(int goldAmount) override;
    void PromoAvailable(const std::string& promoName) override;
    // This call carries no ad type, unlike the other three ad calls, so AdsParams, which requires
    // one, does not fit it directly.
    void AdsAvailable(economy::AdsProviderId provider, economy::AdsPlacementId placementId,
                      const std::string& adsId) override;
    void AdsStarted(economy::AdsProviderId provider, economy::AdsPlacementId placementId, economy::AdsType type,
                    const std::string& adsId) override;
    void AdsComplete(economy::AdsProviderId provider, economy::AdsPlacementId placementId, economy::AdsType type,
                     const std::string& adsId) override;
    void AdsClick(economy::AdsProviderId provider, economy::AdsPlacementId placementId, economy::AdsType type,
                  const std::string& adsId) override;

    // Text and not a number, because the ad calls take their id as a string. As a const member
    // held by each instance, it also rules out assigning one manager to another.
    const std::string DefaultAdsId = "0";

private:
    /// What the player holds of an item after a movement of it, of its own product.
    int64_t Balance(economy::GeneralItemId item) const;
    void OnInitialized(bool success);
    // Takes the wrapper by value, which gives the method an object of its own to call the
    // non-const EventParams on, even when the argument is a temporary from a chain of Add calls.
    void SendEvent(const std::string& eventName, BackOfficeParamsWrapper eventParams);
    // The caller can go on adding to the returned wrapper. A number whose name is already set here
    // keeps its first value, whereas a text added again replaces the earlier one.
    BackOfficeParamsWrapper GenerateParamsForLevelEnd(LevelEndResult result);
    // Yields the SDK's own attempt record and not a wrapper, so the result does not go through
    // SendEvent.
    backoffice::LevelAttemptInfo GenerateParamsForLevelAttempt();
    /// Payer and content revision, which most events begin with.
    BackOfficeParamsWrapper Common();
    /// The content revision and the player's level, which the clan and leaderboard events begin with.
    BackOfficeParamsWrapper Revision();
    /// What "AdsStarted", "AdsComplete" and "AdsClick" share; `rwTimeForBanner` says whether a banner reports it.
    BackOfficeParamsWrapper AdsParams(economy::AdsProviderId provider, economy::AdsPlacementId placementId,
                                      economy::AdsType type, const std::string& adsId, bool rwTimeForBanner);
    /// The clan events of a team, its size and, where the event has them, its stars; the payer comes last.
    void SendTeamEvent(const std::string& eventName, int teamId, int members);
    // With the extra number the third argument means stars, not members: (name, 12, 300, 40) is
    // team 12 with 300 stars and 40 members, while (name, 12, 40) is team 12 with 40 members.
    // Dropping an argument therefore still compiles but shifts the meaning.
    void SendTeamEvent(const std::string& eventName, int teamId, int teamStars, int members);
    // InformationPointTap and InformationPointOpen carry this same pair of id and location, so the
    // event name is what separates them.
    void SendInformationPointEvent(const std::string& eventName, const std::string& id, const std::string& location);
    /// The daily task's id for an event about it, and -1 for any other.
    void AddDailyTaskIf(bool aboutTheDailyTask, BackOfficeParamsWrapper& params);
    bool IsGameState() const;
    // Returns a pointer because AddDynamicDifficultyAnalyticsData accepts null; it then takes
    // config index 0 and reports "ColorConfig" as 1 for a call from the level.
    const map::IDynamicDifficultyAdjustmentsManager* Difficulty() const;

    /// The attempt record follows the level's end event.
    bool _isLastLevelComplete = false;

    // Every Inject member receives `this` while the manager is still under construction. Members
    // are initialised in the order of declaration, so nothing run from these initialisers may rely
    // on a member declared further down.
    Inject<backoffice::IBackOfficeSdk> _backOffice{this};
    // The Counters behind this manager are shared and change during reporting:
    // AddDetailedCloseness and AddLevelVer write values back into them.
    Inject<IZirur2AnalyticsManager> _zirur2AnalyticsManager{this};
    Inject<level::ILastLevelResultManager> _lastLevelResultManager{this};
    Inject<economy::IKestruneMultiOfferManager> _multiOfferManager{this};
    Inject<events::IKestruneTopScoresManager> _topScoresManager{this};
    Inject<events::ITopTeamManager> _topTeamManager{this};
    Inject<events::ICrownRushManager> _crownRushManager{this};
    Inject<events::IHillClimbManager> _hillClimbManager{this};
    Inject<events::IHillClimbLivesManager> _hillClimbLivesManager{this};
    Inject<economy::IInventoryManager> _inventoryManager{this};
    Inject<game::IGameStateManager> _gameStateManager{this};
    Inject<persistence::IABTestManager> _abTestManager{this};
    Inject<IPlayerManager> _playerManager{this};
    Inject<map::ILivesManager> _livesManager{this};
    Inject<level::IZirur2Bridge> _zirur2Bridge{this};
    // AddPayingPlayer and AddPurchaseSequenceNumber take this interface, not the
    // IKestruneBankManager below.
    Inject<IBankAnalyticsManager> _bankAnalyticsManager{this};
    Inject<economy::IKestruneBankManager> _bankManager{this};
    Inject<persistence::ICDNManager> _cdnManager{this};
    Inject<map::IMapProgressManager> _mapManager{this};
    // This manager and the lives manager are the two that the wrapper takes by pointer and checks
    // for null. The others go in by reference and so must exist at the time of the call.
    Inject<map::IDynamicDifficultyAdjustmentsManager> _dynamicDifficultyAdjustmentsManager{this};
    Inject<events::IRoyalRushManager> _royalRushManager{this};
    Inject<economy::IOneTimeOfferManager> _oneTimeOfferManager{this};
    Inject<economy::IAdsManager> _adsManager{this};
    Inject<rewards::IWheelOfFortuneManager> _wheelOfFortuneManager{this};
    Inject<events::IFirstAttemptManager> _firstAttemptManager{this};
    Inject<events::IDailyTaskManager> _dailyTaskManager{this};
    Inject<map::IMapMetaManager> _mapMetaManager{this};
};

}  // namespace hv::services
