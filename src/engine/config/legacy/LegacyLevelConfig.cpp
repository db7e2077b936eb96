/*
 * Binds the keys of the older level files to the members of the legacy structures, one Describe
 * for each structure. Derived structures take over the keys of their base, and the level itself
 * names its members last, marking some of them as required. The quoted keys belong to the file
 * format: a member can be renamed freely, but a changed key no longer finds its value in existing
 * files.
 */
#include "engine/config/legacy/LegacyLevelConfig.hpp"

namespace hv::engine {

void LegacyElement::BaseName::Describe(Fields<BaseName>& f) {
    f("t", &BaseName::type);
    f("s", &BaseName::sub);
}

void LegacyElement::TypeName::Describe(Fields<TypeName>& f) {
    // Takes over "t" and "s" from BaseName, so a part is written with the keys t, s and c.
    f.Base<BaseName>();
    f("c", &TypeName::color);
}

void LegacyElement::GoalLevel::Describe(Fields<GoalLevel>& f) {
    // Builds on TypeName and so has four keys: t, s, c and count.
    f.Base<TypeName>();
    f("count", &GoalLevel::count);
}

void LegacyElement::OptionColorOld::Describe(Fields<OptionColorOld>& f) {
    f("c", &OptionColorOld::color);
    f("percent", &OptionColorOld::percent);
}

void LegacyElement::OptionColor::Describe(Fields<OptionColor>& f) {
    f("c", &OptionColor::color);
    f("percent", &OptionColor::percent);
}

void LegacyElement::PercentColor::Describe(Fields<PercentColor>& f) {
    f("c", &PercentColor::color);
    // The percent is under "p" here, while the two OptionColor structures use "percent", so these
    // lists cannot stand in for each other.
    f("p", &PercentColor::percent);
}

void LegacyElement::ColorConfigOld::Describe(Fields<ColorConfigOld>& f) {
    // The older spelling writes its keys in full. ColorConfig below holds members of the same
    // names under "oc", "num" and "en", so data for one does not fit the other.
    f("optionColor", &ColorConfigOld::optionColor);
    f("numConfig", &ColorConfigOld::numConfig);
    f("isEnable", &ColorConfigOld::isEnable);
}

void LegacyElement::ColorConfig::Describe(Fields<ColorConfig>& f) {
    f("oc", &ColorConfig::optionColor);
    f("num", &ColorConfig::numConfig);
    f("en", &ColorConfig::isEnable);
}

void LegacyElement::GroupColor::Describe(Fields<GroupColor>& f) {
    f("type", &GroupColor::type);
    f("cm", &GroupColor::cm);
}

void LegacyElement::ColorCondition::Describe(Fields<ColorCondition>& f) {
    f("tc", &ColorCondition::typeCondition);
    f("oc", &ColorCondition::optionColor);
    // These are the numbers a condition compares against, and how many it needs depends on the
    // kind under "tc".
    f("vw", &ColorCondition::valueWeight);
    f("con", &ColorCondition::colorConfig);
}

void LegacyElement::DynamicOptions::Describe(Fields<DynamicOptions>& f) {
    f("column", &DynamicOptions::column);
    f("elements", &DynamicOptions::elements);
}

void LegacyElement::PowerUpPercent::Describe(Fields<PowerUpPercent>& f) {
    // The kind has the short key while the percent is written in full; the obstacle settings below
    // mix the two styles in the same way.
    f("t", &PowerUpPercent::type);
    f("percent", &PowerUpPercent::percent);
}

void LegacyElement::SettingsElements::Describe(Fields<SettingsElements>& f) {
    f("t", &SettingsElements::type);
    f("frequency", &SettingsElements::frequency);
    f("maxCount", &SettingsElements::maxCount);
    f("totalCount", &SettingsElements::totalCount);
}

void LegacyLevelConfig::Describe(Fields<LegacyLevelConfig>& f) {
    using Level = LegacyLevelConfig;
    // Nine keys of the level are marked Required: the field, the goals, the colour options and
    // configs, the dynamic options, the power-ups, the obstacle settings, the ability colours and
    // the colour conditions.
    f("itemsField", &Level::itemsField).Required();
    f("goalsLevel", &Level::goalsLevel).Required();
    f("cascade", &Level::cascade);
    f("starsScore", &Level::starsScore);
    f("steps", &Level::steps);
    f("lowerSteps", &Level::lowerSteps);
    f("upperSteps", &Level::upperSteps);
    f("failRate", &Level::failRate);
    f("lowerFailRate", &Level::lowerFailRate);
    f("upperFailRate", &Level::upperFailRate);
    f("ability", &Level::ability);
    f("alternativeAbility", &Level::alternativeAbility);
    f("alternativeConfigIndexes", &Level::alternativeConfigIndexes);
    f("colorOption", &Level::colorOption).Required();
    f("colorConfig", &Level::colorConfig).Required();
    f("groupColor", &Level::groupColor);
    // None of the alternative sets is required, although the main sets they belong to are.
    f("alternativeColorOptions", &Level::alternativeColorOptions);
    f("alternativeColorConfigs", &Level::alternativeColorConfigs);
    f("alternativeColorConditions", &Level::alternativeColorConditions);
    f("endGoals", &Level::endGoals);
    f("dynamicOption", &Level::dynamicOption).Required();
    f("powerUp", &Level::powerUp).Required();
    f("obstacleSettings", &Level::obstacleSettings).Required();
    f("fcd", &Level::fileChangeData);
    f("laC", &Level::levelAbilityColors).Required();
    f("alternativeLevelAbilityColors", &Level::alternativeLevelAbilityColors);
    f("edMC", &Level::endDropMultiCell);
    f("cCond", &Level::colorConditions).Required();
    // This key begins with a capital letter, unlike the others of the level, and has to keep that
    // spelling.
    f("IsLinePowerUpRandomDirection", &Level::IsLinePowerUpRandomDirection);
    f("hard", &Level::hard);
    f("superHard", &Level::superHard);
}

}  // namespace hv::engine
