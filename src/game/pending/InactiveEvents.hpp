#pragma once

#include "contracts/events/IHillClimbLivesManager.hpp"
#include "contracts/events/IHillClimbManager.hpp"
#include "contracts/events/IHillClimbSkinManager.hpp"
#include "contracts/events/IHillClimbStateFlowManager.hpp"
#include "contracts/events/IKestruneTopScoresManager.hpp"
#include "contracts/events/IRoyalRushManager.hpp"
#include "contracts/events/ITopTeamManager.hpp"
#include "game/pending/InactiveParts.hpp"

// No event is running.
namespace hv::events {

class InactiveTopScoresManager final : public IKestruneTopScoresManager,
                                       public game::NoEvent,
                                       public game::NoSave,
                                       public game::NoEarlyInit,
                                       public game::NoInit,
                                       public game::NoIcon,
                                       public game::NoLoseWarning,
                                       public game::NoPreLevelWarning,
                                       public game::NoNickName {
public:
    int PlayerPosition() const override { return 0; }
    bool IsPendingEventRewards() const override { return false; }
    bool IsLevelRewardWarningAvailable() const override { return false; }
    TopScoresCup CompletedCup() const override { return {}; }
    int CompletedCupTicketsCount() const override { return 0; }
    int PendingCupTicketsCount() const override { return 0; }
    void TryUtilizeRewards() override {}
};

class InactiveTopTeamManager final : public ITopTeamManager,
                                     public game::NoEvent,
                                     public game::NoSave,
                                     public game::NoEarlyInit,
                                     public game::NoInit,
                                     public game::NoIcon {
public:
    int EventActiveForAnalytics() const override { return 0; }
    bool IsPendingEventRewards() const override { return false; }
};

class InactiveRoyalRushManager final : public IRoyalRushManager,
                                       public game::NoEvent,
                                       public game::NoSave,
                                       public game::NoEarlyInit,
                                       public game::NoInit,
                                       public game::NoIcon {
public:
    bool IsRoyalRushGame() const override { return false; }
    bool NeedToShowAlternativeUI() const override { return false; }
    int LevelIndex() const override { return 0; }
    int RealLevelIndex() const override { return 0; }
    bool IsPendingEventRewards() const override { return false; }
    int RewardCount() const override { return 0; }
    int StarsCount() const override { return 0; }
    int TicketsCashed() const override { return 0; }
    int GroupID() const override { return 0; }
    int LeaderboradPlace() const override { return 0; }
    int64_t EventId() const override { return 0; }
    int LeaderBoardPlaceCashed() const override { return 0; }
};

class InactiveHillClimbManager final : public IHillClimbManager,
                                       public game::NoSave,
                                       public game::NoServerSave,
                                       public game::NoEarlyInit,
                                       public game::NoInit,
                                       public game::NoIcon,
                                       public game::NoLoseWarning {
public:
    bool IsHillClimbGame() const override { return false; }
    bool IsEventActive() const override { return false; }
    bool IsEventIntroduced() const override { return false; }
    int Level() const override { return 0; }
    int LevelIndex() const override { return 0; }
    int LevelNumber() const override { return 0; }
    int AttemptsCount() const override { return 0; }
    std::string EventId() const override { return {}; }
    double GetRemainingHours() const override { return 0; }
    HillClimbSkin Skin() const override { return {}; }
    void ReportLose(bool isRecover) override {}
    void RequestActivity() override {}
};

class InactiveHillClimbLivesManager final : public IHillClimbLivesManager,
                                            public game::NoSave,
                                            public game::NoEarlyInit,
                                            public game::NoInit {
public:
    int LivesCount() const override { return 0; }
    bool IsNoLives() const override { return true; }
    bool IsFullLives() const override { return false; }
    TimeSpan ReceiveNewLifeTimeLeft() const override { return {}; }
    void AddLives(int addCount) override {}
    void RecalculateLivesCount() override {}
};

class InactiveHillClimbSkinManager final : public IHillClimbSkinManager {
public:
    shell::AsyncSpritePtr LiveIcon() override { return {}; }
    std::string GetValidSkin(const std::string& defaultPrefabName) const override { return defaultPrefabName; }
};

class InactiveHillClimbStateFlowManager final : public IHillClimbStateFlowManager {
public:
    HillClimbFlowStates State() const override { return HillClimbFlowStates::Disposed; }
    void Load() override {}
    void Unload() override {}
};

}  // namespace hv::events
