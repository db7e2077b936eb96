#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/common/EditorTypes.hpp"
#include "platform/core/DateTime.hpp"
#include "platform/core/OrderedMap.hpp"
#include "platform/records/Codecs.hpp"

namespace hv::editor {

/// The difficulty mark of a level.
enum class LevelDifficulty : int32_t { Default = 0, Hard = 1, SuperHard = 2 };

/// The kind of a colour condition of a level.
enum class ColorCondition : int32_t { MovesEqualsAndGoalsLess = 4, MovesEqualsAndGoalsMore = 5 };

/// One element of a cell. The elements of a cell form a chain through `ChildElement`, the first in `FillElements`.
struct ElementDTO {
    ElementType Type = ElementType::Cell;
    ElementColor Color = ElementColor::Blue;
    /// Layer count or gradation of an element that has several states, counted from 0.
    int32_t Generations = 0;
    editor::TeleportType TeleportType = TeleportType::Enter;
    /// Pairs teleports, and walls with their detonators.
    int32_t TeleportIndex = 0;
    /// The place of an element within its linked group (billboards, logs, rockets).
    int32_t IndexValue = 0;
    int32_t CountValue = 0;
    editor::Direction Direction = Direction::Top;
    /// The power-up that a barrel holds.
    ElementType PowerUpType = ElementType::Cell;
    std::shared_ptr<ElementDTO> ChildElement;
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t WallMatchCount = 0;
};
HV_RECORD(ElementDTO, (),
          (Type, Color, Generations, TeleportType, TeleportIndex, IndexValue, CountValue, Direction, PowerUpType,
           ChildElement, Width, Height, WallMatchCount))

using ElementPtr = std::shared_ptr<ElementDTO>;
/// Indexed [row][column]; a cell without elements is null.
using ElementGrid = std::vector<std::vector<ElementPtr>>;

struct LevelGoalElementDTO {
    ElementType Type = ElementType::Cell;
    ElementColor Color = ElementColor::Blue;
};
HV_RECORD(LevelGoalElementDTO, (), (Type, Color))

struct LevelGoalConfigDTO {
    std::optional<LevelGoalElementDTO> Element;
    int32_t Count = 0;
};
HV_RECORD(LevelGoalConfigDTO, (), (Element, Count))

struct MovesConfigDTO {
    int32_t Basic = 0;
    int32_t Lower = 0;
    int32_t Upper = 0;
};
HV_RECORD(MovesConfigDTO, (), (Basic, Lower, Upper))

struct ColorOptionConfigDTO {
    ElementColor color = ElementColor::Blue;
    int32_t percent = 0;

    bool operator==(const ColorOptionConfigDTO&) const = default;
};
HV_RECORD(ColorOptionConfigDTO, (), (color, percent))

struct DynamicOptionConfigDTO {
    int32_t column = 0;
    int32_t configurationNumber = 0;
    std::optional<std::vector<ElementType>> elements;
};
HV_RECORD(DynamicOptionConfigDTO, (), (column, configurationNumber, elements))

struct GroupPositionDTO {
    int32_t x = 0;
    int32_t y = 0;
};
HV_RECORD(GroupPositionDTO, (), (x, y))

struct GroupDTO {
    std::optional<std::vector<ElementColor>> type;
    std::optional<std::vector<GroupPositionDTO>> cm;
};
HV_RECORD(GroupDTO, (), (type, cm))

struct DynamicSettingConfigDTO {
    ElementType type = ElementType::Cell;
    ElementColor color = ElementColor::Blue;
    int32_t maxCount = 0;
    int32_t frequency = 0;
    int32_t totalCount = 0;
};
HV_RECORD(DynamicSettingConfigDTO, (), (type, color, maxCount, frequency, totalCount))

struct MetaConfigDTO {
    int32_t Version = 0;
    DateTime Date;
};
HV_RECORD(MetaConfigDTO, (), (Version, Date))

struct ColorConfigurationDTO {
    std::optional<std::vector<ColorOptionConfigDTO>> optionColor;
    int32_t numConfig = 0;
    bool isEnable = false;
};
HV_RECORD(ColorConfigurationDTO, (), (optionColor, numConfig, isEnable))

struct ColorConditionDTO {
    /// Where the thresholds of each kind of condition lie in `valueWeight`.
    static constexpr int MovesCountLessThan = 0;
    static constexpr int CubesCountLessThan = 1;
    static constexpr int CubesCountMoreThan = 0;
    static constexpr int GoalsDoneMoreThan = 0;
    static constexpr int GoalsDoneLessOrMoreThan = 1;
    static constexpr int MovesCountEquals = 0;

