/*
 * Stands in for the managers that saving and syncing consult, with plain fields that a test may
 * set before an action and read after it. The fakes for game states and loading write to one
 * journal held by reference, so their entries interleave in the order in which things happened.
 * The map fake reads its capacity from the map meta fake in the same way, so the journal and the
 * meta must outlive the fakes built on them. Events and callbacks run inside the call that causes
 * them, before it returns.
 */
#pragma once

#include "contracts/persistence/wire/ProgressRecords.hpp"
#include "framework/tasks/Task.hpp"
#include "stubs/IBankAnalyticsManager.hpp"
#include "stubs/IConfirmationWindowService.hpp"
#include "stubs/ICrownRushManager.hpp"
#include "stubs/IGameStateManager.hpp"
#include "stubs/IInitialFlowManager.hpp"
#include "stubs/IInventoryManager.hpp"
#include "stubs/IKestruneMultiOfferManager.hpp"
#include "stubs/ILivesManager.hpp"
#include "stubs/ILoadingTasks.hpp"
#include "stubs/IMainStateFlowManager.hpp"
#include "stubs/IMapMetaManager.hpp"
#include "stubs/IMapProgressManager.hpp"
#include "stubs/IMapTutorialManager.hpp"
#include "stubs/IPlayerManager.hpp"
#include "stubs/IServerDictionaryManager.hpp"
#include "stubs/ISocialManager.hpp"
#include "stubs/IStarChestManager.hpp"

