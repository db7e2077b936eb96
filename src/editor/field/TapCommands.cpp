/*
 * Carries out a tap on the field according to the tool in hand. The first command picks the action
 * and raises a signal for it; the others change cells and elements through further signals, or
 * judge whether a change is possible. Placing an element takes two passes over its footprint: the
 * first looks for a reason to stop, and the second deals with the elements already there before
 * the new one is appended. The record of handled cells keeps the tap router from acting on a cell
 * twice.
 */
#include "editor/field/TapCommands.hpp"

#include <fmt/format.h>

#include <set>

#include "editor/base/OperationReport.hpp"
#include "editor/field/SearchCommands.hpp"

namespace hv::editor {
namespace {

const std::string CellKind = "Cell";

}  // namespace

// Positions already handled or off the field are dropped silently. A branch that acts marks the
// cell once its signal has been raised; one that gives up on a None cell returns without marking
// it, so that cell can still be tried again.
void HandleCellTapCommand::Execute(FieldPoint position) {
    if (_handled->IsCoordHandled(position)) return;
    const CellModel* cell = _field->GetCell(position);
    if (cell == nullptr) return;
    switch (_tool->ActiveBehaviour) {
        case EditorBehaviour::ChangeCell: {
            // A cell touched by two regions or more keeps its state, yet it still counts as
            // handled.
            const RegionMap regions = SearchIntersectedCells(*_hub, this, position, CellKind);
            if (regions.size() <= 1) Raise<HandleChangeCellStateSignal>(position, _tool->ActiveCellState);
            _handled->SetCoordHandled(position);
            return;
        }
        case EditorBehaviour::RemoveElement:
            if (cell->State() == CellState::None) return;
            Raise<HandleRemoveElementSignal>(position);
            _handled->SetCoordHandled(position);
            return;
        case EditorBehaviour::AddElement:
            if (cell->State() == CellState::None) {
                // A None cell accepts only the Cell kind in the Rnd colour. It is switched to
                // Empty first and then goes on to the ordinary add below; any other choice leaves
                // it untouched.
                if (_tool->ActiveElementId != CellKind || _tool->ActiveElementColor != ElementColor::Rnd) return;
                Raise<HandleChangeCellStateSignal>(position, CellState::Empty);
            }
            Raise<HandleAddElementSignal>(position);
            _handled->SetCoordHandled(position);
            return;
    }
}

void HandleAddElementCommand::Execute(FieldPoint position) {
    const std::string kind = _tool->ActiveElementId;
    const ElementColor color = _tool->ActiveElementColor;
    const RegionMap regions = SearchIntersectedCells(*_hub, this, position, kind);
    OperationReport report("Add Element");

    // A cell that lies in several regions is looked at once a pass: an element there answers once.
    bool stopped = false;
    std::set<FieldPoint> seen;
    for (const auto& [origin, positions] : regions) {
        for (const FieldPoint& each : positions) {
            if (!seen.insert(each).second) continue;
            const CellModel* cell = _field->GetCell(each);
            if (cell == nullptr) {
                report.SetStatus(OperationResultStatus::Failed, "Out of bounds");
                stopped = true;
                break;
            }
            // A colour change or a refusal ends the look at this cell's elements; the rest of the list is still
            // looked at, so that every covering element of the kind takes the colour.
            for (const ElementModelPtr& element : std::vector(cell->ElementsList())) {
                const ElementMetaPtr meta = _catalogue->GetElementByDeveloperId(element->Id);
                if (meta == nullptr) continue;
                // The same kind in another colour is recoloured in place, if its record allows
                // that, instead of being stacked. In the same colour, the kind's rule towards
                // itself decides below.
                if (element->Id == kind && element->Color != color && meta->ColorChange()) {
                    Raise<ChangeElementColorSignal>(each);
                    report.SetStatus(OperationResultStatus::Success, "Color Changed");
                    stopped = true;
                    break;
                }
                if (meta->GetActionWith(kind) == FieldAction::Ignore) {
                    report.SetStatus(OperationResultStatus::Failed, "Ignored");
                    stopped = true;
                    break;
                }
            }
        }
        if (stopped) break;
    }

    if (!stopped) {
        bool graded = false;
        // The set still holds the positions of the first pass; left uncleared, it would make this
        // pass skip them all.
        seen.clear();
        for (const auto& [origin, positions] : regions) {
            for (const FieldPoint& each : positions) {
                if (!seen.insert(each).second) continue;
                // Not null here: the first pass visited the same positions, and a missing cell
                // would have set stopped.
                const CellModel* cell = _field->GetCell(each);
                for (size_t i = 0; i < cell->ElementsList().size(); ++i) {
                    const ElementModelPtr element = cell->ElementsList()[i];
                    const ElementMetaPtr meta = _catalogue->GetElementByDeveloperId(element->Id);
                    if (meta == nullptr) continue;
                    const FieldAction action = meta->GetActionWith(kind);
                    if (action == FieldAction::Replace) {
                        const size_t before = cell->ElementsList().size();
                        Raise<RemoveElementSignal>(each, element->Id);
                        report.SetStatus(OperationResultStatus::Success, element->Id + " Replaced");
                        Raise<ReportOperationSignal>(report);
                        // Steps back so that the element which slid into this slot is looked at
                        // too. With A and B in the list, removing A at index 0 brings B to 0; i
                        // wraps below zero, which is defined for unsigned numbers, and ++i returns
                        // it to 0. If nothing was removed, i moves on.
                        if (cell->ElementsList().size() < before) --i;
                    } else if (action == FieldAction::ChangeGradation) {
                        Raise<ChangeElementGradationSignal>(each, element->Id, element->Color,
                                                            EditorBehaviour::AddElement);
                        report.SetStatus(OperationResultStatus::Success, element->Id + " Gradation Changed");
                        Raise<ReportOperationSignal>(report);
                        // A changed gradation stands in for adding, so nothing is appended. A
                        // replacement leaves the flag alone, and the new element follows it.
                        graded = true;
                    }
                }
            }
        }
        if (!graded) {
            Raise<AppendElementSignal>(position, kind, color, false);
            report.SetStatus(OperationResultStatus::Success, kind + " Added");
        }
    }
    _handled->SetRegionsHandled(regions);
    Raise<ReportOperationSignal>(report);
}

// The element is looked up on the layer of the kind in hand and then compared by id, since another
// kind may lie there. An unknown kind or a missing cell ends in the Failed report.
void HandleRemoveElementCommand::Execute(FieldPoint position) {
    OperationReport report("Handle Remove Element");
    const std::string kind = _tool->ActiveElementId;
    const ElementMetaPtr meta = _catalogue->GetElementByDeveloperId(kind);
    const CellModel* cell = _field->GetCell(position);
    const ElementModelPtr element =
        meta != nullptr && cell != nullptr ? cell->GetElement(meta->LayerId()) : ElementModelPtr();
    if (element != nullptr && element->Id == kind) {
        if (meta->GradationsCount() >= 2) {
            Raise<ChangeElementGradationSignal>(position, kind, element->Color, EditorBehaviour::RemoveElement);
        } else {
            Raise<RemoveElementSignal>(position, kind);
        }
        report.SetStatus(OperationResultStatus::Success, "Remove Successful");
    } else {
        report.SetStatus(OperationResultStatus::Failed, "Not found in cell");
    }
    _handled->SetCoordHandled(position);
    Raise<ReportOperationSignal>(report);
}

// The state is set before the removals are raised, and the closing signal comes last, so its
// listeners hear of the cell after both steps.
void HandleChangeCellStateCommand::Execute(FieldPoint position, CellState state) {
    CellModel* cell = _field->GetCell(position);
    if (cell == nullptr) return;
    cell->SetState(state);
    // Walks a copy, because the raised removals can alter the cell's own list during the loop.
    for (const ElementModelPtr& element : std::vector(cell->ElementsList())) {
        Raise<RemoveElementSignal>(position, element->Id);
    }
    Raise<CellStateChangedSignal>(position, cell->State());
}

// Stops at the first obstacle, so the description holds one reason at most; the signal is raised
// either way. Obstacles are a position off the field, a None cell, or an action other than the
// wanted one. An id the catalogue does not know is judged by the first two alone.
void ValidateFieldActionCommand::Execute(FieldPoint position, std::string id, FieldAction action) {
    const RegionMap regions = SearchIntersectedCells(*_hub, this, position, id);
    const ElementMetaPtr meta = _catalogue->GetElementByDeveloperId(id);
    bool valid = true;
    std::string description;
    for (const auto& [origin, positions] : regions) {
        if (!valid) break;
        for (const FieldPoint& each : positions) {
            const CellModel* cell = _field->GetCell(each);
            if (cell == nullptr) {
                description += "Selected cell is out of field bounds\n";
                valid = false;
                break;
            }
            if (cell->State() == CellState::None) {
                description += "Disabled cell found\n";
                valid = false;
                break;
            }
            const ElementModelPtr element = meta != nullptr ? cell->GetElement(meta->LayerId()) : nullptr;
            if (element == nullptr) continue;
            const FieldAction found = meta->GetActionWith(element->Id);
            if (found == action) continue;
            description += fmt::format("Actions conflict: target {}, conflicted {}\n", NameOf(action), NameOf(found));
            valid = false;
            break;
        }
    }
    Raise<FieldActionAvailabilityChangedSignal>(action, valid, description, regions);
}

}  // namespace hv::editor
