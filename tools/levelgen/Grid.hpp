#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.hpp"
#include "tests/support/board/TestLevel.hpp"

namespace hv::levelgen {

constexpr int BoardSide = 9;

using CellList = std::vector<Vec2i>;

/// The cells of rows and columns written as "3-5" or "0,2,4" (or a mix, "0-2,6-8").
CellList Cells(const std::string& rows, const std::string& columns);
CellList operator+(CellList a, const CellList& b);

/// A board of 9 by 9 cells in the notation of test levels, every cell a cube of a random colour to begin with.
class Grid {
public:
    /// A hole that stops what falls even with cells below it.
    static constexpr const char* Blocked = "#!";

    Grid();
    /// Rows of single characters from the top; a shorter list leaves the rest as it is.
    explicit Grid(const std::vector<std::string>& rows);

    Grid& Put(Vec2i cell, const std::string& piece, Vec2i extent = {1, 1});
    Grid& Put(const CellList& cells, const std::string& piece, Vec2i extent = {1, 1});
    const std::string& At(Vec2i cell) const { return _cells[cell.y][cell.x]; }
    bool IsPlain(Vec2i cell) const { return At(cell) == "?"; }
    bool IsHole(Vec2i cell) const { return At(cell) == "#" || At(cell) == "~" || At(cell) == Blocked; }
    bool Fits(Vec2i cell, Vec2i extent) const;

    /// Holes with a playable cell below them let what falls pass.
    test::Rows ToRows() const;

private:
    std::vector<std::vector<std::string>> _cells;
};

}  // namespace hv::levelgen
