/*
 * Checks the conversion of the older level format, from a single part to a whole file. A part,
 * made of a type, a sub-type and a colour, becomes one element; the parts of a cell are then put
 * in order and linked into a chain through ChildElement; and the converter does this for the whole
 * board, turns it round and carries the options over. Its result is JSON text that
 * LevelConfig::Read must accept. Malformed files are made by replacing one member of the sample.
 */
#include "engine/config/legacy/LevelConfigConverter.hpp"

#include <gmock/gmock.h>

#include "engine/config/LevelConfig.hpp"
#include "engine/config/legacy/ElementConverter.hpp"
#include "engine/config/legacy/LegacyCell.hpp"
#include "platform/storage/Files.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::engine {
namespace {

using Part = LegacyElement::TypeName;
using test::ErrorOf;
using testing::HasSubstr;

// Sub-type and colour are empty strings when left out, not null; a missing sub-type in a file is
// an error of its own.
Part PartOf(std::string type, std::string sub = "", std::string color = "") {
    return {{std::move(type), std::move(sub)}, std::move(color)};
}

std::string SampleText() { return files::Read(HALVANE_TEST_DATA "/older-level.json"); }

TEST(OlderFormat, TheSampleIsTurnedHalfWayRoundAndKeepsItsOptions) {
    const test::TestRun run;
    const LevelConfig level = LevelConfig::Read(LevelConfigConverter::Convert(SampleText()));
    const ElementMatrix& cells = level.FillElements;

    // On a board of 9 by 9 a half turn takes [r][c] to [8 - r][8 - c], so the first cell lands at
    // [8][8] and [4][3] comes from [4][5].
    EXPECT_EQ(cells[8][8]->Color, ElementColors::Blue) << "the file's first cell";
    EXPECT_EQ(cells[4][3]->Type, ElementTypes::Cage);
    EXPECT_EQ(cells[4][3]->Generations, 2);
    EXPECT_EQ(cells[4][3]->ChildElement->Color, ElementColors::Red);
    // Both cells are holes in the board; the one with only holes beneath it lets nothing pass.
    EXPECT_EQ(cells[7][0]->Type, ElementTypes::DisabledCellNotPassable) << "nothing but holes beneath it";
    EXPECT_EQ(cells[7][8]->Type, ElementTypes::DisabledCellPassable);
    EXPECT_EQ(level.Moves.Upper, 28);
    EXPECT_EQ(level.Goals.at(1).Element.Type, ElementTypes::Ball);

    const LevelCommonOptions& options = level.LevelOptions;
    // Positions in the options have to be turned with the board, or they would point at other
    // cells than before. Members are reached through at() and value(), so a missing one throws and
    // fails the test.
    EXPECT_EQ(options.EndGoals, (std::vector<Matrix>{{0, 6}}));
    EXPECT_EQ(options.GroupColor.at(7).cm, (std::vector<Matrix>{{7, 8}}));
    EXPECT_EQ(options.DynamicOption.at(0).column, 5);
    EXPECT_EQ(options.DynamicOption.at(0).configurationNumber, 1);
    EXPECT_EQ(options.DynamicOption.at(0).elements, (std::vector{ElementTypes::Cell, ElementTypes::Ball}));
    EXPECT_EQ(options.ColorConditions.at(0).optionColor.at(0), (OptionColor{ElementColors::Red, 50}));
    EXPECT_TRUE(options.AlternativeColorConfigs.at(0).at(0).isEnable);
    EXPECT_EQ(options.PowerUp.at(0).type, ElementTypes::LineHor);
    EXPECT_EQ(options.LevelDifficulty, LevelDifficulty::Hard);
    EXPECT_EQ(options.FileChangeData.value().Date.ToIso(), "2019-04-02T10:30:00");
}

TEST(OlderFormat, APartBecomesItsElement) {
    // The numbers in a name are read by their place. In "d_0_2_15" the 0 marks the part that
    // carries the whole detonator, 2 is its index and 15 its count of wall matches, while "d_1_2"
    // is only a child with index 2. Of the four parts of a cake, number 0 becomes the box of 2 by
    // 2 and number 3 an element of type None. A sub-type that is not known gives null.
    const std::pair<Part, std::string_view> cases[] = {
        {PartOf("cell"), R"({"Color":"FromGroupColor","Generations":1})"},
        {PartOf("multiCells", "BigCake_0"),
         R"({"Type":"BoxOfSweets","Color":"None","Generations":0,"Width":2,"Height":2})"},
        {PartOf("multiCells", "BigCake_3"), R"({"Type":"None","Color":"None","Generations":0})"},
        {PartOf("multiCells", "SameBoxOfSweets_0", "RED"),
         R"({"Type":"SameColoredLanterns","Color":"Red","Generations":0,"Width":2,"Height":2})"},
        {PartOf("obstacle", "SpongeCakeEmpty_2"), R"({"Type":"ClayEmpty","Color":"None","Generations":2})"},
        {PartOf("teleportOut", "4"),
         R"({"Type":"Teleport","TeleportType":"Exit","TeleportIndex":4,"Color":"None","Generations":1})"},
        {PartOf("detonator", "d_0_2_15", "blue"),
         R"({"Type":"Detonator","TeleportIndex":2,"WallMatchCount":15,"Generations":0,"Width":2,"Height":2})"},
        {PartOf("detonator", "d_1_2", "blue"), R"({"Type":"DetonatorChild","TeleportIndex":2,"Generations":1})"},
        {PartOf("additionalMoves5"), R"({"Type":"AdditionalMoves","CountValue":5,"Color":"None","Generations":1})"},
        {PartOf("obstacle", "Barrel_lineVert_2", "red"),
         R"({"Type":"Barrel","PowerUpType":"LineVert","Color":"Red","Generations":2})"},
        {PartOf("obstacle", "Barrel_1"), R"({"Type":"Barrel","Color":"Rnd","Generations":1})"},
        {PartOf("obstacle", "Diamond0"), R"({"Type":"Diamond","Color":"None","Generations":0})"},
        {PartOf("wall", "left"), R"({"Type":"Wall","Color":"None","Generations":1})"},
        {PartOf("obstacle", "Teapot"), "null"},
    };
    for (const auto& [part, expected] : cases)
        EXPECT_EQ(ToJson(ElementConverter::Convert(part), {.omitDefaults = true, .enumsAsNames = true}), expected);
}

TEST(OlderFormat, CoversComeFirstInTheChainWhateverTheOrderOfTheParts) {
    const Part cube = PartOf("cell", "", "red");
    const Part cage = PartOf("obstacle", "Jelly_2");
    const Part bubble = PartOf("obstacle", "Bubble");
    const Part teleport = PartOf("teleportIn", "1");
    const Part wall = PartOf("wall", "1");
    // The order runs from the outermost cover inwards, with detonator and wall before cage or
    // bubble, then the teleport, then the cube. A cell with nothing but an exit gets an EmptyCell.
    // In the last case the unknown part ends the chain, and the cube is not reached.
    const std::pair<std::vector<Part>, std::string_view> cases[] = {
        {{cube, cage}, "Cage Cell "},
        {{cage, cube}, "Cage Cell "},
        {{cube, PartOf("obstacle", "SpongeCake_1")}, "Clay Cell "},
        {{cube, teleport}, "Teleport Cell "},
        {{teleport, cube, bubble}, "Bubble Teleport Cell "},
        {{cage, cube, wall}, "Wall Cage Cell "},
        {{cube, wall, PartOf("detonator", "d_0_1_5")}, "Detonator Wall Cell "},
        {{PartOf("endGoals")}, "EmptyCell "},
        {{bubble, PartOf("teapot"), cube}, "Bubble "},
    };
    for (const auto& [parts, expected] : cases) {
        // Follows the chain from the outermost element down. A space follows each name, which is
        // why the expected strings end in one.
        std::string chain;
        for (ElementPtr element = legacy::ConvertCell(parts); element; element = element->ChildElement)
            chain += EnumName(element->Type) + " ";
        EXPECT_EQ(chain, expected);
    }
}

TEST(OlderFormat, AMalformedFileStopsTheConversion) {
    const auto errorWith = [](std::string_view member, std::string_view json) {
        // The rest of the sample stays valid, so the error can come only from the member replaced.
        Value level = Value::ParseJson(SampleText());
        level.Set(member, Value::ParseJson(json));
        return ErrorOf([&] { LevelConfigConverter::Convert(level.ToJson()); });
    };
    EXPECT_THAT(errorWith("itemsField", "[[], []]"), HasSubstr("2 cells instead of 81"));
    // A null member is an error that names it, not an empty list.
    EXPECT_THAT(errorWith("cCond", "null"), HasSubstr("cCond"));
    EXPECT_THAT(errorWith("goalsLevel", R"([{"t": "cell", "c": "mauve"}])"), HasSubstr("mauve"));
    EXPECT_THAT(errorWith("goalsLevel", R"([{"t": "obstacle", "s": "Brick_x"}])"), HasSubstr("lacks its number"));
    EXPECT_EQ(errorWith("goalsLevel", R"([{"t": "additionalMoves"}])"),
              "Type additionalMoves don't contains count of moves in the end of type!");
    // The type is checked before the sub-type, so an empty object complains of the type alone.
    EXPECT_EQ(errorWith("obstacleSettings", R"([{"t": {}}])"), "Type is null!");
    EXPECT_EQ(errorWith("obstacleSettings", R"([{"t": {"t": "obstacle"}}])"), "Sub is null!");
    // Here an unknown element stops the conversion, where ElementConverter gave null for an
    // unknown obstacle.
    EXPECT_EQ(errorWith("obstacleSettings", R"([{"t": {"t": "a", "s": "b"}}])"),
              "Element of type (a|b) not converted!");
}

}  // namespace
}  // namespace hv::engine
