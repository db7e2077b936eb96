/*
 * Keeps the parts of all logs in one flat list and derives whole logs from it by their shared
 * number. Lookups by cell go through `GetLog`, and `AddLog` refuses an occupied cell so that a
 * lookup has one answer. Order, size and count are computed on request, so they follow changes to
 * the parts without upkeep. The free functions translate between neighbouring cells and
 * directions, with x as the row and y as the column.
 */
#include "editor/document/LogsModel.hpp"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace hv::editor {

int LogVariant(LogElementType type, Direction direction, bool single) {
    // For a kind numbered 1 and a direction numbered 2, a part of a longer log gets 1 + 8 + 0 = 9,
    // and a single part gets 10.
    const int base = direction == Direction::None ? 4 : 4 * static_cast<int>(direction);
    return static_cast<int>(type) + base + (single ? 1 : 0);
}

Direction DirectionBetween(FieldPoint from, FieldPoint to) {
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    if (dx == 0 && dy == 1) return Direction::Right;
    if (dx == 1 && dy == 0) return Direction::Bottom;
    if (dx == 0 && dy == -1) return Direction::Left;
    if (dx == -1 && dy == 0) return Direction::Top;
    // Reached for diagonals, for the same cell and for cells two or more apart.
    return Direction::None;
}

FieldPoint StepFrom(FieldPoint from, Direction direction, int steps) {
    switch (direction) {
        // Rows grow downwards, so Top subtracts: two steps from (5, 2) give (3, 2). The result is
        // not limited to the field and may be negative.
        case Direction::Top: return {from.x - steps, from.y};
        case Direction::Right: return {from.x, from.y + steps};
        case Direction::Bottom: return {from.x + steps, from.y};
        case Direction::Left: return {from.x, from.y - steps};
        case Direction::None: break;
    }
    return from;
}

std::vector<LogModel> LogsModel::Logs() const {
    std::vector<LogModel> parts;
    parts.reserve(_logs.size());
    for (const auto& part : _logs) parts.push_back(*part);
    return parts;
}

void LogsModel::AddLog(const std::shared_ptr<LogModel>& part) {
    // A refused part also leaves `LastAddedModel` as it was.
    if (GetLog(part->Point)) return;
    _logs.push_back(part);
    LastAddedModel = part;
}

void LogsModel::RemoveLog(const std::shared_ptr<LogModel>& part) {
    std::erase(_logs, part);
    // The role does not pass to the previous part; it stays empty until the next successful add.
    if (LastAddedModel == part) LastAddedModel.reset();
}

void LogsModel::Clear() {
    _logs.clear();
    LastAddedModel.reset();
}

std::shared_ptr<LogModel> LogsModel::GetLog(FieldPoint cell) const {
    const auto found = std::ranges::find_if(_logs, [&](const auto& part) { return part->Point == cell; });
    return found == _logs.end() ? nullptr : *found;
}

int LogsModel::GetIndex(FieldPoint cell) const {
    const auto part = GetLog(cell);
    // 0 is also the number of the first log in an empty model, so only `GetLog` tells an empty
    // cell from a part of log 0.
    return part ? part->Index : 0;
}

Direction LogsModel::GetDirection(FieldPoint cell) const {
    const auto part = GetLog(cell);
    return part ? part->Direction : Direction::None;
}

LogElementType LogsModel::GetLogType(FieldPoint cell) const {
    const auto part = GetLog(cell);
    return part ? part->Type : LogElementType::Undefined;
}

void LogsModel::SetType(FieldPoint cell, LogElementType type) {
    if (const auto part = GetLog(cell)) part->SetType(type);
}

int LogsModel::GetNextLogIndex() const {
    if (_logs.empty()) return 0;
    int highest = 0;
    for (const auto& part : _logs) highest = std::max(highest, part->Index);
    // Gaps are not filled: numbers 0 and 3 give 4. A number is reused only once the highest log is
    // gone.
    return highest + 1;
}

std::vector<std::shared_ptr<LogModel>> LogsModel::GetSortedWholeLog(int index) const {
    std::vector<std::shared_ptr<LogModel>> parts;
    for (const auto& part : _logs)
        if (part->Index == index) parts.push_back(part);
    if (parts.size() < 2) return parts;
    const auto byRow = [](const auto& part) { return part->Point.x; };
    const auto byColumn = [](const auto& part) { return part->Point.y; };
    // The earliest added part decides the direction for the whole log, so its parts are expected
    // to agree and lie in one line. Top grows towards smaller rows, so descending order puts the
    // tail first: rows 3, 5, 4 become 5, 4, 3. Without a direction the order of adding stays.
    switch (parts.front()->Direction) {
        case Direction::Top: std::ranges::sort(parts, std::ranges::greater{}, byRow); break;
        case Direction::Right: std::ranges::sort(parts, std::ranges::less{}, byColumn); break;
        case Direction::Bottom: std::ranges::sort(parts, std::ranges::less{}, byRow); break;
        case Direction::Left: std::ranges::sort(parts, std::ranges::greater{}, byColumn); break;
        case Direction::None: break;
    }
    return parts;
}

std::pair<int, int> LogsModel::GetSize(int index) const {
    const auto parts = GetSortedWholeLog(index);
    if (parts.empty()) return {0, 0};
    const FieldPoint first = parts.front()->Point;
    const FieldPoint last = parts.back()->Point;
    // Relies on the sorting to put the extremes at the ends. Parts from (5, 2) to (3, 2) give 3
    // rows and 1 column, and a single part gives (1, 1).
    return {std::abs(last.x - first.x) + 1, std::abs(last.y - first.y) + 1};
}

int LogsModel::LogsCount() const {
    // The set merges parts of the same log: numbers 0, 0 and 2 count as two logs.
    std::set<int> numbers;
    for (const auto& part : _logs) numbers.insert(part->Index);
    return static_cast<int>(numbers.size());
}

}  // namespace hv::editor