    ColorCondition typeCondition{};
    std::optional<std::vector<ColorOptionConfigDTO>> optionColor;
    std::optional<std::vector<int32_t>> valueWeight;
    std::optional<std::vector<ColorConfigurationDTO>> colorConfig;
};
HV_RECORD(ColorConditionDTO, (), (typeCondition, optionColor, valueWeight, colorConfig))

struct PowerUpConfigDTO {
    ElementType type = ElementType::Cell;
    int32_t percent = 0;
};
HV_RECORD(PowerUpConfigDTO, (), (type, percent))

struct DropElementEndPositionDTO {
    /// The column.
    int32_t x = 0;
    /// The row.
    int32_t y = 0;
};
HV_RECORD(DropElementEndPositionDTO, (), (x, y))

/// A position written as {"x":..,"y":..}.
struct Vector2IntDTO {
    int32_t x = 0;
    int32_t y = 0;

    bool operator==(const Vector2IntDTO&) const = default;
};
HV_RECORD(Vector2IntDTO, (), (x, y))

struct BigDropElementEndPositionDTO {
    int32_t index = 0;
    /// x the column, y the row.
    Vector2IntDTO matrix;
};
HV_RECORD(BigDropElementEndPositionDTO, (), (index, matrix))

template <class T>
using OptionalList = std::optional<std::vector<T>>;

struct LevelOptionsConfigDTO {
    editor::LevelDifficulty LevelDifficulty = LevelDifficulty::Default;
    OptionalList<int32_t> AlternativeColorConfigIndexes;
    OptionalList<ColorOptionConfigDTO> ColorOption;
    OptionalList<std::vector<ColorOptionConfigDTO>> AlternativeColorOptions;
    int32_t Ability = 0;
    OptionalList<int32_t> AlternativeAbility;
    OptionalList<ColorOptionConfigDTO> LevelAbilityColors;
    OptionalList<std::vector<ColorOptionConfigDTO>> AlternativeLevelAbilityColors;
    OptionalList<DynamicOptionConfigDTO> DynamicOption;
    /// Colour groups by their number, in the order of the document.
    std::optional<OrderedMap<int32_t, GroupDTO>> GroupColor;
    OptionalList<DynamicSettingConfigDTO> ObstacleSettings;
    std::optional<MetaConfigDTO> FileChangeData;
    OptionalList<ColorConditionDTO> ColorConditions;
    OptionalList<std::vector<ColorConditionDTO>> AlternativeColorConditions;
    OptionalList<ColorConfigurationDTO> ColorConfig;
    OptionalList<std::vector<ColorConfigurationDTO>> AlternativeColorConfigs;
    OptionalList<PowerUpConfigDTO> PowerUp;
    OptionalList<DropElementEndPositionDTO> EndGoals;
    OptionalList<BigDropElementEndPositionDTO> EndDropMultiCell;
};
HV_RECORD(LevelOptionsConfigDTO, (),
          (LevelDifficulty, AlternativeColorConfigIndexes, ColorOption, AlternativeColorOptions, Ability,
           AlternativeAbility, LevelAbilityColors, AlternativeLevelAbilityColors, DynamicOption, GroupColor,
           ObstacleSettings, FileChangeData, ColorConditions, AlternativeColorConditions, ColorConfig,
           AlternativeColorConfigs, PowerUp, EndGoals, EndDropMultiCell))

/// The editor's record of one level: the level JSON that the game plays. A member that holds nothing is written as
/// null, one that holds its default value as that value.
struct LevelConfigDTO {
    std::optional<ElementGrid> FillElements;
    OptionalList<LevelGoalConfigDTO> Goals;
    std::optional<MovesConfigDTO> Moves;
    OptionalList<int32_t> StarsScores;
    std::optional<LevelOptionsConfigDTO> LevelOptions;

    /// The level as one compact line, every member written, enumerations as numbers.
    std::string ToJson() const;
    /// Reads a document; members that it does not know are left out. Throws DataError on text that is no document.
    static LevelConfigDTO FromJson(std::string_view json);
    /// A copy that shares no element with this one.
    LevelConfigDTO Clone() const;

    int Rows() const { return FillElements ? static_cast<int>(FillElements->size()) : 0; }
    int Columns() const {
        return FillElements && !FillElements->empty() ? static_cast<int>(FillElements->front().size()) : 0;
    }
};
HV_RECORD(LevelConfigDTO, (), (FillElements, Goals, Moves, StarsScores, LevelOptions))

}  // namespace hv::editor
