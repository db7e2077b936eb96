#pragma once

#include <optional>
#include <set>
#include <vector>

#include "contracts/economy/Items.hpp"
#include "contracts/events/ITopTeamManager.hpp"
#include "events/leaderboard/LeaderboardEventBase.hpp"
#include "framework/tasks/Task.hpp"

namespace hv {
class IManageableTaskScheduler;
}
namespace hv::clans {
class IClanManager;
}
namespace hv::economy {
class IInventoryManager;
}
namespace hv::game {
class IGameManager;
}
namespace hv::level {
class ILastLevelResultManager;
}
namespace hv::persistence {
class ILocalDataManager;
class INetworkManager;
}  // namespace hv::persistence
namespace hv::services {
class IAnalyticManager;
class IPlayerManager;
}  // namespace hv::services

namespace hv::events {

class IServerDictionaryManager;
class TopTeamDao;

struct TopTeamLeague {
    /// 1 to 6.
    int ID = 0;
    std::vector<economy::Reward> rewards;
};
HV_RECORD(TopTeamLeague, (), (ID, rewards))

/// The file "TopTeam".
struct TopTeamConfig {
    bool enabled = false;
    /// The visible level from which the event is available.
    int startLevel = 0;
    /// Teams in a group.
    int leagueSize = 0;
    /// The team size from which stars count.
    int minPlayers = 0;
    std::vector<TopTeamLeague> leagues;
};
HV_RECORD(TopTeamConfig, (), (enabled, startLevel, leagueSize, minPlayers, leagues))

/// A prize granted whose window the player has not yet seen to its end.
struct TopTeamRewardToShowDTO {
    int64_t EventId = 0;
    rewards::ChestType ChestType = rewards::ChestType::Unknown;
    std::vector<persistence::RewardItem> Rewards;
};
HV_RECORD(TopTeamRewardToShowDTO, (), (EventId, ChestType, Rewards))

struct TopTeamSaveDTO {
    int64_t EventId = 0;
    int64_t EventExpireTS = 0;
    int64_t PendingRewardEventId = 0;
    int TicketsToReport = 0;
    bool HasSeenFirstWinIntro = false;
    bool HasSeenStartupIntro = false;
    bool HasSeenResults = false;
    bool IsWinFirstTime = false;
    /// Events whose prize was granted, so that none is granted twice when the server's mark was lost.
    std::vector<int64_t> GrantedRewardEventIds;
    /// The prize granted whose window the game closed over, shown again at the next start.
    std::optional<TopTeamRewardToShowDTO> RewardToShow;
};
HV_RECORD(TopTeamSaveDTO, (),
          (EventId, EventExpireTS, PendingRewardEventId, TicketsToReport, HasSeenFirstWinIntro, HasSeenStartupIntro,
           HasSeenResults, IsWinFirstTime, GrantedRewardEventIds, RewardToShow))

/// The client side of the team tournament: which event runs, the stars to deliver, the standings of the group and
/// of the own team, and the result prize of an ended event.
class TopTeamManager : public ITopTeamManager, public LeaderboardEventBase {
public:
    TopTeamManager()
        : LeaderboardEventBase(services::Locations::TopTeam, KestruneEvents::TopTeam,
                               economy::ProductMovementDTO::TriggerSourceId::TopTeam, "prize.topteam") {}

    // IEventManager
    int64_t EventExpireTS() const override { return _eventExpireTS; }
    bool IsIntroduced() const override;
    bool IsAvailable() const override;
    bool IsActive() const override;
    void RequestActivity() override;
    void ReportWin(int levelIndex) override;
    void ReportLose(int levelIndex) override;
    void ReportIntroduce() override;

