#include <gtest/gtest.h>

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/events/IKestruneTopScoresManager.hpp"
#include "contracts/persistence/IIdentityManager.hpp"
#include "contracts/persistence/network/ServerConstants.hpp"
#include "contracts/persistence/wire/TopScoresRecords.hpp"
#include "events/goldenticket/TopScoresManager.hpp"
#include "platform/net/ServerSecret.hpp"
#include "platform/records/Codecs.hpp"
#include "standins/composition/StandInServers.hpp"
#include "tests/scenarios/DriverSteps.hpp"

// A short round of the golden-ticket league under every fault of the servers, at each step of an event's life: its
// entry, a report of tickets, its end and its prize.
namespace hv::events {
namespace {

class GoldenTicketUnderFault : public testing::TestWithParam<const char*> {
protected:
    TopScoresManager& TopScores() const {
        return dynamic_cast<TopScoresManager&>(game.Require<IKestruneTopScoresManager>());
    }
    int Coins() const { return game.Require<economy::IInventoryManager>().Coins(); }
    std::string Fault() const { return std::string("server ") + GetParam(); }
    /// The game answers and stays on the map.
    void Playable() {
        const Value state = driver.Do("state");
        ASSERT_TRUE(state["ok"].AsBool()) << state.ToJson();
        EXPECT_EQ(state["state"].AsString(), "Main");
    }
    /// The player's tickets in the event as the server holds them.
    int ServerTickets(int64_t eventId) const {
        persistence::TopScoresGetLeagueRequestDTO request;
        static_cast<persistence::RequestDTOBase&>(request) = game.Require<persistence::IIdentityManager>().RequestIds();
        request.EventId = eventId;
        auto* server = standins::StandInServers::Embedded();
        if (!server) throw std::logic_error("no stand-in server");
        const auto answer = server->Answer({"POST",
                                            persistence::ServerConstants::TOP_SCORES_GET_LEAGUES.FullPath(),
                                            {{ServerSecret::Header, ServerSecret::Current()}},
                                            ToJson(request)});
        const auto league = FromJson<persistence::TopScoresGetLeagueResponseDTO>(answer.body).League;
        if (!league || !league->Players) return 0;
        for (const auto& player : *league->Players)
            if (player.IsCurrentUser) return player.TicketsCount;
        return 0;
    }
    /// Back up: once what the fault held has ended (a stalled request is given up by the probe of the connection or
    /// by its own time limit), the league asks again as it does when the connection returns, and that is answered.
    void Recover() {
        drive::Step(driver, "server up");
        drive::Step(driver, "until idle");
        TopScores().RequestActivity();
        drive::Step(driver, "until idle");
    }

    drive::Driver driver;
    const drive::StartedGame game{driver, {.reach = 23}};
};

TEST_P(GoldenTicketUnderFault, KeepsProgressAndGrantsOnce) {
    drive::Step(driver, "wait 2");
    ASSERT_TRUE(TopScores().IsActive());
    const int64_t eventId = TopScores().EventId();
    const int held = ServerTickets(eventId);

    // Report.
    drive::Step(driver, Fault());
    TopScores().ReportWin(22);
    drive::Step(driver, "wait 3");
    Playable();
    EXPECT_EQ(TopScores().TicketsToReport(), 40) << "the tickets wait for the server";
    Recover();
    EXPECT_EQ(TopScores().TicketsToReport(), 0);
    drive::Step(driver, "wait 30");
    EXPECT_EQ(ServerTickets(eventId), held + 40) << "the tickets won offline arrive once";

    // End and entry of the next event.
    drive::Step(driver, Fault());
    drive::Step(driver, "skip 259200");
    TopScores().RequestActivity();
    drive::Step(driver, "wait 3");
    Playable();
    Recover();
    ASSERT_EQ(TopScores().PendingRewardEventId(), eventId) << "the ended event's prize waits";

    // Prize.
    const int coins = Coins();
    drive::Step(driver, Fault());
    TopScores().DispatchReward(eventId, 1);
    drive::Step(driver, "wait 3");
    Playable();
    const int granted = Coins() - coins;
    EXPECT_GT(granted, 0);
    Recover();
    if (TopScores().IsPendingEventRewards()) TopScores().DispatchReward(TopScores().PendingRewardEventId(), 1);
    drive::Step(driver, "skip 3600");
    Recover();
    EXPECT_FALSE(TopScores().IsPendingEventRewards()) << "the mark has reached the server";
    EXPECT_EQ(Coins() - coins, granted) << "the prize came once";
    EXPECT_TRUE(TopScores().IsActive()) << "the next event runs";
}

INSTANTIATE_TEST_SUITE_P(EveryFault, GoldenTicketUnderFault, testing::Values("down", "stall", "fail 500", "garbage"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::erase(name, ' ');
                             return name;
                         });

}  // namespace
}  // namespace hv::events
