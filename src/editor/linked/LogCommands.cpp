/*
 * Keeps the log records in step with the pieces painted on and removed from the field. Appending
 * compares a new piece with LastAddedModel and either extends that log or starts another; removing
 * cuts the log and makes the piece before the cut its new end. Both update the model first, then
 * the element's Variant, and then raise ElementChangedSignal.
 */
#include "editor/linked/LogCommands.hpp"

#include <algorithm>

#include "editor/document/FieldSignals.hpp"
#include "editor/document/GoalsSignals.hpp"
#include "editor/linked/LinkedElements.hpp"

namespace hv::editor {

void AppendLogElementCommand::Execute(FieldPoint coord, std::string id, ElementColor /*color*/, bool /*force*/) {
    if (id != LogsModel::DeveloperId) return;
    const ElementModelPtr element = ElementOfKind(*_field, *_catalogue, coord, id);
    if (element == nullptr) return;
    // The piece recorded here was not placed again.
    if (_model->GetLog(coord)) return;

    const std::shared_ptr<LogModel> previous = _model->LastAddedModel;
    const Direction step = previous ? DirectionBetween(previous->Point, coord) : Direction::None;
    if (step != Direction::None) {
        // A log of one piece has no direction yet, so the second piece decides it. After that only
        // a piece in the same direction extends the log; a turn falls through to a new one.
        if (previous->Direction == Direction::None) previous->SetDirection(step);
        if (previous->Direction == step) {
            // The first piece stays Tail however long the log grows. Painting A, B and C in a row
            // makes A Tail and B Head, then turns B into Body and makes C Head.
            if (previous->Type != LogElementType::Tail) previous->SetType(LogElementType::Body);
            if (const ElementModelPtr before = ElementOfKind(*_field, *_catalogue, previous->Point, id)) {
                before->Variant = LogVariant(previous->Type, step, false);
                Raise<ElementChangedSignal>(previous->Point, before);
            }
            _model->AddLog(std::make_shared<LogModel>(previous->Index, coord, step, LogElementType::Head));
            element->Variant = LogVariant(LogElementType::Head, step, false);
            Raise<ElementChangedSignal>(coord, element);
            AskForGoal();
            return;
        }
    }
    // Also reached when nothing was painted before or the last piece gives no direction to this
    // one.
    _model->AddLog(std::make_shared<LogModel>(_model->GetNextLogIndex(), coord, Direction::None, LogElementType::Tail));
    element->Variant = LogVariant(LogElementType::Tail, Direction::None, true);
    Raise<ElementChangedSignal>(coord, element);
    AskForGoal();
}

void AppendLogElementCommand::AskForGoal() {
    // The goals set the "Log" goal to the number of logs on the field.
    Raise<AppendSpecificGoalSignal>(std::string(LogsModel::DeveloperId), ElementColor::None, 0, false);
}

void RemoveLogElementCommand::Execute(FieldPoint coord, ElementModelPtr element) {
    if (element == nullptr || element->Id != LogsModel::DeveloperId) return;
    const std::shared_ptr<LogModel> removed = _model->GetLog(coord);
    if (!removed) return;
    const std::vector<std::shared_ptr<LogModel>> parts = _model->GetSortedWholeLog(removed->Index);
    const auto at = std::ranges::find(parts, removed);
    // From the head back to the removed part: each leaves the model before its element leaves the field, so the
    // nested removal finds no part and stops.
    for (auto part = parts.rbegin(); part != parts.rend() && *part != removed; ++part) {
        _model->RemoveLog(*part);
        Raise<RemoveElementSignal>((*part)->Point, std::string(LogsModel::DeveloperId));
    }
    _model->RemoveLog(removed);
    // When the tail itself was removed, no piece is left to become the new end.
    if (at == parts.begin() || at == parts.end()) return;
    const std::shared_ptr<LogModel>& end = *(at - 1);
    // With Tail, Body, Body, Head and the third removed, the Head goes too and the second becomes
    // Head. A Tail left alone stays Tail and takes the single-piece variant.
    if (end->Type != LogElementType::Tail) end->SetType(LogElementType::Head);
    if (const ElementModelPtr endElement = ElementOfKind(*_field, *_catalogue, end->Point, LogsModel::DeveloperId)) {
        endElement->Variant = LogVariant(end->Type, end->Direction, end->Type == LogElementType::Tail);
        Raise<ElementChangedSignal>(end->Point, endElement);
    }
}

}  // namespace hv::editor