// The managers around saving, reduced to the state that they hand over.
namespace hv::test {

using namespace persistence;

/// What the player would have seen, in order.
using Journal = std::vector<std::string>;

/// Gives and takes its server record as it is.
template <class Stub>
struct Keeper : Stub {
    // Hands out the last record applied, or a default one if neither a save nor the test has set
    // it.
    SaveRecord GetServerSaveDTO() override { return record; }
    // Replaces the whole record without merging, and ignores the flag.
    void ApplyServerSaveDTO(const SaveRecord& save, bool) override { record = save; }
    SaveRecord record;
};

struct FakeStates : game::IGameStateManagerStub {
    explicit FakeStates(Journal& journal) : journal(journal) {}
    const game::GameState* Current() const override { return current; }
    void SetCurrent(const game::GameState& state) override {
        // Only the address is kept, so the state given must outlive this fake.
        current = &state;
        journal.emplace_back(state.Name());
    }
    Journal& journal;
    // The starting state is not in the journal, which holds changes only.
    const game::GameState* current = &game::GameState::Main;
};

struct FakeLoading : game::ILoadingTasksStub {
    explicit FakeLoading(Journal& journal) : journal(journal) {}
    TaskPtr ShowLoading() override { return Note("show"); }
    TaskPtr HideLoading() override { return Note("hide"); }
    // The percentage itself is the entry: 40 is noted as "40".
    TaskPtr UpdateLoadingProgress(int percentage) override { return Note(std::to_string(percentage)); }
    TaskPtr HideLoadingProgress() override { return Note("no bar"); }
    TaskPtr CheckBundles() override { return Note("bundles"); }
    // Calls back at once, so what the caller does on completion runs before this returns and its
    // entries follow "reload".
    void ReloadCDN(Callback done) override {
        journal.push_back("reload");
        done();
    }
    // The entry is written when the task's action runs, not when the task is asked for, so a task
    // that is created but never run leaves no trace. The action holds `this`, so the fake must
    // outlive the task.
    TaskPtr Note(std::string entry) {
        return std::make_shared<ActionTask>([this, entry = std::move(entry)] { journal.push_back(entry); });
    }
    Journal& journal;
};

struct FakeMapFlow : game::IMainStateFlowManagerStub {
    game::MainFlowStates State() const override { return state; }
    game::MainFlowStates state = game::MainFlowStates::Idle;
};

struct FakeInitialFlow : game::IInitialFlowManagerStub {
    bool IsCompletedInitialFlowLevels() const override { return isCompleted; }
    bool isCompleted = true;
};

struct FakePlayer : Keeper<services::IPlayerManagerStub> {
    int64_t DeviceId() const override { return deviceId; }
    int Level() const override { return level; }
    // The level never falls through this call: at level 7, SetLevel(3) leaves 7. A test that wants
    // a lower one writes the field.
    void SetLevel(int value) override { level = std::max(level, value); }
    void SetSilentAnalyticsLevelUp(bool) override {}
    int64_t deviceId = 1;
    int level = 0;
};

struct FakeSocial : services::ISocialManagerStub {
    bool IsConnected() const override { return !_social.empty(); }
    // One entry is enough, since IsConnected only asks whether the map is empty.
    void SignIn() { _social["fb"] = 5; }
};

struct FakeBank : services::IBankAnalyticsManagerStub {
    // Always a default group, and applying one changes nothing, so the bank's part of a save stays
    // the same throughout a test.
    SaveRecord GetServerSaveDTO() override { return GeneralGroupDTO(); }
    void ApplyServerSaveDTO(const SaveRecord&, bool) override {}
    float MaxPurchasePrice() const override { return 4.99f; }
    DateTime LastPurchaseDate() const override { return DateTime::FromUnixSeconds(1000); }
};

struct FakeMapMeta : map::IMapMetaManagerStub {
    // The id is not looked at: any episode has the same order, or none is known while
    // `isDescribed` is false.
    std::optional<map::MapEpisodeMeta> GetEpisodeById(const std::string&) const override {
        if (!isDescribed) return std::nullopt;
        return map::MapEpisodeMeta{.OpenOrder = 4};
    }
    // The capacity grows before the event is raised, so a listener that tries again to apply
    // progress already meets the larger map. With 105 levels, the first try fails at 100 and one
    // after this call succeeds at 110.
    void EarlyInit() override {
        capacity += 10;
        OnEarlyInitEvent.Invoke(*this);
    }
    /// The levels that the episodes hold; every reload brings ten more.
    size_t capacity = 100;
    /// False while no episode's description is loaded.
    bool isDescribed = true;
};

struct FakeMap : map::IMapProgressManagerStub {
    explicit FakeMap(const FakeMapMeta& meta) : meta(meta) {}
    // A fixed answer that does not follow `passed`.
    std::vector<map::MapEpisodeProgress> Episodes() const override { return {{.Points = {{.LevelIndex = 7}}}}; }
    std::optional<map::MapPointProgress> MaxOpenedPoint() const override { return std::nullopt; }
    // Takes the last entry, not the highest number, so `passed` has to be in ascending order for
    // the answer to be the furthest level.
    std::optional<map::MapPointProgress> MaxPassedPoint() const override {
        if (passed.empty()) return std::nullopt;
        return map::MapPointProgress{.LevelIndex = passed.back().LevelNumber};
    }
    // The same two points, worth 3 stars together, whatever `isSynced` says.
    std::vector<map::MapPointProgress> GetNotSyncedLevels() const override {
        return {{.StarsToAdd = 1}, {.StarsToAdd = 2}};
    }
    void ApplyAllPointsSyncFlag(bool value) override { isSynced = value; }
    // No value means that the progress cannot be expressed now; an empty list means that no level
    // is passed.
    std::optional<std::vector<CompletedLevelDTO>> GenerateServerProgress() const override {
        if (!isNumbered) return std::nullopt;
        return passed;
    }
    // All or nothing: a list longer than the capacity is refused and leaves `passed` as it was,
    // while one of exactly the capacity is taken.
    bool ConvertAndApplyServerProgress(const std::vector<CompletedLevelDTO>& completed) override {
        if (completed.size() > meta.capacity) return false;
        passed = completed;
        return true;
    }
    // Cuts the list to what the map holds and reports success: of 130 levels at a capacity of 100,
    // the first 100 are kept.
    bool ConvertAndApplyKnownServerProgress(const std::vector<CompletedLevelDTO>& completed) override {
        passed.assign(completed.begin(), completed.begin() + std::min(completed.size(), meta.capacity));
        return true;
    }
    const FakeMapMeta& meta;
    std::vector<CompletedLevelDTO> passed;
    bool isSynced = false;
    /// False while a level passed lies in an episode whose description is not loaded.
    bool isNumbered = true;
};

struct FakeLives : map::ILivesManagerStub {
    int LivesCount() const override { return count; }
    DateTime NewLifeReceiveTime() const override { return nextLife; }
    TimeSpan UnlimitedLivesTimeLeft() const override { return {}; }
    // Only notes the seconds; `count` and `nextLife` stay as they are.
    void UpdateData(int secondsToFull, int) override { restoredSecondsToFull = secondsToFull; }
    int count = 5;
    DateTime nextLife;
    // Empty until UpdateData is called, which tells a restore with 0 seconds from no restore.
    std::optional<int> restoredSecondsToFull;
};

struct FakeInventory : economy::IInventoryManagerStub {
    int Coins() const override { return coins; }
    int Stars() const override { return stars; }
    const OrderedMap<economy::GeneralItemId, economy::BoosterModel>& Inventory() const override { return boosters; }
    // Coins and stars are overwritten, but boosters are merged: a type that the record lacks keeps
    // its old model. OnChange is not raised, so a restored save does not look like a change made
    // by the player.
    void ApplyServerSaveDTO(const InventoryDTO& inventory) override {
        coins = inventory.Coins;
        stars = inventory.Stars;
        for (const BoosterDTO& booster : inventory.Boosters) boosters[booster.Type] = economy::BoosterModel(booster);
    }
    // This pair carries coins alone, without stars or boosters; a record that holds no number
    // gives 0 coins.
    SaveRecord GetSaveDTO() override { return coins; }
    void ApplySaveDTO(const SaveRecord& save) override { coins = save.Get<int>().value_or(0); }
    // The sum is changed first, so a listener that saves on the event reads the new one.
    void Earn(int amount) {
        coins += amount;
        OnChange.Invoke();
    }
    int coins = 0;
    int stars = 0;
    OrderedMap<economy::GeneralItemId, economy::BoosterModel> boosters;
};

struct FakeStarChest : rewards::IStarChestManagerStub {
    // One star short of the 20 needed for a chest.
    int TotalStars() const override { return 19; }
    int NeedStars() const override { return 20; }
    int StarChestsOpen() const override { return opened; }
    void SetStarChestsOpen(int count) override { opened = count; }
    int opened = 0;
};

struct FakeDictionary : events::IServerDictionaryManagerStub {
    // Raises the event even if the key already had this value.
    void Set(const std::string& key, int value) override {
        entries[key] = value;
        OnChange.Invoke();
    }
    SaveRecord GetServerSaveDTO() override { return entries; }
    // A record of another shape leaves the entries alone; a fitting one replaces them as a whole,
    // and neither raises OnChange.
    void ApplyServerSaveDTO(const SaveRecord& save, bool) override {
        entries = save.Get<ServerDictionary>().value_or(entries);
    }
    ServerDictionary entries;
};

struct FakeTutorials : tutorials::IMapTutorialManagerStub {
    // Keeps names in order of completion, with repeats.
    void CompleteTutorial(tutorials::TutorialIDS id) override { completed.push_back(EnumName(id)); }
    std::vector<std::string> completed;
};

struct FakeConfirmation : system::IConfirmationWindowServiceStub {
    // Opens nothing and keeps the callback; a test calls `confirm` to act as the player who
    // presses the button. A second call replaces the first callback.
    void OpenNoInternetConnectionWindowOverlay(Callback callback,
                                               std::shared_ptr<system::IConfirmationRouter>) override {
        confirm = std::move(callback);
    }
    Callback confirm;
};

/// A client that gives one prepared answer.
struct CannedNetwork : INetworkManager {
    bool IsInternetAvailable() const override { return true; }
    // Ignores the request and answers before returning, so code that expects the answer in a later
    // frame gets it within its own call.
    void SendRequest(const std::string&, const HttpHeaders&, std::string_view, std::string, DoneCallback done, bool,
                     bool) override {
        done(answer);
    }
    void SendRequest(const std::string&, DoneCallback done, bool) override { done(answer); }
    ExtendedResponseData answer;
};

}  // namespace hv::test
