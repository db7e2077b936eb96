/*
 * Drives the team tournament windows through a running game and, for the league rules, through a
 * canvas that holds that window alone. The fixture's tests send driver commands, open windows by
 * script or with their own data, and read the result from the scene or from a count of aborted
 * sequences. The rules tests hand the view a list of leagues, let the canvas run for a moment and
 * then measure its rows. Time has to pass between an action and its check, hence the waits and
 * RunFor calls.
 */
#include <gtest/gtest.h>

#include "contracts/events/ITopTeamManager.hpp"
#include "contracts/events/TeamEventWindowData.hpp"
#include "contracts/tutorials/IHintManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "events/topteam/TopTeamLeaderboardWindow.hpp"
#include "events/topteam/TopTeamWindows.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/canvas/Canvas.hpp"
#include "platform/widgets/controls/Toggle.hpp"
#include "shell/sprites/AsyncSprite.hpp"
#include "shell/sprites/ImageOverride.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "tests/support/platform/TestCanvas.hpp"

namespace hv::events {
namespace {

using ui::WindowId;

/// A new profile past the tournament's level, on the map, with the stand-in servers of its own run.
class TopTeamLeaderboard : public testing::Test {
protected:
    /// Opens the leaderboard as a step of a sequence whose aborts are counted.
    void Open() {
        auto data = std::make_shared<TopTeamLeaderboardWindowData>();
        data->Sequence = std::make_shared<ui::SequenceData>();
        data->Sequence->ABORTED = Callback([this] { ++aborted; });
        game.Require<ui::IWindowsManager>().ForceOpen(WindowId::TOPTEAM_LEADERBOARD, data);
    }

