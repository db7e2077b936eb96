#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "editor/common/EditorTypes.hpp"
#include "editor/tuning/ColorShares.hpp"

namespace hv::editor {

/// What a condition tests.
enum class ConditionTarget : int32_t { Moves = 0, Cubes = 1, Goals = 2, MovesAndGoals = 3 };
enum class ConditionKind : int32_t { Moves = 0, Cubes = 1, Goals = 2 };
enum class ConditionProperty : int32_t { LessThen = 0, MoreThen = 1, Equals = 2 };

const char* NameOf(ConditionKind kind);
const char* NameOf(ConditionProperty property);

/// A numbered colour mix that spawn-row columns refer to by their configuration index. Copies are deep.
struct Configuration {
    /// 0 until it joins a list.
    int32_t Index = 0;
    /// Only enabled configurations are offered for painting and used by the game.
    bool Enabled = false;
    ColorShares Generators;

    void UpdateActivity(bool state) { Enabled = state; }
    void ReplaceIndex(int32_t index) { Index = index; }
};

using Configurations = std::vector<Configuration>;

/// The highest index of the list; 0 when it is empty.
int32_t MaxIndexOf(const Configurations& list);
/// The first configuration with that index, or null.
Configuration* FindConfiguration(Configurations& list, int32_t index);

/// A value and a colour mix of one case of a condition.
struct ConditionPropertyModel {
    int32_t value = 0;
    ColorShares colorsSettings;
};

/// A switch the game tests while the level is played: each case compares the moves and the goals done, and a case
/// that fires changes the colour chances and, when the condition has configurations, the spawn columns' mixes.
class Condition {
public:
    using PropertyMap = std::vector<std::pair<ConditionProperty, ConditionPropertyModel>>;
    using KindMap = std::vector<std::pair<ConditionKind, PropertyMap>>;

    int32_t Index = 0;
    /// Not saved: a condition read from a document is enabled.
    bool IsEnabled = false;
    ConditionTarget Target = ConditionTarget::MovesAndGoals;
    /// By kind, then by property, both in the order of addition.
    KindMap Properties;
    Configurations ConfigurationsList;

    void UpdateTarget(ConditionTarget target) { Target = target; }
    void UpdateActivity(bool state) { IsEnabled = state; }
    void UpdateIndex(int32_t index) { Index = index; }
    /// Adds the property, making its kind's map when missing, or replaces a property already held.
    void AddProperty(ConditionKind kind, ConditionProperty property, ConditionPropertyModel model);
    /// Null when the condition lacks it.
    ConditionPropertyModel* GetProperty(ConditionKind kind, ConditionProperty property);
    const ConditionPropertyModel* GetProperty(ConditionKind kind, ConditionProperty property) const;
    void AddConfiguration(Configuration configuration) { ConfigurationsList.push_back(std::move(configuration)); }
    /// Removes every configuration with that index.
    void RemoveConfiguration(int32_t index);
    int32_t MaxConfigurationIndex() const { return MaxIndexOf(ConfigurationsList); }
};

using Conditions = std::vector<Condition>;

/// The first condition with that index, or null.
Condition* FindCondition(Conditions& list, int32_t index);

struct ConditionFactory {
    /// A disabled condition with index 0 and the target's properties, each with seven zero shares.
    static Condition CreateCondition(ConditionTarget target);
};

}  // namespace hv::editor
