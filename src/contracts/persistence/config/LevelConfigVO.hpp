#pragma once

#include "engine/config/legacy/LegacyLevelConfig.hpp"

// Level files of the older format, as the game's side names their records. The board converts the same files
// through the records of engine/config/legacy, which these names stand for; the game itself reads none of them.
namespace hv::persistence {

struct LevelNameVO {
    int episode = 0;
    int level = 0;

    static void Describe(Fields<LevelNameVO>& f);
};

using BaseNameVO = engine::LegacyElement::BaseName;
using TypeNameVO = engine::LegacyElement::TypeName;
using GoalLevelVO = engine::LegacyElement::GoalLevel;
using PercentColorVO = engine::LegacyElement::PercentColor;
using OptionColorVO = engine::LegacyElement::OptionColor;
using OptionColorOldVO = engine::LegacyElement::OptionColorOld;
using ColorConfigOldVO = engine::LegacyElement::ColorConfigOld;
using ColorConfigVO = engine::LegacyElement::ColorConfig;
using ColorConditionVO = engine::LegacyElement::ColorCondition;
using GroupColorVO = engine::LegacyElement::GroupColor;
using DynamicOptionsVO = engine::LegacyElement::DynamicOptions;
using PowerUPVO = engine::LegacyElement::PowerUpPercent;
using SettingsElementsVO = engine::LegacyElement::SettingsElements;
using DropMultiCellVO = engine::DropMultiCell;
using FileChangeDataVO = engine::FileChangeData;
using engine::Matrix;

/// A level of the older format, with the episode and level that it names.
struct LevelConfigVO : engine::LegacyLevelConfig {
    LevelNameVO levelName;

    static void Describe(Fields<LevelConfigVO>& f);
};

}  // namespace hv::persistence
