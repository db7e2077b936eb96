/*
 * Checks the reading, refusing, writing and switching of a level's configuration. Small helpers
 * build a valid level as JSON text and let a test spoil or extend one part of it, so that a
 * complaint can come only from that part. Read both parses the text and judges whether the level
 * can be played on a board, and it reports a failure as an error of a single line. The last test
 * works on the options alone and follows them through SwitchConfigs.
 */
#include "engine/config/LevelConfig.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "tests/support/platform/TestRun.hpp"

namespace hv::engine {
namespace {

using test::ErrorOf;
using testing::HasSubstr;

// The percents of a set of colours have to total 100, so this is the shortest set that a level can
// have.
constexpr std::string_view AllBlue = R"("ColorOption": [{"percent": 100}])";

std::string LevelText(std::string_view matrix, std::string_view options = AllBlue, std::string_view goals = "[]") {
    // Doubled braces come out as single ones, and the options are put in as bare members without
    // braces of their own. LevelText("[[{}]]") gives a level of one default cube, five moves and
    // no goals. Goals stand before the options in the text, though after them in the parameters.
    return fmt::format(R"({{"FillElements": {}, "Moves": {{"Basic": 5}}, "Goals": {}, "LevelOptions": {{{}}}}})",
                       matrix, goals, options);
}

/// A matrix of free cells.
std::string FreeCells(int rows, int columns) {
    // One row is built and repeated: FreeCells(2, 3) gives [[null,null,null],[null,null,null]].
    std::string row = "[";
    for (int x = 0; x < columns; ++x) row += x == 0 ? "null" : ",null";
    row += "]";
    std::string matrix = "[";
    for (int y = 0; y < rows; ++y) matrix += (y == 0 ? "" : ",") + row;
    return matrix + "]";
}

// The valid colours stay in front, as a level without them would be refused for its percents.
std::string WithOption(std::string_view option) { return LevelText("[[{}]]", fmt::format("{}, {}", AllBlue, option)); }

std::string Without(std::string_view member) {
    Value level = Value::ParseJson(LevelText("[[{}]]"));
    // The member is taken out altogether, which is not the same as setting it to null.
    level.Remove(member);
    return level.ToJson();
}

TEST(LevelConfig, AbsentMembersTakeTheirDefaultsAndNamesIgnoreCase) {
    const test::TestRun run;
    const LevelConfig level = LevelConfig::Read(R"({
        "fillelements": [[{}, null, {"TYPE": 19, "childElement": {"color": 4}}]], "MOVES": {"basic": 7}, "goals": [],
        "Unknown": 1, "levelOptions": {"coloroption": [{"Percent": 100}], "PowerUp": null,
                                       "GroupColor": {"7": {"type": [1], "cm": [{"x": 2}]}}}})");

