#include <gmock/gmock.h>

#include "framework/injection/Injector.hpp"
#include "persistence/sync/ProgressRestorer.hpp"
#include "stubs/IInventoryManager.hpp"
#include "stubs/IMapProgressManager.hpp"
#include "stubs/IPlayerManager.hpp"
#include "stubs/ITreasureChestManager.hpp"

namespace hv::persistence {
namespace {

using Journal = std::vector<std::string>;

struct RecordingPlayer : services::IPlayerManagerStub {
    explicit RecordingPlayer(Journal& journal) : journal(journal) {}
    int Level() const override { return level; }
    void SetLevel(int value) override {
        // The level never goes down, while the journal notes the value asked for, even if it is
        // lower.
        level = std::max(level, value);
        journal.push_back("level " + std::to_string(value));
    }
    void SetSilentAnalyticsLevelUp(bool) override {}
    SaveRecord GetServerSaveDTO() override { return {}; }
    void ApplyServerSaveDTO(const SaveRecord&, bool) override {}
    Journal& journal;
    // Starts below the map's 193, so that the restore really raises it.
    int level = 172;
};

struct AccountsMap : map::IMapProgressManagerStub {
    std::optional<map::MapPointProgress> MaxOpenedPoint() const override {
        // The restorer takes the level from this point, which is why the journal reads "level
        // 193".
        return map::MapPointProgress{.LevelIndex = 193};
    }
};

struct RecordingInventory : economy::IInventoryManagerStub {
    explicit RecordingInventory(Journal& journal) : journal(journal) {}
    void ApplyServerSaveDTO(const InventoryDTO& inventory) override {
        journal.push_back("inventory " + std::to_string(inventory.Coins));
    }
    Journal& journal;
};

/// Journals what the pull asks of it; a chest that the raise makes due is dispatched unless the chests are held.
struct RecordingChests : events::ITreasureChestManagerStub {
    explicit RecordingChests(Journal& journal, const RecordingPlayer& player) : journal(journal), player(player) {}
    void HoldChestsForRestore() override {
        journal.push_back("hold");
        isHeld = true;
    }
    void ApplyServerSaveDTO(const SaveRecord& save, bool isRestore) override {
        // Both must be right for "chests restored": the restore flag and a record that holds the
        // chests' own type. Anything else shows up as "chests other".
        journal.push_back(isRestore && save.As<TreasureChestDTO>() ? "chests restored" : "chests other");
        // Receiving the record ends the hold, so this must come after the account's inventory is
        // in place.
        isHeld = false;
    }
    /// What a dispatch on the level's rise would grant now.
    bool WouldGrantIntoTheLocalInventory() const { return !isHeld && player.level > 172; }
    Journal& journal;
    const RecordingPlayer& player;
    bool isHeld = false;
};

TEST(ProgressRestorer, HoldsTheChestsBeforeItRaisesTheLevelAndHandsThemTheAccountsRecordAfterItsInventory) {
    Journal journal;
    RecordingPlayer player(journal);
    AccountsMap map;
    RecordingInventory inventory(journal);
    RecordingChests chests(journal, player);
    Injector injector;
    // The injector is given the locals themselves, so they are declared before it and outlive it.
    injector.Map<services::IPlayerManager>().ToValue(player);
    injector.Map<map::IMapProgressManager>().ToValue(map);
    injector.Map<economy::IInventoryManager>().ToValue(inventory);
    injector.Map<events::ITreasureChestManager>().ToValue(chests);

    GetAllProgressResponseDTO progress;
    progress.Inventory = InventoryDTO{.Coins = 900};
    progress.TreasureChestData = TreasureChestDTO{};
    const ProgressRestorer restorer(injector, progress);
    restorer.RestorePlayerAndLives();
    // After the first call the level is up but no inventory has come yet. This is the gap in which
    // a chest would pay into coins that are about to be replaced.
    EXPECT_THAT(journal, testing::ElementsAre("hold", "level 193"));
    EXPECT_FALSE(chests.WouldGrantIntoTheLocalInventory()) << "the raise must not grant what the account replaces";

    restorer.RestoreInventoryAndEvents();
    // The journal runs on over both calls, so this also shows that the second call repeats nothing
    // of the first.
    EXPECT_THAT(journal, testing::ElementsAre("hold", "level 193", "inventory 900", "chests restored"));
}

}  // namespace
}  // namespace hv::persistence
