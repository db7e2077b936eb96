/*
 * Implements the event managers for a game in which no event runs. Queries return fixed values,
 * mostly false, zero or empty, and commands have empty bodies. The classes declare no fields, so
 * no call changes a later answer and the order of calls does not matter. Callers should ask the
 * availability queries first, because a zero or a default value alone does not say that the event
 * is absent.
 */
#pragma once

#include "contracts/events/ICrownRushManager.hpp"
#include "contracts/events/IDailyTaskManager.hpp"
#include "contracts/events/IFirstAttemptManager.hpp"
#include "contracts/events/IHillClimbLivesManager.hpp"
#include "contracts/events/IHillClimbManager.hpp"
#include "contracts/events/IHillClimbSkinManager.hpp"
#include "contracts/events/IHillClimbStateFlowManager.hpp"
#include "contracts/events/ITreasureChestManager.hpp"
#include "game/pending/InactiveParts.hpp"

// No event is running.
namespace hv::events {

// Overrides only the crown rush queries itself and leaves the shared duties to the game bases it
// lists.
class InactiveCrownRushManager final : public ICrownRushManager,
                                       public game::NoEvent,
                                       public game::NoSave,
                                       public game::NoServerSave,
                                       public game::NoEarlyInit,
                                       public game::NoInit,
                                       public game::NoIcon,
                                       public game::NoLoseWarning {
public:
    bool IsPresented() const override { return false; }
    int CurrentLevel() const override { return 0; }
    int PreviousLevel() const override { return 0; }
    // An empty list, so a loop over the boosters spawns nothing.
    std::vector<persistence::RewardItem> BoostersToSpawn() const override { return {}; }
};

class InactiveTreasureChestManager final : public ITreasureChestManager,
                                           public game::NoEvent,
                                           public game::NoSave,
                                           public game::NoServerSave,
                                           public game::NoEarlyInit,
                                           public game::NoInit,
                                           public game::NoIcon {
public:
    bool IsPresented() const override { return false; }
    int ReceivedChests() const override { return 0; }
    // Returns 1, not 0, yet no chest stands behind it: IsChestOpen(1) is false and both maps below
    // are empty.
    int ActiveChestId() const override { return 1; }
    // Callers have to look a chest type up and handle its absence, as no type has an entry here or
    // in GetChestsRewards.
    OrderedMap<rewards::ChestType, int> GetChestsLevels() const override { return {}; }
    OrderedMap<rewards::ChestType, std::vector<persistence::RewardItem>> GetChestsRewards() const override {
        return {};
    }
    bool IsChestOpen(int) const override { return false; }
};

// The only manager here that also takes the base for warnings before a level.
class InactiveFirstAttemptManager final : public IFirstAttemptManager,
                                          public game::NoEvent,
                                          public game::NoSave,
                                          public game::NoEarlyInit,
                                          public game::NoInit,
                                          public game::NoLoseWarning,
                                          public game::NoPreLevelWarning {
public:
    bool IsEnable() const override { return false; }
    bool IsIconActive() const override { return false; }
    int Progress() const override { return 0; }
    // Zero like Progress, so a caller that divides one by the other must first check IsEnable.
    int ProgressForChest() const override { return 0; }
    ChestProgressData NextChestProgressData() const override { return {}; }
    bool IsRewardPending() const override { return false; }
    bool IsPendingProgressEffect() const override { return false; }
    bool IsPendingChestChangeEffect() const override { return false; }
    // Null means no chest was won. ReachedChest and NextChest answer the same way, so all three
    // results need a check before use.
    const FirstAttemptChest* WinChest() const override { return nullptr; }
    // Empty braces give the enumerator whose value is zero, whereas MaxChestType names None
    // outright. The two agree only if None is zero.
    FirstAttemptChestType GetChestType() const override { return {}; }
    std::vector<persistence::RewardItem> RewardItems() const override { return {}; }
    // Has no chest data to refresh, so NextChestProgressData returns the same default before and
    // after.
    void TryToUpdateNextChestData() override {}
    void OnProgressIconShowed() override {}
    void OnRewardReceived() override {}
    void UpdateData() override {}
    std::vector<FirstAttemptChest> Chests() const override { return {}; }
    int TotalProgress() const override { return 0; }
    FirstAttemptChestType MaxChestType() const override { return FirstAttemptChestType::None; }
    // False for whatever chest is passed, in line with the empty list from Chests.
    bool IsChestAvailable(const FirstAttemptChest&) const override { return false; }
    std::vector<persistence::RewardItem> RewardItemsForChest(const FirstAttemptChest&) const override { return {}; }
    bool IsFirstChestReached() const override { return false; }
    const FirstAttemptChest* ReachedChest() const override { return nullptr; }
    const FirstAttemptChest* NextChest() const override { return nullptr; }
    std::string CurrentCity() const override { return {}; }
    int GetRemainingHours() const override { return 0; }
};

// Reports a task that is neither enabled nor available. Its id, progress and total are all 0, so
// they describe no real task.
class InactiveDailyTaskManager final : public IDailyTaskManager,
                                       public game::NoSave,
                                       public game::NoServerSave,
                                       public game::NoEarlyInit,
                                       public game::NoInit,
                                       public game::NoIcon,
                                       public game::NoLoseWarning {
public:
    int DailyTaskId() const override { return 0; }
    bool IsEnableByConfig() const override { return false; }
    bool IsAvailable() const override { return false; }
    int64_t ExpireTime() const override { return 0; }
    int GetRemainingHours() const override { return 0; }
    persistence::DailyTaskStatus Status() const override { return {}; }
    DailyTaskCondition Condition() const override { return {}; }
    int Progress() const override { return 0; }
    int AccumulatedProgress() const override { return 0; }
    // Zero as well, so a progress share would be 0 divided by 0. IsAvailable has to be asked
    // before computing one.
    int Total() const override { return 0; }
    bool IsNeedToAnimateProgressIcon() const override { return false; }
    void OnProgressIconShowed() override {}
    // Grants nothing, and Reward below holds only a default item.
    void ApplyRewardSilence() override {}
    void UpdateActivity() override {}
    void ReportLose() override {}
    // A single item cannot be empty the way a list can, so the caller receives a default item and
    // must not take it for a prize.
    persistence::RewardItem Reward() const override { return {}; }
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
    // Tells callers whether the numbers below mean anything, as they are 0 in any case.
    bool IsEventActive() const override { return false; }
    bool IsEventIntroduced() const override { return false; }
    int Level() const override { return 0; }
    // An index of 0 could also be the first level, so it does not show by itself that there is no
    // level.
    int LevelIndex() const override { return 0; }
    int LevelNumber() const override { return 0; }
    int AttemptsCount() const override { return 0; }
    std::string EventId() const override { return {}; }
    double GetRemainingHours() const override { return 0; }
    HillClimbSkin Skin() const override { return {}; }
    // The flag makes no difference: a loss is not counted, and AttemptsCount stays 0.
    void ReportLose(bool isRecover) override {}
    void RequestActivity() override {}
};

class InactiveHillClimbLivesManager final : public IHillClimbLivesManager,
                                            public game::NoSave,
                                            public game::NoEarlyInit,
                                            public game::NoInit {
public:
    int LivesCount() const override { return 0; }
    // The one query in these classes that answers true. It has to agree with LivesCount: 0 lives
    // means none left and not full.
    bool IsNoLives() const override { return true; }
    bool IsFullLives() const override { return false; }
    // A zero wait does not mean that a life is about to arrive, since neither method below changes
    // the count.
    TimeSpan ReceiveNewLifeTimeLeft() const override { return {}; }
    // Adding 3 lives still leaves LivesCount at 0 and IsNoLives true.
    void AddLives(int addCount) override {}
    void RecalculateLivesCount() override {}
};

class InactiveHillClimbSkinManager final : public IHillClimbSkinManager {
public:
    // An empty pointer, so the caller must test it before showing an icon.
    shell::AsyncSpritePtr LiveIcon() override { return {}; }
    // Hands the caller's default name back unchanged, so the default prefab is used. It is the
    // only answer in these classes that depends on its argument.
    std::string GetValidSkin(const std::string& defaultPrefabName) const override { return defaultPrefabName; }
};

class InactiveHillClimbStateFlowManager final : public IHillClimbStateFlowManager {
public:
    // Stays Disposed even after Load, so code that waits for another state must not rely on Load
    // to bring it about.
    HillClimbFlowStates State() const override { return HillClimbFlowStates::Disposed; }
    void Load() override {}
    void Unload() override {}
};

}  // namespace hv::events
