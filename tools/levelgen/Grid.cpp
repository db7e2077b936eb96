/*
 * Turns short cell lists and character pictures into the row strings that test levels are written
 * in. A grid starts as all random cubes, then Put stamps pieces over it, with later stamps
 * replacing earlier ones. ToRows reads the result without changing it, and only there is each
 * hole's final symbol settled from the column beneath it.
 */
#include "tools/levelgen/Grid.hpp"

#include <stdexcept>

#include "platform/core/Strings.hpp"

namespace hv::levelgen {
namespace {

// A part without a dash is both ends of its own range, so "0-2,6" gives 0, 1, 2, 6. A reversed
// range such as "5-3" adds nothing.
std::vector<int> Numbers(const std::string& list) {
    std::vector<int> numbers;
    for (const std::string& part : Split(list, ',')) {
        const auto range = Split(part, '-');
        const int first = std::stoi(range.front());
        const int last = std::stoi(range.back());
        for (int number = first; number <= last; ++number) numbers.push_back(number);
    }
    return numbers;
}

}  // namespace

CellList Cells(const std::string& rows, const std::string& columns) {
    CellList cells;
    for (const int y : Numbers(rows)) {
        for (const int x : Numbers(columns)) cells.push_back({x, y});
    }
    return cells;
}

CellList operator+(CellList a, const CellList& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Grid::Grid() : _cells(BoardSide, std::vector<std::string>(BoardSide, "?")) {}

Grid::Grid(const std::vector<std::string>& rows) : Grid() {
    for (size_t y = 0; y < rows.size() && y < BoardSide; ++y) {
        for (size_t x = 0; x < rows[y].size() && x < BoardSide; ++x) _cells[y][x] = std::string(1, rows[y][x]);
    }
}

// The bounds are tested first because IsPlain indexes the cells unchecked.
bool Grid::Fits(Vec2i cell, Vec2i extent) const {
    for (int y = cell.y; y < cell.y + extent.y; ++y) {
        for (int x = cell.x; x < cell.x + extent.x; ++x) {
            if (x < 0 || y < 0 || x >= BoardSide || y >= BoardSide || !IsPlain({x, y})) return false;
        }
    }
    return true;
}

Grid& Grid::Put(Vec2i cell, const std::string& piece, Vec2i extent) {
    if (cell.x < 0 || cell.y < 0 || cell.x + extent.x > BoardSide || cell.y + extent.y > BoardSide)
        throw std::out_of_range("a piece leaves the board: " + piece);
    // The anchor is written last, over its own filler: a 2x2 piece at (3,2) leaves "_" on (4,2),
    // (3,3) and (4,3).
    for (int y = cell.y; y < cell.y + extent.y; ++y) {
        for (int x = cell.x; x < cell.x + extent.x; ++x) _cells[y][x] = "_";
    }
    _cells[cell.y][cell.x] = piece;
    return *this;
}

Grid& Grid::Put(const CellList& cells, const std::string& piece, Vec2i extent) {
    for (const Vec2i cell : cells) Put(cell, piece, extent);
    return *this;
}

test::Rows Grid::ToRows() const {
    test::Rows rows;
    for (int y = 0; y < BoardSide; ++y) {
        std::vector<std::string> row;
        for (int x = 0; x < BoardSide; ++x) {
            std::string cell = _cells[y][x];
            // Must come before the IsHole test, which also accepts Blocked and could turn it into
            // "~".
            if (cell == Blocked) {
                cell = "#";
            } else if (IsHole({x, y})) {
                bool isPlayableBelow = false;
                for (int below = y + 1; below < BoardSide; ++below) isPlayableBelow |= !IsHole({x, below});
                cell = isPlayableBelow ? "~" : "#";
            }
            row.push_back(cell);
        }
        rows.push_back(Join(row, " "));
    }
    return rows;
}

}  // namespace hv::levelgen
