/*
 * Rewrites a level by parsing the old JSON into LegacyLevelConfig, building a LevelConfig from it
 * and writing that as indented JSON. A family of Upgrade overloads converts the single records,
 * and a template applies them to lists and to lists of lists. The 9 by 9 field goes its own way:
 * each cell's parts are converted together, then holes at the bottom are closed. Positions are
 * mirrored, because the two formats count from opposite sides. Values that cannot be mapped either
 * fall back to a neutral one or throw DataError.
 */
#include "engine/config/legacy/LevelConfigConverter.hpp"

#include <fmt/format.h>

#include "engine/config/LevelConfig.hpp"
#include "engine/config/legacy/ElementConverter.hpp"
#include "engine/config/legacy/LegacyCell.hpp"
#include "engine/config/legacy/LegacyNames.hpp"

namespace hv::engine {
namespace {

using Old = LegacyElement;

constexpr int Width = LevelConfigConverter::OLD_LEVEL_WIDTH;
constexpr int Height = LevelConfigConverter::OLD_LEVEL_HEIGHT;
constexpr int IndentWidth = 2;
/// No cell of that format has nearly so many; a longer list would only make a chain too deep to write.
constexpr size_t MostPartsInCell = 16;

/// The older format counted rows and columns from the other side.
int Mirror(int value) { return value >= 0 && value < Width ? Width - 1 - value : 0; }

// The two values also change places: the first comes from y and the second from x. With x = 2 and
// y = 0 the result is {8, 6}; a value outside 0 to 8 becomes 0.
Matrix Upgrade(const Matrix& old) { return {Mirror(old.y), Mirror(old.x)}; }

DropMultiCell Upgrade(const DropMultiCell& old) { return {old.index, Upgrade(old.matrix)}; }

// The cast works only while both enums share their numbers, from rnd at -1 to super at 6. Any
// other number, such as 7, becomes None.
ElementColors Upgrade(TypeColorsLegacy old) {
    const bool isKnown = old >= TypeColorsLegacy::rnd && old <= TypeColorsLegacy::super;
    return isKnown ? static_cast<ElementColors>(old) : ElementColors::None;
}

OptionColor Upgrade(const Old::OptionColor& old) { return {Upgrade(old.color), old.percent}; }
OptionColor Upgrade(const Old::PercentColor& old) { return {Upgrade(old.color), old.percent}; }
OptionColor Upgrade(const Old::OptionColorOld& old) { return {legacy::ColorByName(old.color), old.percent}; }

PowerUpPercent Upgrade(const Old::PowerUpPercent& old) {
    constexpr std::pair<std::string_view, ElementTypes> Names[] = {{legacy::BOMB, ElementTypes::Bomb},
                                                                   {legacy::LINE_VERT, ElementTypes::LineVert},
                                                                   {legacy::LINE_HOR, ElementTypes::LineHor},
                                                                   {legacy::COLOR_BOMB, ElementTypes::ColorBomb}};
    for (const auto& [name, type] : Names) {
        if (name == old.type) return {type, old.percent};
    }
    // An unknown name is no error here: the entry stays, with its percentage but type None.
    return {ElementTypes::None, old.percent};
}

SettingsElements Upgrade(const Old::SettingsElements& old) {
    return {ElementConverter::ConvertType(old.type), legacy::ColorByName(old.type.color), old.frequency, old.maxCount,
            old.totalCount};
}

DynamicOptions Upgrade(const Old::DynamicOptions& old) {
    DynamicOptions option{.column = Mirror(old.column)};
    // Returning here leaves `elements` unset, which differs from a list that is present but empty.
    if (old.elements.empty()) return option;
    auto& elements = option.elements.emplace();
    for (const Old::BaseName& part : old.elements) {
        const ElementTypes type = elements.emplace_back(ElementConverter::ConvertType(part));
        // The number at the end of a cell's sub-kind, or 0 without one. With several cells the
        // last one decides.
        if (type == ElementTypes::Cell) option.configurationNumber = legacy::TrailingNumber(part.sub).value_or(0);
    }
    return option;
}

LevelGoal Upgrade(const Old::GoalLevel& old) {
    const ElementPtr element = ElementConverter::Convert(old);
    if (!element) throw DataError(fmt::format("the goal ({:?}|{:?}) names no element", old.type, old.sub));
    return {*element, old.count};
}

// Declared ahead of the template below, which calls them while they in turn call it.
// Argument-dependent lookup does not search this unnamed namespace later, so an overload that the
// template is to use has to be declared above it.
ColorConfig Upgrade(const Old::ColorConfig& old);
ColorConfig Upgrade(const Old::ColorConfigOld& old);
ColorCondition Upgrade(const Old::ColorCondition& old);

/// Converts each item of a list, or of a list of lists, with the overload that fits it.
template <class T>
auto Upgrade(const std::vector<T>& items) {
    // `front()` stands inside decltype and never runs, so an empty list is not accessed. For a
    // list of lists, the call picks this same template for the inner list.
    std::vector<decltype(Upgrade(items.front()))> upgraded;
    upgraded.reserve(items.size());
    for (const T& item : items) upgraded.push_back(Upgrade(item));
    return upgraded;
}

ColorConfig Upgrade(const Old::ColorConfig& old) { return {Upgrade(old.optionColor), old.numConfig, old.isEnable}; }
ColorConfig Upgrade(const Old::ColorConfigOld& old) { return {Upgrade(old.optionColor), old.numConfig, old.isEnable}; }

ColorCondition Upgrade(const Old::ColorCondition& old) {
    return {old.typeCondition, Upgrade(old.optionColor), old.valueWeight, Upgrade(old.colorConfig)};
}

/// Holes with nothing but holes beneath them lead nowhere, so they block.
void CloseBottomHoles(ElementMatrix& matrix) {
    for (int column = 0; column < Width; ++column) {
        // Climbs from the bottom and stops at the first cell that is anything else. With holes in
        // rows 8, 7 and 5 but not 6, rows 8 and 7 are closed and row 5 stays passable.
        for (int row = Height - 1; row >= 0; --row) {
            const ElementPtr& element = matrix[row][column];
            if (!element || element->Type != ElementTypes::DisabledCellPassable) break;
            element->Type = ElementTypes::DisabledCellNotPassable;
        }
    }
}

ElementMatrix ConvertField(const LegacyLevelConfig& old) {
    // A shorter list would be read past its end below; cells beyond the 81st are ignored.
    if (old.itemsField.size() < size_t{Width} * size_t{Height})
        throw DataError(fmt::format("itemsField: {} cells instead of {}", old.itemsField.size(), Width * Height));

    ElementMatrix matrix(Height);
    for (int row = 0; row < Height; ++row) {
        for (int column = 0; column < Width; ++column) {
            // The list runs backwards: row 0, column 0 reads 8 * 9 + 8 = 80, the last cell, and
            // row 8, column 8 reads 0.
            const auto& parts = old.itemsField[Mirror(row) * Width + Mirror(column)];
            if (parts.size() > MostPartsInCell) throw DataError("itemsField: too many parts in one cell");
            matrix[row].push_back(legacy::ConvertCell(parts));
        }
    }
    CloseBottomHoles(matrix);
    return matrix;
}

LevelCommonOptions ConvertOptions(const LegacyLevelConfig& old) {
    LevelCommonOptions options;
    options.Ability = old.ability;
    options.ColorOption = Upgrade(old.colorOption);
    options.ColorConfig = Upgrade(old.colorConfig);
    options.ColorConditions = Upgrade(old.colorConditions);
    options.LevelAbilityColors = Upgrade(old.levelAbilityColors);

    options.AlternativeColorConfigIndexes = old.alternativeConfigIndexes;
    options.AlternativeAbility = old.alternativeAbility;
    options.AlternativeColorOptions = Upgrade(old.alternativeColorOptions);
    options.AlternativeColorConditions = Upgrade(old.alternativeColorConditions);
    options.AlternativeLevelAbilityColors = Upgrade(old.alternativeLevelAbilityColors);
    options.AlternativeColorConfigs = Upgrade(old.alternativeColorConfigs);
    for (auto& configs : options.AlternativeColorConfigs) {
        // The stored flag is overridden for the alternatives, whereas the main list above keeps
        // its own.
        for (ColorConfig& config : configs) config.isEnable = true;
    }

    if (!old.endGoals.empty()) options.EndGoals = Upgrade(old.endGoals);
    options.EndDropMultiCell = Upgrade(old.endDropMultiCell);
    for (const auto& [number, group] : old.groupColor)
        options.GroupColor[number] = {Upgrade(group.type), Upgrade(group.cm)};
    options.DynamicOption = Upgrade(old.dynamicOption);
    options.ObstacleSettings = Upgrade(old.obstacleSettings);
    options.PowerUp = Upgrade(old.powerUp);
    options.FileChangeData = old.fileChangeData;
    options.Cascade = old.cascade;
    options.IsLinePowerUpRandomDirection = old.IsLinePowerUpRandomDirection;
    if (old.hard) options.LevelDifficulty = LevelDifficulty::Hard;
    // Comes second so that it wins when both flags are set; with neither, the default difficulty
    // stays.
    if (old.superHard) options.LevelDifficulty = LevelDifficulty::SuperHard;
    return options;
}

}  // namespace

std::string LevelConfigConverter::Convert(std::string_view oldConfigJson) {
    const auto old = FromJson<LegacyLevelConfig>(oldConfigJson);
    const LevelConfig level{
        .FillElements = ConvertField(old),
        .Moves = {old.steps, old.lowerSteps, old.upperSteps},
        .FailRate = {old.failRate, old.lowerFailRate, old.upperFailRate},
        .Goals = Upgrade(old.goalsLevel),
        .StarsScores = old.starsScore,
        .LevelOptions = ConvertOptions(old),
    };
    return level.Write(IndentWidth);
}

}  // namespace hv::engine
