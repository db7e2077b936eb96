/*
 * Holds the client's state of the royal rush and answers the game's questions about it through
 * IRoyalRushManager. The event's id, its end, the waiting prize and the unsent tickets are
 * inherited from LeaderboardEventBase, while the config, the level chain, the player's own row and
 * the group's rows are kept here. The inline getters for points and places read stored values, so
 * they fall back to 0 while the config or a row is missing. Server answers enter through
 * OnPositionGet and OnLeaderboardGet, and RoyalRushSaveDTO carries what has to outlive a session.
 */
#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "contracts/events/IRoyalRushManager.hpp"
#include "events/leaderboard/LeaderboardEventBase.hpp"
#include "framework/tasks/Task.hpp"

namespace hv {
class IManageableTaskScheduler;
}
namespace hv::economy {
class IInventoryManager;
}
namespace hv::game {
class IGameManager;
class IGameStateManager;
}  // namespace hv::game
namespace hv::level {
class ILastLevelResultManager;
class IZirur2Bridge;
}  // namespace hv::level
namespace hv::map {
class IMapManager;
class IMapNodeManager;
class IMapProgressManager;
}  // namespace hv::map
namespace hv::persistence {
class ILocalDataManager;
class INetworkManager;
}  // namespace hv::persistence
namespace hv::services {
class IAnalyticManager;
class IPlayerManager;
}  // namespace hv::services
namespace hv::shell {
class ISpriteManager;
}

namespace hv::events {

class IServerDictionaryManager;
class RoyalRushDAO;

struct RoyalReward {
    /// A final place, from 1.
    int position = 0;
    std::vector<persistence::RewardItem> rewards;
};
HV_RECORD(RoyalReward, (), (position, rewards))

/// The file "RoyalRush".
struct RoyalRushConfig {
    bool enabled = false;
    std::vector<RoyalReward> rewards;
    /// The points of a won step.
    int winTicketsCount = 1;
};
HV_RECORD(RoyalRushConfig, (), (enabled, rewards, winTicketsCount))

/// The file "RoyalRushLevelProgression": the regular level that each step plays, by step from 1.
struct RoyalRushLevelProgression {
    // An entry 3 -> 57 makes step 3 play regular level 57. The map is ordered by step, so its last
    // key is the highest step configured.
    std::map<int, int> levelProgression;
};
HV_RECORD(RoyalRushLevelProgression, (), (levelProgression))

struct RoyalRushSaveDTO {
    int64_t EventId = 0;
    int64_t EventExpireTS = 0;
    // 0 means that no prize waits; IsPendingEventRewards counts only ids above 0. It is kept apart
    // from EventId because a prize can still wait when another event is known.
    int64_t PendingRewardEventId = 0;
    int TicketsToReport = 0;
    int StarsToReport = 0;
    int LevelIndex = 0;
    bool HasSeenFirstWinIntro = false;
    bool HasSeenStartupIntro = false;
    bool HasSeenResults = false;
    bool HasSeenStart = false;
    int Tickets = 0;
    /// Events whose prize was granted, so that none is granted twice when the server's mark was lost.
    std::vector<int64_t> GrantedRewardEventIds;
};
HV_RECORD(RoyalRushSaveDTO, (),
          (EventId, EventExpireTS, PendingRewardEventId, TicketsToReport, StarsToReport, LevelIndex,
           HasSeenFirstWinIntro, HasSeenStartupIntro, HasSeenResults, HasSeenStart, Tickets, GrantedRewardEventIds))

/// The client side of the royal rush: the chain of extra levels at the end of the map, the points to report, the
/// group's leaderboard and the prize of the final place.
class RoyalRushManager : public IRoyalRushManager, public LeaderboardEventBase {
public:
    RoyalRushManager()
        : LeaderboardEventBase(services::Locations::RoyalRush, KestruneEvents::RoyalRush,
                               economy::ProductMovementDTO::TriggerSourceId::RoyalRush, "prize.royalrush") {}

    // IEventManager
    int64_t EventExpireTS() const override { return _eventExpireTS; }
    bool IsIntroduced() const override;
    bool IsAvailable() const override;
    bool IsActive() const override;
    void RequestActivity() override;
    void ReportWin(int levelIndex) override;
    void ReportLose(int levelIndex) override;
    void ReportIntroduce() override;

