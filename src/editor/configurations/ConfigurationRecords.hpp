#pragma once

#include <cstdint>

#include "editor/common/EditorTypes.hpp"
#include "editor/configurations/Configuration.hpp"

namespace hv::editor {

/// The condition index that names the active alternative configuration's own list of configurations.
inline constexpr int32_t MainConfigurationsList = -1;

struct AddConfigurationDTO {
    int32_t ConditionIndex = MainConfigurationsList;

    bool IsMain() const { return ConditionIndex == MainConfigurationsList; }
    bool operator==(const AddConfigurationDTO&) const = default;
};

struct RemoveConfigurationDTO {
    int32_t ConditionIndex = MainConfigurationsList;
    int32_t ConfigurationIndex = 0;

    bool IsMain() const { return ConditionIndex == MainConfigurationsList; }
    bool operator==(const RemoveConfigurationDTO&) const = default;
};

struct ChangeConfigurationActivityDTO {
    int32_t ConditionIndex = MainConfigurationsList;
    int32_t ConfigurationIndex = 0;
    bool State = false;

    bool IsMain() const { return ConditionIndex == MainConfigurationsList; }
    bool operator==(const ChangeConfigurationActivityDTO&) const = default;
};

struct ChangeConfigurationColorPercentageDTO {
    int32_t ConditionIndex = MainConfigurationsList;
    int32_t ConfigurationIndex = 0;
    ElementColor Color = ElementColor::Blue;
    int32_t Percentage = 0;

    bool IsMain() const { return ConditionIndex == MainConfigurationsList; }
    bool operator==(const ChangeConfigurationColorPercentageDTO&) const = default;
};

struct ChangeConditionPropertyDTO {
    int32_t ConditionIndex = 0;
    ConditionKind Kind = ConditionKind::Moves;
    ConditionProperty Property = ConditionProperty::LessThen;
    int32_t Value = 0;

    bool operator==(const ChangeConditionPropertyDTO&) const = default;
};

struct ChangeConditionColorPercentageDTO {
    int32_t ConditionIndex = 0;
    ConditionKind Kind = ConditionKind::Moves;
    ConditionProperty Property = ConditionProperty::LessThen;
    ElementColor Color = ElementColor::Blue;
    int32_t Value = 0;

    bool operator==(const ChangeConditionColorPercentageDTO&) const = default;
};

}  // namespace hv::editor
