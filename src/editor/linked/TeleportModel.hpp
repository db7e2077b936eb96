#pragma once

#include <map>

#include "editor/common/EditorTypes.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::editor {

/// The teleport ends of the edited level: entrances and exits by number. Entrance n and exit n form a pair; the
/// n-th entrance placed pairs with the n-th exit placed.
class TeleportModel final : public virtual Injectable {
public:
    static constexpr const char* DeveloperId = "Teleport";

    /// Empties both lists, back to entrances and both counters to 0.
    void CleanUp();
    void SwitchMode(TeleportMode mode) { ActiveMode = mode; }
    int MoveInNext() { return ++NextInIndex; }
    int MoveOutNext() { return ++NextOutIndex; }

    /// Records the end under the number; a number already recorded takes the new cell.
    void PushIn(FieldPoint coord, int index) { _inElements[index] = coord; }
    void PushOut(FieldPoint coord, int index) { _outElements[index] = coord; }
    void InsertIn(FieldPoint coord, int index) { PushIn(coord, index); }
    void InsertOut(FieldPoint coord, int index) { PushOut(coord, index); }
    /// Forgets the number and lowers its counter by one, never below 0.
    void PopIn(int index);
    void PopOut(int index);

    bool IsIn(FieldPoint coord) const { return Find(_inElements, coord) != nullptr; }
    bool IsOut(FieldPoint coord) const { return Find(_outElements, coord) != nullptr; }
    /// The exit paired with the entrance at the cell, or (-1, -1) when its number has no exit or the cell no
    /// entrance.
    FieldPoint GetOutForIn(FieldPoint coord) const;
    /// The number of the end at the cell; -1 when no end of that kind stands there.
    int GetInIndex(FieldPoint inCoord) const;
    int GetOutIndex(FieldPoint outCoord) const;

    /// The lowest number from 1 that no end of the kind carries.
    int LowestFreeIn() const { return LowestFree(_inElements); }
    int LowestFreeOut() const { return LowestFree(_outElements); }

    std::map<int, FieldPoint> InElements() const { return _inElements; }

    TeleportMode ActiveMode = TeleportMode::In;
    int NextInIndex = 0;
    int NextOutIndex = 0;

private:
    static const int* Find(const std::map<int, FieldPoint>& ends, FieldPoint coord);
    static int LowestFree(const std::map<int, FieldPoint>& ends);

    std::map<int, FieldPoint> _inElements;
    std::map<int, FieldPoint> _outElements;
};

}  // namespace hv::editor
