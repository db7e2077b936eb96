#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contracts/economy/Items.hpp"
#include "contracts/events/TopScoresWindowData.hpp"
#include "contracts/persistence/wire/TopScoresRecords.hpp"
#include "contracts/services/Locations.hpp"
#include "events/goldenticket/TopScoresLeaderBoardList.hpp"
#include "framework/tasks/Task.hpp"
#include "platform/core/PerRun.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv {
class IManageableTaskScheduler;
class ITimer;
}  // namespace hv
namespace hv::events {
class ITopScoresManager;
}
namespace hv::persistence {
class ILocalDataManager;
}
namespace hv::game {
class IHVLocalizationManager;
}
namespace hv::services {
class IAnalyticManager;
class IPlayerManager;
class ISocialServiceConnection;
}  // namespace hv::services
namespace hv::shell {
class ISpriteManager;
}
namespace hv::tutorials {
class IHintManager;
}

namespace hv::events {

/// The last league that a kind of leaderboard window received, which serves its next openings for a while.
struct TopScoresLeagueCache {
    std::optional<persistence::TopScoresLeague> CachedLeagueDTO;
    LeaderBoardEntityPtr CachedEntity;
    int64_t CacheExpireTimeStamp = 0;
    int64_t CacheEventId = 0;

    /// It holds that event's league and has not expired at `now`.
    bool Serves(int64_t eventId, int64_t now) const {
        return CachedLeagueDTO && CacheExpireTimeStamp >= now && CacheEventId == eventId;
    }
};

/// What the golden-ticket leaderboard windows share: the league from the server or from the window's cache, its
/// rows, the player's place kept in step with the manager, avatars and names from the social network, and the
/// reports to the window's sequence.
class TopScoresLeaderBoardMediatorBase : public ui::GameWindowMediatorBase {
public:
    void ShowStart() override;
    void ShowEnd() override;
    void HideStart() override;
    void HideEnd() override;
    void CloseByIconClick() override;
    void Back(bool byEscapeClick = false) override;

    bool IsFullyLoaded() const { return _isFullyLoaded; }
    bool IsLoading() const { return _getLeagueTask != nullptr; }
    /// Of the cached list; none while none is cached.
    std::optional<int> PlayerPosition();
    virtual int64_t EventId() const;

protected:
    virtual services::TopScoresLocations AnalyticsWindowTitle() const = 0;
    virtual std::optional<int> AnalyticsTicketsCount() = 0;
    virtual ui::WindowId WindowId() const = 0;
    /// The cache of the concrete window's kind.
    virtual TopScoresLeagueCache& Cache() = 0;
    virtual AbstractTopScoresLeaderBoardWindowView* ListView() const = 0;

    virtual void SetTargetData(const LeaderBoardEntityPtr& data, SetDataMode mode);
    virtual void SetPlayerPreviousPosition(const TopScoresLeaderBoardEntity& data);
    virtual int GetPlayerPreviousPosition(const persistence::TopScoresLeague& league);
    virtual void HandleEventExpiredCallback();
    /// Null for a league without exactly one row of the player.
    virtual LeaderBoardEntityPtr GetEntity(const persistence::TopScoresLeague& league);
    /// Writes the rows named in words of the language again after a change of language: the player's own "You" and
    /// the "Player N" of members without a name.
    void RenameRows();
    void BackgroundClick() override {}

    std::shared_ptr<AbstractTopScoresLeaderBoardWindowData> LeaderBoardData() const;
    bool _isDisposing = false;

    Inject<ITopScoresManager> _topScoresManager{this};
    Inject<shell::ISpriteManager> _spriteManager{this};
    Inject<ITimer> _timer{this};
    Inject<IManageableTaskScheduler> _taskScheduler{this};
    Inject<tutorials::IHintManager> _hintManager{this};
    Inject<services::ISocialServiceConnection> _socialService{this};
    Inject<services::IAnalyticManager> _analyticManager{this};
    Inject<services::IPlayerManager> _playerManager{this};
    Inject<game::IHVLocalizationManager> _localization{this};
    Inject<persistence::ILocalDataManager> _localData{this};

private:
    void ReloadData();
    /// The player's own name, or "You" in the player's language while none has been chosen.
    std::string OwnName() const;
    /// A member's name as the league sends it: Base64 of UTF-8, or else the text as it is, with malformed bytes
    /// replaced; "Player N", in the player's language, when empty.
    std::string MemberName(const persistence::TopScoresLeaguePlayer& player) const;
    /// "Player N" in the player's language.
    std::string PlaceName(int position) const;
    void OnReloadDataCompleteCallback(Task& task);
    void OnReloadDataAbortedCallback(Task& task);
    void ShowFailure();
    void OnRetryClickedCallback();
    void DropTask();
    void ReloadSocialData();
    void OnAvatarLoadedCallback(const std::string& photo, const std::string& id);
    void ReportWindowOpenAnalytics();
    void OnPlayerClickedCallback(const PlayerEntityPtr& row);
    /// What a place of the league wins; nothing for a place without a prize.
    std::optional<std::vector<economy::RewardPair>> PrizeOf(int place) const;
    void OnRulesClickedCallback();
    void OnTimerTickCallback();
    void UnsubscribeView();
    shell::AsyncSpritePtr SpriteOf(const std::string& name) const;

    TaskPtr _getLeagueTask;
    bool _isFullyLoaded = false;
    /// The league could not be loaded: nothing is left to wait for, so the back key closes.
    bool _isLoadFailed = false;
};

/// The base of a golden-ticket leaderboard window of view `TView` and data `TData`; each such window keeps its own
/// cache.
template <class TView, class TData>
class AbstractTopScoresLeaderBoardWindowMediator
    : public ui::WindowMediatorOf<TView, TData, TopScoresLeaderBoardMediatorBase> {
public:
    static TopScoresLeagueCache& SharedCache() { return *_cache; }

protected:
    TopScoresLeagueCache& Cache() override { return *_cache; }
    AbstractTopScoresLeaderBoardWindowView* ListView() const override { return this->Target().Get(); }

private:
    static inline PerRun<TopScoresLeagueCache> _cache;
};

}  // namespace hv::events
