/*
 * Searches and edits a group's colours and cells, and finds groups by number or by cell. Lists are
 * searched from the front and groups in ascending number, so the first match wins.
 */
#include "editor/linked/GroupsModel.hpp"

#include <algorithm>

namespace hv::editor {

bool Group::ContainsColor(ElementColor color) const { return std::ranges::find(_colors, color) != _colors.end(); }

void Group::RemoveColor(ElementColor color) {
    const auto found = std::ranges::find(_colors, color);
    // Erasing `end()` is undefined behaviour, so a colour that is not ticked has to be caught
    // here.
    if (found != _colors.end()) _colors.erase(found);
}

void Group::RemovePosition(FieldPoint position) {
    const auto found = std::ranges::find(_cellPositions, position);
    if (found != _cellPositions.end()) _cellPositions.erase(found);
}

bool Group::Contains(FieldPoint coord) const {
    return std::ranges::find(_cellPositions, coord) != _cellPositions.end();
}

Group* GroupsModel::GetGroup(int index) {
    const auto found = _groups.find(index);
    return found == _groups.end() ? nullptr : &found->second;
}

int GroupsModel::GetGroupIndex(FieldPoint coord) const {
    for (const auto& [index, group] : _groups)
        if (group.Contains(coord)) return index;
    return 0;
}

}  // namespace hv::editor
