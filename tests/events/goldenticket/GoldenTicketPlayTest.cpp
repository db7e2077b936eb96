#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <ranges>
#include <tuple>

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/events/IKestruneTopScoresManager.hpp"
#include "contracts/events/TopScoresWindowData.hpp"
#include "contracts/persistence/IIdentityManager.hpp"
#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "contracts/persistence/network/ServerConstants.hpp"
#include "contracts/persistence/wire/TopScoresRecords.hpp"
#include "contracts/persistence/wire/UserRecords.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "events/goldenticket/TopScoresManager.hpp"
#include "events/goldenticket/TopScoresWindows.hpp"
#include "framework/time/TimeHelper.hpp"
#include "framework/util/CryptoHelper.hpp"
#include "platform/core/Time.hpp"
#include "platform/net/ServerSecret.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "standins/ReportLimit.hpp"
#include "standins/composition/StandInServers.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "tools/drive/DrivenGame.hpp"
#include "tools/drive/Nodes.hpp"
#include "ui/windows/WindowLayerController.hpp"

namespace hv::events {
namespace {

using persistence::ServerConstants::TOP_SCORES_INSERT_PROGRESS;
using persistence::ServerConstants::TOP_SCORES_SET_NICKNAME;
using ui::WindowId;

/// The secret of a rival's profile: each is a player of its own, whose reports count apart from the player's.
std::string RivalSecret(int64_t deviceId) { return fmt::format("{:032x}", deviceId); }

/// Tickets of event `eventId` for a profile of the game's own server, by default the player's own, reported as the
/// levels that won them would be: a gold cup's 40 at most each, and no more reports in a minute than play could win.
void AddTicketsOnTheServer(int64_t eventId, const persistence::RequestDTOBase& ids, int tickets,
                           const std::string& secret = ServerSecret::Current()) {
    auto* server = standins::StandInServers::Embedded();
    // A failed ASSERT leaves only this helper; the test that called it runs on.
    ASSERT_TRUE(server);
    constexpr int GoldCup = 40;
    // 100 tickets go out as 40, 40 and 20. The last step takes left below zero, which ends the
    // loop.
    for (int left = tickets, sent = 0; left > 0; left -= GoldCup, ++sent) {
        // After a full minute's worth of reports the clock jumps 61 s, so the next one falls into
        // a new minute. The check on sent avoids a jump before the first report. A large amount
        // therefore uses up some of the event's time.
        if (sent > 0 && sent % standins::ReportLimit::PerMinute == 0) Clock::Skip(std::chrono::seconds(61));
        persistence::TopScoresAddTicketsRequestDTO add;
        // Copies just the identity part into the request; the event and the tickets are filled in
        // below.
        static_cast<persistence::RequestDTOBase&>(add) = ids;
        add.EventId = eventId;
        add.TicketsCount = std::min(left, GoldCup);
        const auto answer = server->Answer(
            {"POST", TOP_SCORES_INSERT_PROGRESS.FullPath(), {{ServerSecret::Header, secret}}, ToJson(add)});
        // The status of the answer and the status inside its body are separate, so both have to be
        // right.
        ASSERT_EQ(answer.status, 200) << answer.body;
        ASSERT_EQ(FromJson<persistence::ResponseDTOBase>(answer.body).Status, persistence::RequestStatus::Success)
            << answer.body;
    }
}

/// A new profile past the event's level, on the map, with the stand-in servers of its own run.
class GoldenTicketPlay : public testing::Test {
protected:
    IKestruneTopScoresManager& TopScores() const { return game.Require<IKestruneTopScoresManager>(); }

