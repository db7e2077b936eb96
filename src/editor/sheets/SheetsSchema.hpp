/*
 * Groups the table wording in nested structs of compile-time constants, so it is read without
 * creating a SheetsSchema. The value is what stands in the sheet; a member can be renamed freely,
 * but its value has to change together with the table. The constants are plain char pointers, so
 * == between two of them compares addresses, and one side must be a std::string to compare the
 * words.
 */
#pragma once

namespace hv::editor {

/// The texts of the spreadsheets: column titles and the words typed in cells.
struct SheetsSchema {
    // Some titles drop the ending of the member name: LayerId is "Layer" and SizeId is "Size".
    struct Element {
        static constexpr const char* DeveloperId = "DeveloperId";
        static constexpr const char* Legend = "Legend";
        static constexpr const char* GroupId = "GroupId";
        static constexpr const char* LayerId = "Layer";
        static constexpr const char* GradationsId = "Gradations";
        static constexpr const char* InitialGradationId = "InitialGradation";
        static constexpr const char* VariantsId = "Variants";
        static constexpr const char* SizeId = "Size";
    };
    // The dynamic and colour change groups hold their own copies of yes and no, so a new word has
    // to be entered in each group.
    struct ElementTarget {
        static constexpr const char* TargetId = "Target";
        static constexpr const char* TargetCountId = "TargetCount";
        static constexpr const char* CustomTargetsId = "CustomTargetsId";
        static constexpr const char* Yes = "yes";
        static constexpr const char* No = "no";
    };
    struct ElementDynamic {
        static constexpr const char* Id = "Dynamic";
        static constexpr const char* Yes = "yes";
        static constexpr const char* No = "no";
    };
    struct ElementColorChange {
        static constexpr const char* Id = "ColorChange";
        static constexpr const char* Yes = "yes";
        static constexpr const char* No = "no";
    };
    // Two of these phrases end in "be in same cell", so a match on the ending cannot tell them
    // apart.
    struct ElementAction {
        static constexpr const char* Replaces = "replaces";
        static constexpr const char* NothingHappens = "nothing happens";
        static constexpr const char* CanBeInSameCell = "can be in same cell";
        static constexpr const char* CannotBeInSameCell = "cannot be in same cell";
        static constexpr const char* IncreaseOrDecreaseGradation = "increases or decreases gradation";
    };
    // Inside SheetsSchema this name hides the LevelDifficulty that ParseDifficulty returns.
    struct LevelDifficulty {
        static constexpr const char* Default = "Default";
        static constexpr const char* Hard = "Hard";
        static constexpr const char* SuperHard = "SuperHard";
    };
    struct ProgressionFlow {
        static constexpr const char* GUID = "GUID";
        static constexpr const char* Level = "Level";
        static constexpr const char* Scores = "Scores";
        // The star titles have a blank before the number, the goal titles have none.
        static constexpr const char* Star1Score = "Star 1";
        static constexpr const char* Star2Score = "Star 2";
        static constexpr const char* Star3Score = "Star 3";
        static constexpr const char* Moves = "Moves";
        static constexpr const char* LevelAbility = "LA";
        /// The column that the level ability is read from and written to.
        static constexpr const char* LevelAbilityCounter = "LA\nCounter";
        static constexpr const char* Version = "V.";
        static constexpr const char* Date = "Date";
        static constexpr const char* Difficulty = "Hard Level";
        static constexpr const char* GoalsLegend = "Goals";
        static constexpr const char* CountGoals = "Count";
        static constexpr const char* Goal1 = "Goal1";
        static constexpr const char* Goal2 = "Goal2";
        static constexpr const char* Goal3 = "Goal3";
        static constexpr const char* Goal4 = "Goal4";
        // With 1 in place of {0} this gives "Goal1", the same text as the constant above, so the
        // two forms must change together.
        static constexpr const char* FormattedGoal = "Goal{0}";
    };
    /// Row and column titles that name no element.
    static constexpr const char* MechanicsName = "MechanicsName";
};

}  // namespace hv::editor
