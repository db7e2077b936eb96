/*
 * Checks how the text of a sheet becomes values: column letters, the table built from an answer,
 * the parser's fields with their fallbacks and warnings, and the names of the mechanics that a
 * level uses. Tables are built in memory, so no server is involved. Tests that read a table open a
 * TestRun first, and those that check warnings collect them through a console subscription that
 * must exist before the parser is called.
 */
#include <gmock/gmock.h>

#include "editor/sheets/SheetsCommands.hpp"
#include "editor/sheets/SheetsParser.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/Time.hpp"
#include "platform/sheets/Spreadsheets.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::editor::test {
namespace {

using Ravelstone::QormSpreadSheet;
using Ravelstone::RavelstoneUtilities;
using Ravelstone::ValueRange;
using testing::ElementsAre;

/// A table as a read builds it, from rows that start at A1.
std::shared_ptr<QormSpreadSheet> Table(std::vector<std::vector<std::string>> rows) {
    Ravelstone::Qorm_SpreadsheetResponce answer;
    answer.valueRange = Ravelstone::ValueRange(std::move(rows));
    // The range is far larger than the rows given. Cells come from the rows alone, so a short row
    // simply has fewer cells.
    answer.valueRange.range = "Sheet!A1:BH2999";
    auto sheet = std::make_shared<QormSpreadSheet>();
    // Counting starts at column A and row 1: the second text of the second inner row becomes B2.
    sheet->CreateSheet(answer, "A", 1);
    return sheet;
}

TEST(SheetColumns, LettersAndNumbersConvertBothWays) {
    // Letters count in base 26 without a zero: AZ is 1*26+26 = 52, BA is 2*26+1 = 53 and BH is
    // 2*26+8 = 60. Z and AZ are the borders where ordinary base 26 would need a zero digit.
    for (const auto& [number, letters] : std::vector<std::pair<int, std::string>>{
             {1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {53, "BA"}, {60, "BH"}}) {
        EXPECT_EQ(RavelstoneUtilities::ExcelColumnFromNumber(number), letters);
        EXPECT_EQ(RavelstoneUtilities::NumberFromExcelColumn(letters), number);
    }
    EXPECT_EQ(RavelstoneUtilities::NumberFromExcelColumn("bh"), 60);
    EXPECT_EQ(RavelstoneUtilities::ExcelColumnFromNumber(0), "");
    EXPECT_EQ(RavelstoneUtilities::Escape("Flow 2!A1:B2"), "Flow%202%21A1%3AB2");
    EXPECT_THROW(RavelstoneUtilities::IndexInAlphabet('1'), std::out_of_range);
    // 26*676 + 26*26 + 26 = 18278 is the last column accepted. The ten letters of the next name
    // would overflow a 32-bit number, so they must be refused before that happens.
    EXPECT_EQ(RavelstoneUtilities::NumberFromExcelColumn("ZZZ"), 18278);
    EXPECT_THROW(RavelstoneUtilities::NumberFromExcelColumn("MechanicsA"), DataError);
}

// An answer whose range names no column of a sheet, such as one without its sheet's name, is refused whole rather
// than read into cells numbered past the end.
TEST(SheetColumns, AnAnswerWhoseRangeLiesPastTheLastColumnIsRefused) {
    // An end in column ZZZ is still accepted, and the answer may hold fewer values than its range
    // has room for.
    EXPECT_EQ(ValueRange::FromJson(R"({"range": "Flow 2!A1:ZZZ9", "values": [["a"]]})").values.size(), 1u);
    // The first range has no "!" to set the sheet's name apart from the column. The second starts
    // at AAAA, which is 18279, one past ZZZ. The third starts well but ends at ABCD, which is
    // 19010, so both ends of a range are checked.
    for (const char* range : {"Mechanics A1:D4", "Sheet!AAAA1:B2", "Sheet!A1:ABCD2"}) {
        // Doubled braces are fmt's way to write a single one; only the lone pair takes the range.
        EXPECT_THROW(ValueRange::FromJson(fmt::format(R"({{"range": "{}", "values": [["a"]]}})", range)), DataError)
            << range;
    }
}

TEST(SheetTable, TitlesFindCellsAndARepeatedTitleKeepsTheLowerRow) {
    hv::test::TestRun run;
    // The first row gives the column titles and the first cell of each row its row title, so
    // "Bomb" names both row 2 and row 3. Lookup by title reaches one of them, lookup by address
    // reaches both. "Box" has two cells and therefore none under "Legend".
    auto sheet = Table({{"MechanicsName", "Size", "Legend"}, {"Bomb", "1x2"}, {"Bomb", "3", "b"}, {"Box", "2"}});
    EXPECT_EQ(sheet->At("Bomb", "Size").value, "3") << "the title points at the lower row";
    EXPECT_EQ((*sheet)["B2"].value, "1x2") << "the upper row is still there";
    EXPECT_EQ((*sheet)["C3"].columnId, "Legend");
    EXPECT_EQ((*sheet)["C3"].rowId, "Bomb");
    EXPECT_THROW(sheet->At("Box", "Legend"), std::out_of_range) << "a short row has no cells past its end";
    EXPECT_TRUE(sheet->IsReady);
}

TEST(SheetsParser, EachFieldTakesItsTextOrItsFallback) {
    hv::test::TestRun run;
    // The rows mix accepted and refused spellings. The "Cage" row ends at the "LA\nCounter"
    // column, so it has no cells for the titles after that.
    auto sheet = Table(
        {{"MechanicsName", "Target", "Dynamic", "Gradations", "Size", "LA\nCounter", "Date", "Hard Level", "Bomb"},
         {"Rocket (vertical) ", "yes", "Yes", "", "1x2", "NO", "05.03.2021", "hard", "Replaces"},
         {"Box", "YES", "yes", "4", "3", "7", "5.3.2021", "SuperHard", "replaces"},
         {"Cage", "no", "no", "x", "", ""}});
    GoogleSheetsParser parser;
    EXPECT_EQ(parser.TrimRegularId("Rocket (vertical) "), "Rocket");
    // A closing bracket before an opening one is no pair, so only the outer blanks go.
    EXPECT_EQ(parser.TrimRegularId(" A) b (c "), "A) b (c");
    // The title row's own first cell and an empty one name no element.
    EXPECT_FALSE(parser.IsKeyValid("MechanicsName"));
    EXPECT_FALSE(parser.IsKeyValid(""));

    // Cells are found by the untrimmed text of the first column, brackets and trailing blank
    // included; trimming serves the id only.
    const std::string rocket = "Rocket (vertical) ";
    EXPECT_TRUE(parser.ParseTarget(*sheet, rocket));
    EXPECT_FALSE(parser.ParseTarget(*sheet, "Box")) << "only lower-case yes";
    EXPECT_FALSE(parser.ParseDynamic(*sheet, rocket));
    EXPECT_TRUE(parser.ParseDynamic(*sheet, "Box"));
    EXPECT_EQ(parser.ParseGradations(*sheet, rocket), 1) << "empty: the fallback";
    EXPECT_EQ(parser.ParseGradations(*sheet, "Box"), 4);
    EXPECT_EQ(parser.ParseGradations(*sheet, "Cage"), 1);
    // The number after the "x" becomes X and the one before it Y, so "1x2" gives X 2 and Y 1. A
    // single number serves for both.
    EXPECT_EQ(parser.ParseSize(*sheet, rocket), (ElementSize{.X = 2, .Y = 1}));
    EXPECT_EQ(parser.ParseSize(*sheet, "Box"), (ElementSize{.X = 3, .Y = 3}));
    EXPECT_EQ(parser.ParseSize(*sheet, "Cage"), (ElementSize{.X = 1, .Y = 1}));
    // "NO" stands for 100 and an empty cell gives 0, so the two must not be mixed up.
    EXPECT_EQ(parser.ParseLevelAbility(*sheet, rocket), 100);
    EXPECT_EQ(parser.ParseLevelAbility(*sheet, "Box"), 7);
    EXPECT_EQ(parser.ParseLevelAbility(*sheet, "Cage"), 0);
    EXPECT_EQ(parser.ParseDate(*sheet, rocket), DateTime::Of({.year = 2021, .month = 3, .day = 5}));
    // This comparison needs a clock that stands still between the parser's call and the test's.
    EXPECT_EQ(parser.ParseDate(*sheet, "Box"), Clock::LocalNow()) << "not dd.MM.yyyy: now";
    // Names are matched with their case: "hard" falls back to Default, as "Replaces" below falls
    // back to Undefined while "replaces" is known.
    EXPECT_EQ(parser.ParseDifficulty(*sheet, rocket), LevelDifficulty::Default);
    EXPECT_EQ(parser.ParseDifficulty(*sheet, "Box"), LevelDifficulty::SuperHard);
    EXPECT_EQ(parser.ParseAction(*sheet, rocket, "Bomb", "").second, FieldAction::Undefined);
    EXPECT_EQ(parser.ParseAction(*sheet, "Box", "Bomb", "").second, FieldAction::Replace);
    // A text given as the last argument comes back as the first half of the pair.
    EXPECT_EQ(parser.ParseAction(*sheet, "Box", "Bomb", "Custom").first, "Custom");
    // The table has no goal columns at all, which gives four zeros and not an exception.
    EXPECT_THAT(parser.ParseGoalCount(*sheet, "Box"), ElementsAre(0, 0, 0, 0));
}

/// Each number column of both sheets, against an empty cell, a good one and a bad one: the value, and the warning
/// that the designer reads.
TEST(SheetsParser, EachNumberColumnGivesItsFallbackWithItsOwnWarning) {
    hv::test::TestRun run;
    using Read = std::function<int32_t(GoogleSheetsParser&, QormSpreadSheet&, const std::string&)>;
    // Gives the parser's methods one common signature, so that they fit in a single list. The
    // pointer is captured by value, because the parameter is gone when the returned function runs.
    const auto column = [](int32_t (GoogleSheetsParser::*read)(QormSpreadSheet&, const std::string&)) -> Read {
        return [read](GoogleSheetsParser& parser, QormSpreadSheet& sheet, const std::string& row) {
            return (parser.*read)(sheet, row);
        };
    };
    // The loop below unpacks these fields by position, so their order matters. An empty warning
    // text means that no warning is expected.
    const struct {
        std::string title;
        Read read;
        int32_t fallback;
        std::string emptyWarning;
        std::string badWarning;
    } columns[] = {
        {"TargetCount", column(&GoogleSheetsParser::ParseTargetCount), 0,
         "Cannot parse custom target: , error: Value missing : ",
         "Cannot parse custom target: 4a, error: Input string was not in a correct format."},
        {"Layer", column(&GoogleSheetsParser::ParseLayerId), 0, "Cannot parse layer index: , error: Value missing : ",
         "Cannot parse layer index: 4a, error: Input string was not in a correct format."},
        {"Gradations", column(&GoogleSheetsParser::ParseGradations), 1,
         "Cannot parse gradation: , error: Value missing : ",
         "Cannot parse gradation: 4a, error: Input string was not in a correct format."},
        {"InitialGradation", column(&GoogleSheetsParser::ParseInitialGradation), 1,
         "Cannot parse gradation: , error: Value missing : ",
         "Cannot parse gradation: 4a, error: Input string was not in a correct format."},
        {"Variants", column(&GoogleSheetsParser::ParseVariants), 1, "Cannot parse variants: , error: Value missing : ",
         "Cannot parse variants: 4a, error: Input string was not in a correct format."},
        {"Star 2",
         [](GoogleSheetsParser& parser, QormSpreadSheet& sheet, const std::string& row) {
             return parser.ParseStarScore(sheet, row, "Star 2");
         },
         0, "Input string was not in a correct format.", "Input string was not in a correct format."},
        {"Moves", column(&GoogleSheetsParser::ParseMoves), 0, "Input string was not in a correct format.",
         "Input string was not in a correct format."},
        {"V.", column(&GoogleSheetsParser::ParseVersion), 0, "Input string was not in a correct format. | ",
         "Input string was not in a correct format. | 4a"},
        {"LA\nCounter", column(&GoogleSheetsParser::ParseLevelAbility), 0,
         "Input string was not in a correct format. | ", "Input string was not in a correct format. | 4a"},
        {"Goal3",
         [](GoogleSheetsParser& parser, QormSpreadSheet& sheet, const std::string& row) {
             // Goals are counted from 0, so "Goal3" is at index 2. It is the one column here whose
             // empty cell is silent.
             return parser.ParseGoalCount(sheet, row)[2];
         },
         0, "", "Input string was not in a correct format."},
    };
    for (const auto& [title, read, fallback, emptyWarning, badWarning] : columns) {
        SCOPED_TRACE(title);
        // Outer blanks and a plus sign are allowed in a number, while "4a" is refused as a whole
        // and not read as 4.
        auto sheet = Table({{"MechanicsName", title}, {"Empty", ""}, {"Good", " +42 "}, {"Bad", "4a"}});
        GoogleSheetsParser parser;
        std::vector<std::string> warnings;
        // Made anew for each column, so the warnings of one column cannot count for the next.
        const Console::Subscription listening([&](const ConsoleLine& line) {
            if (line.type == LogType::Warning) warnings.push_back(line.text);
        });
        EXPECT_EQ(read(parser, *sheet, "Empty"), fallback);
        EXPECT_EQ(read(parser, *sheet, "Good"), 42);
        EXPECT_EQ(read(parser, *sheet, "Bad"), fallback);
        std::vector<std::string> expected;
        // The cells are read in the order empty, good, bad, so the warnings must come in that
        // order too. Comparing the whole list also proves that the good cell warned of nothing.
        for (const std::string& warning : {emptyWarning, badWarning}) {
            if (!warning.empty()) expected.push_back(warning);
        }
        EXPECT_EQ(warnings, expected);
    }
}

TEST(SheetsParser, ASizeOrAScoresListThatCannotBeReadWarnsWithItsText) {
    hv::test::TestRun run;
    // "10; 20:x ;" splits at both ";" and ":" into 10, 20, x and an empty last part. The x gives 0
    // with a warning, the empty part gives 0 silently. A wholly empty cell gives no scores at all.
    auto sheet = Table(
        {{"MechanicsName", "Size", "Scores"}, {"Empty", "", ""}, {"Wide", "2x3", "10; 20:x ;"}, {"Bad", "2xa", " 5 "}});
    GoogleSheetsParser parser;
    std::vector<std::string> warnings;
    const Console::Subscription listening([&](const ConsoleLine& line) {
        if (line.type == LogType::Warning) warnings.push_back(line.text);
    });
    EXPECT_EQ(parser.ParseSize(*sheet, "Empty"), (ElementSize{.X = 1, .Y = 1}));
    EXPECT_EQ(parser.ParseSize(*sheet, "Wide"), (ElementSize{.X = 3, .Y = 2}));
    // One bad half spoils the size: the 2 is dropped and both sides fall back to 1.
    EXPECT_EQ(parser.ParseSize(*sheet, "Bad"), (ElementSize{.X = 1, .Y = 1}));
    EXPECT_THAT(parser.ParseScores(*sheet, "Empty"), ElementsAre());
    EXPECT_THAT(parser.ParseScores(*sheet, "Wide"), ElementsAre(10, 20, 0, 0)) << "x is no score; an empty part is 0";
    EXPECT_THAT(parser.ParseScores(*sheet, "Bad"), ElementsAre(5));
    EXPECT_THAT(warnings, ElementsAre("Cannot parse size: , error: Value missing : ",
                                      "Cannot parse size: 2xa, error: Input string was not in a correct format.",
                                      "Input string was not in a correct format. | x"));
    // Blanks around a number are dropped, blanks inside it make it unreadable.
    EXPECT_EQ(GoogleSheetsParser::ParseInt(" -7 "), -7);
    EXPECT_EQ(hv::test::ErrorOf([] { GoogleSheetsParser::ParseInt("7 7"); }),
              "Input string was not in a correct format.");
}

TEST(FlowRows, UsedMechanicsNameEachKindOnceInTheirOrder) {
    // The four cells of this level lead to seven names, so a cell is not limited to one name or
    // the level options add theirs. The repeated types show that a name is not listed again.
    const LevelConfigDTO level = LevelConfigDTO::FromJson(R"({
        "FillElements": [[{"Type": 34, "Color": 0, "ChildElement": {"Type": 34}}, {"Type": 47, "Direction": 3}],
                         [{"Type": 47, "Direction": 1}, {"Type": 0, "Color": 6}]],
        "LevelOptions": {"DynamicOption": [{"column": 0, "elements": [10]}],
                         "ColorOption": [{"color": 6, "percent": 10}]}})");
    std::vector<std::string> mechanics;
    LevelProgressionFlowBuilder::FillUsedMechanics(level, mechanics);
    // The order is compared as well as the content, so a change in how the level is walked shows
    // up here.
    EXPECT_THAT(mechanics, ElementsAre("Bubble", "GeneratorBubble", "SpaceRocketHorReverse", "SpaceRocketHor",
                                       "SuperCube", "Ball", "Generators"));
}

}  // namespace
}  // namespace hv::editor::test
