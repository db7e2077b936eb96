#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace hv::ecs {

inline constexpr std::size_t MaxComponents = 128;

/// A set of component indices.
class ComponentSet {
public:
    constexpr bool Contains(std::size_t index) const { return (_words[index / 64] >> (index % 64) & 1U) != 0; }
    constexpr void Insert(std::size_t index) { _words[index / 64] |= std::uint64_t{1} << (index % 64); }
    constexpr void Erase(std::size_t index) { _words[index / 64] &= ~(std::uint64_t{1} << (index % 64)); }
    constexpr bool IsEmpty() const { return (_words[0] | _words[1]) == 0; }

    constexpr bool ContainsAll(const ComponentSet& other) const {
        return ((other._words[0] & ~_words[0]) | (other._words[1] & ~_words[1])) == 0;
    }

    constexpr bool ContainsAny(const ComponentSet& other) const {
        return ((other._words[0] & _words[0]) | (other._words[1] & _words[1])) != 0;
    }

    bool operator==(const ComponentSet&) const = default;

private:
    std::uint64_t _words[MaxComponents / 64] = {};
};

/// Selects entities by the components that they have and lack.
struct Matcher {
    ComponentSet All;
    ComponentSet Any;
    ComponentSet None;

    constexpr bool Matches(const ComponentSet& components) const {
        return components.ContainsAll(All) && (Any.IsEmpty() || components.ContainsAny(Any)) &&
               !components.ContainsAny(None);
    }

    constexpr bool Mentions(std::size_t index) const {
        return All.Contains(index) || Any.Contains(index) || None.Contains(index);
    }

    bool operator==(const Matcher&) const = default;
};

enum class GroupEvent { Added, Removed, AddedOrRemoved };

/// What makes a collector gather an entity. Replacing a component counts as both a removal and an addition.
struct Trigger {
    Matcher Selection;
    GroupEvent Event = GroupEvent::Added;
};

using Triggers = std::vector<Trigger>;

/// Builds matchers from component types: `MatcherOf<List>::AllOf<A, B>().AndNoneOf<C>().Added()`.
template <class List>
struct MatcherOf : Matcher {
    template <class... Ts>
    static constexpr MatcherOf AllOf() {
        MatcherOf matcher;
        (matcher.All.Insert(List::template IndexOf<Ts>), ...);
        return matcher;
    }

    template <class... Ts>
    static constexpr MatcherOf AnyOf() {
        return MatcherOf{}.template AndAnyOf<Ts...>();
    }

    template <class... Ts>
    constexpr MatcherOf AndAnyOf() const {
        MatcherOf matcher = *this;
        (matcher.Any.Insert(List::template IndexOf<Ts>), ...);
        return matcher;
    }

    template <class... Ts>
    constexpr MatcherOf AndNoneOf() const {
        MatcherOf matcher = *this;
        (matcher.None.Insert(List::template IndexOf<Ts>), ...);
        return matcher;
    }

    constexpr Trigger Added() const { return {*this, GroupEvent::Added}; }
    constexpr Trigger Removed() const { return {*this, GroupEvent::Removed}; }
    constexpr Trigger AddedOrRemoved() const { return {*this, GroupEvent::AddedOrRemoved}; }
};

}  // namespace hv::ecs
