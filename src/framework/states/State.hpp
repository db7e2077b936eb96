#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace hv {

class State;

/// States to test against. Null entries match nothing.
using StateList = std::vector<const State*>;

/// A fixed, named value with an optional parent. A family derives from it, keeps its members as static constants and
/// lists them in `static std::span<const Family* const> All()`.
///
/// Equality is not symmetric: a state equals its ancestors, but they do not equal it.
class State {
public:
    constexpr State(std::string_view name, int value, const State* parent = nullptr)
        : _parent(parent), _name(name), _value(value) {}
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    constexpr const State* Parent() const { return _parent; }
    constexpr std::string_view Name() const { return _name; }
    constexpr int Value() const { return _value; }

    /// Whether this state or one of its ancestors has the other's value.
    constexpr bool Is(const State& other) const { return ValueEquals(other) || (_parent && _parent->Is(other)); }
    /// Whether this state or one of its ancestors has that value.
    constexpr bool Is(int value) const { return _value == value || (_parent && _parent->Is(value)); }
    constexpr bool operator==(const State& other) const { return Is(other); }
    /// The value stands for the member of the family that has it.
    constexpr bool operator==(int value) const { return Is(value); }
    constexpr bool ValueEquals(const State& other) const { return _value == other._value; }

    bool Any(const StateList& states) const {
        for (const State* state : states) {
            if (state && Is(*state)) return true;
        }
        return false;
    }

    /// The member of a family with that value, or null.
    template <class Family>
    static const Family* GetState(int value) {
        for (const Family* state : GetStates<Family>()) {
            if (state->Value() == value) return state;
        }
        return nullptr;
    }

    template <class Family>
    static std::span<const Family* const> GetStates() {
        return Family::All();
    }

private:
    const State* _parent;
    std::string_view _name;
    int _value;
};

}  // namespace hv