    /// Another profile of the same server, with a name and tickets in the running event.
    void Rival(int64_t deviceId, const std::string& name, int tickets) {
        auto* server = standins::StandInServers::Embedded();
        ASSERT_TRUE(server);
        persistence::SetNickNameRequestDTO nickname;
        nickname.PlayerId = "rival" + std::to_string(deviceId);
        nickname.DeviceId = deviceId;
        // Names travel as Base64, so markup and spaces in them arrive unchanged.
        nickname.Name = CryptoHelper::ToBase64(name);
        server->Answer({"POST",
                        TOP_SCORES_SET_NICKNAME.FullPath(),
                        {{ServerSecret::Header, RivalSecret(deviceId)}},
                        ToJson(nickname)});
        // The nickname request carries the rival's identity, so it serves as the ids here. The
        // secret must be the one used for the name, so that both go to the same profile.
        AddTickets(nickname, tickets, RivalSecret(deviceId));
    }

    /// Tickets of the running event for a profile of the same server, by default the player's own, reported as
    /// the levels that won them would be: a gold cup's 40 at most each.
    void AddTickets(const persistence::RequestDTOBase& ids, int tickets,
                    const std::string& secret = ServerSecret::Current()) {
        // The event id is read at the time of the call. A test that wants a fresh league has to
        // move on to it before adding tickets, or they go to the old one.
        AddTicketsOnTheServer(TopScores().EventId(), ids, tickets, secret);
    }

    /// The next league, just begun, whose generated rivals have yet to earn a ticket.
    void AFreshLeague() {
        const int64_t ended = TopScores().EventId();
        // Lands 30 s past the end of the running event; the wait after it gives the game time to
        // take up the next one.
        drive::Step(driver, "skip " + std::to_string(TopScores().EventExpireTS() - TimeHelper::UtcTimestamp() + 30));
        drive::Step(driver, "wait 2");
        // Checks that the id has changed, since an event that is merely active could still be the
        // old one.
        ASSERT_NE(TopScores().EventId(), ended);
        ASSERT_TRUE(TopScores().IsActive());
    }

    /// The results window over the running event's league, which it shows as it would the final one.
    TopScoresResultsWindowView* OpenResults() {
        auto data = std::make_shared<TopScoresResultsWindowData>();
        data->EventId = TopScores().EventId();
        game.Require<ui::IWindowsManager>().ForceOpen(WindowId::TOPSCORES_RESULTS, data);
        drive::Step(driver, "until window TOPSCORES_RESULTS");
        driver.Do("wait 1.5");
        auto* window = ui::CurrentWindow(game.Require<ui::IWindowsManager>().PopupController());
        // Gives null when there is no such window, so the caller checks the result before it reads
        // any rows.
        return window ? window->View().As<TopScoresResultsWindowView>().Get() : nullptr;
    }

    TopScoresLeaderBoardWindowView* OpenLeaderBoard() {
        game.Require<ui::IWindowsManager>().ForceOpen(WindowId::TOPSCORES_LEADERBOARD,
                                                      std::make_shared<TopScoresLeaderBoardWindowData>());
        drive::Step(driver, "until window TOPSCORES_LEADERBOARD");
        driver.Do("wait 1.5");
        auto* window = ui::CurrentWindow(game.Require<ui::IWindowsManager>().PopupController());
        return window ? window->View().As<TopScoresLeaderBoardWindowView>().Get() : nullptr;
    }

    // Counts the league requests since the log was last read: reading the calls also empties them.
    // That is why a test reads the log once and drops the result before the part it wants to
    // count.
    int LeagueRequests() {
        int count = 0;
        const Value calls = driver.Do("calls");
        for (const Value& call : calls["calls"].Items())
            count += ToJson(call).find("tsevent/league/get") != std::string::npos;
        return count;
    }

