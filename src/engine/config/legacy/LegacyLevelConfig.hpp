/*
 * Holds one level of the older format as plain data, between the parsing of its JSON and the
 * conversion to the current format. The inner records build on one another: a kind and sub-kind
 * gain a colour, then a count. Colours come in two forms, as free text or as TypeColorsLegacy
 * values, so some records exist in a pair that differs in that type alone. Positions and columns
 * are still counted from the opposite side here.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/config/LevelCommonOptions.hpp"

// The records of the older level format, which names its elements by text.
namespace hv::engine {

// The converter casts these to ElementColors by number, so the order matters: rnd is -1, blue 0
// and super 6. A name inserted in the middle would shift every later colour.
enum class TypeColorsLegacy { rnd = -1, blue, green, orange, purple, red, yellow, super };
HV_ENUM(TypeColorsLegacy, rnd, blue, green, orange, purple, red, yellow, super)

struct LegacyElement {
    struct BaseName {
        static void Describe(Fields<BaseName>& f);

        /// The kind, such as "cell" or "obstacle".
        std::string type;
        /// The sub-kind, such as "Jelly_2".
        std::string sub;
    };

    /// One part of a cell.
    struct TypeName : BaseName {
        static void Describe(Fields<TypeName>& f);

        std::string color;
    };

    struct GoalLevel : TypeName {
        static void Describe(Fields<GoalLevel>& f);

        int count = 0;
    };

    struct OptionColorOld {
        static void Describe(Fields<OptionColorOld>& f);

        // Text, resolved by name on conversion: an empty one gives ElementColors::None, an unknown
        // one throws DataError.
        std::string color;
        int percent = 0;
    };

    struct OptionColor {
        static void Describe(Fields<OptionColor>& f);

        TypeColorsLegacy color = TypeColorsLegacy::blue;
        int percent = 0;
    };

    // Has the same fields as OptionColor, and both convert to the same current record.
    struct PercentColor {
        static void Describe(Fields<PercentColor>& f);

        TypeColorsLegacy color = TypeColorsLegacy::blue;
        int percent = 0;
    };

    struct ColorConfigOld {
        static void Describe(Fields<ColorConfigOld>& f);

        std::vector<OptionColorOld> optionColor;
        int numConfig = 0;
        bool isEnable = false;
    };

    struct ColorConfig {
        static void Describe(Fields<ColorConfig>& f);

        std::vector<PercentColor> optionColor;
        int numConfig = 0;
        bool isEnable = false;
    };

    struct GroupColor {
        static void Describe(Fields<GroupColor>& f);

        std::vector<TypeColorsLegacy> type;
        std::vector<Matrix> cm;
    };

    struct ColorCondition {
        static void Describe(Fields<ColorCondition>& f);

        ColorConditions typeCondition = ColorConditions::None;
        std::vector<PercentColor> optionColor;
        std::vector<int> valueWeight;
        std::vector<ColorConfig> colorConfig;
    };

    struct DynamicOptions {
        static void Describe(Fields<DynamicOptions>& f);

        // Counted from the opposite side: column 0 here becomes column 8.
        int column = 0;
        // Digits at the end of a cell's sub-kind become the configuration number of the converted
        // option.
        std::vector<BaseName> elements;
    };

    struct PowerUpPercent {
        static void Describe(Fields<PowerUpPercent>& f);

        std::string type;
        int percent = 0;
    };

    struct SettingsElements {
        static void Describe(Fields<SettingsElements>& f);

        // Its colour text also gives the converted settings their colour.
        TypeName type;
        int frequency = 0;
        int maxCount = 0;
        int totalCount = 0;
    };
};

struct LegacyLevelConfig {
    static void Describe(Fields<LegacyLevelConfig>& f);

    /// The 81 cells, from the bottom right to the top left, each a list of parts.
    std::vector<std::vector<LegacyElement::TypeName>> itemsField;
    // Conversion throws DataError for a goal that names no element.
    std::vector<LegacyElement::GoalLevel> goalsLevel;
    bool cascade = false;
    std::vector<int> starsScore;
    int steps = 0;
    int lowerSteps = 0;
    int upperSteps = 0;
    float failRate = 0;
    float lowerFailRate = 0;
    float upperFailRate = 0;
    int ability = 0;
    std::vector<int> alternativeAbility;
    std::vector<int> alternativeConfigIndexes;
    std::vector<LegacyElement::OptionColor> colorOption;
    std::vector<LegacyElement::ColorConfigOld> colorConfig;
    OrderedMap<int, LegacyElement::GroupColor> groupColor;
    std::vector<std::vector<LegacyElement::OptionColorOld>> alternativeColorOptions;
    // Conversion turns each of these configurations on, whatever its isEnable says.
    std::vector<std::vector<LegacyElement::ColorConfigOld>> alternativeColorConfigs;
    std::vector<std::vector<LegacyElement::ColorCondition>> alternativeColorConditions;
    // An empty list leaves the converted option at its default.
    std::vector<Matrix> endGoals;
    std::vector<LegacyElement::DynamicOptions> dynamicOption;
    std::vector<LegacyElement::PowerUpPercent> powerUp;
    std::vector<LegacyElement::SettingsElements> obstacleSettings;
    std::optional<FileChangeData> fileChangeData;
    std::vector<LegacyElement::PercentColor> levelAbilityColors;
    std::vector<std::vector<LegacyElement::PercentColor>> alternativeLevelAbilityColors;
    std::vector<DropMultiCell> endDropMultiCell;
    std::vector<LegacyElement::ColorCondition> colorConditions;
    bool IsLinePowerUpRandomDirection = false;
    bool hard = false;
    // Wins over `hard` when both are set.
    bool superHard = false;
};

}  // namespace hv::engine
