/*
 * Checks the list of promoted games that is downloaded at Init, filtered by name and kept between
 * starts. A test calls Init, answers the request it makes and reads Data; a failed or unreadable
 * answer leaves the earlier entries in place. Whether an entry may be shown is a separate
 * question, put to IsAvailable with the entry's time window.
 */
#include <gtest/gtest.h>

#include "framework/time/TimeHelper.hpp"
#include "rewards/crosspromo/CrossPromoManager.hpp"
#include "tests/rewards/RewardFakes.hpp"

namespace hv::rewards {
namespace {

struct CrossPromo : testing::Test, test::RewardWorld {
    CrossPromo() { injector.Inject(manager); }

    static int64_t Now() { return DateOptions::ConvertToTimestamp(TimeHelper::Now()); }

    CrossPromoManager manager;
};

TEST_F(CrossPromo, OnlyThisGamesEntriesAreKeptByTheirExactNameAndTheIconIsToldOfThem) {
    std::vector<TypeId> told;
    manager.OnIconAvailabilityChangedEvent.Add([&](TypeId type) { told.push_back(type); });
    manager.Init();
    // {0} and {1} are the start and end of a window around the present, used by the three entries
    // alike, so the names alone decide: "halvane" differs in one letter's case and is dropped.
    network.Answer(200, fmt::format(R"({{"android": [
        {{"name": "Halvane", "link": "a", "showFrom": {0}, "showTo": {1}}},
        {{"name": "halvane", "link": "b", "showFrom": {0}, "showTo": {1}}},
        {{"name": "Other", "link": "c", "showFrom": {0}, "showTo": {1}}}], "iOS": []}})",
                                    Now() - 10, Now() + 10));
    ASSERT_EQ(manager.Data().size(), 1u);
    EXPECT_EQ(manager.Data()[0].link, "a");
    EXPECT_TRUE(manager.IsIconAvailable());
    EXPECT_EQ(told, std::vector{TypeId::Of<ICrossPromoManager>()}) << "a map that is up shows the new list";
}

TEST_F(CrossPromo, AnEntryIsShownStrictlyInsideItsWindow) {
    const int64_t now = Now();
    // Both ends are excluded: an entry that starts at this very second is not yet shown, and one
    // that ends at it no longer is.
    EXPECT_FALSE(CrossPromoManager::IsAvailable({.showFrom = now, .showTo = now + 10}));
    EXPECT_FALSE(CrossPromoManager::IsAvailable({.showFrom = now - 10, .showTo = now}));
    EXPECT_TRUE(CrossPromoManager::IsAvailable({.showFrom = now - 1, .showTo = now + 1}));
}

TEST_F(CrossPromo, AFailedOrUnreadableListKeepsTheSavedOne) {
    manager.ApplySaveDTO(manager.GetSaveDTO());
    CrossPromoData saved{.name = "Halvane", .link = "kept"};
    manager.Init();
    // This entry has no times, yet it stays in Data: the list is not cut down by the time window.
    network.Answer(200, R"({"android": [{"name": "Halvane", "link": "kept"}]})");
    for (const auto& [status, body] : {std::pair{404, std::string("Not found")}, {200, std::string("<html>")}}) {
        manager.Init();
        network.Answer(status, body);
        ASSERT_EQ(manager.Data().size(), 1u) << status;
        EXPECT_EQ(manager.Data()[0].link, saved.link);
    }
    manager.ApplySaveDTO({});
    EXPECT_TRUE(manager.Data().empty());
}

}  // namespace
}  // namespace hv::rewards
