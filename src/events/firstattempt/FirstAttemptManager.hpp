/*
 * Declares the configuration, the save record and the manager of the first-attempt event. The
 * manager keeps one configuration, which Setup completes with thresholds and looks, and a handful
 * of counters and chest copies derived from it and the map. Views read that state through small
 * getters and report back when an effect has been shown or a reward taken. The save carries two
 * flags, and the rest is rebuilt.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/events/IFirstAttemptManager.hpp"
#include "contracts/persistence/save/MapProgressRecords.hpp"
#include "platform/records/Fields.hpp"

namespace hv::game {
// These services appear here as arguments of Inject, so the source file includes their full
// contracts before it calls them.
class IHVLocalizationManager;
class ISkinManager;
}  // namespace hv::game
namespace hv::level {
class ILastLevelResultManager;
class IZirur2Bridge;
class IZirur2Manager;
}  // namespace hv::level
namespace hv::map {
class IMapMetaManager;
class IMapProgressManager;
}  // namespace hv::map
namespace hv::persistence {
class IConflictManager;
class ILocalDataManager;
}  // namespace hv::persistence
namespace hv::services {
class IAnalyticManager;
class IPlayerManager;
}  // namespace hv::services

namespace hv::events {

class IHillClimbManager;
class IKestruneTopScoresManager;
class IRoyalRushManager;

// CrownCount and ChestTypeForView are among the fields, but Setup overwrites both from the other
// values, so what the data holds for them does not last.
HV_RECORD(FirstAttemptChest, (),
          (Id, RewardItemsForFirstLocation, RewardItemsDefault, Type, CrownCountDefault, CrownCountForFirstLocation,
           CrownCount, ChestTypeForView))

/// The file "FirstAttemptConfig".
struct FirstAttemptConfig {
    // Not enough by itself: IsEnable also asks for at least one chest.
    bool Enabled = false;
    int StartLevel = 0;
    // City size at which RewardItemsForChest picks the first-location rewards.
    int FirstLocationLevels = 0;
    // Setup sorts this list in place by CrownCount, and code that takes its last element as the
    // largest chest depends on that.
    std::vector<FirstAttemptChest> Chests;
    // Lowest player level at which IsFirstCompletion can hold.
    int StartLevelIndexHint = 0;
};
HV_RECORD(FirstAttemptConfig, (), (Enabled, StartLevel, FirstLocationLevels, Chests, StartLevelIndexHint))

struct FirstAttemptSaveDTO : persistence::ManagerSaveDTOBase {
    // While this is set, Setup works out the win chest again from the progress.
    bool IsRewardPending = false;
    // Set by the first collected reward and kept from then on until Reset or a loaded save changes
    // it.
    bool IsFirstRewardCollected = false;
};
HV_RECORD(FirstAttemptSaveDTO, (), (IsRewardPending, IsFirstRewardCollected))

/// Crowns for the levels of the current city won at the first attempt. They fill chests with rising thresholds, and
/// the city's last level wins the largest chest reached; the next city starts from nothing.
class FirstAttemptManager final : public IFirstAttemptManager,
                                  public virtual persistence::IServerSavableManager,
                                  public Tracked {
public:
    /// A city of this many points uses the thresholds for the first location.
    static constexpr int FirstLocationPoints = 20;

    int64_t EventExpireTS() const override;
    bool IsIntroduced() const override { return true; }
    bool IsAvailable() const override { return IsEnable(); }
    bool IsActive() const override { return IsEnable(); }
    void RequestActivity() override {}
    void ReportWin(int levelIndex) override;
    void ReportLose(int) override {}
    void ReportIntroduce() override {}

    /// Without chests there is nothing to fill.
    bool IsEnable() const override { return _config && _config->Enabled && !_config->Chests.empty(); }
    // After the whole game is completed the icon stays for as long as a reward waits to be
    // collected, then goes.
    bool IsIconActive() const override { return IsEnable() && (!_isCompleted || _isRewardPending); }
    int Progress() const override { return _currentProgress; }
    int ProgressForChest() const override;
    // Holds the crowns between the previous and the next chest, not the crowns gathered; pair it
    // with ProgressForChest, as in 2 of 5.
    ChestProgressData NextChestProgressData() const override { return _nextChestProgressData; }
    bool IsRewardPending() const override { return _isRewardPending; }
    bool IsPendingProgressEffect() const override { return _isPendingProgressEffect; }
    bool IsPendingChestChangeEffect() const override { return _isPendingChestChangeEffect; }
    // Points into the manager's own copy, so it goes stale when OnRewardReceived or ClearCity
    // drops the chest. Copy what is needed before calling either.
    const FirstAttemptChest* WinChest() const override { return _winChest ? &*_winChest : nullptr; }
    FirstAttemptChestType GetChestType() const override;
    std::vector<persistence::RewardItem> RewardItems() const override;
    // Moves the chest pair on by one step after a threshold has been met, and clears the pending
    // chest effect.
    void TryToUpdateNextChestData() override;
    /// The crown has reached the map's panel, which now counts it.
    void OnProgressIconShowed() override {
        // Cleared before OnUpdate, so listeners that ask about the effect see it as finished.
        _isPendingProgressEffect = false;
        OnUpdate.Invoke();
    }
    // Reports the items, drops the win chest and lets the icon go if the game is completed.
    void OnRewardReceived() override;
    // A full recount from the map, which also refreshes thresholds and chests.
    void UpdateData() override { Setup(); }
    // Returns a copy, in ascending order of CrownCount once Setup has run.
    std::vector<FirstAttemptChest> Chests() const override {
        return _config ? _config->Chests : std::vector<FirstAttemptChest>();
    }
    int TotalProgress() const override { return _totalProgress; }
    FirstAttemptChestType MaxChestType() const override;
    bool IsChestAvailable(const FirstAttemptChest& chest) const override;
    std::vector<persistence::RewardItem> RewardItemsForChest(const FirstAttemptChest& chest) const override;
    // True as soon as one threshold of the current city has been met.
    bool IsFirstChestReached() const override { return _previousChest.has_value(); }
    // Points into the manager and is valid until the chests are next searched or moved on; the
    // same holds for NextChest.
    const FirstAttemptChest* ReachedChest() const override { return _previousChest ? &*_previousChest : nullptr; }
    const FirstAttemptChest* NextChest() const override { return _nextChest ? &*_nextChest : nullptr; }
    std::string CurrentCity() const override { return _currentCity; }
    int GetRemainingHours() const override { return 0; }
    bool IsCompleted() const { return _isCompleted; }

    bool IsLoseWarningAvailable() const override { return false; }
    tutorials::HintType LoseWarningHintType() const override { return tutorials::HintType::FloatingMessage; }
    std::optional<level::WarningData> LoseWarningData() override { return std::nullopt; }
    game::LocalesCategory LocalesCategory() const override { return game::LocalesCategory::UI; }
    bool IsPreventProgressLose() const override { return true; }
    float HintCustomDuration() const override { return 1.5f; }
    // Asks for a first completion outside a hill climb game.
    bool IsProgressEventAvailable() const override;
    level::ProgressEventType ProgressEventType() const override { return level::ProgressEventType::FirstAttempt; }
    shell::AsyncSpritePtr Icon() override;
    int EventProgress() const override { return 0; }

    bool IsPreLevelWarningAvailable() const override;
    std::string PreLevelWarningResourceId() const override { return {}; }
    std::optional<level::WarningData> PreLevelLoseWarningData() override;
    game::LocalesCategory PreLevelLocalesCategory() const override { return game::LocalesCategory::GameEvents; }
    tutorials::HintType PreLevelType() const override { return tutorials::HintType::PreLevelFromUnderHUD; }
    bool IsCloseByClickAvailable() const override { return true; }
    shell::UILayer Layer() const override { return shell::UILayer::OVERLAYS; }

    void EarlyInit() override;
    void Init() override;
    void Reset() override;
    persistence::SaveRecord GetSaveDTO() override;
    void ApplySaveDTO(const persistence::SaveRecord& save) override;
    persistence::SaveRecord GetServerSaveDTO() override;
    // Takes over the pending flag when the record is present; isRestore plays no part.
    void ApplyServerSaveDTO(const persistence::SaveRecord& save, bool isRestore) override;

    /// For tests and tools: the configuration as if it had been loaded.
    void SetConfig(FirstAttemptConfig config) { _config = std::move(config); }
    /// The chest looks of the chest kinds.
    static FirstAttemptChestType ViewOf(rewards::ChestType type);

private:
    // Needs an open episode and a loaded configuration, otherwise it changes nothing.
    void Setup();
    // Expects Config.Chests sorted and _currentProgress up to date.
    void FindChests();
    void RebuildNextChestProgressData();
    std::optional<FirstAttemptChest> WinnableChest() const;
    void CompletionCheck();
    bool IsFirstCompletion() const;
    bool IsHillClimbGame() const;
    void ClearCity();
    // Neither argument is used: the handler reads the opened episode back from the map progress.
    void OnNewEpisodeOpen(const std::string& name, int index);
    void OnFirstEpisodeOpen(const std::string& name, int index);
    // Also runs at each level start, so an effect not yet shown does not carry over into the next
    // level.
    void ResetEffects();
    void RaiseOnChange() { OnChange.Invoke(); }

    Inject<level::ILastLevelResultManager> _lastLevelResult{this};
    Inject<IKestruneTopScoresManager> _topScores{this};
    Inject<map::IMapProgressManager> _mapProgress{this};
    // Has to be bound before EarlyInit, which uses it without a test.
    Inject<persistence::ILocalDataManager> _localData{this};
    Inject<IHillClimbManager> _hillClimb{this};
    Inject<map::IMapMetaManager> _mapMeta{this};
    Inject<services::IPlayerManager> _player{this};
    Inject<game::ISkinManager> _sprites{this};
    Inject<level::IZirur2Manager> _board{this};
    Inject<level::IZirur2Bridge> _bridge{this};
    Inject<services::IAnalyticManager> _analytics{this};
    Inject<persistence::IConflictManager> _conflicts{this};
    Inject<IRoyalRushManager> _royalRush{this};
    Inject<game::IHVLocalizationManager> _localization{this};

    // Empty until EarlyInit or SetConfig fills it, and IsEnable is false until then.
    std::optional<FirstAttemptConfig> _config;
    // Raised by a first-attempt win and lowered once the crown has been shown.
    bool _isPendingProgressEffect = false;
    // Raised when a win meets the next threshold, lowered by TryToUpdateNextChestData.
    bool _isPendingChestChangeEffect = false;
    ChestProgressData _nextChestProgressData;
    // This and the next chest are copies, so sorting the configured list again does not disturb
    // them.
    std::optional<FirstAttemptChest> _previousChest;
    std::optional<FirstAttemptChest> _nextChest;
    // Stays between 0 and _totalProgress: Setup counts points of the city and ReportWin clamps.
    int _currentProgress = 0;
    int _totalProgress = 0;
    bool _isCompleted = false;
    bool _isRewardPending = false;
    std::string _currentCity;
    // Level index of the city's last point, not a count of levels.
    int _maxLevel = 0;
    // Filled when the city's last level is won, or by Setup while a reward is pending.
    std::optional<FirstAttemptChest> _winChest;
    bool _isFirstRewardCollected = false;
};

}  // namespace hv::events
