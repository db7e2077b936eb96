/*
 * Holds the lookups and edits on configurations and conditions, and builds new conditions with the
 * cases their target needs. Everything lives in plain vectors searched from the front, so order of
 * addition is kept and the first match wins. A condition's cases sit two levels deep, by kind and
 * then by property, and `AddProperty` keeps each pair unique as long as cases are added through
 * it. Pointers returned here go stale once the vector behind them grows or shrinks.
 */
#include "editor/configurations/Configuration.hpp"

#include <algorithm>

namespace hv::editor {

const char* NameOf(ConditionKind kind) {
    switch (kind) {
        case ConditionKind::Moves: return "Moves";
        case ConditionKind::Cubes: return "Cubes";
        case ConditionKind::Goals: return "Goals";
    }
    return "";
}

const char* NameOf(ConditionProperty property) {
    switch (property) {
        case ConditionProperty::LessThen: return "LessThen";
        case ConditionProperty::MoreThen: return "MoreThen";
        case ConditionProperty::Equals: return "Equals";
    }
    // Reached only by a value outside the enumeration, such as one cast from a number.
    return "";
}

int32_t MaxIndexOf(const Configurations& list) {
    // Starting at 0 means negative indices never show in the result: a list holding only -3
    // answers 0.
    int32_t highest = 0;
    for (const Configuration& configuration : list) highest = std::max(highest, configuration.Index);
    return highest;
}

Configuration* FindConfiguration(Configurations& list, int32_t index) {
    const auto found = std::ranges::find(list, index, &Configuration::Index);
    return found == list.end() ? nullptr : &*found;
}

void Condition::AddProperty(ConditionKind kind, ConditionProperty property, ConditionPropertyModel model) {
    auto byKind = std::ranges::find(Properties, kind, &KindMap::value_type::first);
    // The insertion returns an iterator to the new entry, so `byKind` is valid on both paths even
    // if the vector reallocates.
    if (byKind == Properties.end()) byKind = Properties.insert(Properties.end(), {kind, {}});
    PropertyMap& properties = byKind->second;
    const auto held = std::ranges::find(properties, property, &PropertyMap::value_type::first);
    if (held != properties.end())
        held->second = std::move(model);
    else
        properties.emplace_back(property, std::move(model));
}

ConditionPropertyModel* Condition::GetProperty(ConditionKind kind, ConditionProperty property) {
    // Shares the search with the const overload. Casting const away is allowed because this
    // overload runs on a non-const object.
    return const_cast<ConditionPropertyModel*>(std::as_const(*this).GetProperty(kind, property));
}

const ConditionPropertyModel* Condition::GetProperty(ConditionKind kind, ConditionProperty property) const {
    const auto byKind = std::ranges::find(Properties, kind, &KindMap::value_type::first);
    if (byKind == Properties.end()) return nullptr;
    const auto held = std::ranges::find(byKind->second, property, &PropertyMap::value_type::first);
    return held == byKind->second.end() ? nullptr : &held->second;
}

void Condition::RemoveConfiguration(int32_t index) {
    std::erase_if(ConfigurationsList, [&](const Configuration& configuration) { return configuration.Index == index; });
}

Condition* FindCondition(Conditions& list, int32_t index) {
    const auto found = std::ranges::find(list, index, &Condition::Index);
    return found == list.end() ? nullptr : &*found;
}

Condition ConditionFactory::CreateCondition(ConditionTarget target) {
    Condition condition;
    condition.Target = target;
    const auto add = [&](ConditionKind kind, ConditionProperty property, int32_t value) {
        condition.AddProperty(kind, property, ConditionPropertyModel{value, {}});
    };
    switch (target) {
        case ConditionTarget::Moves: add(ConditionKind::Moves, ConditionProperty::LessThen, 0); break;
        case ConditionTarget::Cubes:
            add(ConditionKind::Cubes, ConditionProperty::LessThen, 0);
            add(ConditionKind::Cubes, ConditionProperty::MoreThen, 0);
            break;
        case ConditionTarget::Goals: add(ConditionKind::Goals, ConditionProperty::MoreThen, 0); break;
        // `AddProperty` groups by kind, so these four calls leave two entries: Moves with MoreThen
        // 0 then LessThen 0, and Goals with MoreThen 100 then LessThen 0. Reordering the calls
        // changes the order in which the cases are stored.
        case ConditionTarget::MovesAndGoals:
            add(ConditionKind::Moves, ConditionProperty::MoreThen, 0);
            add(ConditionKind::Goals, ConditionProperty::MoreThen, 100);
            add(ConditionKind::Moves, ConditionProperty::LessThen, 0);
            add(ConditionKind::Goals, ConditionProperty::LessThen, 0);
            break;
    }
    return condition;
}

}  // namespace hv::editor
