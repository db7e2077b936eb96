#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "contracts/events/IKestruneTopScoresManager.hpp"
#include "contracts/persistence/ids/GeneralItemId.hpp"
#include "framework/tasks/Task.hpp"

namespace hv::events {
class IFirstAttemptManager;
class IHillClimbManager;
class IServerDictionaryManager;
}  // namespace hv::events
namespace hv::economy {
class IInventoryManager;
}
namespace hv::game {
class IGameManager;
}
namespace hv::level {
class ILastLevelResultManager;
}
namespace hv::map {
class IMapMetaManager;
class IMapProgressManager;
}  // namespace hv::map
namespace hv::persistence {
class ICDNManager;
class ILocalDataManager;
class INetworkManager;
class IOutbox;
class IRuntimeSaveManager;
struct OutboxEntry;
}  // namespace hv::persistence
namespace hv::services {
class IAnalyticManager;
class IPlayerManager;
}  // namespace hv::services
namespace hv::shell {
class ISpriteManager;
}
namespace hv {
class IManageableTaskScheduler;
}

namespace hv::events {

/// The file "TopScores".
struct TopScoresConfig {
    struct Cup {
        int id = 0;
        TopScoresCup cup = TopScoresCup::GoldenCup;
        /// Tickets that a first completion with this cup earns.
        int ticketsCount = 0;
        /// The cup holds while the level took fewer attempts than this.
        int attempts = 0;
    };
    struct Reward {
        struct RewardPair {
            economy::GeneralItemId id = economy::GeneralItemId::None;
            int count = 0;
        };
        int position = 0;
        std::vector<RewardPair> rewards;
    };

    bool enabled = false;
    int startLevel = 0;
    std::vector<Cup> cups;
    std::vector<Reward> rewards;
    int maxRewardedPosition = 0;
    int playersPerLeagueGroup = 0;
    int rewardOverdueTime = 0;
};
HV_RECORD(TopScoresConfig::Cup, (), (id, cup, ticketsCount, attempts))
HV_RECORD(TopScoresConfig::Reward::RewardPair, (), (id, count))
HV_RECORD(TopScoresConfig::Reward, (), (position, rewards))
HV_RECORD(TopScoresConfig, (),
          (enabled, startLevel, cups, rewards, maxRewardedPosition, playersPerLeagueGroup, rewardOverdueTime))

struct TopScoresSaveDTO {
    int64_t EventId = 0;
    int64_t EventExpireTS = 0;
    bool IsIntroduced = false;
    int TicketsToReport = 0;
    int PlayerPosition = 50;
    int PreviousPlayerPosition = 50;
    /// Always false; kept for the stored form.
    bool IsRewardsPresented = false;
    int64_t PendingRewardEventId = 0;
    std::optional<std::map<int, int>> LevelsAttempts;
    /// The ended events whose rewards were granted here, newest last, so that none is granted twice.
    std::optional<std::vector<int64_t>> GrantedEventIds;
    /// The league whose welcome a launch has shown.
    std::optional<int64_t> WelcomedEventId;
    /// Rewards granted whose window the player has not yet seen to its end, as when the game closed over it.
    std::optional<std::vector<TopScoresPendingReward>> RewardsToShow;
};
HV_RECORD(TopScoresSaveDTO, (),
          (EventId, EventExpireTS, IsIntroduced, TicketsToReport, PlayerPosition, PreviousPlayerPosition,
           IsRewardsPresented, PendingRewardEventId, LevelsAttempts, GrantedEventIds, WelcomedEventId, RewardsToShow))

/// The golden-ticket league: first completions of levels during an event earn a cup's tickets, which go to the
/// server; it ranks the player in a group, and an ended event leaves a reward by the final place.
class TopScoresManager : public IKestruneTopScoresManager, public Tracked {
public:
    static constexpr char ActiveEventKey[] = "TOP_SCORES_ACTIVE_EVENT_ID";
    static constexpr int StartPosition = 50;
    /// How many granted events are remembered.
    static constexpr size_t GrantedEventsKept = 16;

    // The event.
    int64_t EventExpireTS() const override { return _eventExpireTS; }
    bool IsIntroduced() const override { return _isIntroduced; }
    bool IsAvailable() const override;
    bool IsActive() const override;
    bool IsExpired() const;
    void RequestActivity() override;
    void ReportWin(int levelIndex) override;
    void ReportLose(int levelIndex) override;
    void ReportIntroduce() override;

