/*
 * Gives the game's analytics one shared list of events, each a virtual method with an empty body.
 * IAnalyticManager and IBOAnalyticManager both inherit it, so an event reported at the facade can
 * go on to the back office through the same method with the same arguments. Events whose facade
 * form takes other arguments, such as LevelEnd with its level id, are declared in those two
 * interfaces instead. The inheritance is virtual in IBOAnalyticManager but plain in
 * IAnalyticManager, so a class deriving from both would hold two separate AnalyticEvents bases.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/economy/ProductMovementDTO.hpp"
#include "contracts/events/IEventManager.hpp"
#include "contracts/persistence/config/RewardItem.hpp"
#include "contracts/persistence/ids/AdsIds.hpp"
#include "contracts/services/Locations.hpp"

namespace hv::services {

/// What a leaderboard's window showed. What is absent is not sent.
struct LeaderboardWindowInfo {
    // This and timeHours are plain ints with no absent state: left unset they read as 0. The
    // optional fields keep "not shown" apart from a real 0, such as a player who has no stars yet.
    int eventId = 0;
    std::optional<int> leaderboardPlace;
    std::optional<int> groupId;
    std::optional<int> leagueId;
    int timeHours = 0;
    std::optional<int> tickets;
    std::optional<int> starsCount;
    std::optional<int> playerStarsCount;
    std::string teamID;
    std::optional<int> members;
};

/// The events that the facade hands to the back office as they are. A receiver drops those that it does not override.
class AnalyticEvents {
public:
    virtual ~AnalyticEvents() = default;

    // An override must repeat the signature exactly. If a parameter changes here and a receiver's
    // method lacks the override keyword, that method becomes an unrelated one and the event falls
    // into the empty body without a compile error.
    virtual void LoadingStage(const std::string& sceneName) {}
    // The last three arguments tell where the reward came from.
    // IAnalyticManager::PlainRewardCollect fills them with an empty product id,
    // AdsPlacementId::None and day 0 when none of them applies.
    virtual void RewardCollect(const std::vector<persistence::RewardItem>& reward, Locations location,
                               const std::string& productId, economy::AdsPlacementId adsPlacementId,
                               int dailyBonusDay) {}
    virtual void ProductMovement(const economy::ProductMovementDTO& dto) {}
    virtual void BoosterSpend(economy::GeneralItemId typeItem, int amount) {}
    virtual void StarChestReady() {}
    virtual void PromoAvailable(const std::string& promoName) {}
    virtual void TutorialStarted(int tutorialIndex) {}
    virtual void LocationOpen(const std::string& locationName) {}
    virtual void InformationPointTap(const std::string& id, const std::string& location) {}
    virtual void InformationPointOpen(const std::string& id, const std::string& location) {}
    virtual void PlayExternalGameClicked(const std::string& gameName) {}

    virtual void FacebookLoginStart(const std::string& windowName) {}
    virtual void FacebookLoginFail(const std::string& errorId, bool wasCanceled, const std::string& windowName) {}
    virtual void FacebookLoginComplete(const std::string& windowName) {}
    virtual void FacebookAutoConnect() {}
    virtual void CorvellaLogin(const std::string& windowName, const std::string& action, const std::string& error) {}

    // Carries no AdsType, unlike the three ad events that follow.
    virtual void AdsAvailable(economy::AdsProviderId provider, economy::AdsPlacementId placementId,
                              const std::string& adsId) {}
    virtual void AdsStarted(economy::AdsProviderId provider, economy::AdsPlacementId placementId, economy::AdsType type,
                            const std::string& adsId) {}
    virtual void AdsComplete(economy::AdsProviderId provider, economy::AdsPlacementId placementId,
                             economy::AdsType type, const std::string& adsId) {}
    virtual void AdsClick(economy::AdsProviderId provider, economy::AdsPlacementId placementId, economy::AdsType type,
                          const std::string& adsId) {}

    virtual void EventAvailable(events::KestruneEvents ev, const std::string& id, int expireTimeStamp) {}
    virtual void HCLevelStart() {}
    virtual void HCLevelEnd(LevelEndResult result) {}
    virtual void HCOutOfMovesWindowOpen() {}
    virtual void RoyalWay(const std::string& locationName) {}
    virtual void RoyalRushWindowOpen(RoyalRushLocations locations) {}
    virtual void TopScoreWindowOpen(TopScoresLocations location, const LeaderboardWindowInfo& info) {}
    virtual void TopTeamWindowOpen(TopTeamLocations location, const LeaderboardWindowInfo& info) {}

    virtual void ClanSystemLifeAsk(int teamId, int members) {}
    virtual void ClanSystemLifeSend(int teamId, int members) {}
    virtual void ClanSystemLifeUse() {}
    virtual void ClanSystemLifeAskAvailable(int teamId) {}
    // Four of the arguments are ints, so swapping gold and members compiles and merely reports the
    // wrong figures.
    virtual void ClanSystemCreateTeam(int teamId, int gold, int members, int necessaryLevel,
                                      const std::string& teamName, const std::string& teamType) {}
    virtual void ClanSystemJoinTeam(int teamId, int teamStars, int members) {}
    virtual void ClanSystemRequestToJoin(int teamId, int teamStars, const std::string& teamType, int members) {}
    virtual void ClanSystemPrivatJoin(int teamId, int teamStars, const std::string& teamType, int members,
                                      int acception) {}
    // Here excludeType stands between teamType and members, whereas ClanSystemPrivatJoin puts its
    // extra int after members. Both are ints, so the compiler does not catch a swap.
    virtual void ClanSystemLeaveTeam(int teamId, int teamStars, const std::string& teamType, int excludeType,
                                     int members) {}
    virtual void ClanSystemRewardCollect(int goldAmount) {}
};

}  // namespace hv::services
