/*
 * Supplies fixed event states for reward windows and a fixture that opens those windows in a
 * running game. The fakes answer with constants or with a field that a test may change, and a test
 * maps the one it needs into the game's injector before opening the window. The fixture then works
 * through the driver: `Open` waits for the window, `Tap` presses a node, and `Texts` and `Calls`
 * bring back what is shown and what was called.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "contracts/events/IDailyTaskManager.hpp"
#include "contracts/events/ITreasureChestManager.hpp"
#include "contracts/persistence/wire/EventRecords.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "framework/time/TimeHelper.hpp"
#include "stubs/IClanManager.hpp"
#include "stubs/IDailyTaskManager.hpp"
#include "stubs/IFirstAttemptManager.hpp"
#include "stubs/ITreasureChestManager.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "ui/windows/BaseWindowMediator.hpp"
#include "ui/windows/WindowLayerController.hpp"

namespace hv::rewards::test {

using economy::GeneralItemId;
using persistence::DailyTaskStatus;
using ui::WindowId;

/// Three chests on levels 10, 20 and 30; the first is won.
struct TreasureEvent : events::ITreasureChestManagerStub {
    bool IsPresented() const override { return true; }
    int ReceivedChests() const override { return 1; }
    // Worked out from the clock at each call, so the end stays equally far ahead however long a
    // test waits.
    int64_t EventExpireTS() const override { return TimeHelper::UtcTimestamp() + 3600; }
    OrderedMap<ChestType, int> GetChestsLevels() const override {
        return {{ChestType::TreasureWood, 10}, {ChestType::TreasureSilver, 20}, {ChestType::TreasureGold, 30}};
    }
    OrderedMap<ChestType, std::vector<persistence::RewardItem>> GetChestsRewards() const override {
        return {{ChestType::TreasureWood, {{GeneralItemId::Coin, 500}}},
                {ChestType::TreasureSilver, {{GeneralItemId::InfinityLives, 3600}, {GeneralItemId::BombBooster, 2}}},
                {ChestType::TreasureGold, {{GeneralItemId::Coin, 900}}}};
    }
    // Goes with the single chest of `ReceivedChests`; the two have to change together.
    bool IsChestOpen(int chestId) const override { return chestId == 1; }
};

/// A task of ten rockets that the last level completed with its last three.
struct FinishedTask : events::IDailyTaskManagerStub {
    bool IsAvailable() const override { return true; }
    int64_t ExpireTime() const override { return DateOptions::ConvertToTimestamp(TimeHelper::Now()) + 7200; }
    DailyTaskStatus Status() const override { return status; }
    events::DailyTaskCondition Condition() const override { return events::DailyTaskCondition::CreateRocketPU; }
    int Progress() const override { return 10; }
    // With a progress of 10 this puts the start of the last level at 10 - 3 = 7, so a window can
    // show the step from 7 to 10.
    int AccumulatedProgress() const override { return 3; }
    int Total() const override { return 10; }
    persistence::RewardItem Reward() const override { return {GeneralItemId::Coin, 100}; }
    // A field, so that one fake serves a test of another status as well.
    DailyTaskStatus status = DailyTaskStatus::Pending;
};

/// One crown of twenty, and the small chest already reached with two rewards.
struct OneCrown : events::IFirstAttemptManagerStub {
    // The answers below are fixed and not worked out from one another: the chest counts as reached
    // because the methods say so, whatever `Progress` and `CrownCount` hold.
    OneCrown() {
        chest.ChestTypeForView = events::FirstAttemptChestType::Small;
        chest.CrownCount = 5;
    }
    int Progress() const override { return 1; }
    int TotalProgress() const override { return 20; }
    bool IsPendingChestChangeEffect() const override { return false; }
    bool IsRewardPending() const override { return pending; }
    events::FirstAttemptChestType MaxChestType() const override { return events::FirstAttemptChestType::Small; }
    events::ChestProgressData NextChestProgressData() const override {
        return {20, events::FirstAttemptChestType::Small};
    }
    std::vector<events::FirstAttemptChest> Chests() const override { return {chest}; }
    bool IsChestAvailable(const events::FirstAttemptChest&) const override { return true; }
    bool IsFirstChestReached() const override { return true; }
    // Points into this object, so the fake has to outlive the window that reads it.
    const events::FirstAttemptChest* ReachedChest() const override { return &chest; }
    std::vector<persistence::RewardItem> RewardItemsForChest(const events::FirstAttemptChest&) const override {
        return {{GeneralItemId::Coin, 200}, {GeneralItemId::BombBooster, 1}};
    }
    events::FirstAttemptChest chest;
    bool pending = false;
};

/// A city whose crowns have passed every chest, the largest of them at 16.
struct EveryChest : events::IFirstAttemptManagerStub {
    EveryChest() { last.CrownCount = 16; }
    std::string CurrentCity() const override { return "TXT_CITY_AMSTERDAM"; }
    bool IsPendingProgressEffect() const override { return false; }
    int Progress() const override { return 19; }
    // Crowns gathered beyond the last chest: 19 - 16 = 3.
    int ProgressForChest() const override { return 3; }
    events::ChestProgressData NextChestProgressData() const override { return {}; }
    // No chest follows the last one, so the next and the reached chest are the same object, and
    // the progress data above stays at its defaults.
    const events::FirstAttemptChest* NextChest() const override { return &last; }
    const events::FirstAttemptChest* ReachedChest() const override { return &last; }
    events::FirstAttemptChest last;
};

/// A player who has had no team, promised a bonus of some coins for joining one.
struct FirstTeam : clans::IClanManagerStub {
    bool NeedGiveReward() const override { return true; }
    persistence::RewardItem RewardForTeamJoin() const override { return {GeneralItemId::Coin, coins}; }
    // Read at each call of `RewardForTeamJoin`, so a test can change the amount between two
    // openings of the window.
    int coins = 0;
};

/// Three crowns of twenty: the small chest of two is reached, and the three larger ones wait in the row.
struct SmallChestReached : OneCrown {
    // Fills the row with chests of 2, 4, 6 and 8 crowns. What is not overridden here, such as the
    // total of twenty and the two rewards, comes from `OneCrown`.
    SmallChestReached() {
        const events::FirstAttemptChestType types[] = {
            events::FirstAttemptChestType::Small, events::FirstAttemptChestType::Medium,
            events::FirstAttemptChestType::Large, events::FirstAttemptChestType::Mega};
        for (int chest = 0; chest < 4; ++chest) {
            chests.push_back({});
            chests.back().ChestTypeForView = types[chest];
            chests.back().CrownCount = 2 * (chest + 1);
        }
    }
    int Progress() const override { return 3; }
    events::FirstAttemptChestType MaxChestType() const override { return events::FirstAttemptChestType::Mega; }
    events::ChestProgressData NextChestProgressData() const override {
        // The medium chest of the row, 2 * (1 + 1) = 4 crowns; it has to follow the formula in the
        // constructor.
        return {4, events::FirstAttemptChestType::Medium};
    }
    std::vector<events::FirstAttemptChest> Chests() const override { return chests; }
    // The 3 is the value of `Progress`: the chest of 2 crowns is behind the player, while those of
    // 4, 6 and 8 are still to be won.
    bool IsChestAvailable(const events::FirstAttemptChest& chest) const override { return chest.CrownCount > 3; }
    // Stays valid because the vector is filled in the constructor; adding chests later could move
    // its elements.
    const events::FirstAttemptChest* ReachedChest() const override { return &chests.front(); }
    std::vector<events::FirstAttemptChest> chests;
};

/// A started game, past its first levels, whose reward windows a test opens by hand and reads through the drive.
class RewardWindows : public testing::Test {
protected:
    IInjector& Injector() const { return game.FindContext()->Injector(); }
    template <class T>
    T& Require() const {
        return game.Require<T>();
    }
    ui::BaseWindowMediator* Current() const { return CurrentWindow(Require<ui::IWindowsManager>().PopupController()); }
    // Returns after the window has come up and a further wait has passed. A longer entrance can
    // still be running then, as the slide of the daily bonus is.
    void Open(WindowId id, ui::WindowDataPtr data) {
        Require<ui::IWindowsManager>().ForceOpen(id, std::move(data));
        driver.Do("until window " + EnumName(id));
        driver.Do("wait 1");
    }
    // A failed ASSERT leaves only this helper, so the test itself goes on after a tap that found
    // nothing; the path in the message tells which tap it was.
    void Tap(const std::string& path) { ASSERT_TRUE(driver.Do("tap " + path)["ok"].AsBool()) << path; }
    bool IsOpen(WindowId id) { return drive::IsOpen(driver, EnumName(id)); }
    // Puts a bar after each text, so that a test can match a whole one: the texts "Gift" and "500"
    // give "Gift|500|", where "|500|" is found, but "1500" would not match it. The first text has
    // no bar before it and can't be matched that way.
    std::string Texts() {
        std::string all;
        // Kept in a variable because a temporary inside the head of a range-for may be gone before
        // the first pass. `Calls` does the same.
        const Value answer = driver.Do("nodes");
        for (const Value& node : answer["nodes"].Items()) {
            if (!node["text"].IsNull()) all += node["text"].AsString() + "|";
        }
        return all;
    }
    std::vector<std::string> Calls() {
        std::vector<std::string> calls;
        const Value answer = driver.Do("calls");
        for (const Value& call : answer["calls"].Items()) calls.push_back(ToJson(call));
        return calls;
    }

    // The fakes come before the driver and the game, so they are destroyed after them and a game
    // that was given one never outlives it.
    TreasureEvent treasure;
    FinishedTask task;
    OneCrown crowns;
    FirstTeam firstTeam;
    // Has to be declared before `game`, whose initialiser uses it: members are built in the order
    // of their declaration.
    drive::Driver driver;
    // Past the first levels, which a new player is led into at once.
    const drive::StartedGame game{driver, {.reach = 6}};
};

}  // namespace hv::rewards::test