    // The game is started through the driver, so the driver is declared first: members are built
    // in this order and destroyed in reverse.
    drive::Driver driver;
    const drive::StartedGame game{driver, {.reach = 23}};
    // An empty list to loop over when no window has opened. As a member it outlives the loop that
    // refers to it.
    const std::vector<Handle<TopScoresLeaderBoardPlayerView>> NoRows;
};

TEST_F(GoldenTicketPlay, ANewProfileFindsTheEventRunningAndSeesItsRivalsAmongFiftyRows) {
    driver.Do("wait 2");
    ASSERT_TRUE(TopScores().IsActive()) << "no setting is needed";
    // In a fresh league the generated rivals have no tickets yet, so 300 are sure to take first
    // place.
    AFreshLeague();
    Rival(900001, "Rival <b>One</b>", 300);
    Rival(900002, "Rival Two", 7);
    // Empties the log, so that the count below starts with the opening of the window.
    driver.Do("calls");

    TopScoresLeaderBoardWindowView* view = OpenLeaderBoard();
    ASSERT_TRUE(view);
    ASSERT_EQ(view->Rows().size(), 50u);
    EXPECT_EQ(LeagueRequests(), 1);
    int generated = 0, own = 0, rivalTwo = 0, padded = 0;
    for (const auto& row : view->Rows()) {
        generated += row->Data()->SocialId == "-1";
        own += row->Data()->IsSelected;
        rivalTwo += row->NameText() == "Rival Two";
        padded += row->NameText() == "Noor59";
    }
    // 50 rows less the player's own and the two named rivals.
    EXPECT_EQ(generated, 47) << "the server fills its groups with rivals of its own";
    EXPECT_EQ(padded, 0) << "so the game pads nothing from its tables";
    EXPECT_EQ(own, 1);
    EXPECT_EQ(rivalTwo, 1);
    TopScoresLeaderBoardPlayerView* first = view->RowAt(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->NameText(), "Rival <b>One</b>") << "a name is shown as typed, never as markup";
    // Showing the list brings the previous place up to the present one, so nothing is left to
    // climb until the place changes.
    EXPECT_EQ(TopScores().PreviousPlayerPosition(), TopScores().PlayerPosition()) << "the next showing starts here";

    drive::Step(driver, "back");
    drive::Step(driver, "wait 1");
    ASSERT_TRUE(OpenLeaderBoard());
    EXPECT_EQ(LeagueRequests(), 0) << "within 15 s the league comes from the window's cache";
    drive::Step(driver, "back");
    drive::Step(driver, "wait 16");
    ASSERT_TRUE(OpenLeaderBoard());
    EXPECT_EQ(LeagueRequests(), 1);
}

TEST_F(GoldenTicketPlay, TheGeneratedRivalsEarnTicketsAsTheLeagueRunsAndKeepThemOnceItHasEnded) {
    driver.Do("wait 2");
    int64_t eventId = TopScores().EventId();
    // Half a day of the league is watched running: one that has less than a day left is let end first.
    if (const int64_t left = TopScores().EventExpireTS() - TimeHelper::UtcTimestamp(); left < 86400) {
        drive::Step(driver, "skip " + std::to_string(left + 60));
        ++eventId;
    }
    // Asks the server itself, past the window and its cache. The request names the event, so the
    // same call still reads the league after it has ended.
    const auto rivalsTickets = [&] {
        persistence::TopScoresGetLeagueRequestDTO request;
        static_cast<persistence::RequestDTOBase&>(request) = game.Require<persistence::IIdentityManager>().RequestIds();
        request.EventId = eventId;
        const auto answer = standins::StandInServers::Embedded()->Answer(
            {"POST",
             persistence::ServerConstants::TOP_SCORES_GET_LEAGUES.FullPath(),
             {{ServerSecret::Header, ServerSecret::Current()}},
             ToJson(request)});
        const auto league = FromJson<persistence::TopScoresGetLeagueResponseDTO>(answer.body).League;
        // By name; two rivals of one name count together.
        std::map<std::string, int> tickets;
        // An empty map means that there is no league; the check for at least 40 names below turns
        // that into a failure.
        if (!league || !league->Players) return tickets;
        // EXPECT and not ASSERT, because the lambda returns a value and ASSERT would need a plain
        // return.
        EXPECT_EQ(league->Players->size(), 50u);
        for (size_t place = 0; place < league->Players->size(); ++place) {
            const auto& player = (*league->Players)[place];
            EXPECT_EQ(player.Position, static_cast<int>(place) + 1);
            if (!player.IsCurrentUser) tickets[player.PlayerNameBase64] += player.TicketsCount;
        }
        return tickets;
    };
    const auto before = rivalsTickets();
    // There are 49 others in the group, but rivals of one name share an entry, so somewhat fewer
    // are accepted.
    ASSERT_GE(before.size(), 40u);
    drive::Step(driver, "skip 43200");
    const auto later = rivalsTickets();
    ASSERT_EQ(later.size(), before.size());
    int grown = 0;
    for (const auto& [id, tickets] : later) {
        ASSERT_TRUE(before.contains(id)) << "the same rivals all along";
        EXPECT_GE(tickets, before.at(id));
        grown += tickets > before.at(id);
    }
    // With 49 names, 49 * 4 / 5 is 39 in whole numbers, so at least 40 must have grown.
    EXPECT_GT(grown, static_cast<int>(before.size()) * 4 / 5) << "half a day later nearly every rival has won more";

    // Three more days take the league past its end; the day after that must change nothing.
    drive::Step(driver, "skip 259200");
    const auto ended = rivalsTickets();
    drive::Step(driver, "skip 86400");
    EXPECT_EQ(rivalsTickets(), ended) << "an ended league keeps its final counts";
    EXPECT_GT(std::ranges::max(ended | std::views::values), 300) << "a place at the top is earned";

    // Each at a pace of its own: rivals do not go through the league in blocks of the same counts.
    std::map<std::tuple<int, int, int>, int> paths;
    // The key is a rival's count at the three moments, so a value above 1 means rivals with the
    // same whole course. Two may coincide by chance, three may not.
    for (const auto& [name, tickets] : ended) ++paths[{before.at(name), later.at(name), tickets}];
    EXPECT_LE(std::ranges::max(paths | std::views::values), 2) << "rivals that share every count";
}

// A tap on another row's gift tells what its place wins; a place without a prize says nothing.
TEST_F(GoldenTicketPlay, ATapOnAPrizesGiftTellsWhatThePlaceWins) {
    driver.Do("wait 2");
    TopScoresLeaderBoardWindowView* view = OpenLeaderBoard();
    ASSERT_TRUE(view);
    // Taps a row's gift and returns all text shown under a node with Hint in its path. A missing
    // row, or the player's own, gives a sentence and not an empty string, so it cannot pass for a
    // place without a hint.
    const auto hintAfterTapOn = [&](int place) {
        TopScoresLeaderBoardPlayerView* row = view->RowAt(place);
        if (!row || row->Data()->IsSelected) return std::string("no other's row at that place");
        view->OnPlayerClickedEvent.Invoke(row->Data());
        driver.Do("wait 0.3");
        std::string shown;
        const Value nodes = driver.Do("nodes");
        for (const Value& node : nodes["nodes"].Items()) {
            if (node["text"].IsString() && node["path"].AsString().find("Hint") != std::string::npos)
                shown += node["text"].AsString();
        }
        driver.Do("wait 3");  // until the hint has gone
        return shown;
    };
    const std::string second = hintAfterTapOn(2);
    EXPECT_NE(second.find("Rewards for this place:"), std::string::npos) << second;
    EXPECT_NE(second.find("x300"), std::string::npos) << "the second place's 300 coins: " << second;
    EXPECT_EQ(hintAfterTapOn(30), "") << "no prize, no hint";
}

TEST_F(GoldenTicketPlay, APlayerWithoutANameFindsTheirOwnRowAsYouInTheirLanguage) {
    driver.Do("wait 2");
    // Opens the list, takes the name from the player's row and closes the list again. The two
    // starting texts tell a missing window from a missing row when a comparison fails.
    const auto ownRowText = [&] {
        TopScoresLeaderBoardWindowView* view = OpenLeaderBoard();
        std::string text = view ? "no own row" : "no window";
        for (const auto& row : view ? view->Rows() : NoRows) {
            if (row->Data()->IsSelected) text = row->NameText();
        }
        drive::Step(driver, "back");
        drive::Step(driver, "wait 16");  // Past the window's cache, so that the rows are made again.
        return text;
    };
    EXPECT_EQ(ownRowText(), "You");
    drive::Step(driver, "language Japanese");
    EXPECT_EQ(ownRowText(), "あなた");
}

TEST_F(GoldenTicketPlay, WinsWhileTheLeagueIsClosedMoveTheOwnRowOnFromThePlaceLastShown) {
    driver.Do("wait 2");
    ASSERT_NE(OpenLeaderBoard(), nullptr);
    // Opening the list has just made this the place last shown.
    const int shown = TopScores().PlayerPosition();
    drive::Step(driver, "back");
    // Both wins are reported with the window closed. Neither may move the previous place, or the
    // next opening would start its climb from a place the player has not seen.
    for (int win = 0; win < 2; ++win) {
        TopScores().ReportWin(22);
        drive::Step(driver, "wait 2");
    }
    EXPECT_EQ(TopScores().PreviousPlayerPosition(), shown);
}

TEST_F(GoldenTicketPlay, TheOwnRowClimbsToItsPlaceAsTheListOpensAndTheListKeepsTheOrderOfTheTickets) {
    driver.Do("wait 2");
    ASSERT_NE(OpenLeaderBoard(), nullptr);  // the place last shown: the last
    drive::Step(driver, "back");
    drive::Step(driver, "wait 16");
    // The tickets go straight to the server, so the game learns of the new place when it next
    // fetches the league. The wait before this keeps the cached one from being shown.
    AddTickets(game.Require<persistence::IIdentityManager>().RequestIds(), 40);
    // Opened here and not through OpenLeaderBoard, whose extra 1.5 s could let the climb finish
    // unseen.
    game.Require<ui::IWindowsManager>().ForceOpen(WindowId::TOPSCORES_LEADERBOARD,
                                                  std::make_shared<TopScoresLeaderBoardWindowData>());
    drive::Step(driver, "until window TOPSCORES_LEADERBOARD");
    // The climb is under way once the list is open: it first comes down to the old place, however near it stands.
    drive::Step(driver, "wait 0.5");
    auto* window = ui::CurrentWindow(game.Require<ui::IWindowsManager>().PopupController());
    ASSERT_TRUE(window);
    TopScoresLeaderBoardWindowView* view = window->View().As<TopScoresLeaderBoardWindowView>().Get();
    ASSERT_TRUE(view);
    // Reads the place as the row displays it, which can differ from the place in its data while
    // the row is climbing.
    const auto ownPlace = [&] {
        for (const auto& row : view->Rows())
            if (row->Data()->IsSelected) return row->PositionText();
        return std::string();
    };
    // A short climb may already be over by now, so having arrived counts as well as moving.
    EXPECT_TRUE(view->IsMoving() || ownPlace() == std::to_string(TopScores().PlayerPosition()))
        << "the climb has begun";
    // How far it climbs depends on how many tickets the generated rivals have earned so far.
    for (int wait = 0; wait < 80 && view->IsMoving(); ++wait) drive::Step(driver, "wait 0.25");
    std::vector<std::pair<int, int>> places;  // (place, tickets)
    for (const auto& row : view->Rows()) {
        places.emplace_back(row->Data()->Position, row->Data()->TicketsCount);
        if (row->Data()->IsSelected) EXPECT_EQ(row->PositionText(), std::to_string(TopScores().PlayerPosition()));
    }
    std::ranges::sort(places);
    // Tickets may not rise from one place to the next; equal counts are allowed.
    for (size_t i = 1; i < places.size(); ++i)
        EXPECT_GE(places[i - 1].second, places[i].second) << "place " << places[i].first;
}

TEST_F(GoldenTicketPlay, AFirstWinShowsTheCupOfItsTicketsOnTheCompleteWindow) {
    driver.Do("wait 2");
    drive::Step(driver, "tap Button - Play/Button");
    drive::Step(driver, "until window LEVEL_START");
    drive::Step(driver, "tap Play");
    drive::Step(driver, "until state Game");
    drive::Step(driver, "until idle");
    // The bot plays the level to its end, and its answer names the window that is then open.
    ASSERT_EQ(driver.Do("bot")["window"].AsString(), "LEVEL_COMPLETE");
    drive::Step(driver, "wait 2");
    const Sprite cup = drive::FindObject("Tickets/Cup").RequireComponent<Image>().GetSprite();
    ASSERT_TRUE(static_cast<bool>(cup)) << "a cup without a picture is drawn as a white square";
    EXPECT_EQ(cup.Name(), "Scriptable/CUP_GOLD") << "the first try wins the gold cup";
}

TEST_F(GoldenTicketPlay, TheResultsShowTheOwnRowAtTheTopInTheMiddleAndLast) {
    driver.Do("wait 2");
    AFreshLeague();
    // 400 tickets in a league that has just begun put the player first, before any rival is added.
    AddTickets(game.Require<persistence::IIdentityManager>().RequestIds(), 400);
    int64_t rival = 900100;
    // Each pair is the number of rivals to add and the place expected afterwards. The rivals add
    // up to 0, 1, 42 and 49, all with 440 tickets against the player's 400, which makes the places
    // 1, 2, 43 and 50. The rival number runs on through the pairs, so nobody is added twice.
    for (const auto& [more, place] : std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {41, 43}, {7, 50}}) {
        for (int i = 0; i < more; ++i, ++rival)
            AddTickets({"rival" + std::to_string(rival), rival}, 440, RivalSecret(rival));
        TopScoresResultsWindowView* view = OpenResults();
        ASSERT_TRUE(view);
        TopScoresLeaderBoardPlayerView* row = view->RowAt(place);
        ASSERT_TRUE(row) << place;
        EXPECT_TRUE(row->Data()->IsSelected) << place;
        // The first three places have chests 0, 1 and 2, and any later place shows chest 3: place
        // 43 gives min(43, 4) - 1 = 3.
        EXPECT_EQ(view->ShownChestIndex(), std::min(place, 4) - 1);
        // At either end of the list the own row rests in full view, and no row may be hidden for a pinned copy.
        for (const auto& shown : view->Rows())
            EXPECT_EQ(shown->Alpha(), 1) << "a blank slot at place " << shown->Data()->Position << " of " << place;
        drive::Step(driver, "back");
        // Without this wait the next opening could show the standings from before the new rivals.
        drive::Step(driver, "wait 16");
    }
}

TEST_F(GoldenTicketPlay, ALeagueThatCannotBeHadSaysSoUntilItsButtonTriesAgain) {
    driver.Do("wait 2");
    driver.Do("server down");
    driver.Do("wait 6");
    TopScoresLeaderBoardWindowView* view = OpenLeaderBoard();
    ASSERT_TRUE(view);
    driver.Do("wait 8");  // Longer than any message that fades.
    EXPECT_TRUE(view->IsFailureShown());
    EXPECT_TRUE(view->Rows().empty());
    EXPECT_EQ(drive::FindObject("Failure/Title").RequireComponent<Text>().GetText(), "No connection");
    EXPECT_EQ(drive::FindObject("Failure/Retry/Label").RequireComponent<Text>().GetText(), "Retry");

    driver.Do("server up");
    // The window stays open through the retry, so the view taken above can still be read
    // afterwards.
    drive::Step(driver, "tap Failure/Retry");
    driver.Do("wait 2");
    EXPECT_FALSE(view->IsFailureShown());
    EXPECT_EQ(view->Rows().size(), 50u);
}

TEST_F(GoldenTicketPlay, APrizeIsOnItsWayToTheDiskBeforeTheServerIsToldThatItWasHandedOut) {
    driver.Do("wait 2");
    AddTickets(game.Require<persistence::IIdentityManager>().RequestIds(), 500);
    const int64_t eventId = TopScores().EventId();
    driver.Do("skip " + std::to_string(TopScores().EventExpireTS() - TimeHelper::UtcTimestamp() + 5));
    driver.Do("wait 5");
    ASSERT_EQ(TopScores().PendingRewardEventId(), eventId);
    // Tells whether the server has been told of a handed-out reward since the log was last read: 1
    // if so, however many calls there were, else 0.
    const auto marks = [&] {
        return static_cast<int>(ToJson(driver.Do("calls")).find("tsevent/rewards/status") != std::string::npos);
    };
    // Drops the calls made so far, so that the next reading covers the prize alone.
    marks();
    // A save that does not exist yet counts as empty, so its first writing is also seen as a
    // change.
    const std::string saved = files::ReadIfExists(persistence::LocalPathConstants::ModelsStorePath()).value_or("");
    dynamic_cast<TopScoresManager&>(TopScores()).DispatchReward(eventId, 1);
    // Checked with no wait in between: the save must already differ while the server has heard
    // nothing. In the opposite order, a game that stopped between the two steps would lose a prize
    // the server holds to be paid. The comparison sits inside EXPECT_TRUE, so a failure does not
    // print the whole save.
    EXPECT_TRUE(files::ReadIfExists(persistence::LocalPathConstants::ModelsStorePath()).value_or("") != saved)
        << "the prize is on its way to the disk";
    EXPECT_EQ(marks(), 0) << "not before the save is on the disk";
    driver.Do("wait 2");
    EXPECT_EQ(marks(), 1);
}

TEST(GoldenTicketPrize, AWindowOfAPrizeThatTheGameClosedOverComesBackAtTheNextStartShowsWhatWasWonAndPaysOnce) {
    // One profile folder serves three runs of the game. It is declared first so that it outlives
    // them, and the inner blocks end one run before the next opens the folder.
    const ScratchFolder profile;
    int boosters = 0;
    {
        drive::Driver driver(drive::DriverOptions{.profile = profile.Path()});
        const drive::StartedGame game(driver, {.reach = 23});
        auto& topScores = game.Require<IKestruneTopScoresManager>();
        driver.Do("wait 2");
        // 4000 tickets go out as 100 reports, enough for first place; the time left is read only
        // after them.
        AddTicketsOnTheServer(topScores.EventId(), game.Require<persistence::IIdentityManager>().RequestIds(), 4000);
        driver.Do("skip " + std::to_string(topScores.EventExpireTS() - TimeHelper::UtcTimestamp() + 5));
        drive::Step(driver, "until window TOPSCORES_RESULTS");
        // The own row climbs to its place first; then Collect takes the tap.
        for (int tap = 0; tap < 10 && drive::IsOpen(driver, "TOPSCORES_RESULTS"); ++tap) {
            driver.Do("wait 1");
            driver.Do("tap CollectPanel/Collect");
        }
        ASSERT_TRUE(drive::UntilTheRewardsWindow(driver, "1st place!"));
        // The prize is already in the inventory when its window appears. The count taken here
        // therefore includes it, and the second run has to end with the same number.
        boosters = game.Require<economy::IInventoryManager>().Count(economy::GeneralItemId::ColorBombBooster);
        ASSERT_EQ(topScores.PendingRewards().size(), 1u);
        EXPECT_EQ(topScores.PendingRewards().back().ChestType, rewards::ChestType::TopScores_1);
        // The game closes with the rewards window still unopened, so the reward stays pending in
        // the save.
        EXPECT_TRUE(driver.Do("close")["quitting"].AsBool());
    }
    {
        drive::Driver driver(drive::DriverOptions{.profile = profile.Path()});
        const drive::StartedGame game(driver, {.rest = drive::Opening::Rest::None});
        ASSERT_TRUE(drive::UntilTheRewardsWindow(driver, "1st place!")) << "the prize that was won shows again";
        drive::Step(driver, "wait 1");
        drive::Step(driver, "tap Controls/Open");
        drive::Step(driver, "wait 3");
        EXPECT_EQ(drive::TextOf(driver, "RewardSmall[0]/Count"), "x500") << "the first place's coins";
        // Going through the window to its end is what clears the pending reward, which the third
        // run depends on.
        drive::ClaimTheOpenedRewards(driver);
        drive::SettleOnTheMap(driver);
        EXPECT_TRUE(game.Require<IKestruneTopScoresManager>().PendingRewards().empty());
        EXPECT_EQ(game.Require<economy::IInventoryManager>().Count(economy::GeneralItemId::ColorBombBooster), boosters)
            << "shown again, not paid again";
    }
    drive::Driver driver(drive::DriverOptions{.profile = profile.Path()});
    const drive::StartedGame game(driver, {.rest = drive::Opening::Rest::None});
    EXPECT_FALSE(drive::UntilTheRewardsWindow(driver, "1st place!")) << "once seen, it does not come again";
}

// Adds a parameter to a fixture that is a plain Test, so the server's fault can vary while the
// helpers stay shared.
class GoldenTicketServerBack : public GoldenTicketPlay, public testing::WithParamInterface<const char*> {};

TEST_P(GoldenTicketServerBack, ResultsThatFellDueWhileTheServerFailedComeOnceItAnswersAgain) {
    driver.Do("wait 2");
    // The tickets must arrive before the fault begins, since the helper checks for a successful
    // answer.
    AddTickets(game.Require<persistence::IIdentityManager>().RequestIds(), 500);
    driver.Do(std::string("server ") + GetParam());
    driver.Do("skip " + std::to_string(TopScores().EventExpireTS() - TimeHelper::UtcTimestamp() + 5));
    driver.Do("wait 30");
    EXPECT_FALSE(drive::IsOpen(driver, "TOPSCORES_RESULTS")) << "nothing to show without the standings";
    EXPECT_TRUE(TopScores().IsIconAvailable()) << "the icon of the ended league stays while the server is away";
    // With no standings to show, the icon leads to a confirmation. It is closed again so that it
    // does not stand in the way of the results.
    drive::Step(driver, "tap IconInner - GoldenTicket");
    drive::Step(driver, "until window CONFIRMATION");
    driver.Do("wait 1");
    drive::Step(driver, "tap ConfirmationPopup/Frame/Content/Confirm");
    driver.Do("wait 1");

    // The results follow the server's return, as the connection's return brings them under every fault.
    driver.Do("server up");
    // Counts the seconds until the results open. A count of 20 means they did not come in time.
    int waited = 0;
    for (; waited < 20 && !drive::IsOpen(driver, "TOPSCORES_RESULTS"); ++waited) driver.Do("wait 1");
    EXPECT_LT(waited, 20) << "the results came late";
    drive::Step(driver, "until window TOPSCORES_RESULTS");
    driver.Do("wait 1.5");
    auto* window = ui::CurrentWindow(game.Require<ui::IWindowsManager>().PopupController());
    ASSERT_TRUE(window);
    const auto view = window->View().As<TopScoresResultsWindowView>();
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->IsFailureShown());
    EXPECT_EQ(view->Rows().size(), 50u) << "it opens with the final standings";
}

// Test names may not contain spaces, as "fail 500" does, so the cases are named by their index, 0
// to 3.
INSTANTIATE_TEST_SUITE_P(Faults, GoldenTicketServerBack, testing::Values("down", "fail 500", "stall", "garbage"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace hv::events
