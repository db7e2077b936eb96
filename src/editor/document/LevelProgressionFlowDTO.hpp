#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/document/LevelConfigDTO.hpp"
#include "platform/core/DateTime.hpp"

namespace hv::editor {

/// One goal of a progression-flow row: the goal element's type name and its count.
struct GoalDTO {
    std::string ElementId;
    int32_t Count = 0;
};

/// One level's row of the progression-flow sheet.
struct LevelProgressionFlowDTO {
    std::string LevelGUID;
    /// The level's number within its game mode, from 1.
    int32_t LevelIndex = 0;
    editor::LevelDifficulty Difficulty = LevelDifficulty::Default;
    int32_t LevelAbilityBoostersToActivate = 0;
    int32_t Moves = 0;
    std::vector<int32_t> StarsScore;
    std::vector<GoalDTO> Goals;
    int32_t Version = 0;
    DateTime Date;
    /// Element developer ids, "SuperCube" and "Generators".
    std::vector<std::string> UsedMechanics;
    /// How many fields a pull changed.
    int32_t Changes = 0;
};

}  // namespace hv::editor
