/*
 * Sums colour odds, names the fields of a level's options for reading and writing, and swaps
 * alternative option sets in and out. SwitchConfigs works from a saved copy of the level's own
 * sets and lays the chosen alternative over it, set by set.
 */
#include "engine/config/LevelCommonOptions.hpp"

#include <algorithm>

namespace hv::engine {
namespace {

template <class T>
void TakeAlternative(T& set, const std::vector<T>& alternatives, int index) {
    // Alternatives count from 1: with two of them, index 2 takes the entry at 1, while 0 or 3
    // leaves the set as it is.
    if (index >= 1 && index <= std::ssize(alternatives)) set = alternatives[index - 1];
}

}  // namespace

int TotalPercent(const ColorOdds& odds) {
    int total = 0;
    for (const OptionColor& option : odds) total += option.percent;
    return total;
}

void LevelCommonOptions::Describe(Fields<LevelCommonOptions>& f) {
    using Options = LevelCommonOptions;
    f.Base<SwitchableOptions>();
    f("AlternativeAbility", &Options::AlternativeAbility);
    f("AlternativeColorOptions", &Options::AlternativeColorOptions);
    f("AlternativeColorConfigs", &Options::AlternativeColorConfigs);
    f("AlternativeColorConditions", &Options::AlternativeColorConditions);
    f("AlternativeLevelAbilityColors", &Options::AlternativeLevelAbilityColors);
    f("AlternativeColorConfigIndexes", &Options::AlternativeColorConfigIndexes);
    f("GroupColor", &Options::GroupColor);
    f("EndGoals", &Options::EndGoals);
    f("EndDropMultiCell", &Options::EndDropMultiCell);
    f("DynamicOption", &Options::DynamicOption);
    f("PowerUp", &Options::PowerUp);
    f("ObstacleSettings", &Options::ObstacleSettings);
    f("FileChangeData", &Options::FileChangeData);
    f("LevelDifficulty", &Options::LevelDifficulty);
    f("Cascade", &Options::Cascade);
    f("IsLinePowerUpRandomDirection", &Options::IsLinePowerUpRandomDirection);
}

void LevelCommonOptions::SwitchConfigs(int index) {
    // Leaving the sets alone while the index stays also keeps references into them valid for the whole level.
    index = std::max(index, 0);
    if (index == _switchedTo) return;

    SwitchableOptions& sets = *this;
    // Saved only while the level's own sets are in place. Going from 0 to 1 to 2 saves at the
    // first step; saving again at the second would keep alternative 1 as the level's own.
    if (_switchedTo == 0 || !_fallback) _fallback = sets;
    // Starting from the level's own sets stops a set of alternative 1 from lingering when
    // alternative 2 has none for it.
    sets = *_fallback;
    TakeAlternative(ColorOption, AlternativeColorOptions, index);
    TakeAlternative(ColorConfig, AlternativeColorConfigs, index);
    TakeAlternative(ColorConditions, AlternativeColorConditions, index);
    TakeAlternative(Ability, AlternativeAbility, index);
    TakeAlternative(LevelAbilityColors, AlternativeLevelAbilityColors, index);
    _switchedTo = index;
}

}  // namespace hv::engine
