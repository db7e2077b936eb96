#pragma once

#include <map>
#include <vector>

#include "editor/common/EditorTypes.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::editor {

/// One colour group: the colours its cubes take, in the order ticked, and its cells, in the order painted. Neither
/// list refuses a repeat.
class Group {
public:
    std::vector<ElementColor> Colors() const { return _colors; }
    std::vector<FieldPoint> Positions() const { return _cellPositions; }
    bool ContainsColor(ElementColor color) const;
    void AddColor(ElementColor color) { _colors.push_back(color); }
    /// Removes the first occurrence.
    void RemoveColor(ElementColor color);
    void AddPosition(FieldPoint position) { _cellPositions.push_back(position); }
    /// Removes the first occurrence.
    void RemovePosition(FieldPoint position);
    bool Contains(FieldPoint coord) const;

private:
    std::vector<ElementColor> _colors;
    std::vector<FieldPoint> _cellPositions;
};

/// The colour groups of the edited level, numbered from 1, listed in ascending number.
class GroupsModel final : public virtual Injectable {
public:
    static constexpr const char* DeveloperId = "FromGroupColor";

    std::map<int, Group> Groups() const { return _groups; }
    bool IsGroupExists(int index) const { return _groups.contains(index); }
    bool IsAnyGroupsExists() const { return !_groups.empty(); }
    /// The group itself, or null.
    Group* GetGroup(int index);
    /// Adds it under a free number; a taken number keeps its group.
    void AddGroup(int index, const Group& group) { _groups.emplace(index, group); }
    void RemoveGroup(int index) { _groups.erase(index); }
    void ClearGroups() { _groups.clear(); }
    int GetMaxGroupIndex() const { return _groups.empty() ? 0 : _groups.rbegin()->first; }
    void ChangeActiveGroupIndex(int groupIndex) { ActiveGroupIndex = groupIndex; }
    /// The first group holding the cell; 0 when none does.
    int GetGroupIndex(FieldPoint coord) const;

    /// The group that newly painted cells join; 0 means none.
    int ActiveGroupIndex = 0;

private:
    std::map<int, Group> _groups;
};

}  // namespace hv::editor
