/*
 * Feeds hand-built leagues to the leaderboard view and checks which member stands at which place
 * while the player's own row moves from an old place to the present one. League makes the data,
 * View instantiates the window's template on the canvas at its first call and returns the same
 * view afterwards, and Own looks up the selected row among the view's current rows. The move is
 * driven by hand: a test calls OnTick and runs one frame, over and over, until IsMoving turns
 * false.
 */
#include <gtest/gtest.h>

#include "events/goldenticket/TopScoresWindows.hpp"
#include "platform/scene/Template.hpp"
#include "platform/widgets/controls/ScrollView.hpp"
#include "tests/support/platform/TestCanvas.hpp"
#include "ui/lists/ScrollItemAnimators.hpp"

namespace hv::events {
namespace {

/// The leaderboard's own template on a screen, fed by hand.
class LeaderBoardList : public testing::Test {
protected:
    /// `rows` members, the player at `place`, who stood at `previous` when the list was last shown.
    static LeaderBoardEntityPtr League(int rows, int place, int previous) {
        auto league = std::make_shared<TopScoresLeaderBoardEntity>();
        league->PlayerPosition = place;
        league->PreviousPlayerPosition = previous;
        for (int position = 1; position <= rows; ++position) {
            auto row = std::make_shared<TopScoresLeaderBoardPlayerEntity>();
            // Of the other members, odd places get "-1", the id of a generated member, and even
            // places get a friend's id: League(6, 3, 3) gives -1, friend2, me, friend4, -1,
            // friend6.
            row->SocialId = position == place ? "me" : position % 2 ? "-1" : "friend" + std::to_string(position);
            row->IsSelected = position == place;
            row->Position = position;
            row->Name = "Member " + std::to_string(position);
            league->Players.push_back(std::move(row));
        }
        return league;
    }

    TopScoresLeaderBoardWindowView& View() {
        if (!view) {
            SceneObject& window = Template::Load("Windows/GoldenTicketWindows/GTLeaderboardWindow/GTLeaderboardWindow")
                                      .Instantiate(&canvas.Node("."));
            view = &window.RequireComponent<TopScoresLeaderBoardWindowView>();
        }
        return *view;
    }
    // Throws when no row is selected, so a test fails with a message instead of reading a row that
    // is not there.
    const TopScoresLeaderBoardPlayerView& Own() {
        for (const auto& row : View().Rows()) {
            if (row->Data()->IsSelected) return *row;
        }
        throw std::logic_error("no own row");
    }

    test::TestCanvas canvas{R"({"name": "Holder", "Rect": {"anchor": "fill"}})"};
    TopScoresLeaderBoardWindowView* view = nullptr;
};

TEST_F(LeaderBoardList, TheOwnRowClimbsFromItsOldPlaceWhileTheOthersStepDown) {
    const LeaderBoardEntityPtr league = League(20, 4, 12);
    View().SetData(league, SetDataMode::Set);
    ASSERT_EQ(View().Rows().size(), 20u);
    EXPECT_TRUE(View().IsMoving());
    EXPECT_EQ(Own().Data()->Position, 12) << "first the old order";
    // Taking the own row out of 4 and putting it at 12 shifts members 5 to 12 to places 4 to 11.
    EXPECT_EQ(View().RowAt(4)->Data()->Name, "Member 5") << "the rows in between stand one place lower";
    // The limit of 600 frames turns a move that never ends into a failed expectation below instead
    // of an endless loop.
    for (int frame = 0; frame < 600 && View().IsMoving(); ++frame) {
        View().OnTick();
        canvas.run.RunFrames(1);
    }
    EXPECT_FALSE(View().IsMoving());
    EXPECT_EQ(Own().Data()->Position, 4);
    EXPECT_EQ(Own().PositionText(), "4");
    EXPECT_EQ(View().RowAt(5)->Data()->Name, "Member 5") << "and the others back at their own";
    EXPECT_EQ(View().RowAt(12)->Data()->Name, "Member 12");
    // The view writes the reached place into the entity it was given, so the 12 set by League has
    // become 4.
    EXPECT_EQ(league->PreviousPlayerPosition, 4) << "the next showing starts here";
    EXPECT_TRUE(dynamic_cast<ui::UIScrollItemViewAnchoredAnimator*>(View().PlayerAnimator())) << "then it is pinned";
}

TEST_F(LeaderBoardList, WithoutARowAtTheOldPlaceOrWithOneRowNothingMoves) {
    View().SetData(League(10, 7, 50), SetDataMode::Set);
    EXPECT_FALSE(View().IsMoving()) << "the starting place 50 has no row in a league of ten";
    EXPECT_EQ(Own().Data()->Position, 7);

    View().SetData(League(1, 1, 1), SetDataMode::Set);
    canvas.run.RunFrames(2);
    EXPECT_EQ(View().Rows().size(), 1u);
    EXPECT_FLOAT_EQ(View().Scroll().VerticalPosition(), 1) << "a list of one row stays at its start";
}

TEST_F(LeaderBoardList, APartialUpdateRefreshesRealMembersOnlyAndNamesStayPlainText) {
    const LeaderBoardEntityPtr league = League(6, 3, 3);
    View().SetData(league, SetDataMode::Set);
    // A second league, because the view may still share the row objects of the first; renaming
    // those could change the shown data without any update.
    const LeaderBoardEntityPtr update = League(6, 3, 3);
    for (const auto& row : update->Players) row->Name = "<color=red>Renamed</color>";
    View().SetData(update, SetDataMode::PartialUpdate);
    EXPECT_EQ(View().RowAt(1)->NameText(), "Member 1") << "a generated member is left alone";
    EXPECT_EQ(View().RowAt(2)->NameText(), "<color=red>Renamed</color>") << "a friend's new name, as typed";
}

}  // namespace
}  // namespace hv::events
