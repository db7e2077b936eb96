/*
 * Holds walls and detonators in two separate maps that share the wall number as their key. Neither
 * map checks the other, so erasing a wall leaves its detonator entry until that is removed as
 * well. Lookups that find nothing answer null, false, 0 or a default cell.
 */
#include "editor/linked/DetonatorWallsModel.hpp"

#include <algorithm>

namespace hv::editor {

void Wall::AddCoord(FieldPoint coord) {
    if (!IsCoordExists(coord)) _coords.push_back(coord);
}

void Wall::RemoveCoord(FieldPoint coord) { std::erase(_coords, coord); }

bool Wall::IsCoordExists(FieldPoint coord) const { return std::ranges::find(_coords, coord) != _coords.end(); }

Wall* DetonatorWallsModel::GetWall(int index) {
    const auto found = _walls.find(index);
    return found == _walls.end() ? nullptr : &found->second;
}

void DetonatorWallsModel::AddWall(int index, const Wall& wall) { _walls.emplace(index, wall); }

int DetonatorWallsModel::GetMaxWallIndex() const { return _walls.empty() ? 0 : _walls.rbegin()->first; }

Wall* DetonatorWallsModel::FindWall(const std::function<bool(const Wall&)>& predicate) {
    for (auto& [index, wall] : _walls)
        if (predicate(wall)) return &wall;
    return nullptr;
}

// Compares addresses, not contents: a pointer from `GetWall` or `FindWall` matches, while one to a
// copy taken from `Walls()` gives 0.
int DetonatorWallsModel::GetWallIndex(const Wall* wall) const {
    for (const auto& [index, held] : _walls)
        if (&held == wall) return index;
    return 0;
}

bool DetonatorWallsModel::IsDetonatorExists(FieldPoint coord) const {
    return std::ranges::any_of(_detonators, [&](const auto& entry) { return entry.second == coord; });
}

int DetonatorWallsModel::GetDetonatorIndex(FieldPoint coord) const {
    for (const auto& [index, cell] : _detonators)
        if (cell == coord) return index;
    return 0;
}

// The result alone does not tell an absent detonator from one recorded at (0, 0);
// `IsDetonatorExists(index)` does.
FieldPoint DetonatorWallsModel::GetDetonatorCoord(int activeWallIndex) const {
    const auto found = _detonators.find(activeWallIndex);
    return found == _detonators.end() ? FieldPoint{} : found->second;
}

}  // namespace hv::editor
