#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/render/SortingLayer.hpp"

namespace hv {

class Renderer;
class SceneObject;
class SpriteMask;

/// The scene's renderers, sorted. The hierarchy is walked only after it has changed.
class DrawOrder {
public:
    struct Entry {
        SortingPlace place;
        /// Its position in the hierarchy, which breaks ties.
        int serial = 0;
        Renderer* renderer = nullptr;
        /// For a sorting group, the group that holds its members.
        std::optional<int> members;
    };

    /// What is sorted together: the scene, or the members of a sorting group.
    struct Group {
        std::vector<Entry> entries;
        std::vector<const SpriteMask*> masks;
    };

    /// What the others return holds until the scene next changes.
    void Refresh();
    const Group& Root() const { return _groups.front(); }
    /// Throws for an entry that is not a sorting group.
    const Group& MembersOf(const Entry& sortingGroup) const {
        if (!sortingGroup.members) throw std::logic_error("The entry is not a sorting group");
        return _groups[*sortingGroup.members];
    }

private:
    int AddGroup();
    void Collect(const SceneObject& object, int group);

    /// Those beyond the count are kept for their memory.
    std::vector<Group> _groups;
    int _groupCount = 0;
    std::optional<std::uint64_t> _structureVersion;
};

}  // namespace hv