    // The league.
    TopScoresInitialState State() const override { return _state; }
    void SetState(TopScoresInitialState state) override { _state = state; }
    int64_t EventId() const override { return _eventId; }
    int64_t PendingRewardEventId() const override { return _pendingRewardEventId; }
    int PlayerPosition() const override { return _playerPosition; }
    void SetPlayerPosition(int position) override { _playerPosition = position; }
    int PreviousPlayerPosition() const override { return _previousPlayerPosition; }
    void SetPreviousPlayerPosition(int position) override { _previousPlayerPosition = position; }
    int MaxRewardedPosition() const override { return _config ? _config->maxRewardedPosition : 0; }
    std::string TextSummary() const override;
    bool IsWelcomeShown() const override { return _eventId > 0 && _welcomedEventId == _eventId; }
    void ReportWelcomeShown() override {
        _welcomedEventId = _eventId;
        RaiseOnChange();
    }
    bool IsPendingEventRewards() const override { return _pendingRewardEventId > 0; }
    bool IsLevelRewardWarningAvailable() const override { return IsActive() && TicketsToVisualize > 0; }
    TopScoresCup PendingCup() const override;
    int PendingCupTicketsCount() const override;
    TopScoresCup CompletedCup() const override;
    int CompletedCupTicketsCount() const override;
    std::vector<std::pair<TopScoresCup, int>> TicketsForCups() const override;
    std::vector<TopScoresPendingReward>& PendingRewards() override { return _pendingRewards; }
    bool PresentPendingReward(rewards::RewardsWindowData& data) override;
    void DispatchReward(int64_t eventId, int position) override;
    /// Sends again the marks that an earlier run left waiting; `Init` calls it.
    void ResumeMarks();
    void TryUtilizeRewards() override;
    void RaiseOnChange() override;

    // Saving and start-up.
    void Reset() override;
    persistence::SaveRecord GetSaveDTO() override;
    void ApplySaveDTO(const persistence::SaveRecord& save) override;
    void EarlyInit() override;
    void Init() override {}

    int TicketsToReport() const { return _ticketsToReport; }
    const std::map<int, int>& LevelsAttempts() const { return _levelsAttempts; }
    const std::optional<TopScoresConfig>& Config() const { return _config; }
    bool IsGranted(int64_t eventId) const;
    std::string ToString() const;

protected:
    virtual void DispatchRewardToInventory(const TopScoresConfig::Reward& reward, int position) = 0;
    virtual void ResetEvent();
    /// Arranges for RequestActivity at the event's end.
    virtual void ScheduleRequestActivity() = 0;
    /// Arranges for RequestActivity that many seconds from now, in place of any such ask still planned.
    virtual void ScheduleRetry(int64_t seconds) = 0;
    /// True for a first completion of the map's level that the last-level result holds.
    bool IsFirstCompletion() const;
    void ReportTickets();

    Inject<ITopScoresDAO> _dao{this};
    Inject<persistence::ILocalDataManager> _localData{this};
    Inject<services::IPlayerManager> _playerManager{this};
    Inject<IServerDictionaryManager> _dictionary{this};
    Inject<persistence::ICDNManager> _cdn{this};
    Inject<level::ILastLevelResultManager> _lastLevelResult{this};
    Inject<map::IMapMetaManager> _mapMeta{this};
    Inject<map::IMapProgressManager> _mapProgress{this};
    Inject<persistence::IRuntimeSaveManager> _save{this};
    Inject<persistence::IOutbox> _outbox{this};

private:
    const TopScoresConfig::Cup* FindPendingCup() const;
    const TopScoresConfig::Cup* FindCompletedCup() const;
    int CurrentAttempts() const;
    void RegisterAttempt(int levelIndex) { ++_levelsAttempts[levelIndex]; }
    void RequestEventActivity();
    /// Leaves the ended event behind and asks for the next.
    void MoveOn();
    void RequestEventRewards();
    void OnEventActivity(int64_t eventId, int64_t secondsLeft);
    /// Whether the map still holds more than one level that the player has never won, the only ones that earn tickets.
    bool HasLevelsToWin() const;
    void OnEventRewards(const std::optional<persistence::TopScoresRewardsMap>& status);
    void Reconcile();
    void MarkGranted(int64_t eventId);
    /// The server's mark that the prize of `eventId` was handed out, through the outbox: kept in the save with the
    /// prize granted just before, sent once that is on the disk, and sent again under its first id at the next start
    /// when no answer came. With `endsEvent`, a mark that ends (not aborted) ends the pending event.
    void PostMark(int64_t eventId, bool endsEvent);
    void SendMark(const persistence::OutboxEntry& entry, bool endsEvent);
    /// The event whose prize a kept mark names; 0 for one that cannot be read.
    static int64_t MarkedEvent(const persistence::OutboxEntry& entry);

