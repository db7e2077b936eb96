#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/records/Fields.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::shell {

class StateMachine;

/// A member's value as a preset keeps it: text for numbers, texts, vectors, colours and other plain values, or a
/// reference to an object of the scene.
struct StateValue {
    /// Empty texts count as equal, and then the references decide.
    bool Equals(const StateValue& other) const;
    StateValue Clone() const { return *this; }

    std::string SerializedValue;
    Handle<SceneObject> VantorValue;
};
HV_RECORD(StateValue, (), (SerializedValue, VantorValue))

/// A value of a member's own type, as its field takes it.
struct MemberValue {
    const FieldType* type = nullptr;
    std::shared_ptr<void> data;
};

/// One field or property of a component. Only `Name`, `Value` and `MemberType` are stored; the rest is found again
/// by name when it is first needed.
struct StateMember {
    static constexpr int FieldKind = 4;
    static constexpr int PropertyKind = 16;

    /// Every member of the component that a parser can store, fields before properties. A member whose reading or
    /// parsing fails is left out.
    static std::vector<StateMember> GetMembersInfo(Component& target, const StateMachine& machine);
    /// A member with a name only.
    static StateMember Named(std::string name) {
        StateMember member;
        member.Name = std::move(name);
        return member;
    }

    /// The declared type; null when the member is gone.
    const FieldType* Type();
    /// Writes the value into the member of `Target`. A member of any other kind, or one that is gone, is left alone.
    void ApplyValue(const MemberValue& value);
    /// The same member without its looked-up handles.
    StateMember Copy() const;
    void CopyFrom(const StateMember& member) { *this = member; }

    /// The component's own switch, which its field list does not name.
    static constexpr char EnabledMember[] = "enabled";

    std::string Name;
    /// None for the members of `StateMachine::Diff`, which only name what differs.
    std::optional<StateValue> Value;
    int MemberType = FieldKind;
    /// The component that owns the member.
    Handle<Component> Target;

private:
    const hv::Field* FindMember();

    const hv::Field* _member = nullptr;
    const FieldType* _valueType = nullptr;
};
HV_RECORD(StateMember, (), (Name, Value, MemberType))

struct StateComponentInfo {
    StateMember* Find(std::string_view memberName);
    const StateMember* Find(std::string_view memberName) const;
    StateComponentInfo Copy() const { return *this; }

    /// The class of a component of the machine's object; a second one of a class has "#2" after it.
    std::string Component;
    std::vector<StateMember> Members;
};
HV_RECORD(StateComponentInfo, (), (Component, Members))

using StateComponentInfos = std::vector<StateComponentInfo>;

/// A preset, or the full snapshot that it was made from.
struct StateInfo {
    const StateComponentInfo* Find(std::string_view component) const;
    /// Its name and copies of its components.
    StateInfo Copy() const { return {.Components = Components, .Name = Name}; }
    /// Names the members that any of the others lacks or has another value of. `defaultInfo` gets a copy of a member
    /// for each of the others that agreed before that.
    StateComponentInfos GetDiff(const std::vector<StateInfo>& others, StateComponentInfos& defaultInfo) const;

    StateComponentInfos Components;
    std::string Name;
    bool Active = false;
    // These four are recorded and never applied.
    std::string Tag;
    int Layer = 0;
    bool IsStatic = false;
    std::string SceneObjectName;
};
HV_RECORD(StateInfo, (), (Components, Name, Active, Tag, Layer, IsStatic, SceneObjectName))

}  // namespace hv::shell
