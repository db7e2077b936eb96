#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Clip.hpp"

namespace hv {

/// Clips by name. In data one key may give a clip several names: "Idle|Idle0".
struct NamedClips {
    /// Null when there is none.
    ClipPtr Find(std::string_view name) const;

    OrderedMap<std::string, ClipPtr> clips;
};
HV_DECLARE_CODEC(NamedClips);

/// When an Animator leaves one state for another. Without a trigger or a condition, at the end of the clip.
struct Transition {
    static void Describe(Fields<Transition>& f);

    bool LeadsFrom(std::string_view state) const;
    bool WaitsForEnd() const { return atEnd || (trigger.empty() && conditions.empty()); }

    /// One state or several ("Show|Idle"); empty for any.
    std::string from;
    std::string to;
    std::string trigger;
    /// The values that parameters must have: numbers or truth values.
    OrderedMap<std::string, Value> conditions;
    bool atEnd = false;
    /// Seconds of cross-fade.
    float blend = 0;
};

/// The states of a player and the ways between them.
struct StateTable {
    /// Adds the other's states, replacing those of the same name, and puts its transitions first.
    void Overlay(const StateTable& other);

    NamedClips states;
    std::vector<Transition> transitions;
    std::string defaultState;
};

/// A shared state table. In a template it is the name of a file among the clips, or a table written in place.
class AnimatorController {
public:
    AnimatorController() = default;
    explicit AnimatorController(std::shared_ptr<const StateTable> table, std::string name = {})
        : _table(std::move(table)), _name(std::move(name)) {}
    /// Throws DataError.
    static AnimatorController Load(std::string_view name);

    explicit operator bool() const { return _table != nullptr; }
    bool operator==(const AnimatorController&) const = default;
    const std::string& Name() const { return _name; }
    /// Empty for no controller.
    const StateTable& Table() const;

private:
    std::shared_ptr<const StateTable> _table;
    std::string _name;
};
HV_DECLARE_CODEC(AnimatorController);

}  // namespace hv
