#pragma once

#include <optional>
#include <span>

#include "platform/scene/SceneObject.hpp"
#include "shell/presets/ValueProvider.hpp"

namespace hv::shell {

/// Keeps named presets of the other components of its object, and puts one back by name. A preset holds the object's
/// active flag and only those fields that differ between presets. A name that no state has makes a call do nothing.
class StateMachine final : public Component {
public:
    std::optional<std::string> CurrentStateName() const;
    const StateInfo* GetStateInfo(std::string_view stateName) const;
    /// -1 when there is none.
    int GetIndex(std::string_view stateName) const;
    bool ContainsState(std::string_view stateName) const { return GetIndex(stateName) >= 0; }

    void ApplyState(const std::string& stateName) { ApplyStateAt(GetIndex(stateName)); }
    void ApplyCurrentState() { ApplyStateAt(_index); }
    /// Sets the object's active flag and writes the members of the state. One that does not fit throws, and what
    /// was written stays. A state that is not one of this machine's leaves no current one.
    void ApplyState(const StateInfo& state);

    std::optional<StateValue> Parse(const MemberSource& value) const { return _valueProvider.Parse(value); }
    std::optional<MemberValue> GetValue(StateMember& member) const { return _valueProvider.GetValue(member); }

    /// Takes a snapshot for the state, and works out anew what differs.
    void Save(std::string_view stateName);
    void AddNewState(const std::string& stateName);
    /// Removing the current state applies the one that takes its place.
    void RemoveState(std::string_view stateName);
    void ChangeName(std::string_view stateName, const std::string& newName);
    void Clear();

    void Swap(int index1, int index2);
    void Swap(std::string_view stateName1, std::string_view stateName2) {
        Swap(GetIndex(stateName1), GetIndex(stateName2));
    }
    void SwapUp(std::string_view stateName) { Swap(GetIndex(stateName), GetIndex(stateName) - 1); }
    void SwapDown(std::string_view stateName) { Swap(GetIndex(stateName), GetIndex(stateName) + 1); }
    bool CanSwapUp(std::string_view stateName) const { return GetIndex(stateName) > 0; }
    bool CanSwapDown(std::string_view stateName) const { return GetIndex(stateName) < std::ssize(States) - 1; }

    /// Takes a component, or one of its members, out of every state. Its copies in `Default` stay.
    void RemoveInfo(const std::string& component);
    void RemoveInfo(const std::string& component, const std::string& memberName);

    std::vector<StateInfo> States;
    /// The snapshots, in the same order.
    std::vector<StateInfo> FullInfos;
    /// The names of the members that differ.
    StateComponentInfos Diff;
    /// For each member, a copy for every other snapshot that agreed with the saved one; kept for looking at.
    StateComponentInfos Default;

    static void Describe(Fields<StateMachine>& f);

private:
    bool IsIndex(int index) const { return index >= 0 && index < std::ssize(States); }
    void ApplyStateAt(int index);
    StateInfo Reduced(const StateInfo& snapshot) const;
    std::vector<StateComponentInfos*> EditedLists();
    /// A template may give presets without snapshots; each then stands for its own.
    void CompleteSnapshots();

    ValueProvider _valueProvider;
    int _index = 0;
};

struct StateMachineUtils {
    /// Applies the state on every machine that is still there, in order.
    static void Apply(std::span<const Handle<StateMachine>> states, const std::string& stateName);
};

/// Applies one name to several machines.
class StateMachines final : public Component {
public:
    /// Each name once, in the order of first appearance.
    std::vector<std::string> StateNames() const;
    void Apply(const std::string& stateName) { StateMachineUtils::Apply(States, stateName); }

    std::vector<Handle<StateMachine>> States;

    static void Describe(Fields<StateMachines>& f);
};

}  // namespace hv::shell
