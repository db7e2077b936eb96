/*
 * Checks how FirstAttemptManager turns levels won at the first try into crowns, crowns into
 * chests, and the last level of a city into a reward. MapProgress and Meta stand in for the map: a
 * test opens a city there, then Win writes the outcome of a level into the shared last-level
 * result and reports it. Reaching a threshold and taking up the chest are separate steps, joined
 * by TryToUpdateNextChestData. Moving to another city needs both a new city in the map and its
 * opened event.
 */
#include <gtest/gtest.h>

#include "contracts/events/ManagerHelper.hpp"
#include "events/firstattempt/FirstAttemptManager.hpp"
#include "stubs/IMapMetaManager.hpp"
#include "stubs/IMapProgressManager.hpp"
#include "tests/events/LevelNeighbours.hpp"

namespace hv::events {
namespace {

using namespace fakes;
using economy::GeneralItemId;

struct MapProgress : map::IMapProgressManagerStub {
    std::optional<map::MapEpisodeProgress> MaxOpenedEpisode() const override { return city; }
    bool LastEpisodeInGame() const override { return false; }
    bool IsMaxLevelInGame() const override { return false; }
    /// A city of `points` levels from `first`, of which the first `crowns` were won at the first attempt.
    void Open(int first, int points, int crowns, const std::string& id) {
        // Replaces the whole city, so no point of the last one stays. Level indices run on from
        // the first: 15 points from 100 end at 114.
        city = map::MapEpisodeProgress{.Id = id};
        for (int i = 0; i < points; ++i) {
            map::MapPointProgress point{.LevelIndex = first + i};
            if (i < crowns) point.Attempt = {{map::AttemptMechanics::FA, 1, 1}};
            city->Points.push_back(point);
        }
    }
    std::optional<map::MapEpisodeProgress> city;
};

struct Meta : map::IMapMetaManagerStub {
    // Any id gets an answer, and its locale key carries the id, which lets a test tell which city
    // the manager asked for.
    std::optional<map::MapEpisodeMeta> GetEpisodeById(const std::string& id) const override {
        return map::MapEpisodeMeta{.Id = id, .NameLocale = "CITY_" + id};
    }
};

FirstAttemptConfig FourChests() {
    using enum rewards::ChestType;
    // A city of 20 points is treated as the first location and one of 15 is not, so the size of
    // the city picks the thresholds and rewards.
    FirstAttemptConfig config{.Enabled = true, .FirstLocationLevels = 20};
    // The thresholds stand out of order, so the tests also show that the manager goes by crown
    // count and not by position in the list.
    const std::pair<rewards::ChestType, int> chests[] = {
        {FirstAttempt_2, 9}, {FirstAttempt_0, 3}, {FirstAttempt_1, 6}, {FirstAttempt_3, 12}};
    int id = 0;
    // The amounts tell the two lists apart. The chest for 9 crowns pays 90 coins by default, while
    // in the first location it needs 3 crowns and pays 9 coins.
    for (const auto& [type, crowns] : chests)
        config.Chests.push_back({.Id = ++id,
                                 .RewardItemsForFirstLocation = {{GeneralItemId::Coin, crowns}},
                                 .RewardItemsDefault = {{GeneralItemId::Coin, crowns * 10}},
                                 .Type = type,
                                 .CrownCountDefault = crowns,
                                 .CrownCountForFirstLocation = crowns / 3});
    return config;
}

struct FirstAttempts : Neighbours {
    FirstAttempts() {
        context->Injector().Map<map::IMapProgressManager>().ToValue(map);
        context->Injector().Map<map::IMapMetaManager>().ToValue(meta);
        map.Open(100, 15, 0, "paris");
        Join(event);
        event.SetConfig(FourChests());
        event.ApplySaveDTO({});
        event.Init();
    }
    // ReportWin takes only the level index, so the outcome must be in the last-level result before
    // the call.
    void Win(int levelIndex, bool atFirstAttempt) {
        lastLevel.result.IsLevelComplete = true;
        lastLevel.result.AttemptsStructure = {{map::AttemptMechanics::FA, 1, atFirstAttempt ? 1 : 0}};
        event.ReportWin(levelIndex);
    }
    MapProgress map;
    Meta meta;
    FirstAttemptManager event;
};

TEST_F(FirstAttempts, CrownsFillTheChestsAndTheCitysLastLevelOffersTheLargestReached) {
    EXPECT_EQ(event.CurrentCity(), "CITY_paris");
    for (int level = 100; level < 103; ++level) Win(level, true);
    EXPECT_FALSE(event.ReachedChest());
    EXPECT_TRUE(event.IsPendingChestChangeEffect()) << "the first chest, in threshold order, is reached";
    // Until this call the reached chest stays empty, although its threshold of 3 is met.
    event.TryToUpdateNextChestData();
    ASSERT_TRUE(event.ReachedChest());
    EXPECT_EQ(event.ReachedChest()->CrownCount, 3);
    // Level 103 is not won at the first try, so four wins add three crowns: 3 + 3 = 6.
    for (int level = 103; level < 107; ++level) Win(level, level != 103);
    EXPECT_EQ(event.Progress(), 6);
    EXPECT_TRUE(event.IsPendingChestChangeEffect());
    event.TryToUpdateNextChestData();
    EXPECT_EQ(event.ReachedChest()->CrownCount, 6);
    // Progress towards a chest is measured from the one before: from 6 to 9 is 3, of which none is
    // earned yet.
    EXPECT_EQ(event.NextChestProgressData().Total, 3);
    EXPECT_EQ(event.ProgressForChest(), 0);
    EXPECT_FALSE(event.IsRewardPending());

    // The seventh crown lies between the thresholds 6 and 9, so the chest for 6 is offered, with 6
    // * 10 = 60 coins.
    Win(114, true);
    ASSERT_TRUE(event.IsRewardPending());
    ASSERT_TRUE(event.WinChest());
    EXPECT_EQ(event.WinChest()->Type, rewards::ChestType::FirstAttempt_1);
    EXPECT_EQ(event.RewardItems(), (std::vector<persistence::RewardItem>{{GeneralItemId::Coin, 60}}))
        << "a city of 15 points takes the default lists";
    EXPECT_EQ(event.GetChestType(), FirstAttemptChestType::Medium);

    // The map has to hold the new city before the event is raised, or the manager would read the
    // old one.
    map.Open(115, 20, 0, "rome");
    map.OnEpisodeOpenedEvent.Invoke("rome", 2);
    EXPECT_EQ(event.Progress(), 0) << "the next city starts again";
    EXPECT_FALSE(event.IsRewardPending());
    EXPECT_FALSE(event.ReachedChest()) << "no chest of the last city is kept";
    EXPECT_EQ(event.ProgressForChest(), 0);
    // The lowest threshold, 3, divided by 3.
    EXPECT_EQ(event.Chests().front().CrownCount, 1) << "a city of 20 points has the first location's thresholds";
}

TEST_F(FirstAttempts, ACityWonBeforeTheFirstThresholdGivesNoChestAndHillClimbAddsNothing) {
    Win(100, true);
    Win(101, false);
    EXPECT_EQ(event.Progress(), 1);
    // The city ends with 2 crowns, one short of the lowest threshold.
    Win(114, true);
    EXPECT_FALSE(event.IsRewardPending());
    EXPECT_FALSE(event.WinChest());
    const int64_t now = ManagerHelper::Now();
    EXPECT_EQ(event.EventExpireTS(), now + 1);
}

TEST_F(FirstAttempts, WithoutAConfigurationOrChestsTheEventIsUnavailable) {
    FirstAttemptConfig empty = FourChests();
    empty.Chests.clear();
    event.SetConfig(empty);
    // Unlike the other manager, this one has had no configuration at all, and both must count as
    // unavailable.
    FirstAttemptManager unconfigured;
    for (const FirstAttemptManager* manager : {&event, &unconfigured}) {
        EXPECT_FALSE(manager->IsAvailable());
        EXPECT_FALSE(manager->IsIconActive());
    }
    Win(114, true);
    EXPECT_EQ(event.Progress(), 0);
    EXPECT_FALSE(event.IsRewardPending());
}

}  // namespace
}  // namespace hv::events
