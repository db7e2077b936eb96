#pragma once

#include <optional>
#include <vector>

#include "engine/model/ElementTypes.hpp"
#include "platform/records/Fields.hpp"

namespace hv::engine {

enum class ColorConditions { None, Moves, Cubes, Goals, MovesEqualsAndGoalsLess, MovesEqualsAndGoalsMore };
HV_ENUM(ColorConditions, None, Moves, Cubes, Goals, MovesEqualsAndGoalsLess, MovesEqualsAndGoalsMore)

enum class LevelDifficulty { Default, Hard, SuperHard };
HV_ENUM(LevelDifficulty, Default, Hard, SuperHard)

struct OptionColor {
    ElementColors color = ElementColors::Blue;
    int percent = 0;

    bool operator==(const OptionColor&) const = default;
};
HV_RECORD(OptionColor, (), (color, percent))

/// The odds of a colour of the level ability.
using PercentColor = OptionColor;
using ColorOdds = std::vector<OptionColor>;

int TotalPercent(const ColorOdds& odds);

/// Numbered odds that spawn columns can use in place of the level's.
struct ColorConfig {
    ColorOdds optionColor;
    int numConfig = 0;
    bool isEnable = false;
};
HV_RECORD(ColorConfig, (), (optionColor, numConfig, isEnable))

/// Odds that take over while something holds of the play.
struct ColorCondition {
    // Where each threshold stands in valueWeight.
    static constexpr size_t MovesCountLessThan = 0;
    static constexpr size_t CubesCountMoreThan = 0;
    static constexpr size_t CubesCountLessThan = 1;
    static constexpr size_t GoalsDoneMoreThan = 0;
    static constexpr size_t MovesCountEquals = 0;
    static constexpr size_t GoalsDoneLessOrMoreThan = 1;

    ColorConditions typeCondition = ColorConditions::None;
    ColorOdds optionColor;
    std::vector<int> valueWeight;
    /// Empty keeps the columns' odds as they are.
    std::vector<ColorConfig> colorConfig;
};
HV_RECORD(ColorCondition, (), (typeCondition, optionColor, valueWeight, colorConfig))

/// A cell: x is the column, y the row from the top.
struct Matrix {
    int x = 0;
    int y = 0;

    bool Is(Vec2i cell) const { return x == cell.x && y == cell.y; }
    bool operator==(const Matrix&) const = default;
};
HV_RECORD(Matrix, (), (x, y))

/// Cells whose cubes share one colour, drawn once from `type`.
struct GroupColor {
    std::vector<ElementColors> type;
    std::vector<Matrix> cm;
};
HV_RECORD(GroupColor, (), (type, cm))

/// An exit of big drop elements. Only entries with index 1 count: they lie under the element's top-left cell.
struct DropMultiCell {
    int index = 0;
    Matrix matrix;
};
HV_RECORD(DropMultiCell, (), (index, matrix))

/// What falls into one column.
struct DynamicOptions {
    int column = 0;
    /// The numConfig of the odds that colour it.
    int configurationNumber = 0;
    /// The first type other than Cell is the column's obstacle. Without a list the entry does nothing.
    std::optional<std::vector<ElementTypes>> elements;
};
HV_RECORD(DynamicOptions, (), (column, configurationNumber, elements))

struct PowerUpPercent {
    ElementTypes type = ElementTypes::Cell;
    int percent = 0;
};
HV_RECORD(PowerUpPercent, (), (type, percent))

/// An obstacle that the refill may spawn.
struct SettingsElements {
    ElementTypes type = ElementTypes::Cell;
    ElementColors color = ElementColors::Blue;
    int frequency = 0;
    /// On the board at once.
    int maxCount = 0;
    /// In the whole level, beyond what a goal still needs.
    int totalCount = 0;
};
HV_RECORD(SettingsElements, (), (type, color, frequency, maxCount, totalCount))

struct FileChangeData {
    int Version = 0;
    DateTime Date;
};
HV_RECORD(FileChangeData, (), (Version, Date))

/// The five option sets that an alternative configuration can replace.
struct SwitchableOptions {
    /// The points that charge the level ability.
    int Ability = 0;
    ColorOdds ColorOption;
    std::vector<engine::ColorConfig> ColorConfig;
    std::vector<ColorCondition> ColorConditions;
    std::vector<PercentColor> LevelAbilityColors;
};
HV_RECORD(SwitchableOptions, (), (Ability, ColorOption, ColorConfig, ColorConditions, LevelAbilityColors))

class LevelCommonOptions : public SwitchableOptions {
public:
    static void Describe(Fields<LevelCommonOptions>& f);

    /// Installs alternative configuration `index`, or the level's own sets for 0 and below. A set without such an
    /// alternative is the level's own.
    void SwitchConfigs(int index);

    std::vector<int> AlternativeAbility;
    std::vector<ColorOdds> AlternativeColorOptions;
    std::vector<std::vector<engine::ColorConfig>> AlternativeColorConfigs;
    std::vector<std::vector<ColorCondition>> AlternativeColorConditions;
    std::vector<std::vector<PercentColor>> AlternativeLevelAbilityColors;
    /// Entry k - 1 is the attempt from which alternative configuration k applies.
    std::vector<int> AlternativeColorConfigIndexes;

    OrderedMap<int, engine::GroupColor> GroupColor;
    /// The exits of drop elements. Without a list every cell is one.
    std::optional<std::vector<Matrix>> EndGoals;
    std::vector<DropMultiCell> EndDropMultiCell;
    std::vector<DynamicOptions> DynamicOption;
    /// The odds of a new line power-up's orientation.
    std::vector<PowerUpPercent> PowerUp;
    std::vector<SettingsElements> ObstacleSettings;
    std::optional<engine::FileChangeData> FileChangeData;
    engine::LevelDifficulty LevelDifficulty = LevelDifficulty::Default;

    // Carried over from the older format; the engine reads neither.
    bool Cascade = false;
    bool IsLinePowerUpRandomDirection = false;

private:
    /// The level's own sets, kept while an alternative stands in their place.
    std::optional<SwitchableOptions> _fallback;
    int _switchedTo = 0;
};

}  // namespace hv::engine
