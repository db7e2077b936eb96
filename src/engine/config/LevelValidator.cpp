/*
 * Checks a whole level and throws a DataError at the first value that the board could not build or
 * play. ValidateLevel goes through the matrix, the moves, the goals and the options in that order,
 * and each check either returns quietly or throws through Refuse. The text in `where` is handed
 * down so that the message names the member at fault. Inside the matrix the order matters: row
 * widths, chain lengths and element sizes are settled first, and the final check of big drop
 * elements relies on them. The limits on rows and columns come from the shared Config, not from
 * the level.
 */
#include "engine/config/LevelValidator.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "engine/base/Config.hpp"
#include "engine/config/LevelConfig.hpp"

namespace hv::engine {
namespace {

constexpr int FullOdds = 100;
/// Far more than ivy, bubble, teleport, wall, cage and content can make together.
constexpr int LongestChain = 16;
/// Keeps sums and differences of a level's counts inside an int.
constexpr int LargestCount = 1'000'000;

[[noreturn]] void Refuse(std::string_view where, std::string_view problem) {
    throw DataError(fmt::format("{}: {}", where, problem));
}

// The value is compared as an int64_t to match EnumEntry::value. One that is not listed is printed
// as a number, since it has no name to show.
template <class E>
void CheckKnown(E value, std::string_view where, std::string_view what) {
    const auto entries = EnumEntries<E>();
    if (std::ranges::find(entries, static_cast<int64_t>(value), &EnumEntry::value) == entries.end())
        Refuse(where, fmt::format("there is no {} {}", what, static_cast<int>(value)));
}

// Both ends count as in range: with limits of 0 and 100, a percent of 100 passes and 101 is
// refused.
void CheckRange(int value, int min, int max, std::string_view where, std::string_view what) {
    if (value < min || value > max) Refuse(where, fmt::format("{} is {}, not from {} to {}", what, value, min, max));
}

void CheckCreatable(ElementTypes type, std::string_view where) {
    // This comes first so that EnumName below is only asked about a listed type.
    CheckKnown(type, where, "element type");
    if (type == ElementTypes::EndGoals || type == ElementTypes::EndGoalsBigDrop)
        Refuse(where, fmt::format("{} cannot stand on the board", EnumName(type)));
}

// Measures against the largest board, not against the level's own matrix, so a cell can pass here
// and still lie outside the matrix. CheckBigDropElementsAreWhole treats such cells as taken.
bool IsOnBoard(Vec2i cell) {
    return cell.x >= 0 && cell.y >= 0 && cell.x < Config::Instance().Columns && cell.y < Config::Instance().Rows;
}

/// Whether building this chain would take the cell from a large element that covers it.
bool TakesCell(const Element* element) {
    using enum ElementTypes;
    if (!element || element->Type == None || element->Type == EmptyCell || element->Type == DetonatorChild)
        return false;
    // An overlay takes the cell only if something beneath it does. A Bubble with no child gives
    // false, while a Bubble over an Ivy over a Cell recurses twice and gives true.
    const bool isOverlay = element->Type == Bubble || element->Type == Ivy || element->Type == Teleport;
    return !isOverlay || TakesCell(element->ChildElement.get());
}

void CheckFootprint(const Element& element, Vec2i cell, std::string_view where) {
    if (element.Type == ElementTypes::Log) {
        // A Log is bounded by its Generations instead of Width and Height. The limit is the longer
        // side of the board: with 9 columns and 10 rows, 10 passes and 11 is refused. Sizes are
        // settled before Footprint is asked for the cells.
        CheckRange(element.Generations, 0, std::max(Config::Instance().Columns, Config::Instance().Rows), where,
                   "a log's Generations");
    } else if (element.IsMultiCell()) {
        CheckRange(element.Width, 1, Config::Instance().Columns, where, "Width");
        CheckRange(element.Height, 1, Config::Instance().Rows, where, "Height");
    }
    if (!std::ranges::all_of(element.Footprint(cell), IsOnBoard))
        Refuse(where, fmt::format("the {} leaves the board", EnumName(element.Type)));
}

void CheckElement(const Element& element, Vec2i cell, std::string_view where) {
    CheckCreatable(element.Type, where);
    CheckKnown(element.Color, where, "colour");
    // Negative counts are allowed, and the converter of the older format does write -1 for a
    // WallMatchCount it cannot find. Two values at opposite limits differ by 2,000,000, well
    // inside an int.
    for (const int count : {element.Generations, element.CountValue, element.WallMatchCount})
        CheckRange(count, -LargestCount, LargestCount, where, "a count");

    if (element.Type == ElementTypes::Log || element.Type == ElementTypes::SpaceRocket)
        CheckKnown(element.Direction, where, "direction");
    if (element.Type == ElementTypes::Barrel) CheckKnown(element.PowerUpType, where, "power-up type");
    // The first comparison depends on the order of the values in ElementColors: whatever sorts
    // below Rnd is refused. Reordering that enum would change which colours pass.
    if (element.Type == ElementTypes::SpaceRocket &&
        (element.Color < ElementColors::Rnd || element.Color == ElementColors::Super))
        Refuse(where, fmt::format("a SpaceRocket cannot have the colour {}", EnumName(element.Color)));
    CheckFootprint(element, cell, where);
}

/// A big drop element falls as one piece, which it cannot once one of its cells belongs to something else.
void CheckBigDropElementsAreWhole(const LevelConfig& level) {
    // One hold on one cell, by a chain or by the space outside the matrix. A cell may be listed
    // several times, and that repetition is what the last loop looks for.
    struct Claim {
        Vec2i cell;
        bool isBigDrop;
    };
    std::vector<Claim> claims;
    for (int y = 0; y < Config::Instance().Rows; ++y) {
        for (int x = 0; x < Config::Instance().Columns; ++x) {
            // Cells of the board beyond the level's matrix are entered as taken. If the matrix has
            // 5 columns on a wider board, a big drop element that reaches x = 5 meets this claim
            // and is refused.
            if (y >= level.MatrixRows() || x >= level.MatrixColumns()) {
                claims.push_back({{x, y}, false});
                continue;
            }
            const Element* root = level.FillElements[y][x].get();
            // The flag describes the whole chain, so an overlay above a BigDropElement or content
            // below it marks the claims as well.
            const bool isBigDrop = root && root->ChainHolds(ElementTypes::BigDropElement);
            // The chain's own cell is claimed here at most once, and the loop below skips it, so a
            // chain never collides with itself there. A lone Ivy claims nothing and may therefore
            // lie on a cell that a large element covers.
            if (TakesCell(root)) claims.push_back({{x, y}, isBigDrop});
            for (const Element* element = root; element; element = element->ChildElement.get()) {
                for (const Vec2i cell : element->Footprint({x, y})) {
                    if (cell != Vec2i(x, y)) claims.push_back({cell, isBigDrop});
                }
            }
        }
    }
    for (const Claim& claim : claims) {
        // The count includes the claim itself, hence more than 1. Two overlapping large elements
        // without a BigDropElement in either chain are let through.
        if (claim.isBigDrop && std::ranges::count(claims, claim.cell, &Claim::cell) > 1) {
            Refuse(fmt::format("FillElements[{}][{}]", claim.cell.y, claim.cell.x),
                   "a BigDropElement shares this cell with something else");
        }
    }
}

void CheckMatrix(const LevelConfig& level) {
    if (level.MatrixColumns() == 0) Refuse("FillElements", "the board has no cells");
    ValidateBoardSize(level.MatrixRows(), level.MatrixColumns());
    for (int y = 0; y < level.MatrixRows(); ++y) {
        const auto& row = level.FillElements[y];
        // Later loops index FillElements[y][x] with one shared column count, so a shorter row
        // would be read past its end.
        if (std::ssize(row) != level.MatrixColumns()) {
            Refuse(fmt::format("FillElements[{}]", y),
                   fmt::format("the row has {} cells, the first has {}", row.size(), level.MatrixColumns()));
        }
        for (int x = 0; x < level.MatrixColumns() && IsOnBoard({x, y}); ++x) {
            const std::string where = fmt::format("FillElements[{}][{}]", y, x);
            int length = 0;
            for (const Element* element = row[x].get(); element; element = element->ChildElement.get()) {
                // The length is raised before the test: a chain of 16 passes and the 17th element
                // is refused. This also bounds the recursion in TakesCell.
                if (++length > LongestChain) Refuse(where, "too many elements in one cell");
                CheckElement(*element, {x, y}, where);
            }
        }
    }
    // Must come last, because it indexes rows and walks chains without checking their lengths
    // itself.
    CheckBigDropElementsAreWhole(level);
}

void CheckOdds(const ColorOdds& odds, std::string_view where) {
    for (const OptionColor& option : odds) {
        CheckRange(option.percent, 0, FullOdds, where, "a percent");
        CheckKnown(option.color, where, "colour");
        // An entry of 0 percent may carry any known colour, even one that no cube has, because it
        // can never be drawn.
        if (option.percent > 0 && !IsCubeColor(option.color))
            Refuse(where, fmt::format("{} is no colour of a cube", EnumName(option.color)));
    }
}

// Used where the odds stand alone and must cover every draw: 60 and 40 pass, 60 and 30 are refused
// with a total of 90.
void CheckGeneralOdds(const ColorOdds& odds, std::string_view where) {
    CheckOdds(odds, where);
    if (const int total = TotalPercent(odds); total != FullOdds)
        Refuse(where, fmt::format("the percents total {}, not {}", total, FullOdds));
}

void CheckColumnOdds(const std::vector<ColorConfig>& configs, std::string_view where) {
    for (const ColorConfig& config : configs) CheckOdds(config.optionColor, where);
}

// How many numbers of valueWeight a condition needs. A kind not named here needs none, so its
// valueWeight may be empty.
size_t ThresholdCount(ColorConditions kind) {
    switch (kind) {
        case ColorConditions::Moves:
        case ColorConditions::Goals: return 1;
        case ColorConditions::Cubes:
        case ColorConditions::MovesEqualsAndGoalsLess:
        case ColorConditions::MovesEqualsAndGoalsMore: return 2;
        default: return 0;
    }
}

/// A condition's odds need not total 100: the editor writes zeros for the cases that a level does not use.
void CheckConditions(const std::vector<ColorCondition>& conditions, std::string_view where) {
    for (const ColorCondition& condition : conditions) {
        const size_t needed = ThresholdCount(condition.typeCondition);
        // Only too few numbers are refused; additional ones are let through.
        if (condition.valueWeight.size() < needed) {
            Refuse(where, fmt::format("a {} condition needs {} in valueWeight", EnumName(condition.typeCondition),
                                      needed == 1 ? "one number" : "two numbers"));
        }
        CheckOdds(condition.optionColor, where);
        CheckColumnOdds(condition.colorConfig, where);
    }
}

// Runs one check over the set in use and over each alternative, naming them for example
// LevelOptions.ColorOption and LevelOptions.AlternativeColorOptions[1]. T is deduced from the
// check, the set and the list together, so all three must agree on the type.
template <class T>
void CheckWithAlternatives(void (*check)(const T&, std::string_view), const T& set, std::string_view name,
                           const std::vector<T>& alternatives, std::string_view alternativesName) {
    check(set, fmt::format("LevelOptions.{}", name));
    for (size_t i = 0; i < alternatives.size(); ++i)
        check(alternatives[i], fmt::format("LevelOptions.{}[{}]", alternativesName, i));
}

void CheckOptions(const LevelCommonOptions& options) {
    CheckWithAlternatives(CheckGeneralOdds, options.ColorOption, "ColorOption", options.AlternativeColorOptions,
                          "AlternativeColorOptions");
    CheckWithAlternatives(CheckColumnOdds, options.ColorConfig, "ColorConfig", options.AlternativeColorConfigs,
                          "AlternativeColorConfigs");
    CheckWithAlternatives(CheckConditions, options.ColorConditions, "ColorConditions",
                          options.AlternativeColorConditions, "AlternativeColorConditions");
    // These odds go through CheckOdds, not CheckGeneralOdds, so they need not total 100.
    CheckWithAlternatives(CheckOdds, options.LevelAbilityColors, "LevelAbilityColors",
                          options.AlternativeLevelAbilityColors, "AlternativeLevelAbilityColors");

    for (const auto& [number, group] : options.GroupColor) {
        for (const ElementColors color : group.type) CheckKnown(color, "LevelOptions.GroupColor", "colour");
    }
    for (const DynamicOptions& column : options.DynamicOption) {
        // A column may come without a list of elements, and it must be skipped before the pointer
        // is followed.
        if (!column.elements) continue;
        for (const ElementTypes type : *column.elements) CheckKnown(type, "LevelOptions.DynamicOption", "element type");
    }
    for (const SettingsElements& obstacle : options.ObstacleSettings) {
        constexpr std::string_view where = "LevelOptions.ObstacleSettings";
        // Stricter than the test for DynamicOption above: EndGoals and EndGoalsBigDrop are known
        // types, but are refused here.
        CheckCreatable(obstacle.type, where);
        if (obstacle.type == ElementTypes::Log) Refuse(where, "a Log cannot fall into the board");
    }
}

/// Holes, markers and teleports are parts of the board that nothing ever collects.
bool IsCollectable(ElementTypes type) {
    using enum ElementTypes;
    constexpr ElementTypes Structure[] = {
        DisabledCellPassable, DisabledCellNotPassable, EmptyCell, EndGoals, EndGoalsBigDrop, None, Teleport,
        DetonatorChild};
    return std::ranges::count(Structure, type) == 0;
}

void CheckGoals(const std::vector<LevelGoal>& goals) {
    for (size_t i = 0; i < goals.size(); ++i) {
        const std::string where = fmt::format("Goals[{}]", i);
        // Type and colour are looked up first so that the messages below have names to print. A
        // type such as None passes this test and is then stopped by IsCollectable.
        CheckKnown(goals[i].Element.Type, where, "element type");
        CheckKnown(goals[i].Element.Color, where, "colour");
        CheckRange(goals[i].Count, 0, LargestCount, where, "Count");
        if (!IsCollectable(goals[i].Element.Type))
            Refuse(where, fmt::format("a {} cannot be collected", EnumName(goals[i].Element.Type)));
        // No cube is ever of such a colour, so the goal could never be reached.
        if (goals[i].Element.Type == ElementTypes::Cell && !IsCubeColor(goals[i].Element.Color))
            Refuse(where, fmt::format("a goal of cubes cannot have the colour {}", EnumName(goals[i].Element.Color)));
    }
}

}  // namespace

// Tests only the upper limits: a board of exactly the largest size passes, and so does a smaller
// one. A matrix without columns is refused by CheckMatrix.
void ValidateBoardSize(int rows, int columns) {
    const Config& board = Config::Instance();
    if (rows > board.Rows || columns > board.Columns) {
        Refuse("FillElements", fmt::format("the board of {} rows of {} cells is larger than the largest, {} rows of {}",
                                           rows, columns, board.Rows, board.Columns));
    }
}

void ValidateLevel(const LevelConfig& level) {
    CheckMatrix(level);
    // A level needs at least one move, whereas a goal may have a Count of 0.
    CheckRange(level.Moves.Basic, 1, LargestCount, "Moves", "Basic");
    CheckGoals(level.Goals);
    CheckOptions(level.LevelOptions);
}

}  // namespace hv::engine
