/*
 * Keeps named presets of a scene object, edits them and applies them. Save reads the object into
 * FullInfos, compares that snapshot with the others and rebuilds States from the members named in
 * Diff; ApplyState writes such a preset back. States and FullInfos run in parallel, so an index
 * means the same preset in both, and the methods that add, remove, rename or swap presets call
 * CompleteSnapshots first. _index marks the current preset.
 */
#include "shell/presets/StateMachine.hpp"

#include <algorithm>

namespace hv::shell {
namespace {

/// The components of the object by class, a second one of a class with "#2" after it, and so on.
OrderedMap<std::string, Component*> ComponentsByKey(const SceneObject& object) {
    OrderedMap<std::string, Component*> components;
    for (const auto& component : object.Components()) {
        std::string key = component->Type().name;
        // Three components of class Image get the keys Image, Image#2 and Image#3. The numbers
        // follow the order of the components, so a change of that order changes which one a preset
        // reaches.
        for (int nth = 2; components.contains(key); ++nth) key = component->Type().name + "#" + std::to_string(nth);
        components[key] = component.get();
    }
    return components;
}

}  // namespace

HV_COMPONENT(StateMachine);
HV_COMPONENT(StateMachines);

void StateMachine::Describe(Fields<StateMachine>& f) {
    f("states", &StateMachine::States);
    f("fullInfos", &StateMachine::FullInfos);
    f("diff", &StateMachine::Diff);
    f("default", &StateMachine::Default);
    f("index", &StateMachine::_index);
    f.Method("ApplyState", static_cast<void (StateMachine::*)(const std::string&)>(&StateMachine::ApplyState));
}

std::optional<std::string> StateMachine::CurrentStateName() const {
    return IsIndex(_index) ? std::optional(States[_index].Name) : std::nullopt;
}

const StateInfo* StateMachine::GetStateInfo(std::string_view stateName) const {
    const auto state = std::ranges::find(States, stateName, &StateInfo::Name);
    return state == States.end() ? nullptr : &*state;
}

int StateMachine::GetIndex(std::string_view stateName) const {
    const StateInfo* state = GetStateInfo(stateName);
    return state ? static_cast<int>(state - States.data()) : -1;
}

void StateMachine::ApplyStateAt(int index) {
    if (IsIndex(index)) ApplyState(States[index]);
}

void StateMachine::ApplyState(const StateInfo& state) {
    // A preset is the machine's own if it lies inside the storage of States: the third one gives
    // index 2. One from elsewhere is applied too, but leaves no current index.
    const bool isOwn = !States.empty() && &state >= States.data() && &state < States.data() + States.size();
    _index = isOwn ? static_cast<int>(&state - States.data()) : -1;
    StateInfo info = state;  // Writing members may run code that changes the states.
    if (Object().ActiveSelf() != info.Active) Object().SetActive(info.Active);
    const auto components = ComponentsByKey(Object());
    for (StateComponentInfo& component : info.Components) {
        Component* const* target = components.Find(component.Component);
        if (!target) continue;  // The component is gone.
        for (StateMember& member : component.Members) {
            // The target is not among the stored parts of a member, so the component found by its
            // key fills it in, on the copy.
            if (!member.Target) member.Target = *target;
            if (const std::optional<MemberValue> value = GetValue(member)) member.ApplyValue(*value);
        }
    }
}

void StateMachine::CompleteSnapshots() {
    // Equal sizes keep the indexes in step. On a mismatch the presets replace the snapshots, and
    // details that only the old snapshots held are lost.
    if (FullInfos.size() != States.size()) FullInfos = States;
}

void StateMachine::Save(std::string_view stateName) {
    const int index = GetIndex(stateName);
    if (index < 0) return;
    CompleteSnapshots();
    const SceneObject& object = Object();
    StateInfo& snapshot = FullInfos[index];
    snapshot = {.Name = States[index].Name,
                .Active = object.ActiveSelf(),
                .Tag = object.Tag(),
                .Layer = object.Layer(),
                .SceneObjectName = object.Name()};
    for (const auto& [key, component] : ComponentsByKey(object)) {
        // The machine skips itself, so a snapshot does not take in the machine's own list of
        // states.
        if (component != this) snapshot.Components.push_back({key, StateMember::GetMembersInfo(*component, *this)});
    }
    // A difference needs a second state; until then the snapshot alone is updated.
    if (States.size() < 2) return;

    std::vector<StateInfo> others = FullInfos;
    others.erase(others.begin() + index);
    Diff = FullInfos[index].GetDiff(others, Default);
    // Diff may name other members than before, so all presets are rebuilt. If alpha differs
    // between two snapshots and colour does not, both presets keep alpha, each with its own value,
    // and neither keeps colour.
    std::ranges::transform(FullInfos, States.begin(), [this](const StateInfo& snapshot) { return Reduced(snapshot); });
}

StateInfo StateMachine::Reduced(const StateInfo& snapshot) const {
    StateInfo state{.Name = snapshot.Name, .Active = snapshot.Active};
    for (const auto& [component, names] : Diff) {
        const StateComponentInfo* all = snapshot.Find(component);
        if (!all) continue;
        StateComponentInfo& kept = state.Components.emplace_back(component);
        for (const StateMember& name : names) {
            if (const StateMember* member = all->Find(name.Name)) kept.Members.push_back(member->Copy());
        }
    }
    return state;
}

void StateMachine::AddNewState(const std::string& stateName) {
    if (ContainsState(stateName)) return;
    CompleteSnapshots();
    if (States.empty()) {
        States.push_back({.Name = stateName});
        FullInfos.push_back({.Name = stateName});
    } else {
        // Both lists grow together, or Save would find unequal sizes and overwrite the snapshots.
        // Save then replaces the copied contents with what the object shows now.
        States.push_back(States[0].Copy());
        FullInfos.push_back(FullInfos[0].Copy());
        States.back().Name = FullInfos.back().Name = stateName;
    }
    Save(stateName);
}

void StateMachine::RemoveState(std::string_view stateName) {
    const int index = GetIndex(stateName);
    if (index < 0) return;
    CompleteSnapshots();
    States.erase(States.begin() + index);
    FullInfos.erase(FullInfos.begin() + index);
    if (index != _index && IsIndex(_index)) return;
    // Removing the last of three while it is current leaves _index at 2 and the size at 2, so the
    // minimum is 1 and the new last state is applied. With none left, -1 is raised to 0.
    _index = std::max(0, std::min(_index, static_cast<int>(States.size()) - 1));
    ApplyCurrentState();
}

void StateMachine::ChangeName(std::string_view stateName, const std::string& newName) {
    const int index = GetIndex(stateName);
    // Names have to stay unique, since a lookup stops at the first match.
    if (index < 0 || ContainsState(newName)) return;
    CompleteSnapshots();
    States[index].Name = FullInfos[index].Name = newName;
}

void StateMachine::Clear() {
    States = FullInfos = {};
    Diff = Default = {};
    _index = 0;
}

void StateMachine::Swap(int index1, int index2) {
    if (!IsIndex(index1) || !IsIndex(index2)) return;
    CompleteSnapshots();
    // The same state stays current at its new place: swapping 1 and 3 while 1 is current gives 1 +
    // 3 - 1 = 3.
    if (_index == index1 || _index == index2) _index = index1 + index2 - _index;
    std::swap(States[index1], States[index2]);
    std::swap(FullInfos[index1], FullInfos[index2]);
}

std::vector<StateComponentInfos*> StateMachine::EditedLists() {
    std::vector<StateComponentInfos*> lists{&Diff};
    for (StateInfo& state : States) lists.push_back(&state.Components);
    for (StateInfo& snapshot : FullInfos) lists.push_back(&snapshot.Components);
    return lists;
}

void StateMachine::RemoveInfo(const std::string& component) {
    for (StateComponentInfos* list : EditedLists()) {
        std::erase_if(*list, [&](const StateComponentInfo& info) { return info.Component == component; });
    }
}

void StateMachine::RemoveInfo(const std::string& component, const std::string& memberName) {
    // The current state decides: if it does not hold the member, nothing is removed from the other
    // lists either.
    const StateComponentInfo* current = IsIndex(_index) ? States[_index].Find(component) : nullptr;
    if (!current || !current->Find(memberName)) return;
    for (StateComponentInfos* list : EditedLists()) {
        for (StateComponentInfo& info : *list) {
            std::erase_if(info.Members, [&](const StateMember& member) {
                return info.Component == component && member.Name == memberName;
            });
        }
    }
}

void StateMachineUtils::Apply(std::span<const Handle<StateMachine>> states, const std::string& stateName) {
    for (const Handle<StateMachine>& machine : states) {
        if (machine) machine->ApplyState(stateName);
    }
}

void StateMachines::Describe(Fields<StateMachines>& f) {
    f("states", &StateMachines::States);
    f.Method("Apply", &StateMachines::Apply);
}

std::vector<std::string> StateMachines::StateNames() const {
    std::vector<std::string> names;
    for (const Handle<StateMachine>& machine : States) {
        if (!machine) continue;
        for (const StateInfo& state : machine->States) {
            // Names keep the order of their first appearance: one machine with on and off and
            // another with off and idle give on, off, idle.
            if (std::ranges::count(names, state.Name) == 0) names.push_back(state.Name);
        }
    }
    return names;
}

}  // namespace hv::shell
