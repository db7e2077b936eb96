#pragma once

#include <string>
#include <vector>

#include "platform/records/Fields.hpp"

namespace hv::shell {

/// One described field of a component, with its value in the form that a template would give it.
struct StateMember {
    std::string Name;
    hv::Value Value;
};
HV_RECORD(StateMember, (), (Name, Value))

struct StateComponentInfo {
    const StateMember* Find(std::string_view memberName) const;

    /// The class of a component of the machine's object; a second one of a class has "#2" after it.
    std::string Component;
    std::vector<StateMember> Members;
};
HV_RECORD(StateComponentInfo, (), (Component, Members))

using StateComponentInfos = std::vector<StateComponentInfo>;

/// A preset, or the full snapshot that it was made from.
struct StateInfo {
    const StateComponentInfo* Find(std::string_view component) const;
    /// Names the members that any of the others lacks or has another value of. `defaultInfo` gets a copy of a member
    /// for each of the others that agreed before that.
    StateComponentInfos GetDiff(const std::vector<StateInfo>& others, StateComponentInfos& defaultInfo) const;

    StateComponentInfos Components;
    std::string Name;
    bool Active = false;
    // These three are recorded and never applied.
    std::string Tag;
    int Layer = 0;
    std::string SceneObjectName;
};
HV_RECORD(StateInfo, (), (Components, Name, Active, Tag, Layer, SceneObjectName))

}  // namespace hv::shell
