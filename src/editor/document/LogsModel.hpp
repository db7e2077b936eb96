#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "editor/common/EditorTypes.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::editor {

/// One part of a log: the log's number, the part's cell, the way the log grows from tail to head (`None` while it
/// has one part) and what the part is.
class LogModel {
public:
    LogModel(int index, FieldPoint point, editor::Direction direction, LogElementType type)
        : Index(index), Point(point), Direction(direction), Type(type) {}

    void SetDirection(editor::Direction direction) { Direction = direction; }
    void SetType(LogElementType type) { Type = type; }

    int Index = 0;
    FieldPoint Point;
    editor::Direction Direction = editor::Direction::None;
    LogElementType Type = LogElementType::Undefined;
};

/// The picture of a log part: its kind, plus 4 for a log without direction or 4 times the direction, plus 1 for the
/// only part of a log.
int LogVariant(LogElementType type, Direction direction, bool single);
/// The direction from one cell to its neighbour; `None` when they are not neighbours.
Direction DirectionBetween(FieldPoint from, FieldPoint to);
/// One step from the cell in the direction.
FieldPoint StepFrom(FieldPoint from, Direction direction, int steps = 1);

/// Every part of every log of the edited level, in the order added. Parts are shared: a command that took one may
/// still read it after it left the model.
class LogsModel final : public virtual Injectable {
public:
    static constexpr const char* DeveloperId = "Log";

    /// Copies of all parts.
    std::vector<LogModel> Logs() const;
    /// Records the part unless some part stands at its cell already; it becomes the last added.
    void AddLog(const std::shared_ptr<LogModel>& part);
    /// Removes that very part.
    void RemoveLog(const std::shared_ptr<LogModel>& part);
    void Clear();
    /// The part at the cell, or null.
    std::shared_ptr<LogModel> GetLog(FieldPoint cell) const;
    /// Of the part at the cell; 0, `None` and `Undefined` when there is none.
    int GetIndex(FieldPoint cell) const;
    Direction GetDirection(FieldPoint cell) const;
    LogElementType GetLogType(FieldPoint cell) const;
    void SetType(FieldPoint cell, LogElementType type);
    /// 0 without parts, else the highest number plus one.
    int GetNextLogIndex() const;
    /// The parts of the log from tail to head; the model's own records.
    std::vector<std::shared_ptr<LogModel>> GetSortedWholeLog(int index) const;
    /// Rows and columns that the log covers; (0, 0) for a number without parts.
    std::pair<int, int> GetSize(int index) const;
    /// How many logs have parts on the field.
    int LogsCount() const;

    std::shared_ptr<LogModel> LastAddedModel;

private:
    std::vector<std::shared_ptr<LogModel>> _logs;
};

}  // namespace hv::editor
