/*
 * Passes analytics events through to a single object that the subclass names in Receiver(). An
 * event comes in on the IAnalyticManager interface, Receiver() is asked for the target, and the
 * method of the same name is called on it with the same arguments in the same order. Nothing is
 * kept, filtered or counted on the way. Events that aren't listed here, such as LevelStart,
 * LevelEnd and LevelAttempt, stay open for the subclass to decide.
 */
#pragma once

#include "contracts/services/IAnalyticManager.hpp"

namespace hv::services {

/// The half of the facade that decides nothing: each of these goes to one receiver unchanged.
class ForwardedEvents : public IAnalyticManager {
public:
    void LoadingStage(const std::string& sceneName) override { Receiver().LoadingStage(sceneName); }
    // An empty productId has to arrive empty: BOAnalyticManager, for one, sends the product in
    // place of the location as soon as there is one.
    void RewardCollect(const std::vector<persistence::RewardItem>& reward, Locations location,
                       const std::string& productId, economy::AdsPlacementId adsPlacementId,
                       int dailyBonusDay) override {
        Receiver().RewardCollect(reward, location, productId, adsPlacementId, dailyBonusDay);
    }
    void ProductMovement(const economy::ProductMovementDTO& dto) override { Receiver().ProductMovement(dto); }
    void BoosterSpend(economy::GeneralItemId typeItem, int amount) override {
        Receiver().BoosterSpend(typeItem, amount);
    }
    void StarChestReady() override { Receiver().StarChestReady(); }
    void PromoAvailable(const std::string& promoName) override { Receiver().PromoAvailable(promoName); }
    // Repeats aren't checked here; TutorialAnalyticsManager drops a step it has already reported
    // before it calls this.
    void TutorialStarted(int tutorialIndex) override { Receiver().TutorialStarted(tutorialIndex); }
    void LocationOpen(const std::string& locationName) override { Receiver().LocationOpen(locationName); }
    void InformationPointTap(const std::string& id, const std::string& location) override {
        Receiver().InformationPointTap(id, location);
    }
    void InformationPointOpen(const std::string& id, const std::string& location) override {
        Receiver().InformationPointOpen(id, location);
    }
    void PlayExternalGameClicked(const std::string& gameName) override { Receiver().PlayExternalGameClicked(gameName); }

    void FacebookLoginStart(const std::string& windowName) override { Receiver().FacebookLoginStart(windowName); }
    void FacebookLoginFail(const std::string& errorId, bool wasCanceled, const std::string& windowName) override {
        Receiver().FacebookLoginFail(errorId, wasCanceled, windowName);
    }
    void FacebookLoginComplete(const std::string& windowName) override { Receiver().FacebookLoginComplete(windowName); }
    void FacebookAutoConnect() override { Receiver().FacebookAutoConnect(); }
    // Three strings in a row: swapping action and error would still compile and send each under
    // the other's name.
    void CorvellaLogin(const std::string& windowName, const std::string& action, const std::string& error) override {
        Receiver().CorvellaLogin(windowName, action, error);
    }

    // Carries no ad type, unlike the three ad events that follow.
    void AdsAvailable(economy::AdsProviderId provider, economy::AdsPlacementId placementId,
                      const std::string& adsId) override {
        Receiver().AdsAvailable(provider, placementId, adsId);
    }
    void AdsStarted(economy::AdsProviderId provider, economy::AdsPlacementId placementId, economy::AdsType type,
                    const std::string& adsId) override {
        Receiver().AdsStarted(provider, placementId, type, adsId);
    }
    void AdsComplete(economy::AdsProviderId provider, economy::AdsPlacementId placementId, economy::AdsType type,
                     const std::string& adsId) override {
        Receiver().AdsComplete(provider, placementId, type, adsId);
    }
    void AdsClick(economy::AdsProviderId provider, economy::AdsPlacementId placementId, economy::AdsType type,
                  const std::string& adsId) override {
        Receiver().AdsClick(provider, placementId, type, adsId);
    }

    void EventAvailable(events::KestruneEvents ev, const std::string& id, int expireTimeStamp) override {
        Receiver().EventAvailable(ev, id, expireTimeStamp);
    }
    // Zirur2AnalyticsManager picks between this and LevelStart by asking whether a hill climb game
    // is on, so the choice is made before the call arrives.
    void HCLevelStart() override { Receiver().HCLevelStart(); }
    void HCLevelEnd(LevelEndResult result) override { Receiver().HCLevelEnd(result); }
    void HCOutOfMovesWindowOpen() override { Receiver().HCOutOfMovesWindowOpen(); }
    void RoyalWay(const std::string& locationName) override { Receiver().RoyalWay(locationName); }
    void RoyalRushWindowOpen(RoyalRushLocations locations) override { Receiver().RoyalRushWindowOpen(locations); }
    void TopScoreWindowOpen(TopScoresLocations location, const LeaderboardWindowInfo& info) override {
        Receiver().TopScoreWindowOpen(location, info);
    }
    void TopTeamWindowOpen(TopTeamLocations location, const LeaderboardWindowInfo& info) override {
        Receiver().TopTeamWindowOpen(location, info);
    }

    // The clan calls take runs of plain ints that the compiler can't tell apart, so the order
    // passed on must match the receiver's declaration argument by argument.
    void ClanSystemLifeAsk(int teamId, int members) override { Receiver().ClanSystemLifeAsk(teamId, members); }
    void ClanSystemLifeSend(int teamId, int members) override { Receiver().ClanSystemLifeSend(teamId, members); }
    void ClanSystemLifeUse() override { Receiver().ClanSystemLifeUse(); }
    void ClanSystemLifeAskAvailable(int teamId) override { Receiver().ClanSystemLifeAskAvailable(teamId); }
    void ClanSystemCreateTeam(int teamId, int gold, int members, int necessaryLevel, const std::string& teamName,
                              const std::string& teamType) override {
        Receiver().ClanSystemCreateTeam(teamId, gold, members, necessaryLevel, teamName, teamType);
    }
    void ClanSystemJoinTeam(int teamId, int teamStars, int members) override {
        Receiver().ClanSystemJoinTeam(teamId, teamStars, members);
    }
    void ClanSystemRequestToJoin(int teamId, int teamStars, const std::string& teamType, int members) override {
        Receiver().ClanSystemRequestToJoin(teamId, teamStars, teamType, members);
    }
    void ClanSystemPrivatJoin(int teamId, int teamStars, const std::string& teamType, int members,
                              int acception) override {
        Receiver().ClanSystemPrivatJoin(teamId, teamStars, teamType, members, acception);
    }
    void ClanSystemLeaveTeam(int teamId, int teamStars, const std::string& teamType, int excludeType,
                             int members) override {
        Receiver().ClanSystemLeaveTeam(teamId, teamStars, teamType, excludeType, members);
    }
    // Reaches the receiver as an event of its own and doesn't pass through RewardCollect above.
    // Merging the two is up to the receiver, as BOAnalyticManager does.
    void ClanSystemRewardCollect(int goldAmount) override { Receiver().ClanSystemRewardCollect(goldAmount); }

protected:
    // Asked for on each event and not cached, so a subclass may switch the target between events.
    // It returns a reference, so a live object must exist whenever an event can come in; a
    // subclass with nothing to report to needs a target that does nothing. Don't send events from
    // this class's constructor, where the override isn't in place yet.
    virtual AnalyticEvents& Receiver() = 0;
};

}  // namespace hv::services