    // ITopTeamManager
    int EventActiveForAnalytics() const override;
    int64_t EventId() const override { return _eventId; }
    int LeagueID() const override { return _myTeam ? _myTeam->League : 0; }
    int GroupID() const override;
    int StarsCount() const override { return _myTeam ? _myTeam->ItemsCount : 0; }
    int LeaderboradPlace() const override { return _myTeam ? _myTeam->Position : 0; }
    int PlayerStarsCount() const override;
    std::string TeamID() const override;
    int Members() const override;
    int MaxLeagueSize() const override { return _config.leagueSize; }
    bool IsPendingEventRewards() const override { return _pendingRewardEventId > 0; }
    int64_t PendingRewardEventId() const override { return _pendingRewardEventId; }
    bool HasTeam() const override;
    bool TeamHasEnoughPlayers() const override;
    int MinPlayers() const override { return _config.minPlayers; }
    bool HasLeaguePromote() const override;
    bool HasLeagueDemote() const override;
    bool HasCompletedEventLevel() const override { return _hasCompletedEventLevel; }
    bool IsRecievedTeamLeaderboard() const override { return _isReceivedTeamLeaderboard; }
    bool IsReceivedTeamMembers() const override { return _isReceivedTeamMembers; }
    std::optional<std::vector<economy::RewardPair>> PendingReward() const override { return GetMyTeamPrizeAmount(); }
    rewards::ChestType PendingChestType() const override;
    const std::optional<persistence::TopTeamsDTO>& TeamsDto() const override { return _teams; }
    const std::optional<persistence::ClanDTO>& MyTeamDto() const override { return _myTeam; }
    const std::optional<persistence::TeamDTO>& TeamLeaderboard() const override { return _team; }
    std::optional<std::vector<economy::RewardPair>> PositionPrize(int position) const override;
    std::optional<std::vector<economy::RewardPair>> GetMyTeamPrizeAmount() const override;
    void DispatchReward() override;
    bool PresentReward(rewards::RewardsWindowData& data) override;
    void TryGetLeaderboards() override;

    bool IsIconAvailable() const override;
    using LeaderboardEventBase::IsExpired;

    // ISavableManager
    void Reset() override;
    persistence::SaveRecord GetSaveDTO() override;
    void ApplySaveDTO(const persistence::SaveRecord& save) override;
    void EarlyInit() override;
    void Init() override;

    const TopTeamConfig& Config() const { return _config; }
    using LeaderboardEventBase::TicketsToReport;

protected:
    void ResetEvent() override;
    void RaiseOnChange() override;
    void SendMark(int64_t eventId, const std::string& requestId, std::function<void(bool)> done) override;

private:
    void TryGetRewardsStatusFromServer();
    void TryGetEventActivityFromServer(bool setPendingReward);
    void UpdateFromServer();
    void SetPendingReward(int64_t eventId);
    void TryAddTicketsToServer() override;
    void TrySetRewardsDispatched();
    void OnTeamsLeaderBoardGet(std::optional<persistence::TopTeamsDTO> teams);
    void OnGetMyTeamLeaderboard(std::optional<persistence::TeamDTO> team);
    /// Plans the next refresh, which asks for the group's and the own team's standings together; none for a player
    /// with no team, who has no standings until a team is joined.
    void ScheduleRequestTeamsLeaderBoard(bool isAnswered);
    void OnJoinTeam();
    void OnLeaveTeam();

    Inject<TopTeamDao> _dao{this};
    Inject<services::IPlayerManager> _playerManager{this};
    Inject<persistence::ILocalDataManager> _localDataManager{this};
    Inject<level::ILastLevelResultManager> _lastLevelResult{this};
    Inject<IServerDictionaryManager> _serverDictionary{this};
    Inject<persistence::INetworkManager> _networkManager{this};
    Inject<clans::IClanManager> _clanManager{this};

    TopTeamConfig _config;
    bool _hasCompletedEventLevel = false;
    bool _isReceivedTeamLeaderboard = false;
    bool _isReceivedTeamMembers = false;
    std::optional<persistence::TeamDTO> _team;
    std::optional<persistence::TopTeamsDTO> _teams;
    std::optional<persistence::ClanDTO> _myTeam;
    TaskPtr _refreshTask;
    std::optional<TopTeamRewardToShowDTO> _rewardToShow;
    bool _isRewardWindowOpen = false;
};

}  // namespace hv::events
