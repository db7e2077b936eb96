/*
 * Stores entrances and exits in two maps from number to cell, where an equal number makes a pair.
 * Look-ups by cell walk a map in number order, so the lowest number wins if a cell is recorded
 * twice.
 */
#include "editor/linked/TeleportModel.hpp"

#include <algorithm>

namespace hv::editor {

void TeleportModel::CleanUp() {
    _inElements.clear();
    _outElements.clear();
    ActiveMode = TeleportMode::In;
    NextInIndex = 0;
    NextOutIndex = 0;
}

void TeleportModel::PopIn(int index) {
    _inElements.erase(index);
    NextInIndex = std::max(0, NextInIndex - 1);
}

void TeleportModel::PopOut(int index) {
    _outElements.erase(index);
    NextOutIndex = std::max(0, NextOutIndex - 1);
}

FieldPoint TeleportModel::GetOutForIn(FieldPoint coord) const {
    const int* index = Find(_inElements, coord);
    if (index == nullptr) return {-1, -1};
    const auto exit = _outElements.find(*index);
    return exit == _outElements.end() ? FieldPoint{-1, -1} : exit->second;
}

int TeleportModel::GetInIndex(FieldPoint inCoord) const {
    const int* index = Find(_inElements, inCoord);
    return index == nullptr ? -1 : *index;
}

int TeleportModel::GetOutIndex(FieldPoint outCoord) const {
    const int* index = Find(_outElements, outCoord);
    return index == nullptr ? -1 : *index;
}

// The result points at the key inside the map, so it is valid only while that entry stays.
const int* TeleportModel::Find(const std::map<int, FieldPoint>& ends, FieldPoint coord) {
    for (const auto& [index, cell] : ends)
        if (cell == coord) return &index;
    return nullptr;
}

// Numbers 1, 2 and 4 give 3; an empty map gives 1.
int TeleportModel::LowestFree(const std::map<int, FieldPoint>& ends) {
    int index = 1;
    while (ends.contains(index)) ++index;
    return index;
}

}  // namespace hv::editor
