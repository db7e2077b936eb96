#pragma once

#include <functional>
#include <map>
#include <vector>

#include "editor/common/EditorTypes.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::editor {

/// One wall: the cells of its pieces in the order they were painted, the colour of the cubes that open it and how
/// many of them it takes.
class Wall {
public:
    Wall() = default;
    Wall(ElementColor color, int elementsCount) : Color(color), ElementsCount(elementsCount) {}

    /// A copy of the cells; changing it changes nothing in the wall.
    std::vector<FieldPoint> Coords() const { return _coords; }
    /// Appends the cell unless the wall holds it already.
    void AddCoord(FieldPoint coord);
    void RemoveCoord(FieldPoint coord);
    bool IsCoordExists(FieldPoint coord) const;
    void UpdateColor(ElementColor color) { Color = color; }
    void UpdateElementsCount(int count) { ElementsCount = count; }

    ElementColor Color = ElementColor::Blue;
    int ElementsCount = 0;

private:
    std::vector<FieldPoint> _coords;
};

/// The walls of the edited level, numbered from 1, and at most one detonator cell for each of them. Every listing
/// runs in ascending wall number.
class DetonatorWallsModel final : public virtual Injectable {
public:
    static constexpr const char* WallDeveloperId = "Wall";
    static constexpr const char* DetonatorDeveloperId = "Detonator";

    /// Copies of the walls by number.
    std::map<int, Wall> Walls() const { return _walls; }
    std::map<int, FieldPoint> Detonators() const { return _detonators; }

    bool IsWallExists(int index) const { return _walls.contains(index); }
    /// The wall itself, or null.
    Wall* GetWall(int index);
    /// Adds the wall under a free number; a taken number keeps its wall.
    void AddWall(int index, const Wall& wall);
    void RemoveWall(int index) { _walls.erase(index); }
    void ClearWalls() { _walls.clear(); }
    /// 0 when there is no wall.
    int GetMaxWallIndex() const;
    void ChangeActiveWallIndex(int index) { ActiveWallIndex = index; }
    /// The first wall, by number, that the predicate accepts, or null.
    Wall* FindWall(const std::function<bool(const Wall&)>& predicate);
    /// The number under which this very wall is held; 0 when it is not held.
    int GetWallIndex(const Wall* wall) const;

    /// Records the detonator of a wall that has none yet.
    void AddDetonator(int index, FieldPoint coord) { _detonators.emplace(index, coord); }
    void RemoveDetonator(int index) { _detonators.erase(index); }
    void ClearDetonators() { _detonators.clear(); }
    bool IsDetonatorExists(int index) const { return _detonators.contains(index); }
    bool IsDetonatorExists(FieldPoint coord) const;
    /// The wall of the first detonator at the cell, 0 if none.
    int GetDetonatorIndex(FieldPoint coord) const;
    /// (0, 0) when the wall has no detonator.
    FieldPoint GetDetonatorCoord(int activeWallIndex) const;

    /// The wall that newly painted pieces join; 0 means none.
    int ActiveWallIndex = 0;

private:
    std::map<int, Wall> _walls;
    std::map<int, FieldPoint> _detonators;
};

}  // namespace hv::editor
