/*
 * Drives the map cheat window through text steps, as a tester would, and checks a list view on its
 * own. The list test builds a small scene from JSON and feeds one view several models in a row.
 * The window tests start a running game on the map and act through the driver. They compare what
 * the window displays with the progress manager, the game's state and the log of server calls.
 * Jumping to a level changes progress at once, while the server hears of it on closing, so the log
 * is started between the two.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "contracts/map/IMapProgressManager.hpp"
#include "devtools/panels/ListViews.hpp"
#include "devtools/panels/MapCheatsWindow.hpp"
#include "platform/net/CallLog.hpp"
#include "platform/records/Value.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Template.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::devtools {
namespace {

using drive::Step;

/// Rows that count how often they were drawn with an entry and without one.
class NumberRow final : public BaseView<int> {
public:
    // Each update raises exactly one of the two counters, depending on whether the row holds an
    // entry at that moment.
    void UpdateView() override { Model ? ++shown : ++empty; }
    static void Describe(Fields<NumberRow>&) {}
    int shown = 0;
    int empty = 0;
};
HV_COMPONENT(NumberRow);

class NumberList final : public ListBasedView<NumberRow, int> {
public:
    static void Describe(Fields<NumberList>& f) { DescribeList(f); }
};
HV_COMPONENT(NumberList);

// One view takes all the models in turn, so each case starts from the rows the previous one left:
// 0 to 5, down to 3, up to 5 again, then none.
TEST(ListViews, AListEndsWithOneRowForEachEntryEachShowingItsOwn) {
    test::TestRun run;
    SceneObject& list = Template::FromValue(Value::ParseJson(R"({
        "NumberList": { "episodesRoot": "Rows", "episodePrototype": "Rows/Row" },
        "children": [{ "name": "Rows", "children": [{ "name": "Row", "NumberRow": {} }] }] })"))
                            .Instantiate();
    auto& view = *list.GetComponent<NumberList>();
    view.Init();
    const SceneObject& rows = *list.Find("Rows");
    // Init has taken the prototype out of Rows, so whatever is found there later was made for an
    // entry.
    EXPECT_TRUE(rows.Children().empty()) << "the prototype rests under the list itself";
    const struct {
        std::optional<std::vector<int>> model;
        std::size_t rows;
    } cases[] = {
        {std::vector{1, 2, 3, 4, 5}, 5}, {std::vector{7, 8, 9}, 3}, {std::vector{1, 2, 3, 4, 5}, 5}, {std::nullopt, 0}};
    for (const auto& [model, count] : cases) {
        view.SetModel(model);
        // This has to stop the test on a mismatch, because the loop below indexes Items by count.
        // With no model the count is 0, so the empty optional is never dereferenced.
        ASSERT_EQ(view.Items().size(), count);
        for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(view.Items()[i]->Model, (*model)[i]);
    }
    // A frame has to pass before the children are counted, so that destroyed rows have left the
    // scene.
    run.RunFrames(1);
    EXPECT_TRUE(rows.Children().empty()) << "a list that is nothing destroys every row";
}

struct MapCheats : drive::GameOnTheMapAt {
    MapCheats() : GameOnTheMapAt(3) {}
};

TEST_F(MapCheats, ALevelTwoEpisodesAheadOpensBothAndClosingSendsTheProgressAndRebuildsTheMap) {
    auto& progress = game.Require<map::IMapProgressManager>();
    // Taken before the jump, since progress is the live manager and its episode list grows when
    // the level opens.
    const int episodes = static_cast<int>(progress.Episodes().size());
    // The first two cities hold 20 + 40 = 60 levels, so index 75 is row 15 of the third city,
    // counted from 0.
    const int target = 20 + 40 + 15;  // The sixteenth level of the third city, as a level index from 0.
    Step(driver, "open MAP_CHEATS");
    Step(driver, "until window MAP_CHEATS");
    Step(driver, "tap LevelField");
    Step(driver, "type " + std::to_string(target));
    Step(driver, "tap OpenLevel");
    EXPECT_EQ(static_cast<int>(progress.Episodes().size()), episodes + 2);
    EXPECT_EQ(progress.MaxOpenedLevelIndex(), target);
    // The window shows what the jump did: the third city's levels, with the opened one among the rows in view.
    const auto* view = Scene::FindComponent<MapCheatsView>();
    ASSERT_TRUE(view->SelectedEpisode());
    EXPECT_EQ(view->SelectedEpisode()->Id, progress.Episodes().back().Id);
    EXPECT_EQ(drive::TextOf(driver, "LevelRow[15]/Index"), "Index 75") << "scrolled to, far down its list";
    // Started after the jump and before the close, so the log holds the calls from closing
    // onwards.
    CallLog::Start();
    Step(driver, "back");  // As the close button does.
    Step(driver, "until state Main");
    Step(driver, "until idle");
    std::vector<std::string> all;
    const Value calls = driver.Do("calls");
    for (const Value& call : calls["calls"].Items()) {
        if (const Value* name = call.Find("name"); name && name->IsString()) all.push_back(name->AsString());
    }
    const auto isProgress = [](const std::string& r) { return r.find("progress/all/replace") != std::string::npos; };
    const auto isDictionary = [](const std::string& r) { return r.find("tutorial/put") != std::string::npos; };
    // Raising the player's level also starts the weekly events, and each reports its new event through the
    // server dictionary on "tutorial/put" too: the window's own dictionary is the first one after its progress.
    EXPECT_EQ(std::ranges::count_if(all, isProgress), 1) << "the window sends the whole progress once";
    const auto sentProgress = std::ranges::find_if(all, isProgress);
    ASSERT_NE(sentProgress, all.end()) << testing::PrintToString(all) << ToJson(driver.Do("state"));
    // The search begins at the progress call rather than at the start of the log, which is what
    // checks the order of the two.
    const auto dictionary = std::find_if(sentProgress, all.end(), isDictionary);
    ASSERT_NE(dictionary, all.end()) << "the window sends the server dictionary after the progress";
    // The state counts levels from 1 and the manager from 0, so index 75 reads as level 76.
    EXPECT_EQ(driver.Do("state")["level"].AsInt(), target + 1) << "the map shows that level open";
}

// The hint and the rows exclude each other: the hint stands while no city is picked, and goes once
// the tap fills the list.
TEST_F(MapCheats, TheEmptyLevelListSaysToPickACityUntilOneIsPicked) {
    Step(driver, "open MAP_CHEATS");
    Step(driver, "until window MAP_CHEATS");
    EXPECT_EQ(drive::TextOf(driver, "LevelsHint"), "Tap an opened city to see its levels");
    EXPECT_FALSE(drive::Has(driver, "LevelRow[0]/Number"));
    Step(driver, "tap Rows/OpenedRow");
    EXPECT_FALSE(drive::Has(driver, "LevelsHint"));
    EXPECT_EQ(drive::TextOf(driver, "LevelRow[0]/Number"), "Number 1");
}

}  // namespace
}  // namespace hv::devtools
