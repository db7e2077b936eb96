/*
 * Captures a component's members as storable values, writes values back and compares snapshots.
 * GetMembersInfo walks the component's field table and has the machine parse the members that can
 * be both read and written. In the other direction, ApplyValue finds the member by name and kind,
 * remembers it, and writes a value of exactly its type. GetDiff compares one snapshot with others
 * and sorts its members into those that differ and those that agree.
 */
#include "shell/presets/StateInfo.hpp"

#include <algorithm>

#include "platform/records/Codecs.hpp"
#include "shell/presets/StateMachine.hpp"

namespace hv::shell {
namespace {

/// A component's switch as a property, so that presets can keep it like any other member. It is handed the
/// component itself rather than its most derived object.
const Field& EnabledField() {
    // Built once, and its address serves as its identity: OwnerOf recognises the switch by
    // comparing pointers, so a member must refer to this object and not to a copy of it.
    static const Field field = [] {
        Field enabled;
        enabled.name = StateMember::EnabledMember;
        enabled.type = &FieldTypeOf<bool>();
        enabled.getter = [](const void* object, void* value) {
            *static_cast<bool*>(value) = static_cast<const Component*>(object)->IsEnabled();
        };
        enabled.setter = [](void* object, const void* value) {
            static_cast<Component*>(object)->SetEnabled(*static_cast<const bool*>(value));
        };
        return enabled;
    }();
    return field;
}

void* OwnerOf(const Field& member, Component& target) {
    return &member == &EnabledField() ? static_cast<void*>(&target) : target.Self();
}

bool IsProperty(const Field& member) { return !member.locate; }

}  // namespace

bool StateValue::Equals(const StateValue& other) const {
    return SerializedValue == other.SerializedValue && VantorValue == other.VantorValue;
}

std::vector<StateMember> StateMember::GetMembersInfo(Component& target, const StateMachine& machine) {
    std::vector<const Field*> fields, properties{&EnabledField()};
    for (const Field& member : target.Type().fields().fields) {
        if (member.isReadOnly) continue;
        if (!IsProperty(member)) {
            fields.push_back(&member);
        } else if (member.getter && member.setter) {
            // A property needs both accessors, one to capture it and the other to apply it.
            properties.push_back(&member);
        }
    }
    std::vector<StateMember> members;
    for (const std::vector<const Field*>* kind : {&fields, &properties}) {
        for (const Field* member : *kind) {
            StateMember captured;
            captured.Name = member->name;
            captured.MemberType = kind == &fields ? FieldKind : PropertyKind;
            captured.Target = &target;
            captured._member = member;
            captured._valueType = member->type;
            try {
                captured.Value = machine.Parse({*member, OwnerOf(*member, target), &target.Object()});
            } catch (const std::exception&) {
                continue;  // This member cannot be kept; the others can.
            }
            if (captured.Value) members.push_back(std::move(captured));
        }
    }
    return members;
}

const Field* StateMember::FindMember() {
    if (_member || !Target) return _member;
    if (MemberType == PropertyKind && Name == EnabledMember) return _member = &EnabledField();
    for (const Field& member : Target->Type().fields().fields) {
        // The name alone does not decide: if a field and a property share one, the stored kind
        // tells them apart.
        const bool kindFits = MemberType == PropertyKind ? IsProperty(member) : !IsProperty(member);
        if (kindFits && member.name == Name) return _member = &member;
    }
    return nullptr;
}

const FieldType* StateMember::Type() {
    if (!_valueType && (MemberType == FieldKind || MemberType == PropertyKind)) {
        if (const Field* member = FindMember()) _valueType = member->type;
    }
    return _valueType;
}

void StateMember::ApplyValue(const MemberValue& value) {
    if (MemberType != FieldKind && MemberType != PropertyKind) return;
    const Field* member = FindMember();
    // SetRaw takes an untyped pointer, so a value of another type has to be stopped here. Types
    // are compared by address.
    if (!member || !value.data || value.type != member->type) return;
    member->SetRaw(OwnerOf(*member, *Target), value.data.get());
}

// The found member is not carried over, so the copy looks it up again; the target and the value
// type do go along.
StateMember StateMember::Copy() const {
    StateMember copy;
    copy.Name = Name;
    copy.Value = Value;
    copy.MemberType = MemberType;
    copy.Target = Target;
    copy._valueType = _valueType;
    return copy;
}

StateMember* StateComponentInfo::Find(std::string_view memberName) {
    const auto member = std::ranges::find(Members, memberName, &StateMember::Name);
    return member == Members.end() ? nullptr : &*member;
}

const StateMember* StateComponentInfo::Find(std::string_view memberName) const {
    return const_cast<StateComponentInfo&>(*this).Find(memberName);
}

const StateComponentInfo* StateInfo::Find(std::string_view component) const {
    const auto info = std::ranges::find(Components, component, &StateComponentInfo::Component);
    return info == Components.end() ? nullptr : &*info;
}

// Members are taken from this snapshot alone, so one that just the others have is not reported.
// With three others, of which the first two agree on a member and the third does not, the member
// ends up once by name in the result and twice as a copy in `defaultInfo`.
StateComponentInfos StateInfo::GetDiff(const std::vector<StateInfo>& others, StateComponentInfos& defaultInfo) const {
    StateComponentInfos diff;
    defaultInfo.clear();
    for (const auto& [component, members] : Components) {
        StateComponentInfo differing{component};
        StateComponentInfo agreeing{component};
        for (const StateMember& member : members) {
            for (const StateInfo& other : others) {
                const StateComponentInfo* theirInfo = other.Find(component);
                const StateMember* theirs = theirInfo ? theirInfo->Find(member.Name) : nullptr;
                // A member without a value here agrees with any namesake; one with a value needs
                // an equal value on the other side.
                const bool agrees =
                    theirs && (!member.Value || (theirs->Value && member.Value->Equals(*theirs->Value)));
                if (!agrees) {
                    differing.Members.push_back(StateMember::Named(member.Name));
                    break;
                }
                agreeing.Members.push_back(member.Copy());
            }
        }
        // Components with nothing to report are left out, so neither list gets entries without
        // members.
        if (!differing.Members.empty()) diff.push_back(std::move(differing));
        if (!agreeing.Members.empty()) defaultInfo.push_back(std::move(agreeing));
    }
    return diff;
}

}  // namespace hv::shell
