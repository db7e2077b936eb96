/*
 * Keeps the rockets in one list in the order they were recorded and answers look-ups by scanning
 * it, by cell or by number. Several rockets may share a number: a look-up takes the first recorded
 * one, while PopElement drops the whole group. The highest number lives beside the list, so that
 * removing rockets does not free their numbers; CleanUp resets both together.
 */
#include "editor/linked/SpaceRocketsModel.hpp"

#include <algorithm>

#include "platform/core/Console.hpp"

namespace hv::editor {

bool SpaceRocketsModel::IsRocketId(std::string_view id) {
    return std::ranges::find(DeveloperIds, id) != DeveloperIds.end();
}

// The positions in DeveloperIds are fixed here and in DeveloperIdToDirection: 0 up, 1 right, 2
// left. Reordering the array without changing both would turn rockets round.
std::string SpaceRocketsModel::DirectionToDeveloperId(Direction direction) {
    switch (direction) {
        case Direction::Left: return std::string(DeveloperIds[2]);
        case Direction::Right: return std::string(DeveloperIds[1]);
        default: return std::string(DeveloperIds[0]);
    }
}

// An unknown id also reads as Top, so only IsRocketId can tell whether an id is a rocket's.
Direction SpaceRocketsModel::DeveloperIdToDirection(std::string_view id) {
    if (id == DeveloperIds[1]) return Direction::Right;
    if (id == DeveloperIds[2]) return Direction::Left;
    return Direction::Top;
}

std::vector<RocketModel> SpaceRocketsModel::Rockets() const {
    // Rockets of one number keep their recorded order, so the order of recording breaks ties.
    std::vector<size_t> order(_rockets.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // The sort itself is not stable, so the position serves as second key: numbers 2, 1, 2 at
    // positions 0, 1, 2 come out as positions 1, 0, 2.
    std::ranges::sort(
        order, [&](size_t a, size_t b) { return std::pair(_rockets[a].Index, a) < std::pair(_rockets[b].Index, b); });
    std::vector<RocketModel> rockets;
    rockets.reserve(order.size());
    for (const size_t i : order) rockets.push_back(_rockets[i]);
    return rockets;
}

void SpaceRocketsModel::PushElement(FieldPoint coord, int index, Direction direction, int count) {
    _rockets.emplace_back(coord, index, count, direction);
    // Recorded numbers may arrive in any order: after 5 and then 3 this stays 5, and MoveIndexNext
    // gives 6.
    NextIndex = std::max(NextIndex, index);
}

void SpaceRocketsModel::PopElement(int index) {
    std::erase_if(_rockets, [&](const RocketModel& rocket) { return rocket.Index == index; });
}

void SpaceRocketsModel::CleanUp() {
    _rockets.clear();
    NextIndex = 0;
}

void SpaceRocketsModel::UpdateRocketCount(int index, int count) {
    const auto found = std::ranges::find(_rockets, index, &RocketModel::Index);
    if (found != _rockets.end()) found->ChangeCount(count);
}

int SpaceRocketsModel::GetIndex(FieldPoint coord) const {
    const RocketModel* rocket = Find(coord);
    return rocket == nullptr ? 0 : rocket->Index;
}

Direction SpaceRocketsModel::GetDirection(FieldPoint coord) const {
    const RocketModel* rocket = Find(coord);
    return rocket == nullptr ? Direction::Top : rocket->Direction;
}

int SpaceRocketsModel::GetCount(FieldPoint coord) const {
    const RocketModel* rocket = Find(coord);
    return rocket == nullptr ? 0 : rocket->Count;
}

FieldPoint SpaceRocketsModel::GetCoord(int index) const {
    const auto found = std::ranges::find(_rockets, index, &RocketModel::Index);
    if (found != _rockets.end()) return found->Coord;
    Console::Warning("Cannot find space rocket with index {}", index);
    return {};
}

// The pointer leads into the vector and holds only until the list next changes, so the getters
// copy the field out at once.
const RocketModel* SpaceRocketsModel::Find(FieldPoint coord) const {
    const auto found = std::ranges::find(_rockets, coord, &RocketModel::Coord);
    return found == _rockets.end() ? nullptr : &*found;
}

}  // namespace hv::editor