    std::optional<TopScoresConfig> _config;
    int64_t _eventId = 0;
    int64_t _pendingRewardEventId = 0;
    /// Asks in a row for an ended event's rewards that got no answer.
    int _failedRewardAsks = 0;
    int64_t _eventExpireTS = 0;
    bool _isIntroduced = false;
    TopScoresInitialState _state = TopScoresInitialState::None;
    int _ticketsToReport = 0;
    std::vector<TopScoresPendingReward> _pendingRewards;
    /// The event whose reward's window is open now; 0 while none is.
    int64_t _presentedEventId = 0;
    int _playerPosition = StartPosition;
    int _previousPlayerPosition = StartPosition;
    std::map<int, int> _levelsAttempts;
    std::vector<int64_t> _grantedEventIds;
    int64_t _welcomedEventId = 0;
};

/// The golden-ticket league as the map and the level see it: its own timer, its HUD icon, its hints, and the grant.
class KestruneTopScoresManager final : public TopScoresManager {
public:
    void ReportWin(int levelIndex) override;
    void Init() override;
    void RaiseOnChange() override;

    bool IsIconAvailable() const override;

    bool IsPreLevelWarningAvailable() const override;
    std::string PreLevelWarningResourceId() const override { return {}; }
    std::optional<level::WarningData> PreLevelLoseWarningData() override;
    game::LocalesCategory PreLevelLocalesCategory() const override { return game::LocalesCategory::UI; }
    tutorials::HintType PreLevelType() const override { return tutorials::HintType::PreLevel; }
    bool IsCloseByClickAvailable() const override { return false; }
    shell::UILayer Layer() const override { return shell::UILayer::NOTIFICATION; }

    bool IsLoseWarningAvailable() const override { return false; }
    tutorials::HintType LoseWarningHintType() const override { return tutorials::HintType::GTPreLose; }
    std::optional<level::WarningData> LoseWarningData() override;
    game::LocalesCategory LocalesCategory() const override { return game::LocalesCategory::UI; }
    bool IsPreventProgressLose() const override { return true; }
    float HintCustomDuration() const override { return 1.0f; }
    bool IsProgressEventAvailable() const override;
    level::ProgressEventType ProgressEventType() const override { return level::ProgressEventType::TopScores; }
    shell::AsyncSpritePtr Icon() override;
    int EventProgress() const override { return 0; }

    std::string IsNickNameValid(const std::string&) override { return {}; }
    void SetNickName(const std::string&) override {}

private:
    void DispatchRewardToInventory(const TopScoresConfig::Reward& reward, int position) override;
    void ResetEvent() override;
    void ScheduleRequestActivity() override;
    void ScheduleRetry(int64_t seconds) override;
    void OnConnectionChanged(bool isConnected);
    bool IsHillClimbGame() const;
    shell::AsyncSpritePtr Sprite(const std::string& name);

    Inject<shell::ISpriteManager> _spriteManager{this};
    Inject<IHillClimbManager> _hillClimbManager{this};
    Inject<economy::IInventoryManager> _inventory{this};
    Inject<game::IGameManager> _gameManager{this};
    Inject<services::IAnalyticManager> _analytics{this};
    Inject<persistence::INetworkManager> _network{this};
    Inject<IManageableTaskScheduler> _taskScheduler{this};
    Inject<IFirstAttemptManager> _firstAttemptManager{this};
    TaskPtr _plannedActivity;
    TaskPtr _plannedRetry;
};

}  // namespace hv::events