    // The game is built from the driver, so the driver has to be declared first: members are
    // constructed in this order and destroyed in reverse.
    drive::Driver driver;
    const drive::StartedGame game{driver, {.reach = 23}};
    int aborted = 0;
};

TEST_F(TopTeamLeaderboard, StandingsThatFailShowTheFailureAndCloseTheWindowAlsoWhenTheHintIsDropped) {
    game.Require<ITopTeamManager>().RequestActivity();
    driver.Do("wait 2");
    ASSERT_TRUE(game.Require<ITopTeamManager>().IsActive());
    // The server starts to fail only once the tournament is known to be active, so the request for
    // the activity succeeds and the failure falls on what the window asks for afterwards.
    driver.Do("server fail 500");
    Open();
    drive::Step(driver, "until window TOPTEAM_LEADERBOARD");
    driver.Do("wait 5");
    EXPECT_FALSE(drive::IsOpen(driver, "TOPTEAM_LEADERBOARD")) << "it does not wait for standings that never come";
    EXPECT_EQ(aborted, 1);

    // Another hint is showing, so the failure hint would be dropped and never hide.
    tutorials::HintData other;
    other.messageKey = "TITLE_FAILED_GENERAL";
    other.showTime = 0;
    game.Require<tutorials::IHintManager>().Notify(other);
    Open();
    // This wait is shorter than the 5 before, as the window may not stay open for a hint that is
    // not shown. The abort count runs on from the first opening, so it has to reach 2.
    driver.Do("wait 1");
    EXPECT_FALSE(drive::IsOpen(driver, "TOPTEAM_LEADERBOARD")) << "it closes at once";
    EXPECT_EQ(aborted, 2);
}

TEST_F(TopTeamLeaderboard, TheRoyalRushListClosedByItsCloseIconAbortsItsSequence) {
    auto data = std::make_shared<RoyalRushLeaderboardWindowData>();
    data->IsSample = true;
    data->Sequence = std::make_shared<ui::SequenceData>();
    data->Sequence->ABORTED = Callback([this] { ++aborted; });
    game.Require<ui::IWindowsManager>().ForceOpen(WindowId::ROYALRUSH_LEADERBOARD, data);
    drive::Step(driver, "until window ROYALRUSH_LEADERBOARD");
    drive::Step(driver, "wait 1");
    drive::Step(driver, "tap TournamentRoyalRushWindow/Frame/Close");
    drive::Step(driver, "wait 1");
    EXPECT_FALSE(drive::IsOpen(driver, "ROYALRUSH_LEADERBOARD"));
    EXPECT_EQ(aborted, 1);
}

TEST(TopTeamLeagueRules, OnlyTheTeamsOwnLeagueIsMarkedAndTheMarkTakesNoTap) {
    test::TestCanvas canvas(
        R"({"name": "Rules", "include": "Windows/TournamentsWindows/TournamentRulesTeamWindow/TournamentRulesTeamWindow"})");
    auto& view = canvas.Get<TopTeamLeagueRulesWindowView>("Rules");
    constexpr int Own = 4;
    std::vector<LeagueEntity> leagues;
    for (int id = TopTeamUtil::MIN_LEAGUE; id <= TopTeamUtil::MAX_LEAGUE; ++id)
        leagues.push_back({.ID = id, .Name = "League", .YourLeagueText = "Yours", .IsOn = id == Own});
    view.SetLeagues(leagues);
    canvas.run.RunFor(0.1);
    for (SceneObject* row : canvas.Node("Rules/Leagues/Viewport/Rows").Children()) {
        // Sibling indexes start at 0 and league ids at 1, with the rows in the order of the list:
        // the row at index 3 is league 4, the team's own. Inserting another child before the rows
        // would shift this match.
        const bool isOwn = row->SiblingIndex() + 1 == Own;
        const auto& toggle = row->RequireComponent<Toggle>();
        EXPECT_EQ(toggle.IsOn(), isOwn) << row->SiblingIndex();
        EXPECT_FALSE(toggle.IsInteractable());
        const SceneObject* yours = row->FindDescendant("Yours");
        ASSERT_TRUE(yours);
        EXPECT_EQ(yours->ActiveInHierarchy(), isOwn) << "\"Yours\" shows with the mark alone";
    }
}

TEST_F(TopTeamLeaderboard, TheTeamsShowTheBadgesTheyChoseInTheTeamWindow) {
    driver.Do("open TOPTEAM_LEADERBOARD");
    drive::Step(driver, "until window TOPTEAM_LEADERBOARD");
    driver.Do("wait 2");
    std::vector<std::string> badges;
    for (const SceneObject* root : Scene::Roots()) {
        for (const SceneObject* object : root->Tree()) {
            const auto* view = object->GetComponent<TopTeamLeaderBoardTeamView>();
            if (!view || !object->ActiveInHierarchy()) continue;
            for (const auto* image : object->GetComponentsInChildren<shell::ImageOverride>()) {
                // An image without a sprite counts as an empty name, which the search for BADGE
                // then skips.
                const std::string name = image->GetAsyncSprite() ? image->GetAsyncSprite()->Name() : std::string();
                // The search is wider than the prefix checked below, so that a badge sprite of
                // another family is collected and fails instead of being passed over.
                if (name.find("BADGE") != std::string::npos) badges.push_back(name);
            }
        }
    }
    // Without this the loop below would pass on an empty list, having checked nothing.
    ASSERT_FALSE(badges.empty());
    for (const std::string& badge : badges) EXPECT_TRUE(badge.starts_with("BADGE_ICON_")) << badge;
}

TEST(TopTeamLeagueRules, TheStripComesToRestOnWholeLeaguesAmongThemTheTeamsOwn) {
    // An own league of 0 matches no row, which covers a team without a marked league: four whole
    // leagues must still show. Each pass builds a new canvas, so no scroll position carries over
    // from the last one.
    for (int own = 0; own <= TopTeamUtil::MAX_LEAGUE; ++own) {
        test::TestCanvas canvas(
            R"({"name": "Rules", "include": "Windows/TournamentsWindows/TournamentRulesTeamWindow/TournamentRulesTeamWindow"})");
        auto& view = canvas.Get<TopTeamLeagueRulesWindowView>("Rules");
        std::vector<LeagueEntity> leagues;
        for (int id = TopTeamUtil::MIN_LEAGUE; id <= TopTeamUtil::MAX_LEAGUE; ++id)
            leagues.push_back({.ID = id, .Name = "League", .YourLeagueText = "Yours", .IsOn = id == own});
        view.SetLeagues(leagues);
        canvas.run.RunFor(1.5);

        const Rect strip = Canvas::ScreenRect(canvas.Node("Rules/Leagues/Viewport"));
        int shown = 0;
        for (SceneObject* row : canvas.Node("Rules/Leagues/Viewport/Rows").Children()) {
            const Rect area = Canvas::ScreenRect(*row);
            // Half a unit of tolerance absorbs rounding at the edges. With a strip from 0 to 400,
            // a row from 300 to 400 is inside and one from 400 to 500 is outside, while one from
            // 350 to 450 is neither and fails as cut.
            const bool inside = area.x >= strip.x - 0.5f && area.Max().x <= strip.Max().x + 0.5f;
            const bool outside = area.Max().x <= strip.x + 0.5f || area.x >= strip.Max().x - 0.5f;
            EXPECT_TRUE(inside || outside) << "a league cut at the edge, with the team in league " << own;
            if (inside) ++shown;
            if (row->SiblingIndex() + 1 == own) EXPECT_TRUE(inside) << "the team's own league " << own;
        }
        EXPECT_EQ(shown, 4) << own;
    }
}

}  // namespace
}  // namespace hv::events