    // An empty object is a blue cube of one cell, while null is no element at all.
    const Element& cube = *level.FillElements[0][0];
    EXPECT_EQ(std::tuple(cube.Type, cube.Color, cube.Generations, cube.Width, cube.Height),
              std::tuple(ElementTypes::Cell, ElementColors::Blue, 0, 1, 1));
    EXPECT_EQ(level.FillElements[0][1], nullptr);
    EXPECT_EQ(level.FillElements[0][2]->ChildElement->Color, ElementColors::Red);
    EXPECT_EQ(level.Moves.Basic, 7);
    EXPECT_EQ(level.LevelOptions.GroupColor.at(7).cm, (std::vector<Matrix>{{2, 0}}));
    // Absent, the list of exits has no value, which differs from an empty list.
    EXPECT_FALSE(level.LevelOptions.EndGoals);
}

TEST(LevelConfig, WritingKeepsAnEmptyListOfExitsApartFromNone) {
    const test::TestRun run;
    const std::string text = LevelConfig::Read(WithOption(R"("EndGoals": [])")).Write();
    // An empty list has to come back as an empty list; dropped in writing, it would be read as
    // absent.
    EXPECT_EQ(LevelConfig::Read(text).LevelOptions.EndGoals, std::vector<Matrix>());
    // Generations is written even at its default of 0, whereas type, colour and size are left out.
    EXPECT_THAT(text, HasSubstr(R"("FillElements":[[{"Generations":0}]])"));
}

TEST(LevelConfig, ADamagedOrImpossibleLevelIsRefusedInOneLine) {
    const test::TestRun run;
    // Each text breaks one rule, and the complaint is a part of the message expected. The cut at
    // 40 characters falls inside the name "Basic". Size is judged twice: 2000 by 2000 free cells
    // make some 20 million bytes and are refused by their length, while 300 by 300, about 450
    // thousand, pass that limit and are refused by their rows and cells. The 2 by 2 BigDropElement
    // at [0][0] reaches the cube at [1][1], and that is the cell named.
    const struct {
        std::string text;
        std::string_view complaint;
    } cases[] = {
        {"null", "expected a level"},
        {LevelText("[[{}]]").substr(0, 40), "parse error at line 1"},
        {Without("FillElements"), "FillElements: a value is required"},
        {Without("Moves"), "Moves: a value is required"},
        {Without("Goals"), "Goals: a value is required"},
        {Without("LevelOptions"), "LevelOptions: a value is required"},
        {LevelText("[]"), "no cells"},
        {LevelText("[[{}, {}], [{}]]"), "FillElements[1]: the row has 1 cells, the first has 2"},
        {LevelText(FreeCells(13, 9)),
         "FillElements: the board of 13 rows of 9 cells is larger than the largest, 12 rows of 9"},
        {LevelText(FreeCells(1, 10)), "FillElements: the board of 1 rows of 10 cells is larger than the largest"},
        {LevelText(FreeCells(2000, 2000)), "bytes is larger than the largest board takes"},
        {LevelText(FreeCells(300, 300)), "the board of 300 rows of 300 cells is larger"},
        {LevelText(R"([[{}, {"Type": 54}]])"), "FillElements[0][1]: there is no element type 54"},
        {LevelText(R"([[{"Type": 19, "ChildElement": {"Type": 24}}]])"), "EndGoals cannot stand on the board"},
        {LevelText(R"([[{"Color": 7}]])"), "there is no colour 7"},
        {LevelText(R"([[null, {"Type": 17, "Width": 9, "Height": 2}]])"), "the BoxOfSweets leaves the board"},
        {LevelText(R"([[{"Type": 17, "Width": 0}]])"), "Width is 0"},
        {LevelText(R"([[null, {"Type": 53, "Direction": 3, "Generations": 2}]])"), "the Log leaves the board"},
        {LevelText(R"([[{"Type": 47, "Color": -2}]])"), "SpaceRocket cannot have the colour None"},
        {LevelText(R"([[{"Type": 9, "Width": 2, "Height": 2}, null], [null, {}]])"), "[1][1]: a BigDropElement shares"},
        {LevelText("[[{}]]", R"("ColorOption": [{"percent": 99}])"), "ColorOption: the percents total 99"},
        {LevelText("[[{}]]", R"("ColorOption": [{"color": -1, "percent": 100}])"), "Rnd is no colour of a cube"},
        {WithOption(R"("AlternativeColorOptions": [[]])"), "AlternativeColorOptions[0]: the percents total 0"},
        {WithOption(R"("ColorConditions": [{"typeCondition": 2, "valueWeight": [1]}])"), "needs two numbers"},
        {WithOption(R"("AlternativeColorConditions": [[{"typeCondition": 1}]])"), "needs one number"},
        {WithOption(R"("ObstacleSettings": [{"type": 53}])"), "a Log cannot fall"},
        {LevelText("[[{}]]", AllBlue, R"([{"Element": {"Color": -2}, "Count": 3}])"),
         "Goals[0]: a goal of cubes cannot"},
        {LevelText("[[{}]]", AllBlue, R"([{"Element": {"Type": 1}, "Count": 3}])"), "a DisabledCellPassable cannot be"},
    };
    for (const auto& [text, complaint] : cases) {
        const std::string error = ErrorOf([&] { LevelConfig::Read(text); });
        EXPECT_THAT(error, HasSubstr(complaint)) << text;
        // The text of a level must not bring a line break into the message, which is logged as one
        // line.
        EXPECT_EQ(error.find('\n'), error.npos) << text;
    }
}

TEST(LevelConfig, WhatTheEditorWritesIsAccepted) {
    const test::TestRun run;
    // These lie close to refused cases. A condition's colours may total 0 percent, a cube may have
    // a width of 0, and 12 rows of 9 is the largest board. The Log's length comes from its
    // generations, so its width of 20 does not take it off the board.
    const std::string levels[] = {
        WithOption(R"("ColorConditions": [{"typeCondition": 3, "valueWeight": [0], "optionColor": [{"percent": 0}]}])"),
        LevelText(R"([[{"Width": 0, "Height": 0}]])"),
        LevelText(FreeCells(12, 9)),
        LevelText(R"([[{"Type": 3}, {"Type": 53, "Direction": 3, "Generations": 1, "Width": 20, "Height": 20}]])"),
    };
    for (const std::string& text : levels) EXPECT_NO_THROW(LevelConfig::Read(text)) << text;
}

TEST(LevelConfig, EachOptionSetSwitchesOnItsOwnAndComesBack) {
    LevelCommonOptions options;
    options.Ability = 10;
    options.AlternativeAbility = {20, 30, 40};
    options.ColorOption = {{ElementColors::Blue, 100}};
    options.AlternativeColorOptions = {{{ElementColors::Red, 100}}};
    options.AlternativeLevelAbilityColors = {{}, {{ElementColors::Green, 100}}};

    // Switching overwrites the options in place, so the level's own values have to be kept aside
    // to come back.
    const auto setsAt = [&](int index) {
        options.SwitchConfigs(index);
        return std::tuple(options.Ability, options.ColorOption.front().color, options.LevelAbilityColors.size());
    };
    // Each option looks up its own alternative at index - 1 and falls back to the level's own
    // where there is none. Index 2 finds the ability 30 and a set of one ability colour, but only
    // one alternative colour set exists, so the colour is Blue again.
    EXPECT_EQ(setsAt(1), std::tuple(20, ElementColors::Red, 0u));
    EXPECT_EQ(setsAt(2), std::tuple(30, ElementColors::Blue, 1u));
    EXPECT_EQ(setsAt(0), std::tuple(10, ElementColors::Blue, 0u)) << "an empty set of the level's own comes back too";
    // No option has an alternative for 9, so all three fall back.
    EXPECT_EQ(setsAt(9), std::tuple(10, ElementColors::Blue, 0u));
}

}  // namespace
}  // namespace hv::engine