    // IRoyalRushManager
    int EventActiveForAnalytics() const override { return IsActive() ? 1 : 0; }
    bool IsRoyalRushGame() const override;
    bool NeedToShowAlternativeUI() const override;
    int LevelIndex() const override { return _levelIndex; }
    // Stores the step as given, with no range check and no change notice here, so the caller has
    // to pass a valid one.
    void SetLevelIndex(int index) override { _levelIndex = index; }
    int RealLevelIndex() const override;
    bool IsPendingEventRewards() const override { return _pendingRewardEventId > 0; }
    int64_t PendingRewardEventId() const override { return _pendingRewardEventId; }
    // Despite the name this is the points for one won step, not the number of prizes. It is 0
    // before a config is there, and 1 with a config that leaves winTicketsCount at its default.
    int RewardCount() const override { return _config ? _config->winTicketsCount : 0; }
    bool NeedShowAnnounce() const override;
    bool NeedShowStart() const override;
    int StarsCount() const override { return _me ? _me->ItemsCount : 0; }
    int TicketsCashed() const override { return _ticketsCachedForAnalytics; }
    // 0 stands both for a leaderboard that is not there and for one without rows; Leaderboard()
    // tells the two apart.
    int Members() const override { return _leaderboard ? static_cast<int>(_leaderboard->size()) : 0; }
    int GroupID() const override { return _me ? _me->GroupID : 0; }
    // Places count from 1, so 0 means that the place is not known.
    int LeaderboradPlace() const override { return _me ? _me->Position : 0; }
    int64_t EventId() const override { return _eventId; }
    // Prefers the place in the current row and uses the remembered one only without a row. With
    // _me empty and a remembered place of 4 this returns 4, where LeaderboradPlace returns 0.
    int LeaderBoardPlaceCashed() const override { return _me ? _me->Position : _leaderboardPlaceCached; }
    // Returns a reference into the manager: a caller that needs the rows beyond the next change
    // must copy them.
    const std::optional<std::vector<persistence::RoyalRushPlayerDTO>>& Leaderboard() const override {
        return _leaderboard;
    }
    std::optional<std::vector<persistence::RewardItem>> PositionPrize(int position) const override;
    std::optional<std::vector<persistence::RewardItem>> Rewards() const override;
    rewards::ChestType ChestType() const override;
    shell::AsyncSpritePtr GetChestIcon(int position) const override;
    void DispatchReward() override;
    void TryGetLeaderboards() override;

    bool IsIconAvailable() const override;
    using LeaderboardEventBase::IsExpired;
    bool SeenLastEpisode() const { return _seenLastEpisode; }
    using LeaderboardEventBase::TicketsToReport;
    int StarsToReport() const { return _starsToReport; }

    // ISavableManager
    void Reset() override;
    persistence::SaveRecord GetSaveDTO() override;
    void ApplySaveDTO(const persistence::SaveRecord& save) override;
    void EarlyInit() override;
    void Init() override;

protected:
    void ResetEvent() override;
    void RaiseOnChange() override;
    void SendMark(int64_t eventId, const std::string& requestId, std::function<void(bool)> done) override;

private:
    void OnLevelUp();
    // Takes the int that its signal carries and drops it, so that both kinds of progress end in
    // the same handler.
    void OnPointPassed(int) { OnLevelUp(); }
    void TryGetRewardsStatusFromServer();
    void TryGetEventActivityFromServer();
    void UpdateFromServer();
    void OnPositionGet(std::optional<persistence::RoyalRushPositionDTO> position);
    // The optional keeps a missing list distinct from a list with no rows.
    void OnLeaderboardGet(std::optional<std::vector<persistence::RoyalRushPlayerDTO>> rows);
    void TryAddTicketsToServer() override;
    void TrySetRewardsDispatched();
    /// Plans the next refresh of the leaderboard and the points.
    void ScheduleRequestLeaderBoard(bool isAnswered) { ScheduleRefresh(_refreshTask, isAnswered); }
    bool HasOpenMapLevel() const;
    bool IsMainState() const;

    Inject<RoyalRushDAO> _dao{this};
    Inject<level::IZirur2Bridge> _bridge{this};
    Inject<level::ILastLevelResultManager> _lastLevelResult{this};
    Inject<map::IMapProgressManager> _mapProgress{this};
    Inject<map::IMapManager> _mapManager{this};
    Inject<map::IMapNodeManager> _mapNodeManager{this};
    Inject<services::IPlayerManager> _playerManager{this};
    Inject<game::IGameStateManager> _gameStateManager{this};
    Inject<persistence::INetworkManager> _networkManager{this};
    Inject<persistence::ILocalDataManager> _localDataManager{this};
    Inject<IServerDictionaryManager> _serverDictionary{this};
    Inject<shell::ISpriteManager> _spriteManager{this};

    // Read only while _me is empty; see LeaderBoardPlaceCashed.
    int _leaderboardPlaceCached = 0;
    int _ticketsCachedForAnalytics = 0;
    std::optional<RoyalRushConfig> _config;
    std::optional<RoyalRushLevelProgression> _levelProgression;
    bool _seenLastEpisode = false;
    int _starsToReport = 0;
    int _levelIndex = 0;
    // Independent of _me: either may be set without the other, so test the one that is read.
    std::optional<std::vector<persistence::RoyalRushPlayerDTO>> _leaderboard;
    std::optional<persistence::RoyalRushPlayerDTO> _me;
    // The planned refresh. ScheduleRequestLeaderBoard passes this same handle each time, so there
    // is one place that knows the pending task.
    TaskPtr _refreshTask;
};

}  // namespace hv::events
