#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "editor/common/EditorTypes.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::editor {

/// One space rocket on the field: its cell, its number, the cubes that fill it and where it flies.
struct RocketModel {
    RocketModel() = default;
    RocketModel(FieldPoint coord, int index, int count, editor::Direction direction)
        : Coord(coord), Index(index), Count(count), Direction(direction) {}

    void ChangeCount(int count) { Count = count; }

    FieldPoint Coord;
    int Index = 0;
    int Count = 0;
    editor::Direction Direction = editor::Direction::Top;
};

/// The space rockets of the edited level. Numbers are never given twice while a level is open: each new rocket
/// takes the highest number so far plus one.
class SpaceRocketsModel final : public virtual Injectable {
public:
    /// The catalogue ids of the rockets flying up, right and left.
    static constexpr std::array<std::string_view, 3> DeveloperIds{"SpaceRocketVert", "SpaceRocketHor",
                                                                  "SpaceRocketHorReverse"};

    static bool IsRocketId(std::string_view id);
    static std::string DirectionToDeveloperId(Direction direction);
    static Direction DeveloperIdToDirection(std::string_view id);

    /// The rockets by number; rockets of one number keep the order they were recorded in.
    std::vector<RocketModel> Rockets() const;
    int MoveIndexNext() { return ++NextIndex; }
    void PushElement(FieldPoint coord, int index, Direction direction, int count);
    /// Forgets every rocket of the number; the next number stays.
    void PopElement(int index);
    void CleanUp();
    /// A number without a rocket changes nothing.
    void UpdateRocketCount(int index, int count);

    bool IsElementExists(FieldPoint coord) const { return Find(coord) != nullptr; }
    /// Of the first rocket at the cell; 0, `Top` and 0 when none stands there.
    int GetIndex(FieldPoint coord) const;
    Direction GetDirection(FieldPoint coord) const;
    int GetCount(FieldPoint coord) const;
    /// The cell of the first rocket of the number; (0, 0) with a warning when there is none.
    FieldPoint GetCoord(int index) const;

    int NextIndex = 0;

private:
    const RocketModel* Find(FieldPoint coord) const;

    std::vector<RocketModel> _rockets;
};

}  // namespace hv::editor
